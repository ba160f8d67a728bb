#pragma once
#include <string>

// Every resource path of the battle game (data assets under content/resources, and the base
// templates, which are named like paths). Timeline arguments are stored timeline numbers: the
// paths use the visual timeline, so timeline 5 reads the assets of timeline 1.
class ResourcePaths {
public:
    // The stored timeline modulo 4, with 0 read as 4: 1, 2, 3, 4, 5, ... -> 1, 2, 3, 4, 1, ...
    [[nodiscard]] static int VisualTimeline(int timeline);

    // "Base/Timeline" + t + "Battle" + b: b is the stage for the player's base and the battle
    // (already at most 6) for the enemy base.
    [[nodiscard]] static std::string BaseTemplate(int timeline, int battle);
    // "Levels/Timeline_" + t + "_Battle_" + b, battles above 6 reading battle 6.
    [[nodiscard]] static std::string BattleLevel(int timeline, int battle);
    // "Levels/Zombie Rush/Level" + n.
    [[nodiscard]] static std::string ZombieRushLevel(int level);
    // The highest Zombie Rush difficulty that has a level: unlocking stops there.
    static constexpr int kZombieRushLevels = 10;
    // "Units/TimeLine" + t + "/Battle" + stage + "/Player/UnitInfo".
    [[nodiscard]] static std::string PlayerRoster(int timeline, int stage);
    // "Units/TimeLine" + t + "/Battle" + min(e, 6) + "/Enemy/EnemyUnitInfo", e the furthest enemy battle.
    [[nodiscard]] static std::string EnemyRoster(int timeline, int furthestEnemyBattle);
    // The fixed roster of every Zombie Rush run.
    [[nodiscard]] static std::string ZombieRushRoster() { return PlayerRoster(1, 1); }
    // "Timeline/Timeline" + t + "/TimelineData" + t.
    [[nodiscard]] static std::string Timeline(int timeline);

    // Assets that scene components hold (the editor's references, loaded by the scene builders).
    static constexpr const char* kCardList = "Cards/CardInfo";
    static constexpr const char* kQuests = "Quests/QuestInfo";
    static constexpr const char* kSounds = "Sounds/SoundInfo";
    static constexpr const char* kDungeonFolder = "Dungeons";  // DungeonData, in screen order by file name
    static constexpr const char* kShopFolder = "Shop";         // ShopData, in screen order by file name
    static constexpr int kSummoningLevels = 20;                // the summoning detail pages 1 to 20
    // "Cards/Summoning/Level" + level: the odds of one summoning level.
    [[nodiscard]] static std::string SummoningLevel(int level);
};
