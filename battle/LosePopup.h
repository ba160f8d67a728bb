#pragma once
#include "battle/ResultPopup.h"

// The result of a lost or given-up battle.
class LosePopup : public ResultPopup {
public:
    LosePopup() : ResultPopup(SoundName::SFX_Lose, false) {}

protected:
    // A give-up after the enemy base has fallen changes nothing: the victory stands.
    [[nodiscard]] bool MayShow() const override;
};
