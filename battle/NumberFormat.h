#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// The compact amount format of every coin, gem, boost and price label.
class NumberFormat : public eng::Behaviour {
public:
    // Divides by 1000 while the amount is 1000 or more, at most four times ("K", "M", "B", "T");
    // then at most two decimals below 10, one below 100, none from 100 on. Trailing zeros are
    // dropped and halves round away from zero: 1500 -> "1.5K", 999.6 -> "1000", -1500 -> "-1500".
    [[nodiscard]] static std::string FormatNumber(double num);
};
