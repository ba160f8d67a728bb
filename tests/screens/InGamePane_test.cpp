/*
 * Runs the in-battle pane inside a small battle and checks summoning, button looks, hint arrows,
 * quest progress, the food ad and giving up. The fixture's constructor registers the templates and
 * builds a three-unit roster; Start then assembles the menu and pane, boots the world, swaps in
 * the roster and empties the food. Tests store their preferences before Start, because the boot
 * reads them, and hand out food after it. A frame must then pass before the buttons show whether
 * they can be afforded, while a direct SummonUnit call checks the food by itself.
 */
#include "screens/InGamePane.h"

#include <string>
#include <tuple>
#include <vector>

#include "battle/Base.h"
#include "battle/Food.h"
#include "battle/GameController.h"
#include "battle/LosePopup.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "screens/DailyQuest.h"
#include "screens/QuestItem.h"
#include "services/InternetChecker.h"
#include "services/InternetConection.h"
#include "tests/support/CaseName.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

// What the test's unit template builds.
class Soldier : public eng::Behaviour {};

TEST(FoodForAd, FollowsTheFoodProduction) {
    struct Case {
        float production;
        int food;
    };
    for (const Case c : {Case{0.18f, 4}, Case{0.20f, 5}, Case{0.22f, 5}, Case{0.24f, 6}, Case{0.26f, 6},
                         Case{0.16f, 4}, Case{0.f, 0}}) {
        EXPECT_EQ(InGamePane::FoodForAd(c.production), c.food) << c.production;
    }
    // The stored production grows by float steps of 0.02 from 0.18: 4, 5, 5, 6, 6, 7, 7.
    float stored = 0.18f;
    // Integer division makes the amount rise on every second step: 0 upgrades give 4 + 1/2 = 4, 1
    // gives 5, 2 gives 4 + 3/2 = 5 and 3 gives 6. Repeated float addition drifts from the literals
    // above, so this loop also covers values lying slightly beside a step.
    for (int upgrades = 0; upgrades <= 6; ++upgrades, stored += 0.02f) {
        EXPECT_EQ(InGamePane::FoodForAd(stored), 4 + (upgrades + 1) / 2) << upgrades;
    }
}

// A battle's frame: the controller with its two bases (x = 0 without a camera), food, the menu
// with the lose popup, and the in-battle pane with one button per roster unit.
class InGameTest : public MenuWorld {
protected:
    InGameTest() {
        // All six battle names of the first timeline build the same plain base, so a test gets its
        // bases whichever of these battles is loaded.
        for (int b = 1; b <= 6; ++b) {
            eng::Templates::Register("Base/Timeline1Battle" + std::to_string(b), [] {
                eng::GameObject* go = eng::GameObject::Create("Base");
                go->AddComponent<Base>();
                return go;
            });
        }
        eng::Templates::Register("Test/Soldier", [] {
            eng::GameObject* go = eng::GameObject::Create("Soldier");
            go->AddComponent<Soldier>();
            return go;
        });
        controller = eng::GameObject::Create("GameController")->AddComponent<GameController>();
        food = eng::GameObject::Create("Food")->AddComponent<Food>();
        roster = eng::CreateAsset<UnitInfo>();
        // Prices follow the ids: units 0, 1 and 2 cost 3, 4 and 5 food. The food amounts in the
        // tests below are chosen around these prices, so changing them changes what those tests
        // prove.
        for (int id : {0, 1, 2}) {
            auto* unit = eng::CreateAsset<UnitData>();
            unit->id = id;
            unit->name = "Unit" + std::to_string(id);
            unit->food = 3 + id;
            unit->unitObject = {"Test/Soldier"};
            roster->unitInfos.emplace_back(unit);
        }
    }

