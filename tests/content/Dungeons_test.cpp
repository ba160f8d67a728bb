// The dungeon screen and the Zombie Rush run on the real "Main", by taps: entering, the run's
// pane, giving up, a second run in the same load, and the stored keys and difficulties.
#include <string>
#include <vector>

#include "battle/DungeonData.h"
#include "battle/GameController.h"
#include "battle/ResourcePaths.h"
#include "battle/Sausage.h"
#include "battle/UnitData.h"
#include "battle/Warrior.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/DateTime.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "screens/DungeonDetail.h"
#include "screens/DungeonItem.h"
#include "screens/DungeonPane.h"
#include "screens/InZombieGame.h"
#include "battle/Notification.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::LogLevel;

namespace {

// Drives the dungeon screens by taps and reads the results back from the live objects. The
// accessors look their object up on each call and dereference it unchecked, so a test calls
// BootPlayed first. From there the path is OpenDungeons, a tap on the card, which shows the
// detail, and Enter, which starts the run; EnterRun does all of it from the main menu.
class Dungeons : public GameWorld {
protected:
    // The bar's dungeon entry opens after four battles.
    void BootPlayed() {
        // Stored before Boot so that the game already finds four battles played when it starts;
        // otherwise the tap in OpenDungeons would meet a closed entry.
        eng::PlayerPrefs::SetInt("Number Play", 4);
        Boot();
    }

    eng::GameObject& Screen(Screens s) { return ui().screen(s)->gameObject(); }
    DungeonDetail& detail() { return *DungeonDetail::Instance(); }
    InZombieGame& pane() { return *Screen(Screens::InZombieGame).GetComponent<InZombieGame>(); }
    DungeonItem& item() { return *Find(Screen(Screens::Dungeons), "Dungeon1")->GetComponent<DungeonItem>(); }

