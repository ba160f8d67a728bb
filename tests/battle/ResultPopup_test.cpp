/*
 * Plays battles in scene Main to their end and checks what the win and lose popups pay into the
 * stored coin balance. The fixture notes the balance before the battle starts; tests then end the
 * battle, press popup buttons or fire the ad event, and read the difference through Gained. The
 * popups open about three seconds after the end, hence the repeated runs of 3.1 s. The rule behind
 * most cases is that one popup pays once, whatever is pressed or completed afterwards.
 */
#include <climits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "tests/battle/BattleScene.h"

using battle_test::ContentWorld;

namespace {

class ResultPopupTest : public ContentWorld {
protected:
    void SetUp() override {
        LoadMain();
        // Noted before RunGame, so that whatever the battle pays counts as gain.
        balance_ = data().coin;
        game().RunGame(GameMode::Battle, 1);
    }
    // What the player's balance gained since the battle began, as stored.
    eng::BigInteger Gained() const {
        const std::optional<eng::BigInteger> stored = eng::BigInteger::Parse(data().GetCurrency(CurrencyType::Coin));
        EXPECT_TRUE(stored.has_value());
        // A balance that does not parse fails the expectation above and then counts as a gain of
        // zero, so the empty optional is never dereferenced.
        return stored.value_or(balance_) - balance_;
    }
    void Reload() { RunFrames(3); }

    eng::BigInteger balance_;
};

TEST_F(ResultPopupTest, CollectBanksTheCountOnceAndReloadsMain) {
    // Coins count times "Coin Gained Forever" when they arrive: a drop of 20 with 6 makes 120.
    eng::PlayerPrefs::SetInt("Coin Gained Forever", 6);
    coins().DropGold(20, {});
    RunFor(3.1f);
    ASSERT_EQ(coins().CoinCollected(), 120);
    game().WinGame();  // the enemy base's fall, without the coin of its last hit
    RunFor(3.1f);
    WinPopup& popup = winPopup();
    ASSERT_TRUE(popup.shown());
    EXPECT_EQ(popup.coinCollected->text(), "120");
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Play_Battle_2"));
    EXPECT_EQ(sound().requests().back(), (SoundManager::Request{SoundName::SFX_Win, false}));

    // The first press banks 120. The second press and the doubling button must add nothing,
    // although the popup still exists until the reload.
    popup.BackBtn();
    popup.BackBtn();
    popup.X2_OnClick();
    EXPECT_EQ(Gained(), eng::BigInteger(120));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "120"));
    // The reference turns false once its object is destroyed, which proves that the old scene is
    // gone.
    eng::Ref<GameController> before = &game();
    Reload();
    EXPECT_FALSE(before) << "Main was loaded again";
    EXPECT_EQ(Gained(), eng::BigInteger(120));
    EXPECT_EQ(data().coin, balance_ + eng::BigInteger(120)) << "the balance in memory agrees";
}

TEST_F(ResultPopupTest, ACompletedAdBanksTwiceTheCountOnce) {
    playerBase().TakenDamage(1e6f);
    RunFor(3.1f);
    LosePopup& popup = losePopup();
    ASSERT_TRUE(popup.shown());
    EXPECT_EQ(sound().requests().back(), (SoundManager::Request{SoundName::SFX_Lose, false}));
    // Set by hand after the popup has opened, so the doubled payout is 2 x 35 = 70 whatever the
    // battle dropped.
    coins().SetCoinCollected(35);

    popup.X2_OnClick();
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Ad not ready"));
    EXPECT_EQ(Gained(), eng::BigInteger(0)) << "nothing until the ad completes";
    // Holding the event lets the test decide when the ad completes, and complete it twice.
    const FerrowBridge::AdEvent ad = popup.doubleCoinsAd();
    ASSERT_TRUE(ad);
    ad->Invoke();
    EXPECT_EQ(Gained(), eng::BigInteger(70));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Reward_Coin_Ads"));
    ad->Invoke();
    popup.BackBtn();
    EXPECT_EQ(Gained(), eng::BigInteger(70));
    EXPECT_FALSE(Logged(eng::LogLevel::Info, "35")) << "only the win popup logs the plain count";
    Reload();
    EXPECT_EQ(Gained(), eng::BigInteger(70));
}

