// The card screen on the real "Main", by taps: the collection, its order and height, a card's
// detail and upgrade, and stored card values out of range.
#include <string>
#include <vector>

#include "battle/CardData.h"
#include "engine/assets/Template.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "battle/NumberFormat.h"
#include "screens/BuffItem.h"
#include "screens/CardCollection.h"
#include "screens/CardDetail.h"
#include "screens/CardItem.h"
#include "screens/CardPane.h"
#include "screens/SummoningDetail.h"
#include "screens/TotalBoosts.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::LogLevel;

namespace {

// Collections are written to the stored preferences, the game is booted on them, and the card
// screen is then worked by taps and read back from its labels, bars and data. The stored list
// names the owned cards, and two further keys per card hold its spare copies and its level. These
// must be in place before the boot, and the screen must be open before its entries can be looked
// up. From an entry the tests go on to the detail window, whose upgrade changes the stored card,
// the entry and the total boosts together.
class Cards : public GameWorld {
protected:
    // The bar's cards entry opens after four battles.
    void BootPlayed() {
        eng::PlayerPrefs::SetInt("Number Play", 4);
        Boot();
    }
    // The list is card ids joined by dashes, in any order, such as "2-14-0-9".
    void Collect(const std::string& list) { eng::PlayerPrefs::SetString("Card List", list); }

    eng::GameObject& Screen() { return ui().screen(Screens::Item)->gameObject(); }
    CardPane& pane() { return *Screen().GetComponentInChildren<CardPane>(true); }
    CardDetail& detail() { return *CardDetail::Instance(); }
    std::vector<CardItem*> Entries() { return pane().content->gameObject().GetComponentsInChildren<CardItem>(); }
    CardItem& Entry(int id) {
        for (CardItem* e : Entries()) {
            if (e->cardInfo && e->cardInfo->id == id) return *e;
        }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and some entry is returned to let the test go on.
        ADD_FAILURE() << "no entry of card " << id;
        return *Entries().front();
    }

