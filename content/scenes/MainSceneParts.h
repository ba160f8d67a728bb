#pragma once
#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/Screens.h"

class DailyQuest;
class InGamePane;
class InternetConection;
class LosePopup;
class MenuPane_GridEvent;
class Notification;
class OutofCurrency;
class UIScreen;
class WinPopup;

// The pieces of scene "Main", each built under the menu canvas by its own file. The builders
// return what UIManager and the other pieces hold.
namespace content::main {

inline constexpr int kScreenCount = 9;
inline constexpr std::string_view kBoostItemTemplate = "UI/BoostItem";
inline constexpr std::string_view kRewardCoinTemplate = "UI/RewardCoin";

// The header with the stored coins and gems; returns the coin icon, where reward coins land.
eng::Transform* BuildHud(eng::GameObject& canvas);

// A screen's root: a full-canvas object with its UIScreen, shown or hidden.
UIScreen* ScreenRoot(eng::GameObject& parent, std::string_view name, bool open);
// The battle screen: selection arrows, the battle's label, Fight and the menu shortcuts.
UIScreen* BuildBattleScreen(eng::GameObject& parent);
// A screen whose own controls come later: its title, and a Close when it opens over another.
UIScreen* BuildPlaceholderScreen(eng::GameObject& parent, Screens screen);
// The in-battle screen: the unit buttons, food, the battle's coins, pause and give-up.
UIScreen* BuildInGameScreen(eng::GameObject& parent, InGamePane*& pane);
// The Zombie Rush run's screen: its title and the run's food counter.
UIScreen* BuildZombieScreen(eng::GameObject& parent);
// The daily quest banner, under the header over every screen (the battle counts by its quest
// while a battle runs).
DailyQuest* BuildDailyQuest(eng::GameObject& canvas);
// The bottom menu bar with its five entries and the locks over four of them.
MenuPane_GridEvent* BuildMenuBar(eng::GameObject& canvas, const std::string& bannerProbeUrl);

// The card-boosts summary (hidden until opened).
void BuildBoostsPane(eng::GameObject& canvas);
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

}  // namespace content::main