    void OpenDungeons() { TapOn(ui().mainMenu->gameObject(), "Dungeons"); }
    void EnterRun() {
        OpenDungeons();
        TapOn(Screen(Screens::Dungeons), "Dungeon1");
        // Enter is searched for under the detail's main pane, or under the whole Dungeons screen
        // if that reference is empty. This helper starts at the main menu; a second run starts
        // from the detail, which is already open, and taps Enter directly.
        TapOn(detail().mainPane.Get() ? *detail().mainPane : Screen(Screens::Dungeons), "Enter");
        RunFrames(1);
    }
    // Asks to give up and confirms it. The run is still on when this returns and ends about a
    // second later, so callers run 1.1 s before they look at the result.
    void GiveUp() {
        TapOn(Screen(Screens::InZombieGame), "GiveUp");
        TapOn(*pane().endBattlePane, "Yes");
    }
    // The corpses of fallen warriors still in the scene.
    static int Corpses() {
        int n = 0;
        // The comparison adds 1 for each skeleton whose object is named "Death" and 0 for the
        // others.
        for (eng::SkeletonAnimation* s : eng::FindObjectsOfType<eng::SkeletonAnimation>()) n += s->gameObject().name == "Death";
        return n;
    }
    // Returns a separate list, so callers can kill the warriors while looping over it without
    // walking the level's own list. The pointers are raw: use them before running more frames,
    // which may destroy the warriors. A level must be loaded, as curLevel is dereferenced
    // unchecked.
    static std::vector<Warrior*> LiveEnemies() {
        std::vector<Warrior*> out;
        for (const eng::Ref<Warrior>& w : GameController::Instance()->curLevel->spawnedEnemies) {
            // The reference is tested first because a spawned enemy may already be gone from the
            // scene, and isDie can only be read on a live one.
            if (w && !w->isDie) out.push_back(w.Get());
        }
        return out;
    }
};

TEST_F(Dungeons, AFreshGameShowsTwoKeysAndOpensAtDifficultyOneWithoutArrows) {
    BootPlayed();
    OpenDungeons();
    EXPECT_TRUE(Screen(Screens::Dungeons).activeSelf());
    EXPECT_EQ(item().keyTxt->text(), "2/2");
    EXPECT_TRUE(item().enterBtn->activeSelf());
    EXPECT_FALSE(item().adsBtn->activeSelf());
    EXPECT_FALSE(item().lockBtn->activeSelf());
    TapOn(Screen(Screens::Dungeons), "Dungeon1");
    EXPECT_TRUE(detail().mainPane->activeSelf());
    EXPECT_EQ(detail().difficulty->text(), "1 - 1");
    EXPECT_EQ(detail().reward->text(), "30");
    EXPECT_EQ(detail().keyTxt->text(), "2/2");
    // Difficulty 1 is both the lowest and the highest one unlocked, so there is nowhere to go in
    // either direction.
    EXPECT_FALSE(detail().prevIcon->activeSelf());
    EXPECT_FALSE(detail().nextIcon->activeSelf());
    TapOn(*detail().mainPane, "Close");
    EXPECT_FALSE(detail().mainPane->activeSelf());
    EXPECT_FALSE(detail().shadow->activeSelf());
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Dungeons, TheRunUsesTheFirstRosterAtAnyStageWithLockedUnitsUsable) {
    // A stage far from the start, stored before the boot. The run must still use "Level1" and the
    // Zombie Rush roster, which shows that neither depends on the player's progress.
    eng::PlayerPrefs::SetInt("TimeLine", 3);
    eng::PlayerPrefs::SetInt("BattleInTimeLine", 5);
    BootPlayed();
    EnterRun();
    EXPECT_TRUE(Screen(Screens::InZombieGame).activeSelf());
    EXPECT_FALSE(ui().mainMenu->gameObject().activeSelf());
    EXPECT_EQ(game().curMode, GameMode::ZombieRush);
    EXPECT_EQ(game().levelPlay, "Level1");
    eng::Ref<UnitInfo> roster = eng::Resources::Load<UnitInfo>(ResourcePaths::ZombieRushRoster());
    // The sizes must match before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(pane().unitItems.size(), roster->unitInfos.size());
    for (size_t i = 0; i < roster->unitInfos.size(); ++i) {
        // Compares addresses: the pane has to hold the very unit objects that the roster asset
        // holds, not equal copies.
        EXPECT_EQ(pane().unitItems[i]->unitInfo.Get(), roster->unitInfos[i].Get()) << i;
        EXPECT_TRUE(pane().unitItems[i]->gameObject().activeInHierarchy()) << "unlocks are not consulted: " << i;
    }
    EXPECT_EQ(pane().questTxt->text(), "Kill enemy:0/" + std::to_string(game().EnemyCount()));

    // The run's food comes one a second; the cheapest unit takes it, below the controller.
    RunFor(2.1f);
    // The extra 0.1 s keeps the second unit of food off the edge of a frame. The amount is read
    // instead of assumed, and the next check confirms that it covers the unit's price.
    const int food = Sausage::Instance()->sausage;
    UnitItem& first = *pane().unitItems[0];
    ASSERT_GE(food, first.unitInfo->food);
    // Nothing may lie over the unit's button, or the tap would land on something else and the food
    // check below would fail for the wrong reason.
    ASSERT_EQ(Blocker(first.gameObject()), "");
    eng::test::Tap(first.gameObject());
    EXPECT_EQ(Sausage::Instance()->sausage, food - first.unitInfo->food);
    // The tapped unit is the controller's only child, so GetChild(0) is certain to be that unit
    // and not an enemy.
    ASSERT_EQ(game().transform().childCount(), 1);
    EXPECT_EQ(game().transform().GetChild(0)->gameObject().GetComponent<Warrior>()->faction, Faction::Blue);
}

TEST_F(Dungeons, GivingUpClosesAtOnceAndEndsTheRunASecondLaterSpendingAndPayingNothing) {
    BootPlayed();
    EnterRun();
    RunFor(5.f);  // the first wave is in
    ASSERT_FALSE(LiveEnemies().empty());
    GiveUp();
    // Checked before any more time runs: the question closes at once, while the run's screen stays
    // up until the delay is over.
    EXPECT_FALSE(pane().endBattlePane->activeSelf());
    EXPECT_TRUE(Screen(Screens::InZombieGame).activeSelf()) << "the run ends a second later";
    RunFor(1.1f);
    EXPECT_TRUE(Screen(Screens::Dungeons).activeSelf());
    EXPECT_FALSE(Screen(Screens::InZombieGame).activeSelf());
    EXPECT_TRUE(ui().mainMenu->gameObject().activeSelf());
    EXPECT_EQ(game().transform().childCount(), 0) << "the run's units are gone";
    // Two keys, 1000 gems and difficulty 1 are the values of a game without a finished run. A win
    // would have given 1 key, 1030 gems and difficulty 2.
    EXPECT_EQ(data().GetKeyDungeon(0), 2);
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(1000));
    EXPECT_EQ(data().GetDifficultyDungeon(0), 1);
    EXPECT_TRUE(detail().mainPane->activeSelf()) << "the detail shows again after the run";
    EXPECT_TRUE(game().playerBase && game().enemyBase) << "the battle's field is back";
}

