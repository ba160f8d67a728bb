/*
 * Follows coins from the moment they drop until the counter adds them. A coin hops aside, rests,
 * flies to the counter from 2.5 s and is counted at about 3 s, so tests stop the clock just before
 * or after those points. The value is multiplied by the stored "Coin Gained Forever" on arrival.
 * The dropped objects themselves are found by their template name.
 */
#include <string>

#include "battle/TotalCoin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "tests/battle/UnitScene.h"

using battle_test::UnitWorld;
using eng::PlayerPrefs;
using eng::Vector3;

namespace {

class TotalCoinTest : public UnitWorld {
protected:
    // The coin objects dropped so far, in creation order.
    static std::vector<eng::GameObject*> Coins() {
        // Deactivated coins are listed too, which lets the tests count a coin after it has
        // arrived.
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* go : eng::Engine::Current().AllGameObjects()) {
            if (go->templateName() == battle_test::kCoin) out.push_back(go);
        }
        return out;
    }
};

TEST_F(TotalCoinTest, ACoinHopsAsideRestsAndCountsOnArrivalTimesCoinGainedForever) {
    PlayerPrefs::SetInt("Coin Gained Forever", 6);
    LoadMain();
    coins().transform().SetPosition({-3.f, 4.f, 0.f});
    eng::Random::InitState(1234);
    // A second generator with the same seed predicts the random hop. It must draw in the same
    // order as the coin does: first the sideways distance, then the height.
    eng::Rng mirror(1234);
    const float r1 = mirror.Range(0.5f, 0.8f);
    const float r2 = mirror.Range(0.5f, 0.8f);

    const Vector3 drop{2.f, -0.47f, 0.f};
    coins().DropGold(10, drop);
    ASSERT_EQ(Coins().size(), 1u);
    eng::GameObject* coin = Coins()[0];
    EXPECT_EQ(coin->transform().position(), drop);

    RunFor(1.02f);
    // The x is relative to the drop, so it lands between 1.2 and 1.5. The y is r2 itself, not an
    // offset from -0.47.
    const Vector3 landed{drop.x - r1, r2, 0.f};
    EXPECT_EQ(coin->transform().position(), landed);
    RunFor(1.4f);  // resting until 2.5 s after the drop
    EXPECT_EQ(coin->transform().position(), landed);
    EXPECT_EQ(coins().coinCollected, 0);

    RunFor(0.5f);  // 2.92 s: still flying
    EXPECT_EQ(coins().coinCollected, 0);
    EXPECT_TRUE(coin->activeSelf());
    RunFor(0.1f);
    // 10 coins times the stored 6.
    EXPECT_EQ(coins().coinCollected, 60);
    EXPECT_EQ(coin->transform().position(), coins().transform().position());
    EXPECT_FALSE(coin->activeSelf());  // left deactivated, not destroyed
    EXPECT_EQ(Coins().size(), 1u);
}

TEST_F(TotalCoinTest, TheMultiplierIsReadOnArrival) {
    LoadMain();
    coins().DropGold(5, {0.f, 0.f, 0.f});
    RunFor(2.7f);
    // Changed while the coin is in the air, at 2.7 s. The result of 5 x 2 = 10 shows that the
    // value at the drop is not used.
    PlayerPrefs::SetInt("Coin Gained Forever", 2);
    RunFor(0.4f);
    EXPECT_EQ(coins().coinCollected, 10);
}

TEST_F(TotalCoinTest, ACoinWorthNothingStillFliesAndAddsNothing) {
    LoadMain();
    coins().DropGold(0, {0.f, 0.f, 0.f});
    RunFor(3.1f);
    ASSERT_EQ(Coins().size(), 1u);
    EXPECT_FALSE(Coins()[0]->activeSelf());
    EXPECT_EQ(coins().coinCollected, 0);
}

TEST_F(TotalCoinTest, DropsUnderWayKeepArrivingAfterTheBattleHasEnded) {
    LoadMain();
    coins().DropGold(4, {0.f, 0.f, 0.f});
    RunFor(1.f);
    game().isEndGame = true;
    RunFor(2.1f);
    EXPECT_EQ(coins().coinCollected, 4);
}

TEST_F(TotalCoinTest, TheLabelShowsTheCountInTheCompactFormat) {
    LoadMain();
    auto* label = eng::GameObject::Create<eng::RectTransform>("CoinLabel")->AddComponent<eng::Text>();
    coins().coinTxt = label;
    coins().SetCoinCollected(1500);
    RunFrames(1);
    EXPECT_EQ(label->text(), "1.5K");
}

TEST_F(TotalCoinTest, EveryHitOnTheEnemyBaseDropsItsDamageInCoins) {
    LoadMain();
    // The fraction is cut off, so the hits are worth 12 and 3, which makes 15; rounding would give
    // 16. The hit on the player's base drops no coin.
    enemyBase().TakenDamage(12.9f);
    enemyBase().TakenDamage(3.f);
    playerBase().TakenDamage(5.f);
    EXPECT_EQ(Coins().size(), 2u);
    RunFor(3.1f);
    EXPECT_EQ(coins().coinCollected, 15);
}

}  // namespace
