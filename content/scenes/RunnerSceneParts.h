#pragma once
#include <string>
#include <string_view>

#include "content/scenes/UiBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/events/GameEvent.h"
#include "framework/shop/ChangeSkinEvent.h"
#include "framework/ui/CoinView.h"
#include "framework/ui/ExtendButton.h"
#include "framework/ui/UIController.h"

namespace content::casual {
class SkinPreview;
}
namespace content::runner {
struct RunMenuParts;
}

// The pieces of scene "Runner". Every menu has a root object that stays active (it carries the
// menu component) and a content object shown and hidden as a whole. Widgets nest: a label or a
// button lies inside the panel it sits on, so no two visible widgets overlap unless one holds
// the other.
namespace content::runner {

inline constexpr std::string_view kShopSkinCell = "Casual/ShopSkinCell";
inline constexpr std::string_view kDailyRewardCell = "Casual/DailyRewardCell";
inline constexpr std::string_view kAchievementCell = "Casual/AchievementCell";
inline constexpr std::string_view kNotice = "Casual/Notice";

// The main menu's buttons, by name, for the bot and the tests.
inline constexpr const char* kPlayButton = "Play";
inline constexpr const char* kShopButton = "Shop";
inline constexpr const char* kSpinButton = "LuckySpin";
inline constexpr const char* kAchievementButton = "Achievements";
inline constexpr const char* kSettingButton = "Settings";
inline constexpr const char* kRateButton = "RateUs";
inline constexpr const char* kSuperPackButton = "SuperPack";

using VosselCore::CasualGame::Shop::ChangeSkinEvent;

struct Events {
    eng::Ref<eng::GameEvent<>> play, win, lose, openShop, setting, achievement, spin, rateUs, superPack, ranking, rate;
    eng::Ref<ChangeSkinEvent> changeSkin, previewChangeSkin;
};
[[nodiscard]] Events LoadEvents();

// A full-screen dark shield under a popup: it takes the taps meant for what lies beneath.
eng::GameObject* Dimmer(eng::GameObject& parent, std::string name);
// A popup's card, centred.
eng::Image* Card(eng::GameObject& parent, std::string name, eng::Vector2 size, eng::Vector2 position = {});
// A coin counter: the coin's icon and the balance beside it.
VosselCore::CasualGame::UI::CoinView* CoinViewObj(eng::GameObject& parent, const ui::Place& place);
// A button with the press effect and the click sound; `onClick` is its first listener.
VosselCore::CasualGame::UI::Component::ExtendButton* ExtendButtonObj(eng::GameObject& parent, std::string name,
                                                                       const ui::Place& place, const ui::ButtonDef& def,
                                                                       std::function<void()> onClick);

// The menus; each adds itself to the controller's list.
void BuildMainMenu(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui, const Events& events);
// The in-game, win and lose menus; Continue on the win and lose menus resets the runner's level.
// Returns the pieces the game's world shows its run on.
[[nodiscard]] RunMenuParts BuildRunMenus(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);
void BuildShop(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui, casual::SkinPreview*& preview);
void BuildRewardPopups(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui, casual::SkinPreview* preview);
void BuildSuperPack(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);
void BuildLuckySpin(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);
void BuildDailyReward(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);
void BuildAchievements(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);
void BuildSettings(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);
void BuildRateUs(eng::GameObject& canvas, VosselCore::CasualGame::UI::UIController& ui);

void RegisterTemplates();

}  // namespace content::runner
