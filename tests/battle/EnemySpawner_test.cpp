/*
 * Plays levels in the loaded main scene and checks when enemies come, where they stand and how a
 * run ends, in ordinary battles and in Zombie Rush. A test loads the scene, provides a level,
 * calls RunGame, and then steps the engine while it reads toasts, log lines and the level's
 * spawnedEnemies. A Zombie Rush run ends in two steps: isEndGame goes up at once, and the payout
 * and the return to the menu follow within the 1.1 s that the tests wait. The closing tests cover
 * the dungeon pane, with its rewards, difficulties and arrow limits.
 */
#include <climits>
#include <cmath>
#include <set>

#include "battle/ResourcePaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/util/Random.h"
#include "tests/battle/BattleScene.h"

using battle_test::ContentWorld;
using battle_test::Dummy;
using battle_test::kGrunt;
using battle_test::kZombie;

namespace {

class WavesTest : public ContentWorld {
protected:
    // One frame at a time, noting the game time of every toast and every spawn.
    struct Event {
        std::string what;
        int64_t micros;
    };
    // Must step single frames, because an event is stamped with the clock of the frame after which
    // it is first seen. Within one frame a toast is listed before spawns.
    std::vector<Event> RunAndRecord(int frames) {
        std::vector<Event> events;
        // Lines already in the log are skipped, so events from an earlier run do not count.
        size_t seen = log().size();
        std::string toast = Toast();
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const int64_t now = eng::Time::clock().gameMicros;
            // Just a change of text is noticed; showing the same toast twice would leave one
            // event.
            if (Toast() != toast) {
                toast = Toast();
                events.push_back({toast, now});
            }
            for (; seen < log().size(); ++seen) {
                const std::string& text = log()[seen].text;
                // rfind with position 0 tests for a prefix. The prefix is 13 characters long, so
                // "Spawn enemy: Grunt" is recorded as "Grunt".
                if (text.rfind("Spawn enemy: ", 0) == 0) events.push_back({text.substr(13), now});
            }
        }
        return events;
    }
    std::string Toast() const { return ui().notification->messageText->text(); }
};

TEST_F(WavesTest, ToastsAndSpawnsComeOnTheFramesTheirWaitsEnd) {
    LoadMain();
    auto* level = eng::CreateAsset<EnemySpawner>();
    level->waves.resize(2);
    level->waves[0].timeBeforeNextWave = 1.f;
    level->waves[0].subWaves.resize(2);
    level->waves[0].subWaves[0].spawnInterval = 0.5f;
    // Enemies come one at a time in list order: two grunts, then the zombie.
    level->waves[0].subWaves[0].enemyTypes = {{{kGrunt}, 2}, {{kZombie}, 1}};
    level->waves[0].subWaves[1].spawnInterval = 0.25f;
    level->waves[0].subWaves[1].enemyTypes = {{{kGrunt}, 1}};
    level->waves[1].timeBeforeNextWave = 2.f;
    level->waves[1].subWaves.resize(1);
    // The interval is left at its default, which the table below counts as 0 s.
    level->waves[1].subWaves[0].enemyTypes = {{{kZombie}, 1}};
    // The level has to be set after the scene is loaded and before RunGame, which plays whatever
    // curLevel holds.
    game().curLevel = level;

    // Loading may already have moved the clock, so expected times are measured from here.
    const int64_t start = eng::Time::clock().gameMicros;
    game().RunGame(GameMode::Battle, 1);
    // 300 frames reach 50 past the last expected event, enough to catch an extra spawn after it.
    const std::vector<Event> events = RunAndRecord(300);

    // The frame of 1/60 s (16667 us of game time) after the start on which each comes: a wait
    // ends on the first frame whose clock has reached the time it began plus the wait.
    // Wave 1 waits 1 s (frame 60 is the first at 1 s), its first sub-wave 0.5 s (frame 90),
    // 0.1 s after each spawn (96, 102, and 108 after the last); the second sub-wave 0.25 s
    // (123; 129 after its spawn); wave 2 waits 2 s (249) and its sub-wave 0 s, which still
    // ends in the next frame (250).
    constexpr int64_t kFrameMicros = 16667;
    const std::vector<std::pair<std::string, int64_t>> expected = {
        {"Wave 1", 60}, {"Grunt", 90}, {"Grunt", 96}, {"Zombie", 102},
        {"Grunt", 123}, {"Wave 2", 249}, {"Zombie", 250},
    };
    // ASSERT, since the loop indexes both lists by the size of expected.
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].what, expected[i].first) << i;
        EXPECT_EQ(events[i].micros, start + expected[i].second * kFrameMicros) << events[i].what << " #" << i;
    }
    // The first toast comes on the 60th frame: 60 x 16667 us is the first to reach 1 s.
    EXPECT_EQ(events[0].micros - start, 60 * 16667);
}

