/*
 * Drives battles in a loaded "Main" scene: where the bases stand, which level and templates the
 * stored progression selects, what a victory stores, and that a battle gets one result. Prefs are
 * written before LoadMain reads them; LoadCurrentLevel then builds the enemy base and level, and
 * RunGame starts the fight. A base killed through TakenDamage settles the verdict, and its popup
 * follows three simulated seconds later. Tables supply the timelines, victories and damaged store
 * values, and log lines tell a refused action from one never tried.
 */
#include <climits>
#include <string>

#include "battle/Layers.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "tests/battle/BattleScene.h"
#include "tests/support/CaseName.h"

using battle_test::ContentWorld;
using eng::PlayerPrefs;

namespace {

using GameControllerTest = ContentWorld;

TEST_F(GameControllerTest, BasesStandAtTheEdgesOfTheViewWithHiddenBars) {
    LoadMain();
    // A 1080 x 1920 screen and a visible width of 10: the edges are at -5 and 5.
    EXPECT_FLOAT_EQ(eng::Camera::main()->orthographicSize, 1920.f / 1080.f * 5.f);
    // The orthographic size is half the view height, about 8.89; times the aspect of 1080 / 1920
    // it gives the half width of 5 where the bases stand.
    EXPECT_FLOAT_EQ(game().playerBasePosX, -5.f);
    EXPECT_FLOAT_EQ(game().enemyBasePosX, 5.f);

    Base& ally = playerBase();
    Base& enemy = enemyBase();
    EXPECT_EQ(ally.transform().position(), eng::Vector3(-5.f, -0.47f, 0.f));
    EXPECT_EQ(enemy.transform().position(), eng::Vector3(5.f, -0.47f, 0.f));
    EXPECT_EQ(ally.transform().localScale(), eng::Vector3(1.f, 1.f, 1.f));
    // The negative x scale mirrors the enemy base while its size stays that of the player's.
    EXPECT_EQ(enemy.transform().localScale(), eng::Vector3(-1.f, 1.f, 1.f));
    EXPECT_EQ(ally.faction, Faction::Blue);
    EXPECT_EQ(enemy.faction, Faction::Red);
    // Every object of a base, its bar included, is on the base's layer.
    EXPECT_EQ(ally.healthBar->gameObject().layer, Layers::kBaseAlly);
    EXPECT_EQ(ally.sprite->layer, Layers::kBaseAlly);
    EXPECT_EQ(enemy.gameObject().layer, Layers::kBaseEnemy);
    EXPECT_EQ(enemy.damageFx->layer, Layers::kBaseEnemy);
    // Loading a level leaves both bars inactive; RunGame below is what activates them.
    EXPECT_FALSE(ally.healthBar->gameObject().activeSelf());
    EXPECT_FALSE(enemy.healthBar->gameObject().activeSelf());
    EXPECT_EQ(background().normalBg->sprite, backgrounds[0]);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Timeline_1_Battle_1"));

    game().RunGame(GameMode::Battle, 1);
    EXPECT_TRUE(ally.healthBar->gameObject().activeSelf());
    EXPECT_TRUE(enemy.healthBar->gameObject().activeSelf());
}

// A stored timeline and the one of four asset sets it selects. The wrap counts from 1: (5 - 1) % 4
// + 1 = 1, while 4 and 8 both give 4 and not 0.
struct TimelineCase {
    int stored;
    int visual;
};

class TimelineTest : public ContentWorld, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(TimelineTest, TheStoredTimelineModuloFourPicksTheAssets) {
    PlayerPrefs::SetInt("TimeLine", GetParam().stored);
    // Stage 3 for the player and an unset enemy battle, which reads as 1, keep the two sources
    // apart: the player's template must end in Battle3, the enemy's template and the level in 1.
    PlayerPrefs::SetInt("BattleInTimeLine", 3);
    LoadMain();
    const std::string t = std::to_string(GetParam().visual);
    EXPECT_EQ(game().levelPlay, "Timeline_" + t + "_Battle_1");
    EXPECT_EQ(playerBase().gameObject().templateName(), "Base/Timeline" + t + "Battle3");
    EXPECT_EQ(enemyBase().gameObject().templateName(), "Base/Timeline" + t + "Battle1");
    EXPECT_EQ(game().curLevel, eng::Resources::Load<EnemySpawner>("Levels/Timeline_" + t + "_Battle_1"));
}

INSTANTIATE_TEST_SUITE_P(Timelines, TimelineTest,
                         ::testing::Values(TimelineCase{1, 1}, TimelineCase{4, 4}, TimelineCase{5, 1},
                                           TimelineCase{8, 4}, TimelineCase{9, 1}),
                         [](const auto& info) { return "Stored" + eng::test::NumberName(info.param.stored); });

TEST_F(GameControllerTest, BattlesBeyondSixLoadBattleSix) {
    PlayerPrefs::SetInt("TimeLine", 3);
    LoadMain();
    // LoadMain has already loaded a level, so the log is emptied to count just the load below.
    ClearLog();
    game().LoadCurrentLevel(9);
    EXPECT_EQ(game().levelPlay, "Timeline_3_Battle_6");
    EXPECT_EQ(enemyBase().gameObject().templateName(), "Base/Timeline3Battle6");
    EXPECT_EQ(game().curLevel, eng::Resources::Load<EnemySpawner>("Levels/Timeline_3_Battle_6"));
    EXPECT_EQ(Count("load lv"), 1);
    // Backgrounds lie six to a timeline: timeline 3 begins at 2 * 6 = 12, and battle 6 is 5
    // further on, at index 17.
    EXPECT_EQ(background().normalBg->sprite, backgrounds[2 * 6 + 5]);
}

TEST_F(GameControllerTest, AMissingLevelKeepsThePreviousOne) {
    LoadMain();
    const eng::Ref<EnemySpawner> before = game().curLevel;
    // Without this check two empty references would compare equal below, and the test would pass
    // with no level at all.
    ASSERT_TRUE(before);
    ClearLog();
    game().LoadCurrentLevel(0);  // "Timeline_1_Battle_0" does not exist, nor does its base
    EXPECT_EQ(game().curLevel, before);
    EXPECT_EQ(Count("load lv"), 0);
    // Level and base react differently to a missing battle: curLevel keeps battle 1's level, but
    // enemyBase ends up empty. Code that runs after such a load can't count on an enemy base.
    EXPECT_FALSE(game().enemyBase);
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "Instantiate: no template named 'Base/Timeline1Battle0'"));
}

