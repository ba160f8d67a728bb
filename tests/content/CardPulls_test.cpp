// Card pulls on the real "Main": the rarity roll at its edges (draws scripted), summoning levels
// reached inside a ten-card pull, the last level, the reveal at its total time and two seconds
// later, and a ten-card pull tapped through the real buttons.
#include <charconv>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "battle/SummoningData.h"
#include "engine/assets/Asset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "screens/BuffItem.h"
#include "screens/CardItem.h"
#include "screens/CardPane.h"
#include "screens/CardPull.h"
#include "screens/OutofCurrency.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::LogLevel;

namespace {

// Pulls are made on a booted game, either by calling the pane's pick methods or by tapping its
// buttons, and are checked in the stored data, the pane's labels and the result view. Stored
// values go in before the boot, while odds and scripted draws are put on the pane after it.
// Scripted draws replace the pane's random source, so a test can fix both the rarity and the card.
// Tests of the reveal then step time forward to follow the result from its fade to its hiding.
class CardPulls : public GameWorld {
protected:
    void BootPlayed() {
        // The menu's cards entry opens after four battles, and OpenCards taps that entry.
        eng::PlayerPrefs::SetInt("Number Play", 4);
        Boot();
    }
    eng::GameObject& Screen() { return ui().screen(Screens::Item)->gameObject(); }
    CardPane& pane() { return *Screen().GetComponentInChildren<CardPane>(true); }
    CardPull& pull() { return *pane().cardPull; }
    void OpenCards() {
        ASSERT_TRUE(eng::test::Tap(*Find(ui().mainMenu->gameObject(), "Cards")));
        RunFrames(2);
    }

    // The draws the pane makes, in order: a rarity roll in 1..1000, then a card index.
    void Script(std::vector<int> draws) {
        script_.assign(draws.begin(), draws.end());
        // The function stays on the pane after Script returns, so it reads the fixture's queue and
        // not the local vector.
        pane().draw = [this](int min, int max) {
            EXPECT_FALSE(script_.empty()) << "an unscripted draw in [" << min << ", " << max << ")";
            // Going on with the lowest value lets the test finish after the failure is recorded;
            // taking from an empty deque would be undefined.
            if (script_.empty()) return min;
            const int v = script_.front();
            script_.pop_front();
            EXPECT_GE(v, min);
            // The range is half-open: min can be drawn, max cannot.
            EXPECT_LT(v, max);
            return v;
        };
    }
    // Odds of one level: legendary, epic and rare weights (common takes the rest), threshold.
    static SummoningData* Odds(int legendary, int epic, int rare, int pity) {
        auto* odds = eng::CreateAsset<SummoningData>();
        // The table runs from common up to legendary, the reverse of the parameters, and its sum
        // is 1000. Odds(10, 40, 150, 10) gives 800, 150, 40, 10.
        odds->rate = {1000 - legendary - epic - rare, rare, epic, legendary};
        odds->pity = pity;
        return odds;
    }
    std::vector<CardType> PulledTypes() {
        std::vector<CardType> out;
        for (const eng::Ref<CardData>& c : pane().tenCardPick) out.push_back(c->type);
        return out;
    }
    std::deque<int> script_;
};

struct RollCase {
    int roll;
    CardType rarity;
};
class RarityRoll : public CardPulls, public ::testing::WithParamInterface<RollCase> {};

// Odds of 10, 40, 150 and 800 per mille for legendary, epic, rare and common.
TEST_P(RarityRoll, FallsInTheBandOfItsOdds) {
    BootPlayed();
    pane().summoningDatas[0] = Odds(10, 40, 150, 10);
    // One scripted value is enough, since choosing a rarity takes no card index; a second draw
    // would fail the test.
    Script({GetParam().roll});
    EXPECT_EQ(pane().RandomTypeCard(), GetParam().rarity);
    EXPECT_EQ(pane().level, 1);
    EXPECT_EQ(pane().rate, (std::array<int, 4>{800, 150, 40, 10}));
}

// The bands are stacked from the rarest up: legendary ends at 10, epic at 10 + 40 = 50, rare at 50
// + 150 = 200, and common fills the rest to 1000. Each pair of rows is the first and last roll of
// one band, so a comparison that is off by one fails here.
INSTANTIATE_TEST_SUITE_P(Edges, RarityRoll,
                         ::testing::Values(RollCase{1, CardType::Legendary}, RollCase{10, CardType::Legendary},
                                           RollCase{11, CardType::Epic}, RollCase{50, CardType::Epic},
                                           RollCase{51, CardType::Rare}, RollCase{200, CardType::Rare},
                                           RollCase{201, CardType::Common}, RollCase{1000, CardType::Common}),
                         [](const auto& info) { return "Roll" + std::to_string(info.param.roll); });

TEST_F(CardPulls, AFreshGameOffersTheTenCardPullFirst) {
    BootPlayed();
    OpenCards();
    EXPECT_FALSE(pane().x1CardImg->gameObject().activeInHierarchy());
    EXPECT_TRUE(pane().x1LockCardImg->gameObject().activeInHierarchy());
    EXPECT_TRUE(pane().x10CardImg->gameObject().activeInHierarchy());
    EXPECT_TRUE(pane().x10Arrow->gameObject().activeInHierarchy());
    EXPECT_EQ(data().GetNumberTutorial(Functions::PullCard), 1);
    // The locked single pull takes its tap itself: nothing is drawn.
    eng::test::Tap(pane().x1LockCardImg->gameObject());
    RunFrames(1);
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(1000));

