/*
 * Runs the food and sausage counters against simulated time in a loaded "Main" scene and checks
 * their counts, their labels and the fill of the food bar. Prefs are stored before LoadMain and
 * boosts set before Make, then the test advances frames or seconds. A wait that expects a new item
 * ends slightly past its due time, so frame rounding can't decide the result. The isEndGame flag
 * and the daily quest data are shared with the rest of the battle.
 */
#include <string>

#include "battle/Food.h"
#include "battle/Sausage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/DailyQuest.h"
#include "tests/battle/BattleScene.h"

using battle_test::BattleWorld;
using eng::PlayerPrefs;

namespace {

class FoodTest : public BattleWorld {
protected:
    // A counter with its bar and label, made after "Main" is loaded; it starts next frame.
    template <class Counter>
    Counter& Make(bool active = true) {
        // As a scene builds it: the hooks run once the whole counter exists.
        eng::Engine::Current().BeginBatch();
        eng::GameObject* go = eng::GameObject::Create<eng::RectTransform>("Counter");
        // Set before the counter is added, so with active false its work doesn't begin until the
        // test activates the object.
        go->SetActive(active);
        auto* counter = go->AddComponent<Counter>();
        auto* bar = eng::GameObject::Create<eng::RectTransform>("Bar", &go->transform())->AddComponent<eng::Image>();
        bar->SetType(eng::Image::Type::Filled);
        bar->SetFillAmount(0.f);
        auto* label = eng::GameObject::Create<eng::RectTransform>("Label", &go->transform())->AddComponent<eng::Text>();
        // The two counters name their fields differently. The branch not taken is discarded for
        // each type; a plain if would not compile.
        if constexpr (std::is_same_v<Counter, Food>) {
            counter->foodImg = bar;
            counter->foodText = label;
        } else {
            counter->sausageImg = bar;
            counter->sausageText = label;
        }
        eng::Engine::Current().EndBatch();
        return *counter;
    }

    void QuestOfTheDay(QuestType type) {
        eng::GameObject* banner = eng::GameObject::Create("Quest");
        auto* quest = banner->AddComponent<DailyQuest>();
        quest->item = banner->AddComponent<QuestItem>();
        quest->item->typeQuest = type;
    }
};

TEST_F(FoodTest, OneFoodEachTimeTheBarFills) {
    PlayerPrefs::SetFloat("Food Production", 0.2f);
    PlayerPrefs::SetInt("Food Start", 3);
    LoadMain();
    boosts().foodBoost = 1.1f;
    Food& food = Make<Food>();
    RunFrames(1);
    // One food takes 1 / 0.2 = 5 s, times the boost of 1.1: speed is a duration, so a larger value
    // means slower food.
    EXPECT_FLOAT_EQ(food.speed, 5.5f);
    EXPECT_EQ(food.food, 3);
    EXPECT_EQ(food.foodText->text(), "3");

    // Just short of the fill at 5.5 s the bar stands near 5.4 / 5.5 = 0.98; 0.2 s later it has
    // started over.
    RunFor(5.4f);
    EXPECT_EQ(food.food, 3);
    EXPECT_GT(food.foodImg->fillAmount(), 0.95f);
    RunFor(0.2f);
    EXPECT_EQ(food.food, 4);
    EXPECT_LT(food.foodImg->fillAmount(), 0.05f);
    EXPECT_EQ(food.foodText->text(), "4");
    RunFor(5.5f);
    EXPECT_EQ(food.food, 5);
}

TEST_F(FoodTest, ABoostAboveOneSlowsProduction) {
    LoadMain();
    boosts().foodBoost = 2.f;
    Food& food = Make<Food>();
    RunFrames(1);
    // With nothing stored the rate is 0.18 and the starting count 1.
    EXPECT_FLOAT_EQ(food.speed, (1.f / 0.18f) * 2.f);
    EXPECT_EQ(food.food, 1);
}

TEST_F(FoodTest, NothingIsAddedOnceTheBattleHasEnded) {
    PlayerPrefs::SetFloat("Food Production", 0.5f);
    LoadMain();
    QuestOfTheDay(QuestType::ProduceFood);
    Food& food = Make<Food>();
    RunFrames(1);
    RunFor(2.05f);
    EXPECT_EQ(food.food, 2);
    EXPECT_EQ(data().GetQuestProgess(QuestType::ProduceFood), 1);

    RunFor(1.8f);  // just before the bar fills again
    game().isEndGame = true;
    // The next fill was about 0.15 s away and 6 s would hold three, so the flag has to stop
    // production at once.
    RunFor(6.f);
    EXPECT_EQ(food.food, 2);
    EXPECT_EQ(data().GetQuestProgess(QuestType::ProduceFood), 1);
}

TEST_F(FoodTest, TheQuestCountsOnlyWhileTheDaysChainIsOpen) {
    PlayerPrefs::SetFloat("Food Production", 1.f);
    LoadMain();
    QuestOfTheDay(QuestType::ProduceFood);
    Food& food = Make<Food>();
    RunFrames(1);
    RunFor(2.05f);
    EXPECT_EQ(data().GetQuestProgess(QuestType::ProduceFood), 2);
    // From here the chain is closed: food still goes from 3 to 5, but progress stays at 2.
    data().SetDailyQuestReward(6);
    RunFor(2.f);
    EXPECT_EQ(food.food, 5);
    EXPECT_EQ(data().GetQuestProgess(QuestType::ProduceFood), 2);
}

TEST_F(FoodTest, EveryZombieRushRunProducesOneSausageASecondFromZero) {
    LoadMain();
    Sausage& sausage = Make<Sausage>(/*active*/ false);
    sausage.gameObject().SetActive(true);
    RunFor(3.05f);
    EXPECT_EQ(sausage.sausage, 3);
    EXPECT_EQ(sausage.sausageText->text(), "3");

    sausage.gameObject().SetActive(false);
    RunFor(2.f);
    sausage.gameObject().SetActive(true);
    // No frame has run since the activation, so the reset happens within SetActive.
    EXPECT_EQ(sausage.sausage, 0);
    RunFor(2.05f);
    EXPECT_EQ(sausage.sausage, 2);
    // The component alone switched off and on: still a single loop, from zero.
    sausage.SetEnabled(false);
    // A surviving old loop would add twice a second and give about 6; a count carried over would
    // give 5.
    sausage.SetEnabled(true);
    RunFor(3.05f);
    EXPECT_EQ(sausage.sausage, 3);
}

TEST_F(FoodTest, NoSausageWhileARunIsEnding) {
    LoadMain();
    Sausage& sausage = Make<Sausage>();
    RunFor(1.05f);
    EXPECT_EQ(sausage.sausage, 1);
    game().isEndGame = true;
    RunFor(2.f);
    EXPECT_EQ(sausage.sausage, 1);
    // Production resumes without enabling the counter again, so its loop must outlive the flag.
    // The seconds spent under the flag are not made up.
    game().isEndGame = false;
    RunFor(1.05f);
    EXPECT_EQ(sausage.sausage, 2);
}

}  // namespace
