#pragma once
#include "battle/SummoningData.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

// One odds line of the summoning detail. Its position among its parent's children (0 to 3) is
// the CardType whose chance it shows.
class SummoningItem : public eng::Behaviour {
public:
    eng::Ref<eng::Text> rate;

    // The chance in per cent, from tenths of a per cent: 25 shows as "2.5%".
    void Show(const SummoningData& data);
};
