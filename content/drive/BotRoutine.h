#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

// A bot's steps as routines: each waits with a patience in game time, and what keeps a bot's
// routine from ending unseen. The engine's guard catches an exception that ends a routine, logs
// it and goes on with the frame, as it must for game code; a bot whose routine died that way
// would leave its run waiting for an end that never comes.
namespace content::drive {

// Thrown by a bot's wait that has outlasted its patience; its text names what it waited for
// ("stuck at the services' screen for 120 s").
struct GaveUp : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs `body` to its end. When an exception ends it early, `failed` gets a line that says so:
// a GaveUp's own text, else "Exception in routine of 'NAME': TEXT" (named after `owner`).
[[nodiscard]] eng::Routine Watched(eng::Routine body, std::string owner, std::function<void(const std::string&)> failed);

// The clock of one wait of a bot that looks once before each frame: it runs from Begin (or
// Restart) until Stop, and the wait has outlasted its patience once it has run longer than that
// many seconds of game time. A stopped clock never has.
class Patience {
public:
    // Starts the clock unless it runs.
    void Begin();
    // Starts it afresh.
    void Restart();
    void Stop() { since_ = -1.f; }
    [[nodiscard]] bool running() const { return since_ >= 0.f; }
    // Seconds of game time since it started; 0 while it is stopped.
    [[nodiscard]] float elapsed() const;
    [[nodiscard]] bool Outlasted(float seconds) const { return running() && elapsed() > seconds; }

private:
    float since_ = -1.f;
};

// What a bot that gave up says: "stuck at the result popup for 30 s".
[[nodiscard]] std::string StuckAt(std::string_view what, float seconds);

inline constexpr float kMenuSettle = 0.35f;  // a popup's card has grown in by then
inline constexpr int kTapFrames = 3;         // a tap is delivered, handled and its menu shown

// Waits until `done` holds, at most `seconds` of game time; `ok` says which came first.
[[nodiscard]] eng::Routine WaitFor(std::function<bool()> done, float seconds, bool& ok);
// Answers the services' own screen while it shows (the consent form, an ad once it offers its
// Close, the store's dialog, which it confirms): it lies over the game and takes every tap meant
// for it. A screen that stays longer than kServicesPatience throws GaveUp, which stops the bot.
[[nodiscard]] eng::Routine ClearServices();
// A tap (Taps.h) once the services' screen is out of the way; `ok` says whether it reached
// `obj`, false for a null one.
[[nodiscard]] eng::Routine TapOn(eng::GameObject* obj, bool& ok);

}  // namespace content::drive