TEST_F(ResultPopupTest, AnAdThatCompletesAfterTheExitOrTheReloadBanksNothing) {
    playerBase().TakenDamage(1e6f);
    RunFor(3.1f);
    LosePopup& popup = losePopup();
    coins().SetCoinCollected(10);
    popup.X2_OnClick();
    // The test keeps its own handle, so it can still invoke the event after the reload has
    // destroyed the popup.
    const FerrowBridge::AdEvent ad = popup.doubleCoinsAd();
    popup.BackBtn();
    EXPECT_EQ(Gained(), eng::BigInteger(10));
    ad->Invoke();  // the same frame, before the reload
    EXPECT_EQ(Gained(), eng::BigInteger(10));
    Reload();
    ad->Invoke();  // after it: the popup is gone
    EXPECT_EQ(Gained(), eng::BigInteger(10));
    EXPECT_EQ(CountPrefix("log game event Reward_Coin_Ads"), 0);
}

TEST_F(ResultPopupTest, TheDoubledPayoutDoesNotOverflow) {
    enemyBase().TakenDamage(1e6f);
    RunFor(3.1f);
    // Twice INT_MAX is 4294967294, too large for a 32-bit int, so the doubling needs a wider type.
    coins().SetCoinCollected(INT_MAX);
    winPopup().X2_OnClick();
    winPopup().doubleCoinsAd()->Invoke();
    EXPECT_EQ(Gained(), eng::BigInteger(int64_t{INT_MAX} * 2));
}

TEST_F(ResultPopupTest, ThePopupsLabelKeepsTheCountItOpenedWithButTheBankReadsTheCountNow) {
    enemyBase().TakenDamage(1e6f);  // its coin of 1e6 damage lands 3 s later, after the popup opens
    RunFor(2.9f);
    // At 2.9 s the popup is still closed. It opens by 3.1 s with 7 on its label, and the coin then
    // raises the count, so label and payout differ.
    coins().SetCoinCollected(7);
    RunFor(0.2f);
    ASSERT_TRUE(winPopup().shown());
    EXPECT_EQ(winPopup().coinCollected->text(), "7");
    RunFor(0.5f);
    ASSERT_GT(coins().CoinCollected(), 7);
    const int now = coins().CoinCollected();
    winPopup().BackBtn();
    EXPECT_EQ(Gained(), eng::BigInteger(now));
}

TEST_F(ResultPopupTest, AReplayedBattleLogsTheStoredFurthestBattle) {
    // The stored battle (4) and the one being played (2) differ so that the logged number shows
    // which was read.
    eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", 4);
    count().curBattle = 2;
    game().LoadCurrentLevel(2);
    game().RunGame(GameMode::Battle, 1);
    RunFrames(1);
    enemyBase().TakenDamage(1e6f);
    RunFor(3.1f);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Play_Battle_4"));
}

TEST_F(ResultPopupTest, AnUnshownPopupBanksNothing) {
    coins().SetCoinCollected(50);
    winPopup().BackBtn();
    RunFrames(1);
    EXPECT_EQ(Gained(), eng::BigInteger(0));
    EXPECT_TRUE(Logged(eng::LogLevel::Warning, "'WinPopup' banks nothing: it was never shown"));
}

TEST_F(ResultPopupTest, LoadLSceneShowsTheWinPopupAfterTwoSeconds) {
    game().StartRoutine(winPopup().LoadLScene());  // an inactive popup cannot host it
    RunFor(1.9f);
    EXPECT_FALSE(winPopup().gameObject().activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(winPopup().gameObject().activeSelf());
}

}  // namespace
