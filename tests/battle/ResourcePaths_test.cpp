/*
 * Checks the path strings that ResourcePaths builds for bases, levels, rosters and timelines. One
 * parameterised suite runs the same six expectations over several timeline numbers, while two
 * plain tests pin the cap on battle numbers and the zombie rush paths. The strings are compared
 * whole, so spelling, case and spaces all count.
 */
#include "battle/ResourcePaths.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/CaseName.h"

namespace {

// Pairs a requested timeline with the one whose resources it uses. The cases fit a cycle of four:
// 5 gives 1, 8 gives 4 and 11 gives 3.
struct TimelinePaths {
    int timeline;
    int visual;
};

class PathsOfTimeline : public ::testing::TestWithParam<TimelinePaths> {};

TEST_P(PathsOfTimeline, UseTheVisualTimeline) {
    const int t = GetParam().timeline;
    const std::string v = std::to_string(GetParam().visual);
    EXPECT_EQ(ResourcePaths::VisualTimeline(t), GetParam().visual);
    EXPECT_EQ(ResourcePaths::BaseTemplate(t, 3), "Base/Timeline" + v + "Battle3");
    EXPECT_EQ(ResourcePaths::BattleLevel(t, 2), "Levels/Timeline_" + v + "_Battle_2");
    EXPECT_EQ(ResourcePaths::PlayerRoster(t, 5), "Units/TimeLine" + v + "/Battle5/Player/UnitInfo");
    EXPECT_EQ(ResourcePaths::EnemyRoster(t, 4), "Units/TimeLine" + v + "/Battle4/Enemy/EnemyUnitInfo");
    EXPECT_EQ(ResourcePaths::Timeline(t), "Timeline/Timeline" + v + "/TimelineData" + v);
}

INSTANTIATE_TEST_SUITE_P(Timelines, PathsOfTimeline,
                         ::testing::Values(TimelinePaths{1, 1}, TimelinePaths{2, 2}, TimelinePaths{4, 4},
                                           TimelinePaths{5, 1}, TimelinePaths{8, 4}, TimelinePaths{11, 3}),
                         [](const auto& info) { return "Timeline" + eng::test::NumberName(info.param.timeline); });

TEST(ResourcePaths, BattlesAboveSixReadBattleSix) {
    // Battle 7 is capped at 6 while 6 itself passes unchanged, so the limit is inclusive.
    EXPECT_EQ(ResourcePaths::EnemyRoster(1, 7), "Units/TimeLine1/Battle6/Enemy/EnemyUnitInfo");
    EXPECT_EQ(ResourcePaths::EnemyRoster(1, 6), "Units/TimeLine1/Battle6/Enemy/EnemyUnitInfo");
    EXPECT_EQ(ResourcePaths::BattleLevel(2, 9), "Levels/Timeline_2_Battle_6");
}

TEST(ResourcePaths, ZombieRushUsesItsOwnLevelsAndTheFirstRoster) {
    EXPECT_EQ(ResourcePaths::ZombieRushLevel(3), "Levels/Zombie Rush/Level3");
    EXPECT_EQ(ResourcePaths::ZombieRushRoster(), "Units/TimeLine1/Battle1/Player/UnitInfo");
    EXPECT_EQ(ResourcePaths::BaseTemplate(1, 1), "Base/Timeline1Battle1");
}

}  // namespace