TEST_F(GameControllerTest, EnemyCountIgnoresNegativeCounts) {
    LoadMain();
    // A plain sum would be 3 + 0 - 2 = 1; the negative entry has to count as zero to reach 3.
    game().curLevel = MakeLevel({{battle_test::kGrunt, 3}, {battle_test::kGrunt, 0}, {battle_test::kGrunt, -2}});
    EXPECT_EQ(game().EnemyCount(), 3);
}

// The selected battle before and after a victory, and the furthest battle stored.
struct WinCase {
    int selected;
    int stored;
    int selectedAfter;
    int storedAfter;
};

class WinGameTest : public ContentWorld, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinGameTest, AVictoryRaisesTheFurthestBattleOnlyWhenItWasTheFurthest) {
    const WinCase c = GetParam();
    PlayerPrefs::SetInt("BattleEnemyInTimeLine", c.stored);
    LoadMain();
    // Set after LoadMain, which takes the selection from the stored furthest battle and would
    // replace an earlier value.
    count().curBattle = c.selected;
    // Called directly, so the table covers the bookkeeping alone, without a base death or the wait
    // for the popup.
    game().WinGame();
    EXPECT_TRUE(game().isEndGame);
    // Selection and furthest battle move separately. Winning 6 with 6 stored leaves the selection
    // at 6 and stores 7; winning 6 again with 7 stored moves the selection to 7 and stores nothing
    // new.
    EXPECT_EQ(count().curBattle, c.selectedAfter);
    EXPECT_EQ(data().GetBattleEnemyinTimeLine(), c.storedAfter);
    // The test never sets this key itself, so finding it after a replay would reveal a write.
    if (c.storedAfter == c.stored) {
        EXPECT_FALSE(PlayerPrefs::HasKey("Enemy Base Health"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WinGameTest,
                         ::testing::Values(WinCase{3, 5, 4, 5},    // a replay stores nothing
                                           WinCase{5, 5, 6, 6},    // the furthest battle
                                           WinCase{6, 6, 6, 7},    // the last battle of the stage
                                           WinCase{6, 7, 7, 7},    // replaying battle 6 after it
                                           WinCase{7, 7, 6, 8}),   // selection 7 reads as 6
                         [](const auto& info) {
                             // Neither figure is unique alone, as 6 is selected twice and 5 and 7
                             // are each stored twice. gtest needs distinct names, hence both.
                             return "Selected" + eng::test::NumberName(info.param.selected) + "_Furthest" +
                                    eng::test::NumberName(info.param.stored);
                         });

TEST_F(GameControllerTest, TheEnemyBaseTakesTheHealthOfTheNewFurthestBattleAfterTheReload) {
    PlayerPrefs::SetInt("BattleEnemyInTimeLine", 4);
    LoadMain();
    ASSERT_EQ(count().curBattle, 4);
    EXPECT_FLOAT_EQ(enemyBase().maxHealth, 500.f) << "nothing stored yet: the default health";

    game().LoadCurrentLevel(count().curBattle);
    game().RunGame(GameMode::Battle, 1);
    enemyBase().TakenDamage(1e6f);
    // The next battle's health is stored as soon as the base falls, before the popup opens, though
    // the base in the scene was built with 500.
    EXPECT_FLOAT_EQ(data().EnemyBaseHealth(), 40500.f);  // battle 5's
    RunFor(3.1f);
    ASSERT_TRUE(winPopup().shown());
    winPopup().BackBtn();
    // The button leads to a reload, and the new scene needs a few frames before its bases have
    // started with the stored health.
    RunFrames(3);

    EXPECT_EQ(count().curBattle, 5);
    EXPECT_EQ(game().levelPlay, "Timeline_1_Battle_5");
    EXPECT_FLOAT_EQ(enemyBase().maxHealth, 40500.f);
    EXPECT_FLOAT_EQ(enemyBase().currentHealth, 40500.f);
}

TEST_F(GameControllerTest, BaseHealthIsTheStoredHealthTimesTheBaseBoost) {
    LoadMain();
    boosts().baseBoost = 1.5f;
    game().LoadCurrentLevel(1);  // new bases, which start in the next frame
    RunFrames(1);
    // The defaults of 2 and 500 times 1.5 give 3 and 750. Bases built by LoadMain came before the
    // boost was set, which is why the level is loaded again.
    EXPECT_FLOAT_EQ(playerBase().maxHealth, 3.f);
    EXPECT_FLOAT_EQ(enemyBase().maxHealth, 750.f);
    EXPECT_EQ(playerBase().healthBar->healthPoint->text(), "3");
    EXPECT_EQ(enemyBase().healthBar->healthPoint->text(), "750");
}

// --- one verdict per battle ---------------------------------------------------------------

class VerdictTest : public ContentWorld {
protected:
    // LoadMain alone leaves the battle waiting, so the selected battle is loaded and then run.
    // Tests can damage the bases as soon as this returns.
    void StartBattle() {
        LoadMain();
        game().LoadCurrentLevel(count().curBattle);
        game().RunGame(GameMode::Battle, 1);
    }
};

TEST_F(VerdictTest, ThePlayersBaseFallingAfterAVictoryChangesNothing) {
    StartBattle();
    enemyBase().TakenDamage(1e6f);
    RunFor(1.f);
    // The win popup is still 2 s away, so this death falls while the victory is pending. The 5 s
    // that follow outlast both that wait and the 3 s a defeat would take.
    playerBase().TakenDamage(1e6f);
    RunFor(5.f);
    EXPECT_TRUE(winPopup().shown());
    EXPECT_FALSE(losePopup().shown());
    EXPECT_FALSE(losePopup().gameObject().activeSelf());
    EXPECT_EQ(data().GetBattleEnemyinTimeLine(), 2);
    EXPECT_EQ(CountPrefix("log game event Play_Battle_"), 1);
    // A refused popup logs a warning, as the give-up test below shows, so an empty list means that
    // LosePopup was never asked to show.
    EXPECT_TRUE(Lines(eng::LogLevel::Warning).empty()) << "no defeat was even attempted";
}

TEST_F(VerdictTest, TheEnemyBaseFallingAfterADefeatStartsNoVictory) {
    StartBattle();
    playerBase().TakenDamage(1e6f);
    RunFor(1.f);
    enemyBase().TakenDamage(1e6f);
    RunFor(5.f);
    EXPECT_TRUE(losePopup().shown());
    EXPECT_FALSE(winPopup().shown());
    // A victory here would have raised both figures from 1 to 2.
    EXPECT_EQ(data().GetBattleEnemyinTimeLine(), 1);
    EXPECT_EQ(count().curBattle, 1);
}

TEST_F(VerdictTest, AGiveUpOutranksALaterBaseDeathAndAVictoryOutranksALaterGiveUp) {
    StartBattle();
    // The give-up of the in-battle pane: the lose popup at once, then the stop flag.
    losePopup().Show();
    game().isEndGame = true;
    // With the defeat already on screen, neither base's fall may replace it, raise the furthest
    // battle or log a second play event.
    enemyBase().TakenDamage(1e6f);
    playerBase().TakenDamage(1e6f);
    RunFor(4.f);
    EXPECT_TRUE(losePopup().shown());
    EXPECT_FALSE(winPopup().shown());
    EXPECT_EQ(data().GetBattleEnemyinTimeLine(), 1);
    EXPECT_EQ(CountPrefix("log game event Play_Battle_"), 1);
}

TEST_F(VerdictTest, AGiveUpWhileTheVictoryIsPendingShowsNoDefeat) {
    StartBattle();
    enemyBase().TakenDamage(1e6f);
    RunFor(1.f);
    losePopup().Show();  // the give-up, 2 s before the win popup
    game().isEndGame = true;
    // One second has passed since the base fell, so this goes beyond the win popup's opening at 3
    // s. The refused defeat must not use up the battle's one result.
    RunFor(3.f);
    EXPECT_FALSE(losePopup().shown());
    EXPECT_TRUE(winPopup().shown());
    EXPECT_TRUE(Logged(eng::LogLevel::Warning, "'LosePopup' not shown: the battle is already won"));
}

TEST_F(VerdictTest, OnlyOneResultPopupOpensPerBattle) {
    StartBattle();
    losePopup().Show();
    // No base has fallen and the test leaves the stop flag alone, so this exercises the popups'
    // own rule: the first one shown keeps the result.
    winPopup().Show();
    EXPECT_TRUE(losePopup().shown());
    EXPECT_FALSE(winPopup().shown());
    EXPECT_FALSE(winPopup().gameObject().activeSelf());
    EXPECT_TRUE(Logged(eng::LogLevel::Warning, "'WinPopup' not shown: 'LosePopup' already holds this battle's result"));
    EXPECT_EQ(CountPrefix("log game event Play_Battle_"), 1);
}

TEST_F(VerdictTest, TheResultPopupOpensThreeSecondsAfterTheBaseFalls) {
    StartBattle();
    playerBase().TakenDamage(1e6f);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "die"));
    // The two waits bracket the delay: still hidden at 2.9 s, open at 3.1 s.
    RunFor(2.9f);
    EXPECT_FALSE(losePopup().shown());
    RunFor(0.2f);
    EXPECT_TRUE(losePopup().shown());
    EXPECT_TRUE(losePopup().gameObject().activeSelf());
}

// --- a stored progression out of its range ---------------------------------------------------

// A damaged store names a stage, a battle or a timeline that has no base, roster or level: the
// battle is built from the nearest sound value, with an error line naming the key, the store is
// left as it was, and the battle can be won and lost as any other.
struct OutOfRangeCase {
    const char* key;
    int stored;
    int sound;           // what it reads as
    const char* ally;    // the player's base template built
    const char* enemy;   // the enemy base template built
    const char* level;   // the level loaded
};

class OutOfRangeTest : public ContentWorld, public ::testing::WithParamInterface<OutOfRangeCase> {
protected:
    // The damaged value goes in before LoadMain, which reads the progression; from there the calls
    // are those of an ordinary battle.
    void StartBattle() {
        PlayerPrefs::SetInt(GetParam().key, GetParam().stored);
        LoadMain();
        game().LoadCurrentLevel(count().curBattle);
        game().RunGame(GameMode::Battle, 1);
    }
};

TEST_P(OutOfRangeTest, TheBattleIsBuiltFromTheNearestSoundValue) {
    const OutOfRangeCase& c = GetParam();
    StartBattle();
    // These stop the test if a base was not built, before playerBase() and enemyBase() are used to
    // reach it.
    ASSERT_TRUE(game().playerBase);
    ASSERT_TRUE(game().enemyBase);
    EXPECT_EQ(playerBase().gameObject().templateName(), c.ally);
    EXPECT_EQ(enemyBase().gameObject().templateName(), c.enemy);
    EXPECT_EQ(game().curLevel, eng::Resources::Load<EnemySpawner>(c.level));
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "Stored \"" + std::string(c.key) + "\" " + std::to_string(c.stored) +
                                                " is out of range: read as " + std::to_string(c.sound)));
    EXPECT_FALSE(Logged(eng::LogLevel::Error, "Instantiate: no template named"));
    // The fallback of 1 matches no stored value in the table, so a deleted key would fail here
    // too.
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, 1), c.stored) << "nothing is written back";
}

