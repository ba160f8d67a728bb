#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "framework/ui/MenuName.h"

namespace VosselCore::CasualGame::UI {
class MenuBase;
class UIController;
}  // namespace VosselCore::CasualGame::UI

// What the casual game's menus show, read the same way by the runner's bots and the end card's.
namespace content::drive {

// The menus' controller; null before a casual scene is up.
[[nodiscard]] VosselCore::CasualGame::UI::UIController* Controller();
[[nodiscard]] VosselCore::CasualGame::UI::MenuBase* Menu(VosselCore::CasualGame::UI::eMenuName name);
// Whether that menu's content is on show.
[[nodiscard]] bool Shown(VosselCore::CasualGame::UI::eMenuName name);
// The object of that name in the menu's content, hidden ones included: a caller reads it before
// it taps, and the tap itself refuses what is not on show.
[[nodiscard]] eng::GameObject* InMenu(VosselCore::CasualGame::UI::eMenuName name, std::string_view child);

}  // namespace content::drive
