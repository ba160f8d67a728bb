/*
 * Opens and closes the scene's menus on one stack. A game event or a direct call reaches a Show
 * method, which finds its menu by id and passes it to ShowMenu; that pushes the menu and turns it
 * on. Menus with data of their own are then filled through Init. CloseMenu undoes the push and
 * gives the menu below its coin counter back.
 */
#include "framework/ui/UIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsTransaction.h"
#include "framework/achievement/AchievementUI.h"
#include "framework/audio/AudioController.h"
#include "framework/daily/DailyRewardUI.h"
#include "framework/pack/SuperPackUI.h"
#include "framework/rate/RateUsUI.h"
#include "framework/reward/Inventory.h"
#include "framework/reward/RewardData.h"
#include "framework/reward/RewardUI.h"
#include "framework/shop/ShopUI.h"
#include "framework/shop/SkinData.h"
#include "framework/spin/LuckySpin.h"
#include "framework/ui/CoinView.h"

namespace VosselCore::CasualGame::UI {

void UIController::Start() {
    // OnStart hides each menu's content, so this loop has to finish before the main menu is shown.
    // It walks a copy of the list, which stays valid even if an OnStart changes _menus.
    for (const auto& menu : std::vector<eng::Ref<MenuBase>>(_menus))
        if (menu) menu->OnStart();
    ShowMenu(GetMenu(eMenuName::MainMenu), true);

    // An unset event is skipped, with an error logged just for the required ones; the field name
    // serves that message alone.
    auto listen = [this](const eng::Ref<eng::GameEvent<>>& event, void (UIController::*show)(), const char* field,
                         bool required) {
        if (!event) {
            if (required) eng::Debug::LogError("UIController: " + std::string(field) + " is not set");
            return;
        }
        // Captures `show` by value, because the lambda outlives this call to `listen`.
        event->AddListener(this, [this, show] { (this->*show)(); });
    };
    listen(playEvent, &UIController::ShowGameplayUI, "playEvent", false);
    listen(winGameEvent, &UIController::ShowWinUI, "winGameEvent", false);
    listen(loseGameEvent, &UIController::ShowLoseUI, "loseGameEvent", false);
    listen(openShopEvent, &UIController::ShowShopUI, "openShopEvent", false);
    listen(achieEvent, &UIController::ShowAchieUI, "achieEvent", false);
    listen(spinEvent, &UIController::ShowSpinUI, "spinEvent", false);
    listen(rateUsEvent, &UIController::ShowRateUs, "rateUsEvent", true);
    listen(superPackEvent, &UIController::ShowSuperPack, "superPackEvent", true);
    listen(settingEvent, &UIController::ShowSettingUI, "settingEvent", true);
}

MenuBase* UIController::GetMenu(eMenuName menuName) {
    for (const auto& menu : _menus)
        if (menu && menu->id() == menuName) return menu.Get();
    eng::Debug::Log("Menu not found: " + EnumName(menuName));
    return nullptr;
}

MenuBase* UIController::GetCurrentMenu() {
    PurgeStack();
    return menuStack.empty() ? nullptr : menuStack.back().Get();
}

// Destroyed menus read as null and would otherwise stay on the stack. Callers purge first, so they
// can use back() without a null test.
void UIController::PurgeStack() {
    std::erase_if(menuStack, [](const eng::Ref<MenuBase>& m) { return !m; });
}

template <class T>
T* UIController::Typed(eMenuName name) {
    // Null when the menu is missing and also when it is of another class; only the missing menu is
    // logged by GetMenu.
    return dynamic_cast<T*>(GetMenu(name));
}

void UIController::ShowMenu(MenuBase* menu, bool hidePrevious) {
    PurgeStack();
    // The covered menu's counter goes off before the new menu's On, so the two do not show
    // together.
    if (!menuStack.empty() && menuStack.back()->coinView) menuStack.back()->coinView->Off();
    // With hidePrevious the new menu replaces the top; without it, it lies over it. From
    // [MainMenu], ShowGameplayUI gives [Ingame], and ShowWinUI then gives [Ingame, Win].
    if (hidePrevious && !menuStack.empty()) {
        MenuBase* top = menuStack.back().Get();
        menuStack.pop_back();
        // If the top is the very menu being shown, this Off schedules a hide that the On below
        // cancels, so it stays visible.
        top->Off();
    }
    if (menu == nullptr) return;
    eng::Debug::Log("show menu " + EnumName(menu->id()));
    menuStack.emplace_back(menu);
    menu->On();
    // The last sibling is drawn over the others, which keeps the newest menu in front whatever the
    // scene order.
    menu->transform().SetAsLastSibling();
}

void UIController::CloseMenu(MenuBase* current, bool showPrevious) {
    if (current == nullptr) return;
    PurgeStack();
    const bool stacked = std::any_of(menuStack.begin(), menuStack.end(), [&](const auto& m) { return m.Get() == current; });
    if (!stacked) {
        current->Off();
        return;
    }
    MenuBase* top = menuStack.back().Get();
    menuStack.pop_back();
    top->Off();
    // On replays the lower menu's effects. Without showPrevious just its counter returns, as its
    // content was not hidden when it was covered: closing Shop on [MainMenu, Shop] leaves MainMenu
    // with its counter on.
    if (showPrevious && !menuStack.empty()) menuStack.back()->On();
    if (!menuStack.empty() && menuStack.back()->coinView) menuStack.back()->coinView->On();
}

void UIController::ShowRewardUI(Reward::RewardData* rewardData, ClaimRecord record) {
    if (rewardData == nullptr || !rewardData->IsAlive()) {
        eng::Debug::LogError("Reward data is null");
        return;
    }
    if (rewardData->IsHideDisplayPopup) {
        // Record and grant share this transaction. A refusing record returns before Commit, and
        // the grant is never reached.
        eng::PrefsTransaction claim;
        if (record && !record()) return;
        Inventory::ClaimReward(rewardData);
        claim.Commit();
        return;
    }
    const Reward::IRewardable* r = rewardData->rewardable.get();
    if (r == nullptr) return;
    // The payload's class picks the popup: a TokenWallet gets the token one, an ItemWallet the
    // skin one if its item is a SkinData. Other payloads open nothing.
    eMenuName popup;
    if (dynamic_cast<const Reward::TokenWallet*>(r) != nullptr) {
        popup = eMenuName::TokenClaimPopup;
    } else if (const auto* item = dynamic_cast<const Reward::ItemWallet*>(r)) {
        if (dynamic_cast<const Shop::SkinData*>(item->item().Get()) == nullptr) {
            eng::Debug::Log("show other reward UI");
            return;
        }
        popup = eMenuName::SkinClaimPopup;
    } else {
        return;
    }
    auto* ui = Typed<Reward::RewardUI>(popup);
    ShowMenu(ui, false);
    if (ui == nullptr) return;
    // Nothing is granted on this path; the popup receives both the reward and the record that goes
    // with it.
    ui->Init(rewardData);
    ui->SetClaimRecord(std::move(record));
}

void UIController::ShowDailyRewardUI() {
    auto* menu = Typed<DaiyReward::DailyRewardUI>(eMenuName::DailyReward);
    ShowMenu(menu, false);
    if (menu == nullptr) return;
    // Init follows ShowMenu here and in the methods below, so the menu's content is already active
    // when it is filled.
    menu->Init();
    Audio::AudioController::instance()->PlaySound(Audio::eUISound::DailyRewardPanelOn, false);
}

void UIController::ShowMainMenu() { ShowMenu(GetMenu(eMenuName::MainMenu), true); }
void UIController::ShowGameplayUI() { ShowMenu(GetMenu(eMenuName::Ingame), true); }
void UIController::ShowWinUI() { ShowMenu(GetMenu(eMenuName::Win), false); }
void UIController::ShowLoseUI() { ShowMenu(GetMenu(eMenuName::Lose), false); }
void UIController::ShowSettingUI() { ShowMenu(GetMenu(eMenuName::Setting), false); }

void UIController::ShowShopUI() {
    auto* menu = Typed<Shop::ShopUI>(eMenuName::Shop);
    ShowMenu(menu, false);
    // The shop fills its skin section rather than the menu itself, and that section may be unset.
    if (menu != nullptr && menu->shopSkin) menu->shopSkin->Init();
}

void UIController::ShowAchieUI() {
    auto* menu = Typed<Achievement::AchievementUI>(eMenuName::Achievement);
    ShowMenu(menu, false);
    if (menu != nullptr) menu->Init();
}

void UIController::ShowSpinUI() {
    auto* menu = Typed<LuckySpin::LuckySpinUI>(eMenuName::LuckySpin);
    ShowMenu(menu, false);
    if (menu != nullptr) menu->Init();
}

void UIController::ShowRateUs() {
    auto* menu = Typed<RateUs::RateUsUI>(eMenuName::RateUs);
    ShowMenu(menu, false);
    if (menu != nullptr) menu->Init();
}

void UIController::ShowSuperPack() {
    auto* menu = Typed<Pack::SuperPackUI>(eMenuName::SuperPack);
    ShowMenu(menu, false);
    if (menu != nullptr) menu->Init();
}

}  // namespace VosselCore::CasualGame::UI