    // Builds the whole scene and returns the pane with no food in store. The play count must be
    // known before the menu boots, since arrows and the pause button depend on it. The popup and
    // the buttons are wired up before Boot as well, so that the components find their references
    // when they start.
    InGamePane& Start(int plays = 5) {
        eng::PlayerPrefs::SetInt("Number Play", plays);
        // No unit is affordable before the test hands out food.
        eng::PlayerPrefs::SetInt("Food Start", 0);
        Menu& m = BuildMenu();
        eng::GameObject* lose = eng::GameObject::Create("LosePopup");
        m.ui->losePopup = lose->AddComponent<LosePopup>();
        lose->SetActive(false);

        eng::GameObject* paneObj = Rect("InGamePane", nullptr, {540.f, 200.f}, {1000.f, 300.f});
        paneObj->tag = "EventHolder";
        pane = paneObj->AddComponent<InGamePane>();
        pane->endBattlePane = eng::GameObject::Create("EndBattle");
        pane->pauseBtn = eng::GameObject::Create("Pause");
        pane->foodAdsTxt = Label("FoodAds", paneObj);
        for (int i = 0; i < 3; ++i) {
            // Centres at -300, 0 and 300 with a width of 200 keep the buttons 100 apart, so a tap
            // at the centre of one cannot hit another.
            eng::GameObject* button = Rect("Unit" + std::to_string(i), paneObj,
                                           {-300.f + 300.f * static_cast<float>(i), 0.f}, {200.f, 200.f});
            auto* item = button->AddComponent<UnitItem>();
            item->paneObj = button->GetComponent<eng::Image>();
            item->paneImg = eng::CreateAsset<eng::Sprite>();
            item->paneLockImg = eng::CreateAsset<eng::Sprite>();
            item->shadow = Rect("Shadow", button, {0.f, 0.f}, {10.f, 10.f}, false);
            item->foodSummon = Label("Price", button);
            eng::GameObject* arrow = Rect("Arrow", button, {0.f, 150.f}, {10.f, 10.f}, false);
            arrow->SetActive(false);
            item->arrow = static_cast<eng::RectTransform*>(&arrow->transform());
            buttons.push_back(item);
        }
        Boot();
        pane->info = roster;  // the test's roster in place of the stored stage's
        // Food is cleared after the boot, and the one frame that follows lets the buttons refresh
        // against the test's roster and an empty store.
        food->food = 0;
        RunFrames(1);
        return *pane;
    }

    // Counts through a scene search. In this file Soldier is added by the unit template alone, so
    // the number equals the units summoned and still alive.
    [[nodiscard]] static int SoldierCount() { return static_cast<int>(eng::FindObjectsOfType<Soldier>().size()); }

    GameController* controller = nullptr;
    Food* food = nullptr;
    UnitInfo* roster = nullptr;
    InGamePane* pane = nullptr;
    std::vector<UnitItem*> buttons;
};

TEST_F(InGameTest, TapWithEnoughFoodSummonsLeftOfThePlayersBase) {
    InGamePane& p = Start();
    ASSERT_TRUE(controller->playerBase);
    // Exactly the price of unit 0, so the summon has to bring the store to 0.
    food->food = 3;
    // Without this frame the button would still ignore raycasts from the empty store, and the tap
    // would miss it.
    RunFrames(1);
    ASSERT_TRUE(eng::test::Tap(buttons[0]->gameObject()));
    EXPECT_EQ(food->food, 0);
    ASSERT_EQ(SoldierCount(), 1);
    eng::GameObject* soldier = &eng::FindObjectOfType<Soldier>()->gameObject();
    const eng::Vector3 base = controller->playerBase->transform().position();
    // The unit appears 0.3 to the left of the base at the same height, and as a root object rather
    // than a child of the base or the pane.
    EXPECT_FLOAT_EQ(soldier->transform().position().x, base.x - 0.3f);
    EXPECT_FLOAT_EQ(soldier->transform().position().y, base.y);
    EXPECT_EQ(soldier->transform().parent(), nullptr);
    EXPECT_EQ(p._item.Get(), buttons[0]);
    EXPECT_FLOAT_EQ(buttons[0]->transform().localScale().x, 1.f);  // pressed and released
    // Out of food: the button takes the locked look at the next refresh.
    RunFrames(1);
    EXPECT_EQ(buttons[0]->paneObj->sprite().Get(), buttons[0]->paneLockImg.Get());
    EXPECT_FALSE(buttons[0]->paneObj->raycastTarget());
    EXPECT_TRUE(buttons[0]->shadow->activeSelf());
}

TEST_F(InGameTest, NotEnoughFoodSummonsNothing) {
    Start();
    food->food = 2;
    RunFrames(1);
    EXPECT_FALSE(buttons[0]->paneObj->raycastTarget());
    EXPECT_FALSE(eng::test::Tap(buttons[0]->gameObject()));  // the press falls through
    // Called directly to get past the raycast block: the summon itself has to refuse 2 food for a
    // price of 3.
    buttons[0]->SummonUnit();
    EXPECT_EQ(food->food, 2);
    EXPECT_EQ(SoldierCount(), 0);
}

TEST_F(InGameTest, TwoSummonsWithFoodForOneMakeOneUnit) {
    Start();
    food->food = 4;
    RunFrames(1);
    buttons[0]->SummonUnit();
    // No frame runs between the two calls, so the button has not been refreshed yet. The first
    // call takes 3 of the 4 food, and the second must see the remaining 1 and refuse.
    buttons[0]->SummonUnit();
    EXPECT_EQ(food->food, 1);
    EXPECT_EQ(SoldierCount(), 1);
}

