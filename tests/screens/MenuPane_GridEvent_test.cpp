/*
 * Checks the menu bar: which entries are locked, which tutorial arrows and notice badges show, and
 * what a tap on an entry does. The fixture stores a play count and a coin amount, then builds and
 * boots the menu, because the bar derives its first state from those values. Later changes go
 * through the gateway, followed by a direct call that reevaluates a badge. Upgrade prices are
 * normally set out of reach, and the test of the upgrades badge leaves them at their defaults.
 */
#include "screens/MenuPane_GridEvent.h"

#include "game/SoundManager.h"

#include "engine/tween/Tween.h"
#include "tests/support/CaseName.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

class MenuBarTest : public MenuWorld {
protected:
    Menu& Start(int plays, int coins = 0) {
        eng::PlayerPrefs::SetInt("Number Play", plays);
        // Coins are stored as decimal text, since the gateway holds them as a big integer.
        eng::PlayerPrefs::SetString("Coin", std::to_string(coins));
        // Far above every upgrade price, so that only the coins decide the badges.
        eng::PlayerPrefs::SetFloat("Coin Upgrade Food", 1e9f);
        eng::PlayerPrefs::SetFloat("Coin Upgrade Base", 1e9f);
        Menu& m = BuildMenu();
        Boot();
        return m;
    }
};

// othersLocked covers the item, shop and dungeon entries together. The arrow flags also give the
// tutorial counters expected after the boot.
struct LockCase {
    int plays;
    bool upgradeLocked, othersLocked, upgradeArrow, itemArrow;
};

class MenuBarLocks : public MenuBarTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MenuBarLocks, FollowThePlayCount) {
    const LockCase c = GetParam();
    Menu& m = Start(c.plays);
    EXPECT_EQ(m.upgradeLock->activeSelf(), c.upgradeLocked);
    EXPECT_EQ(m.itemLock->activeSelf(), c.othersLocked);
    EXPECT_EQ(m.shopLock->activeSelf(), c.othersLocked);
    EXPECT_EQ(m.dungeonLock->activeSelf(), c.othersLocked);
    EXPECT_EQ(m.upgradeArrow->gameObject().activeSelf(), c.upgradeArrow);
    EXPECT_EQ(m.itemArrow->gameObject().activeSelf(), c.itemArrow);
    // Showing an arrow counts its tutorial as seen at once, so the counter reads 1 without any
    // tap.
    EXPECT_EQ(gateway->GetNumberTutorial(Functions::Upgrades), c.upgradeArrow ? 1 : 0);
    EXPECT_EQ(gateway->GetNumberTutorial(Functions::Card), c.itemArrow ? 1 : 0);
}

// The rows sit on both sides of each threshold: upgrades unlock between 0 and 1 plays, the other
// entries between 3 and 4.
INSTANTIATE_TEST_SUITE_P(PlayCounts, MenuBarLocks,
                         ::testing::Values(LockCase{0, true, true, false, false}, LockCase{1, false, true, true, false},
                                           LockCase{3, false, true, true, false}, LockCase{4, false, false, true, true},
                                           LockCase{9, false, false, true, true}),
                         [](const auto& info) { return "Plays" + eng::test::NumberName(info.param.plays); });

TEST_F(MenuBarTest, SetUpAsksForTheMenuMusic) {
    // The sound manager has to exist before the menu boots, or the request made during set-up
    // would not be recorded.
    auto* sound = eng::GameObject::Create("Sound")->AddComponent<SoundManager>();
    Start(0);
    ASSERT_FALSE(sound->requests().empty());
    EXPECT_EQ(sound->requests().front(), (SoundManager::Request{SoundName::BG_MainInterface, true}));
}

TEST_F(MenuBarTest, TutorialArrowsShowOncePerInstall) {
    // Five plays would otherwise show both arrows, so the stored counters alone keep them hidden.
    eng::PlayerPrefs::SetInt("TutorialUpgrades", 1);
    eng::PlayerPrefs::SetInt("TutorialCard", 1);
    Menu& m = Start(5);
    EXPECT_FALSE(m.upgradeArrow->gameObject().activeSelf());
    EXPECT_FALSE(m.itemArrow->gameObject().activeSelf());
}

