// The evolution tab of the real "Main", by taps: evolving by a won battle or by coins,
// travelling to the next timeline, the chart's animation and the missile.
#include <string>
#include <vector>

#include "battle/LevelCount.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "battle/Notification.h"
#include "screens/EvolutionPane.h"
#include "screens/TimeLineChart.h"
#include "screens/TravelAnim.h"
#include "screens/UpgradesPane.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::GameObject;
using eng::LogLevel;

namespace {

// Drives the evolution pane from stored progress: a test picks stage, enemy battle, coins and
// timeline, Open boots the game on them, and the accessors look widgets up afresh on each call.
class Evolution : public GameWorld {
protected:
    // The store is filled before Boot, since the booted scene reads its progress from there.
    // "Number Play" 5 keeps the evolution tab unlocked, without which the walk stops at the lock.
    // A failed ASSERT_EQ ends this helper, not the test that called it.
    void Open(int stage, int enemyBattle, const std::string& coins = "0", int timeline = 1) {
        eng::PlayerPrefs::SetInt("Number Play", 5);
        eng::PlayerPrefs::SetInt("TimeLine", timeline);
        eng::PlayerPrefs::SetInt("BattleInTimeLine", stage);
        eng::PlayerPrefs::SetInt("BattleEnemyInTimeLine", enemyBattle);
        eng::PlayerPrefs::SetString("Coin", coins);
        Boot();
        ASSERT_EQ(Walk("evolution"), "");
    }
    // The true includes inactive objects, so the pane is found even while its tab is closed, as
    // the locked tab test needs.
    EvolutionPane& pane() { return *ui().screen(Screens::Upgrades)->GetComponentInChildren<EvolutionPane>(true); }
    // Dereferences the search result, so a chart must be open; a test for a closed chart compares
    // FindObjectOfType with null instead.
    TimeLineChart& chart() { return *eng::FindObjectOfType<TimeLineChart>(); }
    // A null reference counts as not shown, and so does an object that is active itself but sits
    // under an inactive parent.
    static bool Shown(const eng::Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }
};

TEST_F(Evolution, AWonBattleEvolvesForFreeAndTheChartSlidesToTheNewStage) {
    // Enemy battle 3 is past stage 2, so battle 2 counts as won. The 777 coins are below the
    // stage's price of 4500, so coins can't be what unlocks the button.
    Open(2, 3, "777");
    EXPECT_TRUE(EvolutionPane::HasEvolutionAvailable());
    EXPECT_TRUE(Shown(pane().evolveBtn));
    EXPECT_FALSE(Shown(pane().unEvolveBtn));
    EXPECT_FALSE(Shown(pane().goldEvolveObj)) << "won by the battle: no price";
    EXPECT_EQ(pane().timelineTxt->text(), "Timeline 1");
    EXPECT_EQ(pane().conditionEvoleTxt->text(), "Or win battle 2");
    EXPECT_EQ(pane().difficultTxt->text(), "Difficulty x1.8") << "battle 3's difficulty";
    EXPECT_EQ(pane().curBattle->nameBattle->text(), "Hide Tents");
    EXPECT_EQ(pane().nextBattle->nameBattle->text(), "Stone Village");

    // One frame instead of the default two, to catch the chart near the start of its slide.
    TapOn(*pane().evolveBtn, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleInTimeLine", 0), 3);
    // The enemy battle starts over with the stage: 3 becomes 1, so stage 3 has to be won anew
    // before it evolves for free.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleEnemyInTimeLine", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin", ""), "0") << "an evolution takes every coin";
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Food Production", 0.f), 0.18f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Ally Base Health", 0.f), 18.f);
    EXPECT_EQ(count().curBattle, 1);
    EXPECT_TRUE(ui().screen(Screens::Upgrades)->GetComponentInChildren<UpgradesPane>() != nullptr)
        << "back on the upgrades tab";

