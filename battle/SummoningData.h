#pragma once
#include <array>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

// The card odds of one summoning level.
class SummoningData : public eng::Asset {
public:
    int id = 0;
    // Weight of each CardType (indexed by its value, Common first) in tenths of a percent; the
    // four add up to 1000.
    std::array<int, 4> rate{0, 0, 0, 0};
    int pity = 0;  // cards to draw at this level before the level rises
};

void from_json(const nlohmann::json& j, SummoningData& d);