TEST_F(MenuBarTest, ArrowBouncesUpAndDown) {
    Menu& m = Start(1);
    const float start = m.upgradeArrow->anchoredPosition().y;
    RunFor(0.3f);
    // Half a bounce takes 0.3 seconds and peaks at 100; the same time again brings it back. The
    // tolerance of 2 absorbs the frame steps.
    EXPECT_NEAR(m.upgradeArrow->anchoredPosition().y, 100.f, 2.f);
    RunFor(0.3f);
    EXPECT_NEAR(m.upgradeArrow->anchoredPosition().y, start, 2.f);
}

TEST_F(MenuBarTest, TappingAnUnlockedEntryOpensItsScreenAndMarksIt) {
    Menu& m = Start(4);
    ASSERT_TRUE(m.open(Screens::Battle));
    ASSERT_TRUE(eng::test::Tap(*m.entries[1]));
    EXPECT_TRUE(m.open(Screens::Upgrades));
    EXPECT_FALSE(m.open(Screens::Battle));
    // Child 1 is the selection mark and child 2 the part that rises from -6.5 to 80 when selected.
    // Checking all entries shows that the previous selection was reset.
    for (size_t i = 0; i < m.entries.size(); ++i) {
        eng::Transform& t = m.entries[i]->transform();
        EXPECT_EQ(t.GetChild(1)->gameObject().activeSelf(), i == 1) << i;
        EXPECT_EQ(t.GetChild(2)->localPosition(), (i == 1 ? eng::Vector3{-13.5f, 80.f, 0.f} : eng::Vector3{-13.5f, -6.5f, 0.f}));
    }
    // Opening the upgrades hides their tutorial arrow.
    EXPECT_FALSE(m.upgradeArrow->gameObject().activeSelf());
}

TEST_F(MenuBarTest, TappingALockedEntryShowsTheToastAndChangesNothing) {
    Menu& m = Start(1);
    // One play unlocks the upgrades but not the items, so the lock receives the tap and the battle
    // screen stays open.
    ASSERT_TRUE(eng::test::Tap(*m.itemLock));
    EXPECT_EQ(m.toast->messageText->text(), "This funtion is locking");
    EXPECT_TRUE(m.open(Screens::Battle));
    EXPECT_FALSE(m.open(Screens::Item));
}

TEST_F(MenuBarTest, CardsBadgeShakesWhileCoinsReachOneHundred) {
    // Exactly 100 coins and 4 plays, the lowest values at which the badge appears.
    Menu& rich = Start(4, 100);
    EXPECT_TRUE(rich.itemNotice->activeSelf());
    EXPECT_TRUE(eng::Tween::IsTweening(&rich.itemNotice->transform()));
}

TEST_F(MenuBarTest, CardsBadgeStaysHiddenBelowOneHundredCoinsOrFourPlays) {
    Menu& m = Start(3, 500);
    EXPECT_FALSE(m.itemNotice->activeSelf());
    m.bar->Load(0);
    gateway->SetNumberPlay(4);
    gateway->coin = eng::BigInteger(99);
    // Switched on by hand so that the check has something to turn off. The test covers each
    // condition alone: 500 coins with 3 plays, then 4 plays with 99 coins.
    m.itemNotice->SetActive(true);
    m.bar->IsShowItemNotice();
    EXPECT_FALSE(m.itemNotice->activeSelf());
}

TEST_F(MenuBarTest, UpgradesBadgeFollowsTheAffordableUpgrade) {
    // Start is not used here, as its huge prices would hide the badge. At the default prices 8
    // coins are enough for an upgrade.
    eng::PlayerPrefs::SetInt("Number Play", 2);
    eng::PlayerPrefs::SetString("Coin", "8");
    Menu& m = BuildMenu();
    Boot();
    EXPECT_TRUE(m.upgradeNotice->activeSelf());
    m.bar->Load(1);
    EXPECT_FALSE(m.upgradeNotice->activeSelf());
    gateway->coin = eng::BigInteger(7);
    m.bar->IsShowUpgradeNotice();
    EXPECT_FALSE(m.upgradeNotice->activeSelf());
}

}  // namespace
