#pragma once
#include <array>
#include <string>
#include <string_view>

#include "content/scenes/UiBuilder.h"
#include "sdk/overlay/SdkOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/Screens.h"

class BattlePane;
class CardPane;
class DailyQuest;
class EvolutionPane;
class InGamePane;
class InternetConection;
class LosePopup;
class MenuPane_GridEvent;
class Notification;
class OutofCurrency;
class Spin;
class TimeLineChart;
class TravelAnim;
class UIManager;
class UIScreen;
class UpgradesPane;
class WinPopup;

// The pieces of scene "Main", each built under the menu canvas by its own file. The builders
// return what UIManager and the other pieces hold.
//
// The canvas is laid out in bands, top to bottom, that every screen keeps to, so that nothing
// that shows over all screens covers a screen's controls: the header (coins and gems), the
// toast, the daily quest banner, the screen's body, the bar's hint zone, the bottom bar, the ad
// banner's band.
namespace content::main {

inline constexpr int kScreenCount = 9;
inline constexpr std::string_view kBoostItemTemplate = "UI/BoostItem";
inline constexpr std::string_view kRewardCoinTemplate = "UI/RewardCoin";
inline constexpr std::string_view kCardItemTemplate = "UI/CardItem";
inline constexpr std::string_view kPulledCardTemplate = "UI/PulledCard";
inline constexpr std::string_view kBuffItemTemplate = "UI/BuffItem";

inline constexpr float kHudHeight = 150.f;
inline constexpr float kToastTop = 160.f, kToastHeight = 100.f;
inline constexpr float kQuestTop = 270.f, kQuestHeight = 100.f;
inline constexpr float kBodyTop = 385.f;
inline constexpr float kBarHeight = 180.f;
// The banner's band along the bottom edge, below the bar: the menu keeps it free.
inline constexpr float kBannerBand = sdk::SdkOverlay::kBannerHeight;
// Above the bar: the raised icon of the open entry and the entries' hint arrows stand there.
inline constexpr float kBarHintZone = 75.f;
inline constexpr float kBodyBottom = kBannerBand + kBarHeight + kBarHintZone;

// A screen's body: the canvas between the quest banner and the bottom bar.
[[nodiscard]] constexpr ui::Place Body() {
    return ui::Place{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, (kBodyBottom - kBodyTop) / 2.f},
                     {0.f, -(kBodyTop + kBodyBottom)}};
}
// Centred `fromTop` below the top edge of the parent, `x` right of its middle.
[[nodiscard]] constexpr ui::Place FromTop(float x, float fromTop, eng::Vector2 size) {
    return ui::At({0.5f, 1.f}, {x, -fromTop}, size);
}

// What the screen builders hand to the rest of the scene.
struct MainParts {
    UIManager* ui = nullptr;
    BattlePane* battle = nullptr;
    UpgradesPane* upgrades = nullptr;
    EvolutionPane* evolution = nullptr;
};

// The header with the stored coins and gems; returns the coin icon, where reward coins land.
eng::Transform* BuildHud(eng::GameObject& canvas);

// A screen's root: a full-canvas object with its UIScreen, shown or hidden.
UIScreen* ScreenRoot(eng::GameObject& parent, std::string_view name, bool open);

// One builder per screen, in Screens order (BuilderOf). Each builds its screen under `parent`.
using ScreenBuilder = UIScreen* (*)(eng::GameObject& parent, MainParts& parts);
[[nodiscard]] ScreenBuilder BuilderOf(Screens screen);

// The battle screen: selection arrows, the battle's label, Fight and the menu shortcuts.
UIScreen* BuildBattleScreen(eng::GameObject& parent, MainParts& parts);
// A screen whose own controls come later: its title.
UIScreen* BuildPlaceholderScreen(eng::GameObject& parent, Screens screen);
// The upgrades screen: the tab bar over the upgrades and the evolution panes.
UIScreen* BuildUpgradesScreen(eng::GameObject& parent, MainParts& parts);
// The in-battle screen: the unit buttons, food, the battle's coins, pause and give-up.
UIScreen* BuildInGameScreen(eng::GameObject& parent, MainParts& parts);
// One summon button of a unit row (the battle's and the Zombie Rush run's).
void BuildUnitButton(eng::GameObject& row, int index);
// The Zombie Rush run's screen: the unit buttons, the run's food, the kill counter and give-up.
UIScreen* BuildZombieScreen(eng::GameObject& parent, MainParts& parts);
// The dungeon screen: one card per dungeon asset.
UIScreen* BuildDungeonScreen(eng::GameObject& parent, MainParts& parts);
// The shop: the three bundles and the offers, which grant their purchases while "Main" stands.
UIScreen* BuildShopScreen(eng::GameObject& parent, MainParts& parts);
// The card screen: the summoning header, the collection and the pull buttons.
UIScreen* BuildCardsScreen(eng::GameObject& parent, MainParts& parts);
// The settings (three switches and the way to the rating prompt) and the rating prompt, both
// opened over the screen beneath.
UIScreen* BuildSettingsScreen(eng::GameObject& parent, MainParts& parts);
UIScreen* BuildRateScreen(eng::GameObject& parent, MainParts& parts);

// The daily quest banner, under the header over every screen (the battle counts by its quest
// while a battle runs).
DailyQuest* BuildDailyQuest(eng::GameObject& canvas);
// The bottom menu bar with its five entries and the locks over four of them.
MenuPane_GridEvent* BuildMenuBar(eng::GameObject& canvas, const std::string& bannerProbeUrl);

// The popups over everything, the bar included.
// The card-boosts summary (hidden until opened).
void BuildBoostsPane(eng::GameObject& canvas);
// The unit comparison of the upgrades screen.
void BuildUnitDetail(eng::GameObject& canvas);
// The timeline chart that an evolution animates, and the missile of a travel.
TimeLineChart* BuildTimelineChart(eng::GameObject& canvas);
TravelAnim* BuildTravelAnim(eng::GameObject& canvas);
// The wheel, opened by the battle screen's Spin shortcut.
Spin* BuildSpinPopup(eng::GameObject& canvas, MainParts& parts);
// The dungeon detail pane (hidden until a dungeon is chosen).
void BuildDungeonDetail(eng::GameObject& canvas);
// The card screen's popups, over the bar: a card's detail, the odds of the summoning levels.
void BuildCardPopups(eng::GameObject& canvas, CardPane& cards);
WinPopup* BuildWinPopup(eng::GameObject& canvas);
LosePopup* BuildLosePopup(eng::GameObject& canvas);
OutofCurrency* BuildOutofCurrency(eng::GameObject& canvas);
InternetConection* BuildInternetPopup(eng::GameObject& canvas);
// The flight of reward coins to `endpoint`.
void BuildCoinEffect(eng::GameObject& canvas, eng::Transform& endpoint);
Notification* BuildToast(eng::GameObject& canvas);
// The start panel, on a canvas of its own that survives the reloads of "Main".
void BuildStarterPanel();

void RegisterTemplates();
// The collection entry, the pulled card and the buff row.
void RegisterCardTemplates();

}  // namespace content::main
