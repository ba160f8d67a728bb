#pragma once
#include <string>

#include "engine/routine/Routine.h"

namespace Lanekit::Runner {
class PlayerController;
}

// How the bots of `gorran runner` play a run of the lane runner: through the real UI and one
// finger, as a person would.
//
// The steering rule, applied every frame while the finger is held: for each place across the
// lane (every 0.05 from -1 to 1) the bot works out, by the player's own steering rule at its
// present speed, where steering for that place would take the player over the next 1.5 s of
// running (12 units at least). A way that touches an obstacle (with 0.05 to spare, the body as
// wide as it is or is growing to) scores -1000 plus how far it got; any other scores a point
// per coin it picks up, plus three per gate it goes through that raises speed or size and
// minus three per gate that lowers them, less 0.2 per unit of steering. The best place
// becomes the target. The finger goes down in the middle of the screen and is dragged
// sideways by the pixels that move the player's sideways target onto that place.
namespace content::drive::pilot {

struct RunOutcome {
    bool won = false;
    float seconds = 0.f;  // of game time, from Play to the verdict
    int coins = 0;        // gained in the run
    int level = 0;        // the level played (1 for the first)
};

// The place across the track the rule picks for this frame.
[[nodiscard]] float ChooseTarget(const Lanekit::Runner::PlayerController& player);

// Taps Play on the main menu, runs the level by the rule, lets go at the verdict and taps
// Continue on the win or lose menu, and waits for the main menu. `problem` is set when a step
// could not be done ("" otherwise).
[[nodiscard]] eng::Routine PlayRun(RunOutcome& outcome, std::string& problem);

}  // namespace content::drive::pilot
