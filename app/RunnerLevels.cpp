#include "app/RunnerLevels.h"

#include <climits>
#include <cstdio>

#include "app/BotKit.h"
#include "app/RunnerPilot.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerSceneParts.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "framework/data/GameDataHolder.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ShopUI.h"
#include "framework/ui/UIController.h"

namespace gorran {
namespace {

using namespace VosselCore::CasualGame;
using namespace bot;
using UI::eMenuName;
using VosselCore::PlayerProfile;

int Coins() { return PlayerProfile::instance().Coin(); }

}  // namespace

void RunnerLevels::Start() { StartRoutine(Play()); }

void RunnerLevels::Print(const std::string& line) {
    transcript_.push_back(line);
    if (def.print) def.print(line);
}

void RunnerLevels::Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    problem_ = why;
}

eng::Routine RunnerLevels::Play() {
    eng::SceneManager::LoadScene(content::kRunnerScene);
    bool ok = false;
    co_await WaitFor([] { return Controller() != nullptr && Shown(eMenuName::MainMenu); }, 2.f, ok);
    if (!ok) {
        Fail("the main menu did not open");
        finished_ = true;
        co_return;
    }
    co_await DailyReward();
    for (int i = 1; i <= def.levels && !failed_; ++i) {
        const int skin = PlayerProfile::instance().GetSkinEquipped();
        pilot::RunOutcome run;
        std::string problem;
        co_await pilot::PlayRun(run, problem);
        if (!problem.empty()) {
            Fail(problem);
            break;
        }
        char line[128];
        std::snprintf(line, sizeof line, "level %d · %s in %.1f s · %d coins · skin %d", run.level, run.won ? "won" : "lost",
                      static_cast<double>(run.seconds), run.coins, skin);
        Print(line);
        if (i < def.levels) co_await BuySkin();
    }
    if (!failed_) {
        auto slot = [](const char* key) { return eng::PlayerPrefs::GetString(key, "(none)"); };
        Print("stored · Coin " + slot("Coin") + " · Level " + slot("Level") + " · EquippedSkinId " + slot("EquippedSkinId") +
              " · SkinObtainIds " + slot("SkinObtainIds"));
    }
    finished_ = true;
}

eng::Routine RunnerLevels::ClaimPopup() {
    bool ok = false;
    bool tapped = false;
    co_await WaitFor([] { return Shown(eMenuName::TokenClaimPopup) || Shown(eMenuName::SkinClaimPopup); }, 1.f, ok);
    if (!ok) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    const eMenuName popup = Shown(eMenuName::TokenClaimPopup) ? eMenuName::TokenClaimPopup : eMenuName::SkinClaimPopup;
    co_await TapOn(InMenu(popup, "Claim"), tapped);
    if (!tapped) {
        Fail("the reward popup's Claim could not be tapped");
        co_return;
    }
    co_await WaitFor([popup] { return !Shown(popup); }, 5.f, ok);
    if (!ok) Fail("the reward popup did not close after its claim");
}

eng::Routine RunnerLevels::DailyReward() {
    bool ok = false;
    bool tapped = false;
    co_await WaitFor([] { return Shown(eMenuName::DailyReward); }, 0.25f, ok);
    if (!ok) co_return;
    co_await eng::WaitSeconds{kMenuSettle};
    const int before = Coins();
    const int day = PlayerProfile::instance().OnlineRewardClaimedDay() + 1;
    co_await TapOn(InMenu(eMenuName::DailyReward, "Claim"), tapped);
    if (!tapped) {
        Fail("the daily reward's Claim could not be tapped");
        co_return;
    }
    co_await eng::WaitFrames{kTapFrames};
    co_await ClaimPopup();
    if (failed_) co_return;
    // A finished calendar offers nothing to claim: the menu is left with Later.
    if (Shown(eMenuName::DailyReward)) {
        co_await TapOn(InMenu(eMenuName::DailyReward, "Later"), tapped);
        co_await WaitFor([] { return !Shown(eMenuName::DailyReward); }, 1.f, ok);
    }
    Print("daily reward · day " + std::to_string(day) + " · +" + std::to_string(Coins() - before) + " coins · " +
          std::to_string(Coins()));
}

eng::Routine RunnerLevels::BuySkin() {
    PlayerProfile& profile = PlayerProfile::instance();
    // The shop is visited only when it has a skin for the coins there are.
    bool affordable = false;
    for (const auto& skin : Data::GameDataHolder::instance()->skins) {
        if (skin && !skin->IsBanned && !profile.CheckSkinObtain(skin->ID()) && skin->coinPrice <= profile.Coin()) affordable = true;
    }
    if (!affordable) co_return;
    bool tapped = false;
    bool ok = false;
    co_await TapOn(InMenu(eMenuName::MainMenu, content::runner::kShopButton), tapped);
    if (!tapped) {
        Fail("the main menu's Skins could not be tapped");
        co_return;
    }
    co_await WaitFor([] { return Shown(eMenuName::Shop); }, 1.f, ok);
    co_await eng::WaitFrames{kTapFrames};
    auto* menu = dynamic_cast<Shop::ShopUI*>(Menu(eMenuName::Shop));
    if (!ok || menu == nullptr || !menu->shopSkin) {
        Fail("the shop did not open");
        co_return;
    }
    Shop::ShopSkin_Item* cheapest = nullptr;
    for (const auto& item : menu->shopSkin->items()) {
        auto* cell = item.as<Shop::ShopSkin_Item>();
        auto* skin = cell != nullptr ? dynamic_cast<Shop::SkinData*>(cell->info()) : nullptr;
        if (skin == nullptr || profile.CheckSkinObtain(skin->ID()) || skin->coinPrice > profile.Coin()) continue;
        if (cheapest == nullptr || skin->coinPrice < dynamic_cast<Shop::SkinData*>(cheapest->info())->coinPrice) cheapest = cell;
    }
    if (cheapest != nullptr) {
        const auto* skin = dynamic_cast<Shop::SkinData*>(cheapest->info());
        const std::string name = skin->Name;
        const int price = skin->coinPrice;
        const int id = skin->ID();
        co_await TapOn(FindChild(cheapest->gameObject(), "Buy"), tapped);
        if (!tapped) {
            Fail("the skin's Buy could not be tapped");
            co_return;
        }
        co_await eng::WaitFrames{kTapFrames};
        co_await ClaimPopup();
        if (failed_) co_return;
        // Bought is not worn: a tap on the cell wears it.
        co_await TapOn(&cheapest->gameObject(), tapped);
        co_await eng::WaitFrames{kTapFrames};
        Print("shop · bought " + name + " for " + std::to_string(price) + " · skin " + std::to_string(profile.GetSkinEquipped()) +
              (profile.GetSkinEquipped() == id ? " worn" : " not worn") + " · " + std::to_string(Coins()) + " coins left");
    }
    co_await TapOn(InMenu(eMenuName::Shop, "Back"), tapped);
    if (!tapped) Fail("the shop's Back could not be tapped");
    co_await WaitFor([] { return !Shown(eMenuName::Shop); }, 1.f, ok);
}

}  // namespace gorran