TEST_F(WavesTest, EnemiesStepOutOfTheEnemyBaseAtTheTopOfTheScene) {
    LoadMain();
    game().curLevel = MakeLevel({{kGrunt, 2}});
    game().RunGame(GameMode::Battle, 1);
    // Without waits the two spawns are 0.1 s apart, so half a second is ample.
    RunFor(0.5f);
    const std::vector<Dummy*> grunts = eng::FindObjectsOfType<Dummy>();
    ASSERT_EQ(grunts.size(), 2u);
    for (Dummy* g : grunts) {
        EXPECT_EQ(g->transform().position(), enemyBase().transform().position());
        // In a battle enemies have no parent, whereas Zombie Rush hangs its zombies under the game
        // controller.
        EXPECT_EQ(g->transform().parent(), nullptr);
    }
}

TEST_F(WavesTest, ABattleThatEndsDuringAWaitStillShowsTheToastAndSpawnsNothing) {
    LoadMain();
    game().curLevel = MakeLevel({{kGrunt, 3}});
    game().curLevel->waves[0].timeBeforeNextWave = 1.f;
    game().RunGame(GameMode::Battle, 1);
    RunFor(0.5f);
    // Raised halfway through the 1 s wait. The wait runs on and the toast still comes, but the
    // flag holds back the spawns that would follow.
    game().isEndGame = true;
    RunFor(1.f);
    EXPECT_EQ(Toast(), "Wave 1");
    EXPECT_EQ(CountPrefix("Spawn enemy: "), 0);
    EXPECT_TRUE(eng::FindObjectsOfType<Dummy>().empty());
}

TEST_F(WavesTest, TheFirstBattlesOwnWavesSendTheContentsEnemies) {
    LoadMain();
    // The test sets no curLevel here, so the waves are the ones the content has for battle 1.
    game().RunGame(GameMode::Battle, 1);
    RunFor(8.1f);  // its first wave waits 8 s
    EXPECT_EQ(Toast(), "Wave 1");
    ASSERT_EQ(CountPrefix("Spawn enemy: "), 1);
    const std::vector<Warrior*> enemies = eng::FindObjectsOfType<Warrior>();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->gameObject().templateName(), "Units/TimeLine1/Battle1/Enemy/Melee1");
    EXPECT_EQ(enemies[0]->faction, Faction::Red);
}

TEST_F(WavesTest, AnEmptyLevelShowsNoToast) {
    LoadMain();
    auto* level = eng::CreateAsset<EnemySpawner>();
    level->waves.clear();
    game().curLevel = level;
    game().RunGame(GameMode::Battle, 1);
    RunFor(1.f);
    EXPECT_EQ(Toast(), "");
}

// --- Zombie Rush -------------------------------------------------------------------------

class ZombieRushTest : public WavesTest {
protected:
    // Enters difficulty 1 with a level of `n` zombies (no waits), the way the dungeon does.
    EnemySpawner* Enter(int n) {
        // Stored before RunGame, because in this mode the level is found by its path: difficulty 1
        // loads "Levels/Zombie Rush/Level1". Setting curLevel beforehand, as the battle tests do,
        // is not the way in.
        EnemySpawner* level = StoreLevel("Levels/Zombie Rush/Level1", {{kZombie, n}});
        game().RunGame(GameMode::ZombieRush, 1);
        EXPECT_EQ(game().curLevel, level);
        return level;
    }
    void KillAll() {
        // Reaches just the zombies that have spawned so far, so a test lets the run go on long
        // enough first. A reference may be null once its zombie is destroyed, and one already
        // dying is skipped so that it is not hit again.
        for (const eng::Ref<Warrior>& z : game().curLevel->spawnedEnemies) {
            if (z && !z->isDie) z->TakenDamage(1e6f);
        }
    }
};

