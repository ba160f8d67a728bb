/*
 * Runs the coin effect frame by frame and checks how many coins appear under the shared layer,
 * when they land and that they are gone afterwards. Coins are told apart from the layer's other
 * children by name.
 */
#include "screens/CoinEffect.h"

#include <vector>

#include "engine/assets/Template.h"
#include "tests/support/MenuWorld.h"

namespace {

class CoinEffectTest : public MenuWorld {
protected:
    CoinEffectTest() {
        eng::Templates::Register("Coin", [] { return eng::GameObject::Create("Coin"); });
        eng::GameObject* layer = eng::GameObject::Create("FlightLayer");
        effect = eng::GameObject::Create("CoinEffect", &layer->transform())->AddComponent<CoinEffect>();
        // A sibling after the effect leaves the effect at index 0, so a later index of 1 shows
        // that it moved.
        eng::GameObject::Create("Other", &layer->transform());
        effect->coinTemplate = {"Coin"};
        effect->coinParent = &layer->transform();
        eng::GameObject* end = eng::GameObject::Create("Counter");
        end->transform().SetPosition({3.f, 5.f, 0.f});
        effect->endpoint = &end->transform();
        Boot();
    }
    [[nodiscard]] size_t CoinsInFlight() const {
        size_t n = 0;
        for (eng::Transform* t : effect->coinParent->children()) n += t->gameObject().name == "Coin" ? 1 : 0;
        return n;
    }
    CoinEffect* effect = nullptr;
};

TEST_F(CoinEffectTest, ShowFliesTenCoinsWhateverTheValue) {
    // Zero is tried too, as the value must not change the number of coins.
    for (int value : {500, 0}) {
        int landed = 0;
        effect->Show(value, [&] { ++landed; });
        EXPECT_EQ(CoinsInFlight(), 10u);
        RunFor(0.55f);
        EXPECT_EQ(landed, 0);  // the earliest coin lands after t1 + t2 = 0.6 s
        // By 0.8 s all ten have landed, one callback each.
        RunFor(0.25f);
        EXPECT_EQ(landed, 10);
        RunFrames(1);
        EXPECT_EQ(CoinsInFlight(), 0u);
    }
}

TEST_F(CoinEffectTest, EffectFliesTheCountToTheEndpointAndDrawsOnTop) {
    effect->Effect(3, nullptr);
    // Index 1 is past Other but before the three coins, which were therefore added after the move.
    EXPECT_EQ(effect->transform().GetSiblingIndex(), 1);
    // References rather than raw pointers, so they can still be tested once the coins are
    // destroyed.
    std::vector<eng::Ref<eng::GameObject>> coins;
    for (eng::Transform* t : effect->coinParent->children()) {
        if (t->gameObject().name == "Coin") coins.emplace_back(&t->gameObject());
    }
    ASSERT_EQ(coins.size(), 3u);
    RunFor(0.28f);
    for (auto& c : coins) EXPECT_LE(c->transform().position().magnitude(), 1.0001f);
    RunFor(0.45f);
    for (auto& c : coins) EXPECT_FALSE(c);
    // The effect and Other remain.
    EXPECT_EQ(effect->coinParent->childCount(), 2);
}

TEST_F(CoinEffectTest, NoCoinsForACountBelowOne) {
    effect->Effect(0, nullptr);
    effect->Effect(-3, nullptr);
    EXPECT_EQ(CoinsInFlight(), 0u);
}

}  // namespace