    // Checked before the tap, so that a covered button shows up here and not as an unexplained gem
    // count below.
    ASSERT_EQ(Blocker(pane().x10CardImg->gameObject()), "");
    eng::test::Tap(pane().x10CardImg->gameObject());
    RunFrames(1);
    // A ten-card pull costs 950 gems, taken from the 1000 of a fresh game.
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(50));
    EXPECT_FALSE(pane().x10Arrow->gameObject().activeInHierarchy());
    EXPECT_FALSE(pane().x1CardImg->gameObject().activeInHierarchy()) << "50 gems pay for no pull";
    EXPECT_FALSE(pane().x10CardImg->gameObject().activeInHierarchy());
    // Ten cards drawn at level 1, whose threshold is ten: level 2 is reached with the last.
    EXPECT_EQ(data().SummoningLevel(), 2);
    // The tenth card meets the threshold of ten exactly, so nothing is carried into level 2.
    EXPECT_EQ(data().PitySummoning(), 0);
    EXPECT_EQ(pane().lvSummoning->text(), "2");
    const std::optional<std::vector<int>> owned = data().GetListCardUsed();
    ASSERT_TRUE(owned);
    EXPECT_EQ(pull().content->childCount(), 10);
    int copies = 0;
    // The stored number counts spare copies and leaves out the first one, hence the + 1: a card
    // drawn three times stores 2 and adds 3 here.
    for (int id : *owned) copies += data().GetCardUsed(id) + 1;
    EXPECT_EQ(copies, 10) << "every card drawn is one copy";
    // The collection has one entry per different card, while the result view above has one per
    // draw.
    EXPECT_EQ(pane().content->childCount(), static_cast<int>(owned->size()));
}

TEST_F(CardPulls, ALevelReachedInsideATenCardPullSetsTheOddsOfTheCardsAfterIt) {
    // With 5 of 10 already counted, the fifth card of the pull completes level 1.
    eng::PlayerPrefs::SetInt("Pity Summoning", 5);
    BootPlayed();
    pane().summoningDatas[0] = Odds(0, 0, 0, 10);      // level 1: only commons
    pane().summoningDatas[1] = Odds(1000, 0, 0, 30);   // level 2: only legendaries
    std::vector<int> draws;
    // A card uses two draws, a rarity roll and an index. The roll is 500 for all ten, so a change
    // of rarity can come only from a change of odds.
    for (int k = 0; k < 10; ++k) draws.insert(draws.end(), {500, 0});
    Script(draws);
    pane().Pick10Card();
    const std::vector<CardType> types = PulledTypes();
    EXPECT_EQ(std::vector<CardType>(types.begin(), types.begin() + 5), std::vector<CardType>(5, CardType::Common));
    EXPECT_EQ(std::vector<CardType>(types.begin() + 5, types.end()), std::vector<CardType>(5, CardType::Legendary));
    EXPECT_EQ(data().SummoningLevel(), 2);
    // The count restarts at the level change and stays below level 2's threshold of 30.
    EXPECT_EQ(data().PitySummoning(), 5) << "the last five count toward level 2";
}