    // From stage 2's panel and a fill of 0.2 to stage 3's and 0.4, in 1.5 s.
    ASSERT_TRUE(chart().gameObject().activeSelf());
    // A stage's panel lies at 1920 - 1920 * stage: -1920 for stage 2, -3840 for stage 3. The
    // tolerance of 40 leaves room for the little the slide has already moved.
    EXPECT_NEAR(chart().content->anchoredPosition().x, 1920.f - 1920.f * 2.f, 40.f);
    EXPECT_FALSE(Shown(chart().ctnBtn));
    // The extra 0.05 s takes the clock past the end of the slide, so the exact end values below
    // can be compared.
    RunFor(TimeLineChart::kEvolveSeconds + 0.05f);
    EXPECT_FLOAT_EQ(chart().content->anchoredPosition().x, 1920.f - 1920.f * 3.f);
    EXPECT_FLOAT_EQ(chart().progress->fillAmount(), 0.4f);
    // At stage 3 two stages lie behind, so checkpoints 0 and 1 are lit and 2 is still off.
    EXPECT_TRUE(chart().checkpoints[0]->activeSelf());
    EXPECT_TRUE(chart().checkpoints[1]->activeSelf());
    EXPECT_FALSE(chart().checkpoints[2]->activeSelf());
    EXPECT_TRUE(Shown(chart().ctnBtn));
    TapOn(*chart().ctnBtn, 1);
    EXPECT_EQ(eng::FindObjectOfType<TimeLineChart>(), nullptr);
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct PriceCase {
    const char* name;
    const char* coins;
    bool possible;
};
class EvolutionByCoins : public Evolution, public ::testing::WithParamInterface<PriceCase> {};

// Stage 2's battle not won: the stage's evolve price (4500) buys the evolution.
TEST_P(EvolutionByCoins, ThePriceOfTheStageEvolvesWithItsPriceShown) {
    // Enemy battle 2 at stage 2 is reached but not won, which leaves the coins to decide. 4500 and
    // 4499 pin the limit: the exact price is enough.
    Open(2, 2, GetParam().coins);
    EXPECT_EQ(Shown(pane().evolveBtn), GetParam().possible);
    EXPECT_EQ(Shown(pane().unEvolveBtn), !GetParam().possible);
    // Both price labels are filled whether or not the player can pay, so these checks stand
    // outside the condition below.
    EXPECT_EQ(pane().goldEvolveTxt->text(), "4.5K");
    EXPECT_EQ(pane().goldEvolveTxt1->text(), "4.5K");
    if (GetParam().possible) {
        EXPECT_TRUE(Shown(pane().goldEvolveObj)) << "bought, not won: the price shows";
    }
}
INSTANTIATE_TEST_SUITE_P(Coins, EvolutionByCoins,
                         ::testing::Values(PriceCase{"ExactlyThePrice", "4500", true},
                                           PriceCase{"OneShort", "4499", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Evolution, StageSixTravelsOnlyOnceBattleSixIsWon) {
    // Enemy battle 6 equals the stage, so the last battle is still to be won; the travel group
    // already replaces the evolve group, with its button in the locked form.
    Open(6, 6);
    EXPECT_TRUE(Shown(pane().travelObjs[0]));
    EXPECT_FALSE(Shown(pane().evolveObjs[0]));
    EXPECT_EQ(pane().travelTxt->text(), "Travel to Timeline 2");
    EXPECT_EQ(pane().conditionTravelTxt->text(), "Win Battle 6");
    EXPECT_FALSE(Shown(pane().travelBtn));
    EXPECT_TRUE(Shown(pane().unTravelBtn));
    EXPECT_TRUE(Logged(LogLevel::Info, "6"));
}

TEST_F(Evolution, TravelLeadsToTheNextTimelineWithTheMissileAndAChartOfOnePanel) {
    // 7 is one past the last battle, which marks battle 6 as won.
    Open(6, 7);
    EXPECT_TRUE(Logged(LogLevel::Info, "can travel"));
    ASSERT_TRUE(Shown(pane().travelBtn));
    TapOn(*pane().travelBtn, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TimeLine", 0), 2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleInTimeLine", 0), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleEnemyInTimeLine", 0), 1);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("Ally Base Health", 0.f), 2.f);
    EXPECT_TRUE(Logged(LogLevel::Info, "Show travel anim"));

    TravelAnim* missile = eng::FindObjectOfType<TravelAnim>();
    ASSERT_NE(missile, nullptr);
    // The same panel formula for stage 1: 1920 - 1920 * 1 = 0, with a fill of 0 as no stage is
    // done yet.
    EXPECT_EQ(chart().content->anchoredPosition(), eng::Vector2(0.f, 0.f));
    EXPECT_FLOAT_EQ(chart().progress->fillAmount(), 0.f);
    EXPECT_EQ(chart().items[0]->nameBattle->text(), "Wooden Keep") << "timeline 2's first stage";
    for (size_t i = 1; i < chart().items.size(); ++i) EXPECT_EQ(chart().items[i]->nameBattle->text(), "") << i;

    RunFor(1.05f);  // the fall
    // The anchored position belongs to RectTransform, hence the cast from the plain transform.
    const auto& rect = static_cast<const eng::RectTransform&>(missile->missile->transform());
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -2200.f);
    RunFor(1.05f);  // the turn, the shrink and the fade; then it closes
    EXPECT_EQ(eng::FindObjectOfType<TravelAnim>(), nullptr);
    EXPECT_NEAR(missile->missile->transform().localEulerAngles().z, 45.f, 0.01f);
    EXPECT_NEAR(missile->missile->transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(missile->missile->color().a, 0.f);
}

TEST_F(Evolution, TimelineFiveReadsTimelineOnesAssetsAndShowsItsOwnNumber) {
    Open(6, 7, "0", 5);
    EXPECT_EQ(pane().travelTxt->text(), "Travel to Timeline 6");
    // Leaving the tab and coming back makes the pane show the stage stored in between.
    ASSERT_EQ(Walk("upgrades"), "");
    eng::PlayerPrefs::SetInt("BattleInTimeLine", 3);
    ASSERT_EQ(Walk("evolution"), "");
    EXPECT_EQ(pane().timelineTxt->text(), "Timeline 5");
    // The name timeline 1 gives its stage 3, although the title above reads 5.
    EXPECT_EQ(pane().curBattle->nameBattle->text(), "Stone Village");
}

// Needs no booted scene: Difficulty is static and is called directly.
class EvolutionDifficulty : public eng::test::World {};

// Nothing in the game asks: the number is taken as given, not reduced modulo 4.
TEST_F(EvolutionDifficulty, ReadsTheTimelineAsGivenWithBattleSixFromSixOn) {
    EXPECT_FLOAT_EQ(EvolutionPane::Difficulty(1, 1), 1.f);
    EXPECT_FLOAT_EQ(EvolutionPane::Difficulty(1, 3), 1.8f);
    EXPECT_FLOAT_EQ(EvolutionPane::Difficulty(1, 6), 3.f);
    EXPECT_FLOAT_EQ(EvolutionPane::Difficulty(1, 7), 3.f);
    EXPECT_FLOAT_EQ(EvolutionPane::Difficulty(2, 1), 1.25f);
    // Checked before the failing call, so the error line below can only stem from timeline 5.
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
    // A timeline without an asset yields 0 and an error line.
    EXPECT_FLOAT_EQ(EvolutionPane::Difficulty(5, 1), 0.f);
    EXPECT_TRUE(Logged(LogLevel::Error, "EvolutionPane: no timeline at 'Timeline/Timeline5/TimelineData5'"));
}

// A stage outside 1 to 6 in the store reads as the nearest stage, with an error line, and is not
// rewritten by reading it.
TEST_F(Evolution, AStoredStageOutOfRangeReadsAsTheNearestStage) {
    // Stage 9 is read as 6. Enemy battle 7 is past 6 but not past 9, so the travel button shows
    // that the corrected stage is the one compared.
    Open(9, 7);
    EXPECT_TRUE(Shown(pane().travelBtn)) << "stage 6, battle 6 won";
    EXPECT_TRUE(Logged(LogLevel::Error, "Stored \"BattleInTimeLine\" 9 is out of range: read as 6"));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("BattleInTimeLine", 0), 9);
}

}  // namespace

namespace {

// Before the second battle (and before battle 2 is reached) the evolution tab is locked: its
// lock takes the tap, says so, and opens nothing; the route there names the lock.
TEST_F(Evolution, ALockedTabSwallowsTheTapWithTheLockedNotice) {
    // Open isn't used here, as its walk to the evolution tab would fail at the lock.
    eng::PlayerPrefs::SetInt("Number Play", 1);
    Boot();
    ASSERT_EQ(Walk("upgrades"), "");
    GameObject* tab = Find(ui().screen(Screens::Upgrades)->gameObject(), "EvolutionTab");
    ASSERT_NE(tab, nullptr);
    // Blocker returns "" when the top-most target is the object or one of its descendants, so a
    // lock inside the tab doesn't count as covering it.
    EXPECT_EQ(Blocker(*tab), "") << "the lock lies inside the tab";
    ASSERT_TRUE(eng::test::Tap(*tab));
    EXPECT_EQ(ui().notification->messageText->text(), "This funtion is locking");
    EXPECT_FALSE(pane().gameObject().activeInHierarchy());
    EXPECT_EQ(Walk("evolution"), "the Evolution tab is locked (Locked)");
}

TEST_F(Evolution, AStoredTimelineBelowOneReadsAsTheFirst) {
    Open(2, 1, "0", 0);
    EXPECT_EQ(pane().timelineTxt->text(), "Timeline 1");
    EXPECT_TRUE(Logged(LogLevel::Error, "Stored \"TimeLine\" 0 is out of range: read as 1"));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("TimeLine", -1), 0) << "reading rewrites nothing";
}

}  // namespace