// The victory advances the furthest battle from the battle played, mending one stored below the
// first; a stage or a timeline out of range stays as it was until an evolution.
TEST_P(OutOfRangeTest, TheBattleEndsInAVictory) {
    const OutOfRangeCase& c = GetParam();
    StartBattle();
    ASSERT_TRUE(game().enemyBase);
    enemyBase().TakenDamage(1e6f);
    RunFor(3.5f);
    EXPECT_TRUE(winPopup().shown());
    // Every row plays battle 1, so a win leads to battle 2 and its health of 1500. A stored -7
    // also becomes 2, because the advance starts from the battle played and not from -7 + 1.
    EXPECT_EQ(data().GetBattleEnemyinTimeLine(), 2);
    EXPECT_EQ(data().EnemyBaseHealth(), 1500.f);
    EXPECT_EQ(count().curBattle, 2);
    // The victory writes 2 over a damaged "BattleEnemyInTimeLine", so that key is left out; the
    // other two keep their damaged values.
    if (std::string(c.key) != "BattleEnemyInTimeLine") {
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 1), c.stored);
    }
}

TEST_P(OutOfRangeTest, TheBattleEndsInADefeat) {
    StartBattle();
    ASSERT_TRUE(game().playerBase);
    playerBase().TakenDamage(1e6f);
    RunFor(3.5f);
    EXPECT_TRUE(losePopup().shown());
}

