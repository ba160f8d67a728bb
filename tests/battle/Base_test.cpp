/*
 * Exercises both bases through a running battle: damage, the hit flash, coins, the health bar,
 * death and the choice of skin. SetUp loads the scene and then starts a battle, so a test begins
 * with the enemy base at 500 health and the player's at 2. A test hits a base, checks what changes
 * at once, then moves time on with RunFor to check what takes a while.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "tests/battle/BattleScene.h"

using battle_test::ContentWorld;

namespace {

class BaseTest : public ContentWorld {
protected:
    void SetUp() override {
        LoadMain();
        game().RunGame(GameMode::Battle, 1);
    }
};

TEST_F(BaseTest, AHitOnTheEnemyBaseDropsACoinWorthTheTruncatedDamage) {
    eng::PlayerPrefs::SetInt("Coin Gained Forever", 1);
    // The fraction counts for health but not for coins: 500 - 12.9 leaves 487.1, while the reward
    // is 12, where rounding would give 13.
    enemyBase().TakenDamage(12.9f);
    EXPECT_FLOAT_EQ(enemyBase().currentHealth, 500.f - 12.9f);
    EXPECT_TRUE(enemyBase().damageFx->activeSelf()) << "the hit flash";
    RunFor(0.15f);
    EXPECT_FALSE(enemyBase().damageFx->activeSelf());
    RunFor(3.f);
    EXPECT_EQ(coins().CoinCollected(), 12);
}

TEST_F(BaseTest, AHitOnThePlayersBaseDropsNoCoin) {
    playerBase().TakenDamage(1.f);
    RunFor(3.5f);
    EXPECT_EQ(coins().CoinCollected(), 0);
    EXPECT_FLOAT_EQ(playerBase().currentHealth, 1.f);
}

TEST_F(BaseTest, TheBarNeverShowsANegativeNumber) {
    HealthBar& bar = *playerBase().healthBar;
    playerBase().TakenDamage(7.f);  // 2 - 7 = -5
    EXPECT_EQ(bar.healthPoint->text(), "0");
    EXPECT_FLOAT_EQ(bar.currentHealthBar->fillAmount(), 0.f);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(bar.lostHealthBar->fillAmount(), 0.f);
}

TEST_F(BaseTest, TheLostFillTrailsTheCurrentOneOverAFifthOfASecond) {
    HealthBar& bar = *enemyBase().healthBar;
    enemyBase().TakenDamage(250.f);
    EXPECT_FLOAT_EQ(bar.currentHealthBar->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar.lostHealthBar->fillAmount(), 1.f);
    // After 0.1 s the 0.2 s slide is still under way, so the fill lies strictly between 1 and 0.5;
    // the further 0.15 s brings the total to 0.25 s, past its end.
    RunFor(0.1f);
    EXPECT_GT(bar.lostHealthBar->fillAmount(), 0.5f);
    EXPECT_LT(bar.lostHealthBar->fillAmount(), 1.f);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(bar.lostHealthBar->fillAmount(), 0.5f);
    EXPECT_EQ(bar.healthPoint->text(), "250");
}

TEST_F(BaseTest, ADeadBaseIgnoresLaterHits) {
    enemyBase().TakenDamage(500.f);
    ASSERT_TRUE(enemyBase().isDie);
    EXPECT_FALSE(enemyBase().sprite->activeSelf());
    // Were this hit counted, health would be -50 and the coins 550.
    enemyBase().TakenDamage(50.f);
    RunFor(3.5f);
    EXPECT_FLOAT_EQ(enemyBase().currentHealth, 0.f);
    EXPECT_EQ(coins().CoinCollected(), 500) << "the killing hit's coins only";
    EXPECT_EQ(Count("die"), 1);
}

TEST_F(BaseTest, BarsTakeTheirSidesColoursAndTheEnemyNumberReadsUnmirrored) {
    const HealthBar& red = *enemyBase().healthBar;
    const HealthBar& blue = *playerBase().healthBar;
    EXPECT_EQ(red.currentHealthBar->sprite(), red.redHealthBar);
    EXPECT_EQ(blue.currentHealthBar->sprite(), blue.blueHealthBar);
    EXPECT_EQ(red.healthPoint->transform().localScale(), eng::Vector3(-1.f, 1.f, 1.f));
    EXPECT_EQ(blue.healthPoint->transform().localScale(), eng::Vector3(1.f, 1.f, 1.f));
}

TEST_F(BaseTest, SetInterfaceNamesTheSkinOfTheStoredBattle) {
    // The bases already exist, so SetInterface is called again to pick up the new values. Stored
    // timeline 6 becomes 2 and enemy battle 7 becomes 6, while battle 4 passes through unchanged.
    eng::PlayerPrefs::SetInt("TimeLine", 6);
    eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 7);
    eng::PlayerPrefs::SetInt("BattleInTimeLine", 4);
    enemyBase().SetInterface();
    playerBase().SetInterface();
    EXPECT_EQ(enemyBase().timeLine, 2);
    EXPECT_EQ(enemyBase().battle, 6);
    EXPECT_EQ(playerBase().battle, 4);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Timeline_2_Battle_6"));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Timeline_2_Battle_4"));
}

}  // namespace