TEST_F(Dungeons, ASecondRunInTheSameLoadCountsFromZeroAndTheFirstRunsCorpsesAreGone) {
    BootPlayed();
    EnterRun();
    eng::Ref<UnitInfo> roster = pane().info;
    RunFor(5.f);
    std::vector<Warrior*> enemies = LiveEnemies();
    // With at least two enemies alive, killing one leaves the run going, so it is giving up that
    // ends it and not a win.
    ASSERT_GE(enemies.size(), 2u);
    // Damage far above the warrior's health, so that one hit kills.
    enemies[0]->TakenDamage(1e9f);
    RunFrames(1);
    EXPECT_EQ(pane().questTxt->text(), "Kill enemy:1/" + std::to_string(game().EnemyCount()));
    EXPECT_EQ(Corpses(), 1);
    GiveUp();
    RunFor(1.1f);
    EXPECT_EQ(Corpses(), 0) << "a corpse of the run left with it";

    TapOn(*detail().mainPane, "Enter");
    RunFrames(1);
    EXPECT_EQ(pane().info.Get(), roster.Get()) << "the pane lives on: its roster is not loaded again";
    EXPECT_EQ(pane().questTxt->text(), "Kill enemy:0/" + std::to_string(game().EnemyCount()));
    // Only one frame has run since Enter, too little for new food at one a second, so anything
    // above 0 would be left over from the first run.
    EXPECT_EQ(Sausage::Instance()->sausage, 0) << "the run's food starts again";
    EXPECT_FALSE(pane().endBattlePane->activeSelf());
}

// "Top" means the highest difficulty unlocked so far, here 1, not the last one that exists.
TEST_F(Dungeons, WinningAtTheTopPaysUnlocksTheNextAndSpendsAKey) {
    BootPlayed();
    EnterRun();
    // Every enemy falls as it comes.
    for (int frame = 0; frame < 60 * 60 && game().curMode == GameMode::ZombieRush && !game().isEndGame; ++frame) {
        for (Warrior* w : LiveEnemies()) w->TakenDamage(1e9f);
        RunFrames(1);
    }
    ASSERT_TRUE(game().isEndGame);
    RunFor(1.1f);
    // 1000 gems plus the 30 shown for difficulty 1. The detail then moves on to difficulty 2 with
    // its reward of 40, and only the arrow back appears, since 2 is now the highest unlocked.
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(1030));
    EXPECT_EQ(data().GetDifficultyDungeon(0), 2);
    EXPECT_EQ(data().GetKeyDungeon(0), 1);
    EXPECT_EQ(detail().difficulty->text(), "1 - 2");
    EXPECT_EQ(detail().reward->text(), "40");
    EXPECT_TRUE(detail().prevIcon->activeSelf());
    EXPECT_FALSE(detail().nextIcon->activeSelf());
    EXPECT_EQ(Corpses(), 0);
}

