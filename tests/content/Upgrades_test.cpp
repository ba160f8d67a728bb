// The upgrades tab of the real "Main", by taps: food and base upgrades, unit unlocks, the unit
// comparison, and stored costs that went bad.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/drive/Taps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/BigInteger.h"
#include "screens/HolderButton.h"
#include "screens/OutofCurrency.h"
#include "screens/UnitDetail.h"
#include "screens/UpgradesPane.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::GameObject;
using eng::LogLevel;

namespace {

class Upgrades : public GameWorld {
protected:
    // Boots on a played store with `coins`, and opens the upgrades tab by taps.
    void Open(const std::string& coins, int plays = 5) {
        eng::PlayerPrefs::SetInt("Number Play", plays);
        eng::PlayerPrefs::SetString("Coin", coins);
        Boot();
        ASSERT_EQ(Walk("upgrades"), "");
    }
    UpgradesPane& pane() { return *ui().screen(Screens::Upgrades)->GetComponentInChildren<UpgradesPane>(); }
    GameObject& food() { return pane().unlockFoodBtn->gameObject(); }
    GameObject& base() { return pane().unlockBaseBtn->gameObject(); }
    GameObject& card(int i) { return pane().unitItems[static_cast<size_t>(i)]->gameObject(); }
    bool popupOpen() { return ui().outofCurrency->gameObject().activeSelf(); }
    std::string coins() { return eng::PlayerPrefs::GetString("Coin", ""); }
};

TEST_F(Upgrades, AFreshStoreShowsThePricesOfEightAndTheStartingFigures) {
    Open("5");
    EXPECT_EQ(pane().coinUpgradeFood->text(), "8");
    EXPECT_EQ(pane().coinUpgradeBase->text(), "8");
    EXPECT_EQ(pane().foodProductionTxt->text(), "0.18/s");
    EXPECT_EQ(pane().baseHealthTxt->text(), "2");
    // Neither is affordable with 5 coins: the unaffordable looks, and a click is no hold.
    EXPECT_FALSE(pane().unlockFoodBtn->enabled());
    EXPECT_TRUE(pane().lockFoodBtn->enabled());
    EXPECT_FALSE(food().GetComponent<HolderButton>()->isHoldeble);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

// The prices charged and the figures reached, step by step, in the store's single precision.
TEST_F(Upgrades, EachStepChargesTheTruncatedPriceAndRaisesItByItsFactor) {
    Open("100000");
    const std::vector<std::string> foodPrices{"8", "9", "11", "13", "15"};
    const std::vector<std::string> foodFigures{"0.2/s", "0.22/s", "0.24/s", "0.26/s", "0.28/s"};
    long spent = 0;
    float cost = 8.f;
    for (size_t i = 0; i < foodPrices.size(); ++i) {
        EXPECT_EQ(pane().coinUpgradeFood->text(), foodPrices[i]) << i;
        spent += static_cast<long>(std::trunc(cost));
        TapOn(food(), 3);
        cost *= 1.18f;
        EXPECT_EQ(pane().foodProductionTxt->text(), foodFigures[i]) << i;
        EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Coin Upgrade Food", 0.f), cost) << i;
    }
    EXPECT_EQ(coins(), std::to_string(100000 - spent));

    const std::vector<std::string> basePrices{"8", "12", "18", "27", "40"};
    const std::vector<std::string> health{"3", "4", "5", "6", "7"};
    for (size_t i = 0; i < basePrices.size(); ++i) {
        EXPECT_EQ(pane().coinUpgradeBase->text(), basePrices[i]) << i;
        TapOn(base(), 3);
        EXPECT_EQ(pane().baseHealthTxt->text(), health[i]) << i;
    }
    TapOn(base(), 3);
    EXPECT_EQ(pane().baseHealthTxt->text(), "9") << "7 x 1.15 + 1, truncated";
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Ally Base Health", 0.f), 9.f);
}

struct ShortCase {
    const char* name;
    int plays;
    bool popup;
};
class UpgradesWhenShort : public Upgrades, public ::testing::WithParamInterface<ShortCase> {};

// Nine coins buy one food upgrade, which leaves one coin and turns the button into a click one,
// so the same tap acts again at its release; that act, and a second tap, find one coin: a new
// player sees nothing, a player past the third battle is offered the shop.
TEST_P(UpgradesWhenShort, TheActsThatFindTooFewCoinsOpenThePopupOnlyPastTheThirdBattle) {
    Open("9", GetParam().plays);
    TapOn(food(), 3);
    EXPECT_EQ(coins(), "1");
    EXPECT_EQ(pane().foodProductionTxt->text(), "0.2/s");
    EXPECT_EQ(pane().coinUpgradeFood->text(), "9") << "9.44 truncated";
    EXPECT_EQ(popupOpen(), GetParam().popup) << "the release of the tap that bought";
    ui().outofCurrency->ClosePane();
    TapOn(food(), 3);
    EXPECT_EQ(coins(), "1");
    EXPECT_EQ(popupOpen(), GetParam().popup);
}
INSTANTIATE_TEST_SUITE_P(Plays, UpgradesWhenShort,
                         ::testing::Values(ShortCase{"ThreePlays", 3, false}, ShortCase{"FourPlays", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Upgrades, HoldingBuysAtThePressThenEveryTenthFromThreeQuartersOfASecondWhileCoinsLast) {
    Open("28");  // 8 + 9 + 11
    ASSERT_TRUE(eng::test::Press(food()));
    EXPECT_EQ(coins(), "20");
    RunFor(0.8f - eng::test::kPointerFrame);
    EXPECT_EQ(coins(), "11") << "the repeat at 0.75 s";
    RunFor(0.1f);
    EXPECT_EQ(coins(), "0") << "the repeat at 0.85 s";
    EXPECT_FALSE(popupOpen());
    RunFor(0.1f);
    EXPECT_TRUE(popupOpen()) << "the repeat at 0.95 s finds no coins";
    eng::test::Release(food());
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Food Production", 0.f), 0.18f + 0.02f + 0.02f + 0.02f);
}

// The repeat at 0.75 s spends the last affordable coins: the button stops being a holding one,
// and the release that follows acts once more, which finds no coins and offers the shop.
TEST_F(Upgrades, AHoldThatSpendsTheLastAffordableCoinsEndsInThePopupAtTheRelease) {
    Open("17");  // 8 + 9
    ASSERT_TRUE(eng::test::Press(food()));
    RunFor(0.8f - eng::test::kPointerFrame);
    EXPECT_EQ(coins(), "0");
    EXPECT_FALSE(popupOpen());
    eng::test::Release(food());
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(coins(), "0");
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Food Production", 0.f), 0.18f + 0.02f + 0.02f);
}

TEST_F(Upgrades, TheFirstAffordableVisitShowsTheArrowOnceAndTheFirstUpgradeTheHint) {
    Open("100");
    ASSERT_NE(pane().upgradeFoodArrow, nullptr);
    EXPECT_TRUE(pane().upgradeFoodArrow->gameObject().activeSelf());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TutorialUpgradeFood", 0), 1);
    TapOn(food(), 3);
    EXPECT_FALSE(pane().upgradeFoodArrow->gameObject().activeSelf());
    EXPECT_TRUE(pane().tutorNotice->activeSelf());
    RunFor(3.1f);
    EXPECT_FALSE(pane().tutorNotice->activeSelf());
    TapOn(food(), 3);
    EXPECT_FALSE(pane().tutorNotice->activeSelf()) << "once per load of Main";
}

// Stage 2's roster: id 3 is owned from the start, 4 (450 coins) and 5 (1200) are for sale.
TEST_F(Upgrades, UnitsDivisibleByThreeStartUnlockedTheOthersAreBoughtWithTheirExactPrice) {
    eng::PlayerPrefs::SetInt("BattleInTimeLine", 2);
    Open("450");
    ASSERT_EQ(pane().unitItems.size(), 3u);
    UnitItem& owned = *pane().unitItems[0];
    EXPECT_EQ(owned.unitInfo->id, 3);
    EXPECT_TRUE(owned.infoUnit->activeSelf());
    EXPECT_FALSE(owned.unlockBtn->gameObject().activeSelf());
    EXPECT_EQ(owned.hp->text(), "36");
    UnitItem& second = *pane().unitItems[1];
    UnitItem& third = *pane().unitItems[2];
    EXPECT_EQ(second.price->text(), "450");
    EXPECT_EQ(third.price->text(), "1.2K");
    EXPECT_TRUE(second.unlockBtn->enabled()) << "affordable";
    EXPECT_FALSE(third.unlockBtn->enabled());
    EXPECT_TRUE(third.lockBtn->enabled());

    TapOn(second.unlockBtn->gameObject(), 3);
    EXPECT_EQ(coins(), "0");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Unit4", 0), 1);
    EXPECT_TRUE(second.infoUnit->activeSelf());
    EXPECT_FALSE(popupOpen());

    // The unaffordable one opens the popup whatever the play count.
    TapOn(third.unlockBtn->gameObject(), 3);
    EXPECT_TRUE(popupOpen());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Unit5", 0), 0);
}

TEST_F(Upgrades, TheDetailComparesPageByPageWithArrowsOnlyWhereAPageLies) {
    eng::PlayerPrefs::SetInt("BattleInTimeLine", 2);
    eng::PlayerPrefs::SetInt("TimeLine", 5);  // reads timeline 1's assets, shows its own number
    Open("0");
    GameObject* detailControl = GameWorld::Find(card(2), "Detail");
    ASSERT_NE(detailControl, nullptr);
    TapOn(*detailControl, 3);
    UnitDetail& detail = *UnitDetail::Instance();
    ASSERT_TRUE(detail.mainPane->activeSelf());
    EXPECT_TRUE(detail.shadow->activeSelf());
    EXPECT_EQ(detail.numberUnit, 2);
    EXPECT_EQ(detail.name->text(), "Boulder Tosser II");
    EXPECT_EQ(detail.timeline->text(), "Timeline 5");
    EXPECT_TRUE(detail.prevPage->enabled());
    EXPECT_FALSE(detail.nextPage->enabled()) << "page 2 is the last";
    EXPECT_EQ(detail.allyUnit->hp->text(),
              "<size=60><color=#FFFFFF>30</color></size> <size=50><color=#BBBBBB>(x1)</color></size>");

    TapOn(*GameWorld::Find(*detail.mainPane, "Prev"), 3);
    EXPECT_EQ(detail.numberUnit, 1);
    EXPECT_TRUE(detail.prevPage->enabled());
    EXPECT_TRUE(detail.nextPage->enabled());
    TapOn(*GameWorld::Find(*detail.mainPane, "Prev"), 3);
    EXPECT_FALSE(detail.prevPage->enabled());
    EXPECT_TRUE(detail.nextPage->enabled());
    TapOn(*GameWorld::Find(*detail.mainPane, "Close"), 3);
    EXPECT_FALSE(detail.mainPane->activeSelf());
    EXPECT_FALSE(detail.shadow->activeSelf());
}

// A stored cost from a damaged or edited store: read as the nearest sound price, with an error
// line naming the key; the store keeps it until the player buys.
struct BadCost {
    const char* name;
    float stored;
    const char* label;
    bool affordable;  // with 1000 coins
    float afterPurchase;
};
class UpgradesWithABadCost : public Upgrades, public ::testing::WithParamInterface<BadCost> {};

TEST_P(UpgradesWithABadCost, ReadsAsASoundPriceAndIsRewrittenOnlyByAPurchase) {
    const BadCost& c = GetParam();
    eng::PlayerPrefs::SetFloat("Coin Upgrade Food", c.stored);
    eng::PlayerPrefs::SetFloat("Coin Upgrade Base", c.stored);
    Open("1000");
    EXPECT_EQ(pane().coinUpgradeFood->text(), c.label);
    EXPECT_EQ(pane().coinUpgradeBase->text(), c.label);
    EXPECT_EQ(pane().unlockFoodBtn->enabled(), c.affordable);
    const std::vector<std::string> errors = Lines(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("\"Coin Upgrade"), std::string::npos) << errors.front();
    const float kept = eng::PlayerPrefs::GetFloat("Coin Upgrade Food", 0.f);
    EXPECT_TRUE(std::isnan(c.stored) ? std::isnan(kept) : kept == c.stored) << "reading rewrites nothing";

    TapOn(food(), 3);
    if (c.affordable) {
        EXPECT_EQ(coins(), "992");
        EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Coin Upgrade Food", 0.f), c.afterPurchase);
    } else {
        EXPECT_EQ(coins(), "1000");
        EXPECT_TRUE(popupOpen());
    }
}

const BadCost kBadCosts[] = {
    {"NotANumber", std::nanf(""), "8", true, 8.f * 1.18f},
    {"Negative", -40.f, "8", true, 8.f * 1.18f},
    {"Zero", 0.f, "8", true, 8.f * 1.18f},
    {"Infinite", INFINITY, "8", true, 8.f * 1.18f},  // the store reads a non-finite float as its default
    {"MinusInfinite", -INFINITY, "8", true, 8.f * 1.18f},
};
INSTANTIATE_TEST_SUITE_P(Store, UpgradesWithABadCost, ::testing::ValuesIn(kBadCosts),
                         [](const auto& info) { return std::string(info.param.name); });

// The upgrades have no upper limit: a cost past the int range is still a price, charged whole.
TEST_F(Upgrades, ACostPastTheIntRangeIsChargedWhole) {
    eng::PlayerPrefs::SetFloat("Coin Upgrade Food", 2147483648.f);
    eng::PlayerPrefs::SetString("Coin", "2147483650");
    eng::PlayerPrefs::SetInt("Number Play", 5);
    Boot();
    ASSERT_EQ(Walk("upgrades"), "");
    EXPECT_TRUE(pane().unlockFoodBtn->enabled());
    TapOn(food(), 3);
    EXPECT_EQ(coins(), "2");
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

// Past the int64 range too: the price is the stored cost truncated, charged whole.
TEST_F(Upgrades, ACostPastTheInt64RangeIsChargedWhole) {
    eng::PlayerPrefs::SetFloat("Coin Upgrade Base", 1e30f);
    const eng::BigInteger price(static_cast<double>(1e30f));  // 1000000015047466219876688855040
    eng::PlayerPrefs::SetString("Coin", (price + 2).ToString());
    eng::PlayerPrefs::SetInt("Number Play", 5);
    Boot();
    ASSERT_EQ(Walk("upgrades"), "");
    EXPECT_TRUE(pane().unlockBaseBtn->enabled());
    TapOn(base(), 3);
    EXPECT_EQ(coins(), "2");
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

// Growing past the largest float, the stored cost stays there: infinity would read back as the
// first cost, and the base health likewise.
TEST_F(Upgrades, ACostAndABaseHealthAtTheLargestFloatStayThere) {
    constexpr float kMax = std::numeric_limits<float>::max();
    eng::PlayerPrefs::SetFloat("Coin Upgrade Food", kMax);
    eng::PlayerPrefs::SetFloat("Coin Upgrade Base", kMax);
    eng::PlayerPrefs::SetFloat("Ally Base Health", kMax);
    const eng::BigInteger price(static_cast<double>(kMax));
    eng::PlayerPrefs::SetString("Coin", (price * 2 + 7).ToString());
    eng::PlayerPrefs::SetInt("Number Play", 5);
    Boot();
    ASSERT_EQ(Walk("upgrades"), "");
    TapOn(food(), 3);
    TapOn(base(), 3);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("Coin Upgrade Food", 0.f), kMax);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("Coin Upgrade Base", 0.f), kMax);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("Ally Base Health", 0.f), kMax);
    EXPECT_EQ(coins(), "7");
}

}  // namespace
