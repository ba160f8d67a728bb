#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

// Driving the game's scenes the way a finger does: taps at the centre of a control, delivered
// with the next frame. The bot, the screen routes and the tests share these.
namespace content::drive {

// The pointer target a tap at the centre of `obj` would hit first, or null.
[[nodiscard]] eng::GameObject* TopAt(eng::GameObject& obj);
// Whether a tap at the centre of `obj` reaches it (it, or a child of it, is on top there).
[[nodiscard]] bool Reachable(eng::GameObject& obj);
// Queues down and up at the centre of `obj` for the next frame; false (nothing queued) when it
// is inactive or something else lies on top there.
bool Tap(eng::GameObject& obj);

// The first object of that name below `root`, depth first; inactive ones only when asked.
[[nodiscard]] eng::GameObject* FindChild(eng::GameObject& root, std::string_view name, bool includeInactive = false);
// The same along a path of names ("Body/Tabs/EvolutionTab"), each found below the previous.
[[nodiscard]] eng::GameObject* FindPath(eng::GameObject& root, std::string_view path, bool includeInactive = false);

// The services' own screen (ads, the consent form, the purchase dialog) lies over the game:
// while it shows, this answers it (Consent, Close, Cancel, in that order of preference) and is
// true, also while an ad offers no answer yet.
bool AnswerServicesScreen();
// Seconds of game time a bot waits for the services' screen to go: it outlasts the longest ad
// the settings accept, with its Close.
inline constexpr float kServicesPatience = 300.f;

}  // namespace content::drive