TEST_F(ZombieRushTest, ZombiesAppearMirroredAtWholeHeightsFromMinusFiveToTwoUnderTheController) {
    // The seed makes the heights the same on every run, so the exact set below can be relied on.
    eng::Random::InitState(7);
    LoadMain();
    EnemySpawner* level = Enter(200);
    // 200 zombies at 0.1 s each take 20 s; the rest is slack.
    RunFor(25.f);
    ASSERT_EQ(level->spawnedEnemies.size(), 200u);
    std::set<float> heights;
    for (const eng::Ref<Warrior>& z : level->spawnedEnemies) {
        ASSERT_TRUE(z);
        const eng::Vector3 p = z->transform().position();
        EXPECT_FLOAT_EQ(p.x, 5.f) << "the mirror image of the player's base at -5";
        EXPECT_EQ(p.y, std::floor(p.y));
        EXPECT_EQ(z->transform().parent(), &game().transform());
        heights.insert(p.y);
    }
    // Both ends are included: eight whole heights, each of them drawn at least once in 200 spawns.
    EXPECT_EQ(heights, (std::set<float>{-5, -4, -3, -2, -1, 0, 1, 2}));
    // Zombie Rush writes no spawn lines and shows no wave toasts, so tests of this mode count
    // spawnedEnemies instead.
    EXPECT_EQ(CountPrefix("Spawn enemy: "), 0);
    EXPECT_EQ(Toast(), "");
}

TEST_F(ZombieRushTest, TheRunUsesTheFirstBaseAndTheZombieBackgroundAndNoEnemyBase) {
    // A saved timeline of 3 must have no influence: the base checked below is still that of
    // timeline 1, battle 1.
    eng::PlayerPrefs::SetInt("TimeLine", 3);
    LoadMain();
    game().RunGame(GameMode::ZombieRush, 2);
    RunFrames(1);
    EXPECT_EQ(game().curMode, GameMode::ZombieRush);
    EXPECT_EQ(game().levelPlay, "Level2");
    EXPECT_EQ(game().curLevel, eng::Resources::Load<EnemySpawner>("Levels/Zombie Rush/Level2"));
    EXPECT_EQ(playerBase().gameObject().templateName(), "Base/Timeline1Battle1");
    EXPECT_TRUE(playerBase().healthBar->gameObject().activeSelf());
    EXPECT_FALSE(game().enemyBase);
    EXPECT_FALSE(background().normalBg->gameObject().activeSelf());
    EXPECT_TRUE(background().zombieBg->gameObject().activeSelf());
}

TEST_F(ZombieRushTest, AWonRunSpendsAKeyOfDungeonZeroPaysOnceAndRebuildsTheMenu) {
    LoadMain();
    dungeon().Set(dungeonData);
    // Copied before the run, so the reward is checked as a difference and the starting balance
    // does not matter.
    const eng::BigInteger gems = data().gem;
    EnemySpawner* level = Enter(3);
    RunFor(0.5f);
    KillAll();
    // The third kill of three raises the end flag inside KillAll, with no frame run in between.
    EXPECT_EQ(game().EnemyDieCount(), 3);
    EXPECT_TRUE(game().isEndGame);
    // Kills that land while the end is pending change nothing.
    game().CheckWinZombieMode();
    // With the end pending, neither a second win nor a loss may count, or the run would pay twice
    // or turn into a defeat.
    game().CheckLoseZombieMode();
    RunFor(1.1f);

    EXPECT_FALSE(game().isEndGame);
    EXPECT_EQ(game().enemyDieCnt, 0);
    // One of the two default keys is spent, and it is spent on winning, not on entering.
    EXPECT_EQ(data().GetKeyDungeon(0), 1);
    EXPECT_EQ(data().gem, gems + eng::BigInteger(30));
    // Winning the highest open difficulty opens the next, here from 1 to 2.
    EXPECT_EQ(data().GetDifficultyDungeon(0), 2);
    EXPECT_EQ(game().transform().childCount(), 0) << "every unit of the run is gone";
    EXPECT_EQ(game().EnemyDieCount(), 0);
    EXPECT_TRUE(ui().screen(Screens::Dungeons)->gameObject().activeSelf());
    ASSERT_TRUE(game().enemyBase) << "the battle view is back";
    EXPECT_TRUE(background().normalBg->gameObject().activeSelf());
    (void)level;
}

