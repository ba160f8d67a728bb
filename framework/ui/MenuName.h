/*
 * Numbers the menus and gives each number its text, which the controller uses in log lines.
 */
#pragma once
#include <array>
#include <string_view>

#include "game/EnumNames.h"

namespace VosselCore::CasualGame::UI {

// Which menu a MenuBase is; Rewards and None have no menu class.
enum class eMenuName {
    Achievement = 0,
    MainMenu = 1,
    Shop = 2,
    Setting = 3,
    DailyReward = 4,
    Rewards = 5,
    Ingame = 6,
    Win = 7,
    Lose = 8,
    TokenClaimPopup = 9,
    SkinClaimPopup = 10,
    SuperPack = 11,
    LuckySpin = 12,
    RateUs = 13,
    None = 14,
};

}  // namespace VosselCore::CasualGame::UI

template <>
struct EnumNames<VosselCore::CasualGame::UI::eMenuName> {
    // Listed in enum order, so that position equals value: index 9 is TokenClaimPopup. A new menu
    // needs its name at the matching place and a larger array size, now 15 for values 0 to 14.
    static constexpr std::array<std::string_view, 15> names{
        "Achievement", "MainMenu", "Shop",            "Setting",        "DailyReward", "Rewards",   "Ingame", "Win",
        "Lose",        "TokenClaimPopup", "SkinClaimPopup", "SuperPack", "LuckySpin",  "RateUs", "None"};
};
