#pragma once
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "framework/ui/MenuName.h"

namespace VosselCore::CasualGame::UI {
class MenuBase;
class UIController;
}  // namespace VosselCore::CasualGame::UI

// What the bots of `gorran runner` and `gorran endcard` share: they act only through the
// pointer, the way a finger would, and read what the screen shows.
namespace gorran::bot {

inline constexpr float kMenuSettle = 0.35f;  // a popup's card has grown in by then
inline constexpr int kTapFrames = 3;         // a tap is delivered, handled and its menu shown

// The first object of that name below `root`, depth first.
[[nodiscard]] eng::GameObject* FindChild(eng::GameObject& root, std::string_view name);
// Down and up at the centre of the object's screen rect, delivered next frame; false when the
// object is hidden or something else lies on top there.
bool Tap(eng::GameObject* obj);

[[nodiscard]] VosselCore::CasualGame::UI::UIController* Controller();
[[nodiscard]] VosselCore::CasualGame::UI::MenuBase* Menu(VosselCore::CasualGame::UI::eMenuName name);
[[nodiscard]] bool Shown(VosselCore::CasualGame::UI::eMenuName name);
[[nodiscard]] eng::GameObject* InMenu(VosselCore::CasualGame::UI::eMenuName name, std::string_view child);

// Waits until `done` holds, at most `seconds` of game time; `ok` says which came first.
[[nodiscard]] eng::Routine WaitFor(std::function<bool()> done, float seconds, bool& ok);
// Answers the services' own screen while it shows (the consent form, an ad once it offers its
// Close, the store's dialog): it lies over the game and takes every tap meant for it. A screen
// that stays longer than kServicesPatience throws GaveUp, which stops the bot.
[[nodiscard]] eng::Routine ClearServices();
// A tap once the services' screen is out of the way; `ok` says whether it reached `obj`.
[[nodiscard]] eng::Routine TapOn(eng::GameObject* obj, bool& ok);

}  // namespace gorran::bot