// The stage is limited at both ends: -7 reads as 1 and 1000 as 6. It changes the player's template
// alone, so the enemy base and level stay at battle 1. The other two keys have rows only below
// their range: a timeline above 4 wraps to one of the four sets, and an enemy battle of 7 is what
// winning battle 6 stores.
INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRangeTest,
    ::testing::Values(
        OutOfRangeCase{"BattleInTimeLine", 0, 1, "Base/Timeline1Battle1", "Base/Timeline1Battle1", "Levels/Timeline_1_Battle_1"},
        OutOfRangeCase{"BattleInTimeLine", -7, 1, "Base/Timeline1Battle1", "Base/Timeline1Battle1", "Levels/Timeline_1_Battle_1"},
        OutOfRangeCase{"BattleInTimeLine", 1000, 6, "Base/Timeline1Battle6", "Base/Timeline1Battle1", "Levels/Timeline_1_Battle_1"},
        OutOfRangeCase{"BattleInTimeLine", INT_MAX, 6, "Base/Timeline1Battle6", "Base/Timeline1Battle1",
                       "Levels/Timeline_1_Battle_1"},
        OutOfRangeCase{"BattleEnemyInTimeLine", 0, 1, "Base/Timeline1Battle1", "Base/Timeline1Battle1",
                       "Levels/Timeline_1_Battle_1"},
        OutOfRangeCase{"BattleEnemyInTimeLine", -7, 1, "Base/Timeline1Battle1", "Base/Timeline1Battle1",
                       "Levels/Timeline_1_Battle_1"},
        OutOfRangeCase{"TimeLine", -7, 1, "Base/Timeline1Battle1", "Base/Timeline1Battle1", "Levels/Timeline_1_Battle_1"}),
    [](const auto& info) {
        // The keys are C strings, so one side becomes a std::string to compare text instead of
        // pointers. The key has to be in the name because 0 and -7 occur under more than one key,
        // and the names must differ.
        return std::string(info.param.key == std::string("TimeLine") ? "TimeLine"
                           : info.param.key == std::string("BattleInTimeLine") ? "Stage"
                                                                               : "EnemyBattle") +
               eng::test::NumberName(info.param.stored);
    });

TEST_F(GameControllerTest, ShowInterstitialAdOnlyLogs) {
    LoadMain();
    game().ShowInterstitialAd();
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Show Inter"));
}

}  // namespace
