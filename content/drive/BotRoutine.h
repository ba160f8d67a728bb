#pragma once
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/routine/Routine.h"

// What keeps a bot's routine from ending unseen. The engine's guard catches an exception that
// ends a routine, logs it and goes on with the frame, as it must for game code; a bot whose
// routine died that way would leave its run waiting for an end that never comes.
namespace content::drive {

// Thrown by a bot's wait that has outlasted its patience; its text names what it waited for
// ("stuck at the services' screen for 120 s").
struct GaveUp : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs `body` to its end. When an exception ends it early, `failed` gets a line that says so:
// a GaveUp's own text, else "Exception in routine of 'NAME': TEXT" (named after `owner`).
[[nodiscard]] eng::Routine Watched(eng::Routine body, std::string owner, std::function<void(const std::string&)> failed);

}  // namespace content::drive
