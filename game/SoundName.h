/*
 * Numbers the sounds and gives each its name as text. A value is used as an index into the names,
 * so the values must run from 0 without gaps and both lists must keep one order: SFX_Win is 2, and
 * names[2] is "SFX_Win".
 */
#pragma once
#include <array>
#include <string_view>

#include "game/EnumNames.h"

// The sounds callers ask the sound manager for.
enum class SoundName {
    BG_MainInterface = 0,
    BG_InGame = 1,
    SFX_Win = 2,
    SFX_Lose = 3,
    SFX_SummonUnit = 4,
    SFX_MeeleAtack = 5,
    SFX_UnitDie = 6,
    SFX_CastSkill = 7,
    SFX_DestroyBase = 8,
    SFX_Explosion = 9,
    SFX_ShootBullet = 10,
    SFX_Achery = 11,
    UI_Click = 12,
    UI_PullCard = 13,
    UI_UpgradeCard = 14,
    Voice_StartGame = 15,
    Voice_Win = 16,
    Voice_Lose = 17,
    Voice_LevelUp = 18,
    UpdateBattle = 19,
    UpdateTimeline = 20,
    Spin = 21,
};

// The sound list names its entries so.
template <>
struct EnumNames<SoundName> {
    // The size is the last value plus one, 21 + 1. Raise it with each added sound: a size larger
    // than the list of names would leave empty names at the end.
    static constexpr std::array<std::string_view, 22> names{
        "BG_MainInterface", "BG_InGame",      "SFX_Win",         "SFX_Lose",       "SFX_SummonUnit", "SFX_MeeleAtack",
        "SFX_UnitDie",      "SFX_CastSkill",  "SFX_DestroyBase", "SFX_Explosion",  "SFX_ShootBullet", "SFX_Achery",
        "UI_Click",         "UI_PullCard",    "UI_UpgradeCard",  "Voice_StartGame", "Voice_Win",      "Voice_Lose",
        "Voice_LevelUp",    "UpdateBattle",   "UpdateTimeline",  "Spin"};
};
