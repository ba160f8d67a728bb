/*
 * Checks how collected cards add up to five boost totals and how the summary pane lists them. The
 * fixture writes levels, spare copies and the list of collected ids to the preferences, builds a
 * matching catalogue and boots a TotalBoosts component, which computes its totals at that point.
 * Health, damage and base boosts multiply and grow with the card level, while food and coin boosts
 * add and grow with spare copies. Later changes to the stored values count only after
 * SetCardBoosts is called again.
 */
#include "screens/TotalBoosts.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/CardData.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "screens/BoostItem.h"
#include "tests/support/MenuWorld.h"

namespace {

struct OwnedCard {
    std::vector<Buff> buffs;
    int level = 1;        // stored "Level Card" + id
    int spareCopies = 0;  // stored "Card ID" + id
};

class TotalBoostsTest : public MenuWorld {
protected:
    // Cards 0..n-1 of the catalogue, all collected, with their stored levels and copies.
    TotalBoosts& Collect(const std::vector<OwnedCard>& cards, std::vector<int> listed = {}) {
        // Everything is stored before the component boots, since the totals are computed then. An
        // empty listed argument means that all cards are collected.
        auto* catalogue = eng::CreateAsset<CardInfo>();
        for (size_t i = 0; i < cards.size(); ++i) {
            auto* card = eng::CreateAsset<CardData>();
            card->id = static_cast<int>(i);
            card->buffs = cards[i].buffs;
            catalogue->infos.emplace_back(card);
            // Level 1 is not written, so such cards also cover the default for a missing entry.
            if (cards[i].level != 1) eng::PlayerPrefs::SetInt("Level Card " + std::to_string(i), cards[i].level);
            eng::PlayerPrefs::SetInt("Card ID" + std::to_string(i), cards[i].spareCopies);
            // Fills an empty list with 0 to n-1. A list that already has at least as many ids as
            // there are cards is kept, which lets {0, 7} pass through with a single card.
            if (listed.size() < cards.size()) listed.push_back(static_cast<int>(i));
        }
        std::string list;
        // Ids are joined with dashes, so {0, 7} is stored as 0-7. With no cards the key is not
        // written at all.
        for (int id : listed) list += (list.empty() ? "" : "-") + std::to_string(id);
        if (!list.empty()) eng::PlayerPrefs::SetString("Card List", list);
        boosts = eng::GameObject::Create("TotalBoosts")->AddComponent<TotalBoosts>();
        boosts->allCards = catalogue;
        Boot();
        return *boosts;
    }

    TotalBoosts* boosts = nullptr;
};

TEST_F(TotalBoostsTest, NothingCollectedLeavesEveryTotalAtOne) {
    TotalBoosts& b = Collect({});
    // Compared exactly, because with no cards no arithmetic may touch the starting value of 1.
    for (float v : {b.hpBoost, b.atkBoost, b.foodBoost, b.coinBoost, b.baseBoost}) EXPECT_EQ(v, 1.f);
}

// Each expected total defaults to 1, so a row lists values only up to the last total it changes
// and also proves that the others stay untouched.
struct BoostCase {
    const char* name;
    std::vector<OwnedCard> cards;
    float hp = 1, atk = 1, food = 1, coin = 1, base = 1;
};

class TotalBoostsCases : public TotalBoostsTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(TotalBoostsCases, FollowTheStoredCollection) {
    const BoostCase& c = GetParam();
    TotalBoosts& b = Collect(c.cards);
    EXPECT_FLOAT_EQ(b.hpBoost, c.hp);
    EXPECT_FLOAT_EQ(b.atkBoost, c.atk);
    EXPECT_FLOAT_EQ(b.foodBoost, c.food);
    EXPECT_FLOAT_EQ(b.coinBoost, c.coin);
    EXPECT_FLOAT_EQ(b.baseBoost, c.base);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, TotalBoostsCases,
    ::testing::Values(
        BoostCase{"HpLevel1", {{{{BuffCard::HP, 1.1f, 1.05f}}, 1}}, 1.155f},
        BoostCase{"HpLevel2", {{{{BuffCard::HP, 1.1f, 1.05f}}, 2}}, 1.2127498f},
        BoostCase{"AtkLevel3", {{{{BuffCard::ATK, 1.2f, 1.1f}}, 3}}, 1, 1.2f * std::pow(1.1f, 3.f)},
        BoostCase{"TwoBaseCardsMultiply",
                  {{{{BuffCard::Base, 1.1f, 1.05f}}, 1}, {{{BuffCard::Base, 1.2f, 1.1f}}, 2}},
                  1, 1, 1, 1, (1.2f * std::pow(1.1f, 2.f)) * (1.1f * 1.05f)},
        BoostCase{"FoodGrowsWithSpareCopiesNotLevel", {{{{BuffCard::Food, 0.1f, 0.05f}}, 5, 2}}, 1, 1, 1.2f},
        BoostCase{"FoodAfterTheCopiesAreSpent", {{{{BuffCard::Food, 0.1f, 0.05f}}, 6, 0}}, 1, 1, 1.1f},
        BoostCase{"CoinAddsOverCards",
                  {{{{BuffCard::Coin, 0.1f, 0.05f}}, 1, 1}, {{{BuffCard::Coin, 0.2f, 0.1f}}, 1, 0}},
                  1, 1, 1, 1.35f},
        BoostCase{"OneCardRaisesTwoKinds",
                  {{{{BuffCard::HP, 1.1f, 1.05f}, {BuffCard::Food, 0.1f, 0.05f}}, 1, 0}},
                  1.155f, 1, 1.1f}),
    [](const ::testing::TestParamInfo<BoostCase>& info) { return std::string(info.param.name); });

TEST_F(TotalBoostsTest, AnIdMissingFromTheCatalogueIsLoggedAndSkipped) {
    // Only id 0 exists in the catalogue. Its boost of 2 * 1 still counts, so the unknown id
    // neither stops the loop nor changes the total.
    TotalBoosts& b = Collect({{{{BuffCard::HP, 2.f, 1.f}}}}, {0, 7});
    EXPECT_FLOAT_EQ(b.hpBoost, 2.f);
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "Card List holds card 7, which the card list lacks"));
}

