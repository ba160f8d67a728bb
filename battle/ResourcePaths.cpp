/*
 * Builds resource paths by joining fixed text with numbers. Timeline numbers first pass through
 * VisualTimeline, so different stored timelines can share one set of assets.
 */
#include "battle/ResourcePaths.h"

#include <algorithm>

namespace {
std::string N(int v) { return std::to_string(v); }
}  // namespace

int ResourcePaths::VisualTimeline(int timeline) {
    // Timeline 6 gives 2, while 8 gives 0 and is read as 4. The remainder of a negative number
    // keeps its sign, so -1 would stay -1.
    const int t = timeline % 4;
    return t == 0 ? 4 : t;
}

std::string ResourcePaths::BaseTemplate(int timeline, int battle) {
    // The battle number goes in as given, without the cap that BattleLevel applies.
    return "Base/Timeline" + N(VisualTimeline(timeline)) + "Battle" + N(battle);
}

std::string ResourcePaths::BattleLevel(int timeline, int battle) {
    // Only the upper end is capped: battle 9 reads 6, but 0 would stay 0.
    return "Levels/Timeline_" + N(VisualTimeline(timeline)) + "_Battle_" + N(std::min(battle, 6));
}

std::string ResourcePaths::ZombieRushLevel(int level) { return "Levels/Zombie Rush/Level" + N(level); }

std::string ResourcePaths::PlayerRoster(int timeline, int stage) {
    return "Units/TimeLine" + N(VisualTimeline(timeline)) + "/Battle" + N(stage) + "/Player/UnitInfo";
}

std::string ResourcePaths::EnemyRoster(int timeline, int furthestEnemyBattle) {
    return "Units/TimeLine" + N(VisualTimeline(timeline)) + "/Battle" + N(std::min(furthestEnemyBattle, 6)) +
           "/Enemy/EnemyUnitInfo";
}

std::string ResourcePaths::Timeline(int timeline) {
    const std::string t = N(VisualTimeline(timeline));
    return "Timeline/Timeline" + t + "/TimelineData" + t;
}

std::string ResourcePaths::SummoningLevel(int level) { return "Cards/Summoning/Level" + N(level); }
