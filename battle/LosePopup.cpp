/*
 * Blocks the defeat popup once WinGame has run; without a controller there is no victory to
 * protect, so it may show.
 */
#include "battle/LosePopup.h"

#include "battle/GameController.h"
#include "engine/core/Log.h"

bool LosePopup::MayShow() const {
    const GameController* game = GameController::Instance();
    if (game == nullptr || !game->battleWon()) return true;
    eng::Debug::LogWarning("'" + gameObject().name + "' not shown: the battle is already won");
    return false;
}