TEST_F(TotalBoostsTest, RecomputesOnlyWhenAsked) {
    TotalBoosts& b = Collect({{{{BuffCard::HP, 1.1f, 1.05f}}, 1}});
    eng::PlayerPrefs::SetInt("Level Card 0", 2);
    // Frames alone must not pick up the new level; the total moves from 1.155 to 1.21275 only
    // through the explicit call.
    RunFrames(2);
    EXPECT_FLOAT_EQ(b.hpBoost, 1.155f);
    b.SetCardBoosts();
    EXPECT_FLOAT_EQ(b.hpBoost, 1.2127498f);
}

TEST_F(TotalBoostsTest, SummaryPaneShowsOneRowPerTotal) {
    // The row needs its icon and name text in place, because opening the pane fills them in for
    // each total.
    eng::Templates::Register("BoostRow", [] {
        eng::GameObject* row = eng::GameObject::Create<eng::RectTransform>("BoostRow");
        auto* item = row->AddComponent<BoostItem>();
        item->icon = eng::GameObject::Create<eng::RectTransform>("Icon", &row->transform())->AddComponent<eng::Image>();
        item->nameText = eng::GameObject::Create<eng::RectTransform>("Name", &row->transform())->AddComponent<eng::Text>();
        return row;
    });
    // A growth factor of 1 keeps the health total at exactly 1.5, which gives a short label.
    // Totals of 1 are printed without decimals.
    TotalBoosts& b = Collect({{{{BuffCard::HP, 1.5f, 1.f}}}});
    b.itemTemplate = {"BoostRow"};
    // The pane hangs below the component's own object, so the row searches from there find what is
    // created inside it.
    eng::GameObject* pane = eng::GameObject::Create<eng::RectTransform>("Pane", &b.transform());
    pane->SetActive(false);
    b.totalBoostsPane = pane;
    // Pane and content are the same rectangle here, so the size checked below is that of both.
    b.content = static_cast<eng::RectTransform*>(&pane->transform());
    b.shadow = eng::GameObject::Create("Shadow");
    b.shadow->SetActive(false);

    b.OpenBoostPane();
    EXPECT_TRUE(pane->activeSelf());
    EXPECT_TRUE(b.shadow->activeSelf());
    std::vector<std::string> labels;
    for (BoostItem* row : b.gameObject().GetComponentsInChildren<BoostItem>()) labels.push_back(row->nameText->text());
    EXPECT_EQ(labels, (std::vector<std::string>{"All Unit Health x1.5", "All Unit Damage x1", "Food Production x1",
                                                "Coin Gained x1", "Base Health x1"}));
    EXPECT_EQ(static_cast<eng::RectTransform&>(pane->transform()).sizeDelta(), (eng::Vector2{-460.f, 1300.f}));

    b.CloseBoostPane();
    // The rows only have to be gone one frame after closing.
    RunFrames(1);
    // The pane is closed by now, so the search passes true to look at inactive objects too.
    // Otherwise leftover rows would go unnoticed.
    EXPECT_TRUE(b.gameObject().GetComponentsInChildren<BoostItem>(true).empty());
    EXPECT_FALSE(pane->activeSelf());
    EXPECT_FALSE(b.shadow->activeSelf());
}

}  // namespace
