#pragma once
#include "engine/core/GameObject.h"
#include "screens/Screens.h"

class MenuPane_GridEvent;
class UIManager;

// What the battle game's menu shows, read the same way by the bot's menu steps and the screen
// routes.
namespace content::drive {

// The menu's manager; null before the menu scene is up.
[[nodiscard]] UIManager* Ui();
// The bottom bar; null before the menu scene is up.
[[nodiscard]] MenuPane_GridEvent* Bar();
// The screen's object; null when the menu has none.
[[nodiscard]] eng::GameObject* ScreenObject(Screens screen);
// Whether that screen is open.
[[nodiscard]] bool ScreenOpen(Screens screen);
// The bottom bar's entry for that screen, on show or not; null when the bar has none.
[[nodiscard]] eng::GameObject* BarButton(Screens screen);

}  // namespace content::drive
