#pragma once
#include <functional>
#include <vector>

#include "engine/events/GameEvent.h"
#include "framework/ui/MenuBase.h"
#include "game/VosselCore/SceneSingleton.h"

namespace VosselCore::CasualGame::Reward {
class RewardData;
}

namespace VosselCore::CasualGame::UI {

// What a claim records beside its grant (a daily claim's day and time, an achievement's
// milestone): run inside the grant's store transaction, before the grant; false refuses the
// grant (the claim no longer holds), and nothing of it is stored.
using ClaimRecord = std::function<bool()>;

// The scene's menu stack. Menus are found by their id in `_menus`; the open ones stand on the
// stack, the last shown on top (a menu may stand there more than once). Menus open through the
// event assets below and through direct calls from the casual features.
class UIController : public SceneSingleton<UIController> {
public:
    std::vector<eng::Ref<MenuBase>> _menus;
    // The runner raises play, win and lose and hears play; the main menu raises the rest.
    // rateUsEvent, superPackEvent and settingEvent are required.
    eng::Ref<eng::GameEvent<>> playEvent, openShopEvent, settingEvent, winGameEvent, loseGameEvent, achieEvent, spinEvent,
        rateUsEvent, superPackEvent;
    std::vector<eng::Ref<MenuBase>> menuStack;  // the top is the back

    // The first menu with that id; null, with the line "Menu not found: <id>", when none.
    [[nodiscard]] MenuBase* GetMenu(eMenuName menuName);
    [[nodiscard]] MenuBase* GetCurrentMenu();
    // Pops the top (whatever it is) when `current` is on the stack; else only hides `current`.
    void CloseMenu(MenuBase* current, bool showPrevious);
    // Grants a reward marked to hide its popup at once; else shows the popup its payload needs
    // (tokens or a skin) over the current menu. `record` goes with the grant (see ClaimRecord).
    void ShowRewardUI(Reward::RewardData* rewardData, ClaimRecord record = {});
    void ShowDailyRewardUI();
    void ShowMainMenu();
    void ShowGameplayUI();
    void ShowWinUI();
    void ShowLoseUI();
    void ShowSettingUI();
    void ShowShopUI();
    void ShowAchieUI();
    void ShowSpinUI();
    void ShowSuperPack();

protected:
    // Every menu exists: they start hidden, the main menu opens, the events are heard.
    void Start() override;

private:
    void ShowMenu(MenuBase* menu, bool hidePrevious);
    void ShowRateUs();
    template <class T>
    T* Typed(eMenuName name);
    void PurgeStack();
};

}  // namespace VosselCore::CasualGame::UI