TEST_F(Dungeons, AWinBelowTheTopPaysItsOwnRewardAndUnlocksNothing) {
    // With 3 stored, the detail opens at 3, and two taps on Prev lead down to 1. The win then pays
    // the 30 of difficulty 1, leaves the stored 3 alone and brings the detail back to 3.
    eng::PlayerPrefs::SetInt("Difficulty Dungeon0", 3);
    BootPlayed();
    OpenDungeons();
    TapOn(Screen(Screens::Dungeons), "Dungeon1");
    EXPECT_EQ(detail().difficulty->text(), "1 - 3");
    TapOn(*detail().mainPane, "Prev");
    TapOn(*detail().mainPane, "Prev");
    EXPECT_EQ(detail().level, 1);
    EXPECT_FALSE(detail().prevIcon->activeSelf());
    EXPECT_TRUE(detail().nextIcon->activeSelf());
    detail().ClearDungeon(true);  // as the controller does after a won run
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(1030));
    EXPECT_EQ(data().GetDifficultyDungeon(0), 3);
    EXPECT_EQ(detail().level, 3);
}

// A locked dungeon's overlay takes the tap itself: the pane never hears it, and Enter refuses
// the dungeon if it is reached another way.
TEST_F(Dungeons, ALockedDungeonCannotBeEntered) {
    BootPlayed();
    DungeonPane& grid = *Screen(Screens::Dungeons).GetComponentInChildren<DungeonPane>(true);
    auto* later = eng::CreateAsset<DungeonData>();
    later->name = "Later";
    later->timelineUnlock = 2;
    // Swapped in before the screen opens, so that the card is filled from this dungeon. It unlocks
    // in timeline 2, which a fresh game has not reached.
    grid.dungeonDatas[0] = later;
    OpenDungeons();
    ASSERT_TRUE(item().lockBtn->activeSelf());
    // The tap is aimed at the card's centre, so this first makes sure that the lock overlay is
    // what receives it there.
    EXPECT_TRUE(eng::test::IsHitAt(*item().lockBtn, eng::test::ScreenCenter(item().gameObject())));
    eng::test::Tap(item().gameObject());
    RunFrames(1);
    EXPECT_FALSE(detail().mainPane->activeSelf());
    EXPECT_EQ(ui().notification->messageText->text(), "Opens in timeline 2");

    detail().Set(later);
    // Called directly to get past the overlay. EnterBtn has its own check of the unlock and must
    // refuse with an information line, leaving the mode at Battle.
    detail().EnterBtn();
    EXPECT_FALSE(Screen(Screens::InZombieGame).activeSelf());
    EXPECT_EQ(game().curMode, GameMode::Battle);
    EXPECT_TRUE(Logged(LogLevel::Info, "Dungeon 'Later' opens in timeline 2: not entered"));
}

TEST_F(Dungeons, ADifficultyWithoutALevelCannotBeEntered) {
    BootPlayed();
    OpenDungeons();
    TapOn(Screen(Screens::Dungeons), "Dungeon1");
    // Set after the detail has opened, because opening it chooses the level itself. There are ten
    // levels, so this is difficulty 11, as the expected error says.
    detail().level = ResourcePaths::kZombieRushLevels + 1;
    detail().EnterBtn();
    EXPECT_FALSE(Screen(Screens::InZombieGame).activeSelf());
    EXPECT_EQ(game().curMode, GameMode::Battle);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{
        "Dungeon 'Zombie Rush' difficulty 11 has no level at 'Levels/Zombie Rush/Level11': not entered"});
}