TEST_F(InGameTest, AffordableButtonsLookNormalAndLockedUnitsAreHidden) {
    // Unlocks unit 2. Unit 0 needs no stored entry to be shown, and unit 1 is left without one so
    // that its button stays hidden.
    eng::PlayerPrefs::SetInt("Unit2", 1);
    Start();
    // Four food lies between the prices 3 and 5, so one visible button gets the normal look and
    // the other the locked look in the same frame.
    food->food = 4;
    RunFrames(1);
    EXPECT_TRUE(buttons[0]->gameObject().activeSelf());
    EXPECT_FALSE(buttons[1]->gameObject().activeSelf());  // id 1 starts locked
    EXPECT_TRUE(buttons[2]->gameObject().activeSelf());
    EXPECT_EQ(buttons[0]->paneObj->sprite().Get(), buttons[0]->paneImg.Get());
    EXPECT_TRUE(buttons[0]->paneObj->raycastTarget());
    EXPECT_FALSE(buttons[0]->shadow->activeSelf());
    EXPECT_EQ(buttons[2]->paneObj->sprite().Get(), buttons[2]->paneLockImg.Get());  // 5 food
    EXPECT_EQ(buttons[2]->foodSummon->text(), "5");
}

// The play count is the input; the two flags are the expected hint arrow on an affordable button
// and the expected pause button.
struct ArrowCase {
    int plays;
    bool arrow, pause;
};
class InGameArrows : public InGameTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(InGameArrows, HintArrowsDuringTheFirstTwoBattlesOnly) {
    const ArrowCase c = GetParam();
    Start(c.plays);
    // With no food the arrow is off for every play count, which shows that affordability is needed
    // as well.
    EXPECT_FALSE(buttons[0]->arrow->gameObject().activeSelf());
    EXPECT_EQ(pane->pauseBtn->activeSelf(), c.pause);
    food->food = 3;
    RunFrames(1);
    EXPECT_EQ(buttons[0]->arrow->gameObject().activeSelf(), c.arrow);
    // The tween handle is set only together with the arrow, so a hidden arrow has no animation
    // attached.
    EXPECT_EQ(static_cast<bool>(buttons[0]->tween), c.arrow);
    EXPECT_FALSE(buttons[2]->arrow->gameObject().activeSelf());  // not affordable yet
}

// Play 1 has the arrow but no pause button, play 2 has both, and play 3 is the first without the
// arrow.
INSTANTIATE_TEST_SUITE_P(Plays, InGameArrows,
                         ::testing::Values(ArrowCase{1, true, false}, ArrowCase{2, true, true},
                                           ArrowCase{3, false, true}),
                         [](const auto& info) { return "Play" + eng::test::NumberName(info.param.plays); });

// The tuple holds the current quest's type, the id of the summoned unit and the progress expected
// afterwards.
class SummonQuests : public InGameTest, public ::testing::WithParamInterface<std::tuple<QuestType, int, int>> {};

TEST_P(SummonQuests, CountTheCurrentQuestByUnitGroup) {
    const auto [type, unitId, counted] = GetParam();
    eng::PlayerPrefs::SetInt("Unit" + std::to_string(unitId), 1);
    eng::GameObject* banner = eng::GameObject::Create("DailyQuest");
    auto* quest = banner->AddComponent<DailyQuest>();
    quest->item = banner->AddComponent<QuestItem>();
    quest->item->typeQuest = type;
    Start();
    // Ten food covers any price in the roster, so a progress of 0 comes from the quest type and
    // not from a refused summon.
    food->food = 10;
    buttons[static_cast<size_t>(unitId)]->SummonUnit();
    EXPECT_EQ(gateway->GetQuestProgess(type), counted);
}

// SpawnUnit counts a summon of unit 2 although it names no group. The numbered types are one above
// the unit id: SpawnUnit1 counts unit 0 and ignores unit 1, SpawnUnit3 counts unit 2 and ignores
// unit 0. ProduceFood stays at 0, since summoning is not producing.
INSTANTIATE_TEST_SUITE_P(
    Quests, SummonQuests,
    ::testing::Values(std::tuple{QuestType::SpawnUnit, 2, 1}, std::tuple{QuestType::SpawnUnit1, 0, 1},
                      std::tuple{QuestType::SpawnUnit1, 1, 0}, std::tuple{QuestType::SpawnUnit2, 1, 1},
                      std::tuple{QuestType::SpawnUnit3, 2, 1}, std::tuple{QuestType::SpawnUnit3, 0, 0},
                      std::tuple{QuestType::ProduceFood, 0, 0}),
    [](const auto& info) {
        // std::get, not a structured binding: its commas would split the macro's arguments.
        const QuestType type = std::get<0>(info.param);
        // The enum value serves as an index into the name table, which requires the names to be in
        // the order of the values, starting at 0.
        return std::string(EnumNames<QuestType>::names[static_cast<size_t>(type)]) + "_Unit" +
               eng::test::NumberName(std::get<1>(info.param));
    });