TEST_F(ZombieRushTest, ALostRunSpendsAndPaysNothingAndTheNextRunCountsFromZero) {
    LoadMain();
    dungeon().Set(dungeonData);
    const eng::BigInteger gems = data().gem;
    EnemySpawner* first = Enter(5);
    RunFor(0.3f);
    // After 0.3 s at least two of the five are out; the test needs the first one to kill.
    ASSERT_GE(first->spawnedEnemies.size(), 2u);
    first->spawnedEnemies[0]->TakenDamage(1e6f);
    EXPECT_EQ(game().enemyDieCnt, 1);
    game().CheckLoseZombieMode();  // the give-up
    RunFor(1.1f);
    // A lost run keeps both keys, the gems and the difficulty as they were.
    EXPECT_EQ(data().GetKeyDungeon(0), 2);
    EXPECT_EQ(data().gem, gems);
    EXPECT_EQ(data().GetDifficultyDungeon(0), 1);
    // If this kill were carried over, the run below would be won after one kill of two.
    EXPECT_EQ(game().enemyDieCnt, 0);

    EnemySpawner* second = Enter(2);
    RunFor(0.5f);
    EXPECT_EQ(second->spawnedEnemies.size(), 2u);
    KillAll();
    EXPECT_TRUE(game().isEndGame) << "two kills of two win the second run";
}

TEST_F(ZombieRushTest, AnEndedRunsWavesStayOverWhenTheStopFlagClears) {
    LoadMain();
    EnemySpawner* level = StoreLevel("Levels/Zombie Rush/Level1", {{kZombie, 1}});
    // Copies the first wave, so the second one would send a zombie as well.
    level->waves.push_back(level->waves[0]);
    level->waves[1].timeBeforeNextWave = 3.f;  // waiting across the run's end
    game().RunGame(GameMode::ZombieRush, 1);
    RunFor(0.2f);
    ASSERT_EQ(level->spawnedEnemies.size(), 1u);
    game().CheckLoseZombieMode();
    RunFor(1.1f);
    ASSERT_FALSE(game().isEndGame);
    // 4.3 s have passed since the start, more than the 3 s wait, and isEndGame is down again. So
    // the flag alone cannot keep the second wave back; the old run's waves have to be stopped for
    // good when it ends.
    RunFor(3.f);
    EXPECT_EQ(level->spawnedEnemies.size(), 1u);
    EXPECT_EQ(eng::FindObjectsOfType<Dummy>().size(), 0u);
}

TEST_F(ZombieRushTest, ALevelThatSpawnsNobodyIsAnErrorNamingIt) {
    LoadMain();
    StoreLevel("Levels/Zombie Rush/Level1", {});
    game().RunGame(GameMode::ZombieRush, 1);
    // Checked without running a frame: RunGame itself finds that the level has nobody to send.
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "GameController: the level \"Levels/Zombie Rush/Level1\" spawns no enemy"));
}

TEST_F(ZombieRushTest, ASecondRunOnTheSameLevelForgetsTheFirstRunsEnemies) {
    LoadMain();
    EnemySpawner* level = Enter(2);
    RunFor(0.5f);
    ASSERT_EQ(level->spawnedEnemies.size(), 2u);
    game().CheckLoseZombieMode();
    RunFor(1.1f);
    // Both runs play the same asset, and its spawnedEnemies outlives the first run. It has to be
    // emptied before any frame, or references to destroyed zombies would stay in the list.
    game().RunGame(GameMode::ZombieRush, 1);
    EXPECT_TRUE(level->spawnedEnemies.empty()) << "emptied when the run starts";
    RunFor(0.5f);
    EXPECT_EQ(level->spawnedEnemies.size(), 2u);
    for (const eng::Ref<Warrior>& z : level->spawnedEnemies) EXPECT_TRUE(z);
}

