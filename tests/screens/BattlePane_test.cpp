/*
 * Builds a battle screen inside a test menu and checks what a player would notice: the battle
 * label, the two arrows, the shared selection, the open screens, the play counters and the log.
 * The furthest battle goes in through PlayerPrefs and the selection lives in LevelCount, so a test
 * seeds the store, boots, and only then steps or fights. A second fixture adds a game controller
 * with base templates, so that a fight also loads a battle.
 */
#include "screens/BattlePane.h"

#include <string>

#include "battle/Base.h"
#include "battle/GameController.h"
#include "engine/assets/Template.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

class BattlePaneTest : public MenuWorld {
protected:
    // The battle screen with its shortcuts, Fight button and arrows (both placed hidden).
    BattlePane& Start(int furthest, int selected = 0) {
        // Stored before any frame runs, because the first frame takes the selection from it.
        eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", furthest);
        Menu& m = BuildMenu();
        eng::GameObject* screen = m.screens[static_cast<size_t>(Screens::Battle)];
        pane = screen->AddComponent<BattlePane>();
        pane->settingIcon = Rect("Setting", screen, {-300.f, 800.f});
        pane->chestIcon = Rect("Chest", screen, {-100.f, 800.f});
        pane->spinIcon = Rect("Spin", screen, {100.f, 800.f});
        pane->fightBtn = Rect("Fight", screen, {0.f, 0.f}, {300.f, 150.f});
        pane->battleTxt = Label("BattleTxt", screen);
        pane->prevImg = Rect("Prev", screen, {-400.f, 300.f})->GetComponent<eng::Image>();
        pane->nextImg = Rect("Next", screen, {400.f, 300.f})->GetComponent<eng::Image>();
        // Both arrows start disabled, so an enabled one in a test shows that the pane itself
        // switched it on.
        pane->prevImg->SetEnabled(false);
        pane->nextImg->SetEnabled(false);
        if (selected > 0) {
            // LevelCount picks the furthest battle at its first frame; a replay selects another.
            Boot();
            // Set only after the first Boot, whose frame would otherwise overwrite it with the
            // furthest battle. SetupBattle then brings the label and arrows in line with the new
            // selection.
            levelCount->curBattle = selected;
            pane->SetupBattle();
        }
        Boot();
        return *pane;
    }

    BattlePane* pane = nullptr;
};

TEST_F(BattlePaneTest, LabelsTheFurthestBattleAndOffersOnlySelectableArrows) {
    BattlePane& p = Start(4);
    EXPECT_EQ(p.battleTxt->text(), "Battle 4");
    EXPECT_FALSE(p.nextImg->enabled());
    EXPECT_TRUE(p.prevImg->enabled());
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "4and4"));
}

// From 3, two steps back land exactly on 1 and two forward return to 3. Each end is reached, where
// the arrow leading outward must hide, but no call tries to step beyond it.
TEST_F(BattlePaneTest, ArrowsKeepTheSelectionBetweenOneAndTheFurthest) {
    BattlePane& p = Start(3);
    p.PrevBattle();
    p.PrevBattle();
    EXPECT_EQ(levelCount->curBattle, 1);
    EXPECT_EQ(p.battleTxt->text(), "Battle 1");
    EXPECT_FALSE(p.prevImg->enabled());
    EXPECT_TRUE(p.nextImg->enabled());
    p.NextBattle();
    p.NextBattle();
    EXPECT_EQ(levelCount->curBattle, 3);
    EXPECT_FALSE(p.nextImg->enabled());
    EXPECT_TRUE(p.prevImg->enabled());
}

// The stored 7 means six battles are won. The next arrow stays hidden on 6 although 6 is below 7,
// so the limit is the last battle and not the stored number alone.
TEST_F(BattlePaneTest, AfterBattleSixIsWonTheTopIsSix) {
    BattlePane& p = Start(7, 6);
    EXPECT_EQ(p.battleTxt->text(), "Battle 6");
    EXPECT_FALSE(p.nextImg->enabled());
}

// With 2 as both the furthest and the selected battle, only the next arrow is hidden. Hiding
// disables the image, and that alone must stop the tap from landing.
TEST_F(BattlePaneTest, AHiddenArrowTakesNoTap) {
    BattlePane& p = Start(2);
    EXPECT_FALSE(eng::test::Tap(p.nextImg->gameObject()));
    EXPECT_TRUE(eng::test::Tap(p.prevImg->gameObject()));
}

TEST_F(BattlePaneTest, FightOpensTheBattleOverTheMenuAndCountsThePlay) {
    BattlePane& p = Start(4, 2);
    eng::PlayerPrefs::SetInt("Number Play", 5);
    // Read before the fight, so the check measures the increase and not a fixed total.
    const int levelPlayed = levelCount->levelPlayed;
    p.Fight();
    EXPECT_TRUE(menu.open(Screens::InGame));
    EXPECT_TRUE(menu.open(Screens::Battle));  // stays open beneath
    EXPECT_FALSE(menu.bar->gameObject().activeSelf());
    for (const eng::Ref<eng::GameObject>& hidden : {p.settingIcon, p.chestIcon, p.spinIcon, p.fightBtn}) {
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    }
    EXPECT_EQ(gateway->NumberPlay(), 6);
    EXPECT_EQ(levelCount->levelPlayed, levelPlayed + 1);
    // The furthest battle, not the selected one.
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Play_Level_4"));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Fight"));
}

// The play count of an edited store at its top wraps as every stored counter does.
TEST_F(BattlePaneTest, FightCountsPastTheTopOfThePlayCountByWrapping) {
    BattlePane& p = Start(1);
    eng::PlayerPrefs::SetInt("Number Play", 2147483647);
    p.Fight();
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ(gateway->NumberPlay(), -2147483647 - 1);
}

// Registers a base template for each of the battles 1 to 6 of timeline 1 before creating the
// controller, so both the furthest and the selected battle have a base to build.
class FightWithController : public BattlePaneTest {
protected:
    FightWithController() {
        for (int b = 1; b <= 6; ++b) {
            eng::Templates::Register("Base/Timeline1Battle" + std::to_string(b), [] {
                eng::GameObject* go = eng::GameObject::Create("Base");
                go->AddComponent<Base>();
                return go;
            });
        }
        controller = eng::GameObject::Create("GameController")->AddComponent<GameController>();
    }
    GameController* controller = nullptr;
};

// The furthest battle is 4 and the selected one 2, so the level name shows that the fight loads
// the selection, while the logged play event names the furthest.
TEST_F(FightWithController, FightReloadsTheSelectedBattleAndStartsIt) {
    BattlePane& p = Start(4, 2);
    eng::Ref<Base> shownBase = controller->playerBase;
    p.Fight();
    EXPECT_EQ(controller->levelPlay, "Timeline_1_Battle_2");
    EXPECT_EQ(controller->curMode, GameMode::Battle);
    // Needed beside the next check: an empty reference would also differ from the earlier base.
    EXPECT_TRUE(controller->playerBase);
    EXPECT_NE(controller->playerBase.Get(), shownBase.Get());  // built again for the fight
}

}  // namespace