// One stored value and what the screen makes of it: `stored` is written under `key` before the
// boot, and `error` must be the first error line, word for word.
struct StoredCase {
    const char* name;
    const char* key;
    int stored;
    const char* keys;        // the detail's key text
    const char* difficulty;  // the detail's difficulty text
    bool enters;
    const char* error;
};

class StoredDungeonValues : public Dungeons, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredDungeonValues, ReadAsTheNearestSoundValueWithoutWritingBack) {
    const StoredCase& c = GetParam();
    eng::PlayerPrefs::SetInt(c.key, c.stored);
    // Today's refill of the keys has run already.
    const eng::DateTime today = eng::DateTime::Today();
    // The parts are year, month, day and time, joined by colons without leading zeros, as in
    // "2026:3:5:0:0:0". Without today's date the daily refill could replace the stored keys, and
    // the row with -3 would no longer test its own value.
    eng::PlayerPrefs::SetString("ZombieRush-SavedTime", std::to_string(today.Year()) + ":" + std::to_string(today.Month()) +
                                                            ":" + std::to_string(today.Day()) + ":0:0:0");
    BootPlayed();
    OpenDungeons();
    TapOn(Screen(Screens::Dungeons), "Dungeon1");
    EXPECT_EQ(detail().keyTxt->text(), c.keys);
    EXPECT_EQ(detail().difficulty->text(), c.difficulty);
    // Reads the raw preference, past the correction made for display, so a silent repair of the
    // stored value would show up here.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(c.key, 0), c.stored) << "nothing is written back";
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    // Fatal on purpose: front() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), c.error);
    TapOn(*detail().mainPane, "Enter");
    EXPECT_EQ(Screen(Screens::InZombieGame).activeSelf(), c.enters);
}

// Values are pulled to the nearest end of their range: keys -3 become 0, difficulty 0 becomes 1
// and 99 becomes 10. Only the row with no keys left is refused at Enter; a corrected difficulty is
// playable.
INSTANTIATE_TEST_SUITE_P(
    Dungeons, StoredDungeonValues,
    ::testing::Values(
        StoredCase{"NegativeKeys", "Key Dungeon0", -3, "0/2", "1 - 1", false,
                   "\"Key Dungeon0\" holds -3 keys; reading it as 0"},
        StoredCase{"DifficultyZero", "Difficulty Dungeon0", 0, "2/2", "1 - 1", true,
                   "\"Difficulty Dungeon0\" holds 0; reading it as 1"},
        StoredCase{"DifficultyPastTheLevels", "Difficulty Dungeon0", 99, "2/2", "1 - 10", true,
                   "\"Difficulty Dungeon0\" holds 99; reading it as 10"}),
    [](const auto& info) { return std::string(info.param.name); });

// The next difficulty is counted from the corrected value: -5 is read as 1, so the win stores 2.
// Adding one to the raw value would have stored -4.
TEST_F(Dungeons, AWinFromADifficultyReadAsOneWritesTwo) {
    eng::PlayerPrefs::SetInt("Difficulty Dungeon0", -5);
    BootPlayed();
    OpenDungeons();
    TapOn(Screen(Screens::Dungeons), "Dungeon1");
    detail().ClearDungeon(true);
    EXPECT_EQ(data().GetDifficultyDungeon(0), 2);
}

TEST_F(Dungeons, ATapOnTheGridBetweenTheCardsOpensNothing) {
    BootPlayed();
    OpenDungeons();
    eng::GameObject& grid = *Find(Screen(Screens::Dungeons), "Grid");
    // Screen y grows upwards, so subtracting 300 gives a point below the card.
    const eng::Vector2 below = eng::test::ScreenCenter(item().gameObject()) - eng::Vector2{0.f, 300.f};
    // The point must really hit the grid; a tap that hit nothing would also open nothing and prove
    // little.
    ASSERT_TRUE(eng::test::IsHitAt(grid, below));
    eng::test::TapAt(below);
    RunFrames(1);
    EXPECT_FALSE(detail().mainPane->activeSelf());
}

}  // namespace
