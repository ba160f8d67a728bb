#pragma once
#include <memory>

#include "content/drive/BotSteps.h"

namespace content::drive {

// On the card screen: a ten-card pull while the gems cover one (else a single pull once the
// game offers it), the reveal waited out, then every card whose copies suffice upgraded.
// "cards · pulled 10 · 3 rare · upgraded 2"
[[nodiscard]] std::unique_ptr<BotStep> CardsStep();

// With a key of the first dungeon, one Zombie Rush run at its top difficulty, summoning as in
// battles. "zombie rush · difficulty 1 · won · 30 gems"
[[nodiscard]] std::unique_ptr<BotStep> ZombieRushStep();

}  // namespace content::drive
