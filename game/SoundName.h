#pragma once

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