    void OpenCards() {
        TapOn(*Find(ui().mainMenu->gameObject(), "Cards"));
        RunFrames(1);  // the entries are made at the pane's first frame
    }
    void OpenDetail(int id) {
        TapOn(Entry(id).gameObject());
    }
};

TEST_F(Cards, AFreshCollectionIsEmptyAndKeepsItsHeight) {
    BootPlayed();
    OpenCards();
    EXPECT_TRUE(Entries().empty());
    // An empty collection has the same height as three full rows.
    EXPECT_FLOAT_EQ(pane().content->sizeDelta().y, 1680.f);
    // With no card to take a rarity from, the pane stands at Rare.
    EXPECT_EQ(pane().rareType, CardType::Rare);
    EXPECT_EQ(pane().lvSummoning->text(), "1");
    EXPECT_EQ(pane().pity->text(), "0/10");
    EXPECT_EQ(pane().hpBoost->text(), "x1");
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(Cards, TheCollectionShowsTheHighestIdFirstAndTheRarestTypeCounts) {
    Collect("2-14-0-9");
    // Zero here is not "missing": the card is owned and has no spare copy.
    for (int id : {0, 2, 9, 14}) eng::PlayerPrefs::SetInt("Card ID" + std::to_string(id), 0);
    BootPlayed();
    OpenCards();
    std::vector<int> shown;
    for (CardItem* e : Entries()) shown.push_back(e->cardInfo->id);
    // The stored order is mixed on purpose, so the order shown must come from sorting by id.
    EXPECT_EQ(shown, (std::vector<int>{14, 9, 2, 0}));
    EXPECT_EQ(pane().rareType, CardType::Legendary);
    // A card fresh from its first pull: no spare copy of the two its upgrade needs.
    CardItem& first = Entry(0);
    EXPECT_EQ(first.numberCardTxt->text(), "0/2");
    EXPECT_EQ(first.levelCard->text(), "Lv.1");
    EXPECT_FALSE(first.upgradeIcon->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(first.loading->fillAmount(), 0.f);
}

struct HeightCase {
    int cards;
    float height;
};
class CollectionHeight : public Cards, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CollectionHeight, FollowsTheRowsOfFour) {
    std::string list;
    // Builds ids from 0 up with dashes between them: 3 cards give "0-1-2".
    for (int id = 0; id < GetParam().cards; ++id) list += (id > 0 ? "-" : "") + std::to_string(id);
    Collect(list);
    BootPlayed();
    OpenCards();
    EXPECT_EQ(static_cast<int>(Entries().size()), GetParam().cards);
    EXPECT_FLOAT_EQ(pane().content->sizeDelta().y, GetParam().height);
}

// Twelve cards fill three rows and keep 1680. The thirteenth opens a fourth row, which adds 540
// and gives 2220, and 15 and 16 cards still fit in it. A count rounded down would go wrong at 13,
// one row too many at 16.
INSTANTIATE_TEST_SUITE_P(Cards, CollectionHeight,
                         ::testing::Values(HeightCase{12, 1680.f}, HeightCase{13, 2220.f}, HeightCase{15, 2220.f},
                                           HeightCase{16, 2220.f}),
                         [](const auto& info) { return std::to_string(info.param.cards) + "Cards"; });

TEST_F(Cards, TwoSpareCopiesUpgradeALevelOneCardAndThenThreeAreNeeded) {
    Collect("9");
    // Exactly the two spares that level 1 needs; the level is not stored, so it reads as 1.
    eng::PlayerPrefs::SetInt("Card ID9", 2);
    BootPlayed();
    // Taken before the upgrade, to compare with the boost after it.
    const float hpBefore = TotalBoosts::Instance()->hpBoost;
    OpenCards();
    // The reference is kept across the upgrade: the checks after it show that this same entry is
    // refreshed.
    CardItem& entry = Entry(9);
    EXPECT_EQ(entry.numberCardTxt->text(), "2/2");
    EXPECT_TRUE(entry.upgradeIcon->gameObject().activeSelf());
    EXPECT_TRUE(entry.loadingFull->gameObject().activeSelf());
    OpenDetail(9);
    ASSERT_TRUE(detail().mainPane->activeSelf());
    EXPECT_EQ(detail().name->text(), entry.cardInfo->name);
    EXPECT_EQ(detail().lvTxt->text(), "Lv1");
    EXPECT_EQ(detail().type->text(), "Rare");
    EXPECT_EQ(detail().numberCardTxt->text(), "2/2");
    EXPECT_EQ(detail().buffContent->childCount(), 2);
    EXPECT_TRUE(detail().upgradeBtn->gameObject().activeSelf());
    EXPECT_FALSE(detail().nonUpgradeBtn->gameObject().activeSelf());

    TapOn(detail().upgradeBtn->gameObject());
    EXPECT_EQ(data().GetLevelCard(9), 2);
    // The upgrade spends the copies it needed, 2 - 2 = 0, and the next level asks for three.
    EXPECT_EQ(data().GetCardUsed(9), 0);
    EXPECT_EQ(detail().lvTxt->text(), "Lv2");
    EXPECT_EQ(detail().numberCardTxt->text(), "0/3");
    EXPECT_EQ(detail().buffContent->childCount(), 2) << "the rows are made again, not added";
    EXPECT_FALSE(detail().upgradeBtn->gameObject().activeSelf());
    EXPECT_TRUE(detail().nonUpgradeBtn->gameObject().activeSelf());
    EXPECT_EQ(entry.numberCardTxt->text(), "0/3");
    EXPECT_EQ(entry.levelCard->text(), "Lv.2");
    EXPECT_GT(TotalBoosts::Instance()->hpBoost, hpBefore);
    // The pane's label is compared with the live total, so it must have been refreshed by the
    // upgrade too.
    EXPECT_EQ(pane().hpBoost->text(), "x" + NumberFormat::FormatNumber(TotalBoosts::Instance()->hpBoost));

    // The not-enough look takes the tap itself: nothing more is spent.
    TapOn(detail().nonUpgradeBtn->gameObject());
    EXPECT_EQ(data().GetLevelCard(9), 2);
    TapOn(*Find(*detail().mainPane, "Close"));
    EXPECT_FALSE(detail().mainPane->activeSelf());
    EXPECT_FALSE(detail().shadow->activeSelf());
}

TEST_F(Cards, FromLevelThreeOnEveryLevelNeedsFourCopies) {
    // The need grows from 2 at level 1 to 3 at level 2 and then stays at 4; level 7 stands for the
    // levels far beyond the last step.
    for (int level : {3, 7}) {
        EXPECT_EQ(CardCollection::CopiesNeeded(level), 4) << level;
    }
    Collect("4");
    eng::PlayerPrefs::SetInt("Level Card 4", 3);
    // One copy short of the four, so the bar is at 3 / 4 = 0.75 and no upgrade is offered.
    eng::PlayerPrefs::SetInt("Card ID4", 3);
    BootPlayed();
    OpenCards();
    EXPECT_EQ(Entry(4).numberCardTxt->text(), "3/4");
    EXPECT_FALSE(Entry(4).upgradeIcon->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Entry(4).loading->fillAmount(), 0.75f);
    // The button is the guard, and the upgrade checks again.
    Entry(4).ShowInfo();
    // Called directly, past the hidden button, so that the method's own check has to refuse.
    detail().Upgrade();
    EXPECT_EQ(data().GetLevelCard(4), 3);
    EXPECT_EQ(data().GetCardUsed(4), 3);
}

TEST_F(Cards, ABuffRowShowsTheCardsOwnFiguresAtItsLevelAndTheNext) {
    BootPlayed();
    eng::GameObject* obj = eng::Instantiate(eng::TemplateRef{"UI/BuffItem"});
    ASSERT_NE(obj, nullptr);
    BuffItem& row = *obj->GetComponent<BuffItem>();
    // A figure is the base plus one step for each level above the first: at level 2 it is 1.1 +
    // 0.05 = 1.15, at level 3 it is 1.1 + 2 x 0.05 = 1.2.
    row.Set(Buff{BuffCard::HP, 1.1f, 0.05f}, 2);
    EXPECT_EQ(row.name->text(), "All Unit Health:");
    EXPECT_EQ(row.valueCurLv->text(), "x1.15");
    EXPECT_EQ(row.valueNextLv->text(), "x1.2");
    // The same row is set again, so the earlier texts must be replaced. Level 1 shows the bare
    // base, 0.05, and the next level 0.05 + 0.02 = 0.07.
    row.Set(Buff{BuffCard::Coin, 0.05f, 0.02f}, 1);
    EXPECT_EQ(row.name->text(), "Coined Gained:");
    EXPECT_EQ(row.valueCurLv->text(), "x0.05");
    EXPECT_EQ(row.valueNextLv->text(), "x0.07");
}

TEST_F(Cards, ATapBesideTheCardsOrOnAnUntaggedPartOpensNothing) {
    Collect("0");
    BootPlayed();
    OpenCards();
    // The list's window below the only card.
    eng::GameObject& window = *Find(Screen(), "List");
    const eng::Vector2 below = eng::test::ScreenCenter(Entry(0).gameObject()) - eng::Vector2{0.f, 400.f};
    // Makes sure that the point lies on the list's window; a tap that landed elsewhere would open
    // nothing either and prove nothing.
    ASSERT_TRUE(eng::test::IsHitAt(window, below));
    eng::test::TapAt(below);
    RunFrames(1);
    // A part of an entry that takes the pointer without the entry's tag.
    eng::GameObject& icon = Entry(0).icon->gameObject();
    // Normally the icon lets the pointer through to its entry. Switched on, it becomes the object
    // that is hit.
    Entry(0).icon->SetRaycastTarget(true);
    ASSERT_TRUE(eng::test::IsHitAt(icon, eng::test::ScreenCenter(icon)));
    eng::test::Tap(icon);
    RunFrames(1);
    EXPECT_FALSE(detail().mainPane->activeSelf());
    EXPECT_FALSE(Logged(LogLevel::Info, "firts item"));
    // Switched back off so that the last tap reaches the entry. That tap is the counter-check: the
    // same card does open when its tagged part is hit.
    Entry(0).icon->SetRaycastTarget(false);
    TapOn(Entry(0).gameObject());
    EXPECT_TRUE(detail().mainPane->activeSelf());
    EXPECT_TRUE(Logged(LogLevel::Info, "firts item"));
}

TEST_F(Cards, StoredCardValuesOutOfRangeReadSoundlyAndTheUpgradeMendsThem) {
    // Card 99 does not exist and the second 5 is a repeat, which leaves cards 5 and 1.
    Collect("5-99-5-1");
    eng::PlayerPrefs::SetInt("Card ID5", -4);
    eng::PlayerPrefs::SetInt("Level Card 1", -2);
    // Two copies are enough only if the stored level of -2 is read as 1, which makes the upgrade
    // below possible.
    eng::PlayerPrefs::SetInt("Card ID1", 2);
    BootPlayed();
    OpenCards();
    std::vector<int> shown;
    for (CardItem* e : Entries()) shown.push_back(e->cardInfo->id);
    EXPECT_EQ(shown, (std::vector<int>{5, 1}));
    EXPECT_EQ(Entry(5).numberCardTxt->text(), "0/2");
    EXPECT_EQ(Entry(1).levelCard->text(), "Lv.1");
    EXPECT_EQ(Entry(1).numberCardTxt->text(), "2/2");
    EXPECT_TRUE(Logged(LogLevel::Error, "Card List holds card 99, which the card list lacks"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Card List holds card 5 more than once; counted once"));
    EXPECT_TRUE(Logged(LogLevel::Error, "\"Card ID5\" of a collected card holds -4 copies; reading it as 0"));
    EXPECT_TRUE(Logged(LogLevel::Error, "\"Level Card 1\" holds -2; reading it as 1"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Card ID5", 0), -4) << "nothing is written back by reading";
    // Both boosts read the same sound values: no negative copies lower the coin boost.
    EXPECT_GE(TotalBoosts::Instance()->coinBoost, 1.f);

    OpenDetail(1);
    TapOn(detail().upgradeBtn->gameObject());
    EXPECT_EQ(data().GetLevelCard(1), 2) << "one level above the level read";
    // Both copies are spent, as for a card whose level was stored properly.
    EXPECT_EQ(data().GetCardUsed(1), 0);
}

TEST_F(Cards, TheOddsPanePagesFromTheFirstLevelToTheTwentieth) {
    // The pane opens at the player's own level, so starting from 2 leaves one page to go back.
    eng::PlayerPrefs::SetInt("Summoning Level", 2);
    BootPlayed();
    OpenCards();
    TapOn(*Find(pane().gameObject(), "Summoning"));
    SummoningDetail& odds = *eng::FindObjectOfType<SummoningDetail>();
    ASSERT_TRUE(odds.mainPane->activeSelf());
    EXPECT_EQ(odds.levelText->text(), "Level 2");
    TapOn(odds.prevPage->gameObject());
    EXPECT_EQ(odds.levelText->text(), "Level 1");
    EXPECT_FALSE(odds.prevPage->gameObject().activeSelf()) << "no page before the first";
    // Level 1's odds are 800, 170, 25 and 5 tenths of a per cent, in rarity order.
    std::vector<std::string> shown;
    for (const auto& line : odds.summoningItems) shown.push_back(line->rate->text());
    EXPECT_EQ(shown, (std::vector<std::string>{"80%", "17%", "2.5%", "0.5%"}));
    // Eighteen taps, from level 1 to level 19, one page before the end.
    for (int i = 1; i < 19; ++i) TapOn(odds.nextPage->gameObject());
    EXPECT_EQ(odds.levelText->text(), "Level 19");
    TapOn(odds.nextPage->gameObject());
    EXPECT_EQ(odds.levelText->text(), "Level 20");
    EXPECT_FALSE(odds.nextPage->gameObject().activeSelf()) << "no page past the twentieth";
    // Called directly because the button is hidden by now; the method must hold the limit by
    // itself.
    odds.Next();
    EXPECT_EQ(odds.level, 20);
    TapOn(*Find(*odds.mainPane, "Close"));
    EXPECT_FALSE(odds.mainPane->activeSelf());
    EXPECT_FALSE(odds.shadow->activeSelf());
}

}  // namespace
