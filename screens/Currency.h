#pragma once
#include <cstdint>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

// A label of the stored coins or gems, in the compact number format; checked every frame and
// redone when the stored entry has changed.
class Currency : public eng::Behaviour {
public:
    eng::Ref<eng::Text> valueTxt;
    CurrencyType type = CurrencyType::Coin;

protected:
    void Update() override;

private:
    bool shown_ = false;
    uint64_t shownRevision_ = 0;
    CurrencyType shownType_ = CurrencyType::Coin;
};
