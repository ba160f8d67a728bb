#pragma once
#include <array>
#include <string_view>

#include "game/EnumNames.h"

namespace VosselCore::CasualGame::Achievement {

// An achievement's identity; its value is the asset's ID and keys the profile's counters.
enum class eAchievementID { FirstWin = 0, CollectCoinInBattle = 1, PlayGameTimes = 2, GainCoin = 3, UnlockSkin = 4, Quest3 = 5 };

}  // namespace VosselCore::CasualGame::Achievement

template <>
struct EnumNames<VosselCore::CasualGame::Achievement::eAchievementID> {
    static constexpr std::array<std::string_view, 6> names{"FirstWin", "CollectCoinInBattle", "PlayGameTimes",
                                                           "GainCoin", "UnlockSkin",          "Quest3"};
};
