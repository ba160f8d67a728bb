/*
 * A coroutine that suspends once and then finishes, touching no state.
 */
#include "battle/LevelController.h"

eng::Routine LevelController::SetUpLevel() { co_await eng::NextFrame{}; }
