#pragma once
#include "battle/PlayerPersistentData.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

// A label of the stored coins or gems, in the compact number format; refreshed every frame.
class Currency : public eng::Behaviour {
public:
    eng::Ref<eng::Text> valueTxt;
    CurrencyType type = CurrencyType::Coin;

protected:
    void Update() override;
};