TEST_F(CardPulls, TheLastLevelsOddsHoldAndItsProgressStaysFull) {
    eng::PlayerPrefs::SetInt("Summoning Level", 20);
    // Ten more cards would make 205, five past the threshold of 200, so the pull has to meet the
    // cap.
    eng::PlayerPrefs::SetInt("Pity Summoning", 195);
    BootPlayed();
    // Levels count from 1 and the table from 0, so level 20 is entry 19.
    ASSERT_EQ(pane().summoningDatas.size(), 20u);
    const int threshold = pane().summoningDatas[19]->pity;
    // The threshold comes from the authored data; the stored 195 above suits this value and must
    // change with it.
    ASSERT_EQ(threshold, 200);
    pane().Pick10Card();
    EXPECT_EQ(data().SummoningLevel(), 20);
    EXPECT_EQ(data().PitySummoning(), 200);
    EXPECT_EQ(pane().level, 20);
    EXPECT_EQ(pane().pity->text(), "200/200");
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CardPulls, ALevelStoredPastTheTableReadsAsTheLast) {
    eng::PlayerPrefs::SetInt("Summoning Level", 25);
    eng::PlayerPrefs::SetInt("Pity Summoning", -3);
    BootPlayed();
    OpenCards();
    EXPECT_EQ(pane().lvSummoning->text(), "20");
    EXPECT_EQ(pane().pity->text(), "0/200");
    EXPECT_TRUE(Logged(LogLevel::Error, "\"Summoning Level\" holds 25; reading it as 20"));
    EXPECT_TRUE(Logged(LogLevel::Error, "\"Pity Summoning\" holds -3 at summoning level 20; reading it as 0"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Summoning Level", 0), 25) << "nothing is written until a pull";
    pane().PickCard();
    // The odds follow the level as read, 20, even though 25 stays in storage.
    EXPECT_EQ(pane().rate, pane().summoningDatas[19]->rate);
    EXPECT_EQ(data().SummoningLevel(), 25) << "the level is not the pull's to rewrite";
    // Counting starts from the value as read: 0 + 1 = 1, not -3 + 1.
    EXPECT_EQ(data().PitySummoning(), 1);
}

TEST_F(CardPulls, ACardDrawnTwiceIsNewOnceThenASpareCopy) {
    BootPlayed();
    // Two commons (card index 0 of the commons, id 0), then eight more commons of index 1.
    std::vector<int> draws{500, 0, 500, 0};
    // The first of these eight is a new card, the other seven are spares. The authored odds are in
    // use here, and at level 1 a roll of 500 is a common.
    for (int k = 0; k < 8; ++k) draws.insert(draws.end(), {500, 1});
    Script(draws);
    pane().Pick10Card();
    // Two copies drawn: the first makes the card owned, the second is stored as one spare.
    EXPECT_EQ(data().GetCardUsed(0), 1);
    std::vector<bool> badges;
    for (CardItem* item : pull().gameObject().GetComponentsInChildren<CardItem>()) {
        badges.push_back(item->newCardNotification->activeSelf());
    }
    ASSERT_EQ(badges.size(), 10u);
    EXPECT_TRUE(badges[0]);
    EXPECT_FALSE(badges[1]) << "the second copy is no new card";
    EXPECT_TRUE(badges[2]);
    // New cards are highlighted; a common spare copy is not (commons are below "Rare").
    EXPECT_EQ(pull().indexEffects, 2);
    // A highlighted card closes its group, so the first card, being new, stands alone in group 0.
    EXPECT_EQ(pull().scaleEffects[0]->targets.size(), 1u);
    // A card adds two fade targets, so the spare second card and the new third one make 4.
    EXPECT_EQ(pull().fadeEffects[1]->targets.size(), 4u) << "the spare copy joins the second group";
    EXPECT_EQ(pull().fadeEffects[2]->targets.size(), 14u) << "the seven cards after the last highlight";
}

TEST_F(CardPulls, TheRevealShowsTheBoostsAtItsTotalTimeAndHidesTwoSecondsLater) {
    BootPlayed();
    OpenCards();
    pane().Pick10Card();
    ASSERT_TRUE(pull().gameObject().activeSelf());
    RunFrames(2);  // the effects are chained one frame after, and played two frames after
    const float total = pull().revealSeconds();
    // Must be well above the 0.1 s taken off below, so that the first check falls inside the
    // reveal.
    ASSERT_GT(total, 0.3f);
    EXPECT_TRUE(eng::Tween::IsTweening(CardPull::Fade::kFadeTweenId));
    EXPECT_EQ(pull().buff->childCount(), 0);
    // The checks straddle both moments by about 0.1 s. Counted from here they fall at total - 0.1
    // and total + 0.1 around the boosts, then at total + 1.9 and total + 2.1 around the hiding.
    // The frames already run use up a little of that margin.
    RunFor(total - 0.1f);
    EXPECT_EQ(pull().buff->childCount(), 0) << "before its total time";
    RunFor(0.2f);
    EXPECT_GT(pull().buff->childCount(), 0);
    EXPECT_TRUE(Logged(LogLevel::Info, "total time: " + [&] {
        char buf[32];
        // Writes the shortest text that reads back as the same float, with no terminating zero, so
        // the string is built from the two ends.
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, total);
        return std::string(buf, end);
    }()));
    EXPECT_FALSE(eng::Tween::IsTweening(CardPull::Fade::kFadeTweenId));
    RunFor(1.8f);
    EXPECT_TRUE(pull().gameObject().activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(pull().gameObject().activeSelf());
    EXPECT_TRUE(Logged(LogLevel::Info, "Auto Hide"));
    // The cards and boosts are looked at one frame after the hide, when the view has been emptied.
    RunFrames(1);
    EXPECT_EQ(pull().content->childCount(), 0);
    EXPECT_EQ(pull().buff->childCount(), 0);
    EXPECT_EQ(pull().indexEffects, 0);
    // The groups themselves stay and lose only their contents, ready for the next pull.
    for (const auto& fade : pull().fadeEffects) {
        EXPECT_TRUE(fade->targets.empty());
        EXPECT_TRUE(fade->canvasGroups.empty());
    }
}

TEST_F(CardPulls, NoPullStartsWhileAResultShows) {
    // Enough for a second ten-card pull as well, so the refusal cannot come from a lack of gems.
    eng::PlayerPrefs::SetString("Gem", "5000");
    BootPlayed();
    OpenCards();
    pane().Pick10Card();
    pane().Pick10Card();
    pane().PickCard();
    // Three pulls were asked for and one was paid.
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(5000 - 950));
    EXPECT_EQ(pull().content->childCount(), 10);
    EXPECT_TRUE(Logged(LogLevel::Info, "A pull's result is on show: no pull until it hides"));
}

TEST_F(CardPulls, AHideThatMeetsARunningFadeHidesWhenItEnds) {
    BootPlayed();
    OpenCards();
    pane().Pick10Card();
    // The fade starts a few frames after the pull; tapping OK earlier would miss the case of a
    // hide during a running fade.
    RunFrames(3);
    ASSERT_TRUE(eng::Tween::IsTweening(CardPull::Fade::kFadeTweenId));
    ASSERT_TRUE(eng::test::Tap(*Find(pull().gameObject(), "OK")));
    EXPECT_TRUE(pull().gameObject().activeSelf()) << "the cards are still fading in";
    // The limit of 600 frames turns a fade that does not end into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 600 && eng::Tween::IsTweening(CardPull::Fade::kFadeTweenId); ++i) RunFrames(1);
    // Leaves time for the postponed hide to be carried out once the fade is over.
    RunFrames(2);
    EXPECT_FALSE(pull().gameObject().activeSelf());
}

TEST_F(CardPulls, ShortGemsOpenTheOutOfCurrencyPopupAndDrawNothing) {
    eng::PlayerPrefs::SetString("Gem", "99");
    BootPlayed();
    pane().PickCard();
    EXPECT_TRUE(ui().outofCurrency->gameObject().activeSelf());
    EXPECT_EQ(data().CurrentGem(), eng::BigInteger(99));
    // The list is absent, not empty, as long as no card has been collected.
    EXPECT_FALSE(data().GetListCardUsed());
}

TEST_F(CardPulls, ARarityWithoutCardsDrawsTheNearestOneBelow) {
    BootPlayed();
    // Done after the boot, because the pane and its card lists must exist; the lists are indexed
    // by rarity.
    pane().cardInfo[static_cast<size_t>(CardType::Epic)]->infos.clear();
    // Epic has the whole weight of 1000, so whatever the roll, the empty rarity is met.
    pane().summoningDatas[0] = Odds(0, 1000, 0, 10);
    // The fallback adds no rarity roll: one roll, then an index into the rare cards.
    Script({1, 0});
    pane().PickCard();
    ASSERT_TRUE(pane().cardPick);
    EXPECT_EQ(pane().cardPick->type, CardType::Rare);
    EXPECT_TRUE(Logged(LogLevel::Error, "No card of rarity Epic to draw: one of rarity Rare instead"));
}

// A highlighted card closes a group and the cards after the last highlight take one more. Ten
// highlighted cards therefore need 10 + 1 groups, and with fewer a lucky pull would run past the
// list.
TEST_F(CardPulls, TheResultHasElevenRevealGroups) {
    BootPlayed();
    EXPECT_GE(pull().fadeEffects.size(), 11u);
    EXPECT_GE(pull().scaleEffects.size(), 11u);
    for (const auto& e : pull().fadeEffects) EXPECT_TRUE(e);
    for (const auto& e : pull().scaleEffects) EXPECT_TRUE(e);
}

}  // namespace