TEST_F(InGameTest, NoQuestProgressOnceTheDaysChainIsDone) {
    eng::GameObject* banner = eng::GameObject::Create("DailyQuest");
    auto* quest = banner->AddComponent<DailyQuest>();
    quest->item = banner->AddComponent<QuestItem>();
    // A stored reward count of 6 marks the day's chain as finished. The unit is still summoned,
    // but no progress is written.
    eng::PlayerPrefs::SetInt("Daily Quest Reward", 6);
    Start();
    food->food = 10;
    buttons[0]->SummonUnit();
    EXPECT_EQ(SoldierCount(), 1);
    EXPECT_EQ(gateway->GetQuestProgess(QuestType::SpawnUnit), 0);
}

TEST_F(InGameTest, ASummonWithoutABaseCostsNothing) {
    Start();
    // The base goes away after Start, so the pane is fully running when the summon finds no place
    // to put the unit. The food must remain 10: a failed summon may not charge the player.
    eng::Destroy(controller->playerBase);
    food->food = 10;
    buttons[0]->SummonUnit();
    EXPECT_EQ(food->food, 10);
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "Cannot summon 'Unit0': no player base"));
}

TEST_F(InGameTest, FoodForAdIsFixedAtTheStartAndShown) {
    // Must be stored before Start, which works out the amount once. The result matches the table
    // above, where 0.24 gives 6.
    eng::PlayerPrefs::SetFloat("Food Production", 0.24f);
    InGamePane& p = Start();
    EXPECT_EQ(p.foodAds, 6);
    EXPECT_EQ(p.foodAdsTxt->text(), "6");
}

TEST_F(InGameTest, FoodAdAsksForARewardedAdThatIsNotReady) {
    InGamePane& p = Start();
    food->food = 1;
    p.WatchAdsOnClick();
    // Asking for the ad grants nothing by itself: the store still holds 1 after several frames,
    // because no ad was completed.
    RunFrames(5);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Ad not ready"));
    EXPECT_EQ(food->food, 1);
}

TEST_F(InGameTest, CompletedFoodAdGrantsOnlyWhenOnline) {
    InGamePane& p = Start();
    eng::GameObject* popupObj = eng::GameObject::Create("InternetPopup");
    auto* popup = popupObj->AddComponent<InternetConection>();
    popup->panes[0] = eng::GameObject::Create("Checking", &popupObj->transform());
    popup->panes[1] = eng::GameObject::Create("NoInternet", &popupObj->transform());
    popupObj->SetActive(false);
    menu.ui->internetPopup = popup;
    auto* checker = eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    // The state is written straight into the checker, so the test needs no real connection check
    // and can switch it between the two calls.
    checker->_connectionState = ConnectionState::Disconnected;
    food->food = 1;

    // Stands for the completed ad. Offline it leaves the food alone and opens the popup on its
    // second pane, the one for no internet, rather than on the checking pane.
    p.Ads_ClickBtn();
    EXPECT_EQ(food->food, 1);
    EXPECT_TRUE(popupObj->activeSelf());
    EXPECT_TRUE(popup->panes[1]->activeSelf());
    EXPECT_FALSE(popup->panes[0]->activeSelf());

    checker->_connectionState = ConnectionState::Connected;
    p.Ads_ClickBtn();
    // The same call while online adds the amount fixed at the start to the 1 food already there.
    EXPECT_EQ(food->food, 1 + p.foodAds);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Reward_Give_Food"));
}

TEST_F(InGameTest, GivingUpShowsTheLosePopupAndStopsTheBattle) {
    InGamePane& p = Start();
    p.OpenEndBattle();
    EXPECT_TRUE(p.endBattlePane->activeSelf());
    // Confirming shows the lose popup, marks the battle as ended and closes the question pane. The
    // end flag is what a later verdict or a second confirmation has to respect.
    p.YesBtn();
    EXPECT_TRUE(menu.ui->losePopup->gameObject().activeSelf());
    EXPECT_TRUE(menu.ui->losePopup->shown());
    EXPECT_TRUE(controller->isEndGame);
    EXPECT_FALSE(p.endBattlePane->activeSelf());
}

}  // namespace

namespace {

TEST_F(InGameTest, GivingUpAfterTheVerdictChangesNothing) {
    InGamePane& p = Start();
    controller->isEndGame = true;  // the enemy base has just died
    p.OpenEndBattle();
    // The question pane still closes, but the lose popup must not appear on top of a result that
    // is already decided.
    p.YesBtn();
    EXPECT_FALSE(menu.ui->losePopup->shown());
    EXPECT_FALSE(p.endBattlePane->activeSelf());
}

}  // namespace