TEST_F(ZombieRushTest, ThePlayersBaseFallingLosesTheRun) {
    LoadMain();
    Enter(3);
    RunFrames(2);
    // Far more than the base can take, so one blow ends the run through the base and not through a
    // call from the test.
    playerBase().TakenDamage(1e6f);
    EXPECT_TRUE(game().isEndGame);
    RunFor(1.1f);
    EXPECT_FALSE(game().isEndGame);
    EXPECT_EQ(data().GetKeyDungeon(0), 2);
    EXPECT_FALSE(losePopup().shown()) << "a run returns to the menu in place";
}

}  // namespace

namespace {

using DungeonDetailTest = ZombieRushTest;

TEST_F(DungeonDetailTest, AWinBelowTheTopPaysItsOwnDifficultyAndUnlocksNothing) {
    eng::PlayerPrefs::SetInt("Difficulty Dungeon0", 3);
    LoadMain();
    dungeon().Set(dungeonData);
    EXPECT_EQ(dungeon().level, 3);
    // Two steps down from 3 select difficulty 1, which is why the win pays 30.
    dungeon().Previous();
    dungeon().Previous();
    const eng::BigInteger gems = data().gem;
    dungeon().ClearDungeon(true);
    EXPECT_EQ(data().gem, gems + eng::BigInteger(30));
    // The stored value is the highest difficulty opened; winning a lower one neither raises nor
    // lowers it.
    EXPECT_EQ(data().GetDifficultyDungeon(0), 3);
    EXPECT_EQ(dungeon().level, 3) << "the pane reopens at the highest difficulty";
}

TEST_F(DungeonDetailTest, WinningTheLastDifficultyWithALevelUnlocksNoHigherOne) {
    eng::PlayerPrefs::SetInt("Difficulty Dungeon0", ResourcePaths::kZombieRushLevels);
    LoadMain();
    dungeon().Set(dungeonData);
    dungeon().ClearDungeon(true);
    EXPECT_EQ(data().GetDifficultyDungeon(0), ResourcePaths::kZombieRushLevels);
    // Ties the constant to the content: the last difficulty on offer must have a level file.
    EXPECT_TRUE(eng::Resources::Exists(ResourcePaths::ZombieRushLevel(ResourcePaths::kZombieRushLevels)));
}

// A stored difficulty from an edited store can be anything: the reward is computed wide and
// capped, never wrapped into a debt of gems.
TEST(DungeonReward, AHostileDifficultyIsCappedNotWrapped) {
    DungeonData d;
    d.baseReward = 10;
    d.rewardMultiplier = 10;
    EXPECT_EQ(DungeonDetail::RewardOf(d, 3), 40);
    // 10 + 10 x 2147483647 is 21474836480, too large for an int, so the sum needs a wider type
    // before it is capped. The negative case below is cut at INT_MIN in the same way.
    EXPECT_EQ(DungeonDetail::RewardOf(d, INT_MAX), INT_MAX);
    EXPECT_EQ(DungeonDetail::RewardOf(d, INT_MIN), INT_MIN);
}

TEST_F(DungeonDetailTest, TheArrowsStopAtTheEndsOfTheIntRange) {
    LoadMain();
    dungeon().Set(dungeonData);
    // Set directly, as no number of arrow presses in a test would get here. One more step would
    // overflow a signed int, which is undefined in C++, so Next has to test before it adds.
    dungeon().level = INT_MAX;
    dungeon().Next();
    EXPECT_EQ(dungeon().level, INT_MAX);
    dungeon().level = INT_MIN;
    dungeon().Previous();
    EXPECT_EQ(dungeon().level, INT_MIN);
}

}  // namespace
