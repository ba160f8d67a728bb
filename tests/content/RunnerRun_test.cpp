// Whole runs of the lane runner through scene "Runner", played with a finger: Play on the main
// menu, a held press and sideways drags, the verdict's menu and its Continue, and what the
// store keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/RunnerHud.h"
#include "content/scenes/RunnerLevel.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerSceneParts.h"
#include "content/scenes/CasualWidgets.h"
#include "engine/app/Screen.h"
#include "engine/physics3d/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/BigInteger.h"
#include "framework/ui/CoinView.h"
#include "framework/save/PlayerProfile.h"
#include "framework/ui/UIController.h"
#include "runner/effects/CheerPhraseController.h"
#include "runner/effects/CoinEffectManager.h"
#include "runner/runner/GameManager.h"
#include "runner/runner/InputManager.h"
#include "runner/runner/PlayerController.h"
#include "runner/runner/Spawnable.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pointer.h"

namespace {

using content_test::GameWorld;
using Lanekit::Runner::PlayerController;
using VosselCore::CasualGame::UI::eMenuName;
using VosselCore::CasualGame::UI::MenuBase;
using VosselCore::CasualGame::UI::UIController;

class RunnerRun : public GameWorld {
protected:
    void Load() {
        eng::SceneManager::LoadScene(content::kRunnerScene);
        SettleAfterLoad();
        RunFor(0.4f);
        // A fresh install opens the daily reward: Later leaves the coins where they are.
        if (Shown(eMenuName::DailyReward)) {
            ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::DailyReward, "Later")));
            RunFor(0.4f);
        }
        ASSERT_TRUE(Shown(eMenuName::MainMenu));
    }
    static MenuBase* Menu(eMenuName name) {
        for (const auto& m : UIController::instance()->_menus)
            if (m && m->id() == name) return m.Get();
        return nullptr;
    }
    static bool Shown(eMenuName name) {
        MenuBase* m = Menu(name);
        return m != nullptr && m->screenContent->activeInHierarchy();
    }
    static eng::GameObject* Child(eMenuName name, std::string_view child) { return Find(*Menu(name)->screenContent, child); }
    static PlayerController& player() { return *PlayerController::Instance(); }

    // Tap Play, wait for the in-game menu, put the finger down in the middle of the screen.
    void StartRun() {
        ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::MainMenu, content::runner::kPlayButton)));
        RunFrames(2);
        ASSERT_TRUE(Shown(eMenuName::Ingame));
        finger_ = {eng::Screen::width() * 0.5f, eng::Screen::height() * 0.4f};
        eng::test::PressAt(finger_);
    }
    // One frame with the finger dragged so that the player's sideways target becomes `x`.
    void SteerTo(float x) {
        const float perUnit = static_cast<float>(eng::Screen::width()) / 3.f;  // sensitivity 1.5, lane 2 wide
        finger_.x += (x - player().TargetPosition()) * perUnit;
        eng::test::Queue(eng::PointerInput::Kind::Move, finger_);
        RunFrames(1);
    }
    // The first obstacle ahead of the player that is not yet passed, or null.
    static const Lanekit::Runner::Obstacle* NextObstacle() {
        const float z = player().transform().position().z;
        const Lanekit::Runner::Obstacle* next = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const auto* o : eng::FindObjectsOfType<Lanekit::Runner::Obstacle>()) {
            const float oz = o->GetComponent<eng::BoxCollider>()->bounds().max().z;
            if (oz > z - 0.5f && oz < best) {
                best = oz;
                next = o;
            }
        }
        return next;
    }
    // Level 1 blocks one lane per row: of -1, 0 and 1 the place furthest from the next
    // obstacle is always free.
    void RunPastObstaclesUntilAVerdict() {
        for (int frame = 0; frame < 60 * 120 && !Shown(eMenuName::Win) && !Shown(eMenuName::Lose); ++frame) {
            const auto* o = NextObstacle();
            const float ox = o != nullptr ? o->transform().position().x : 0.f;
            float best = 0.f;
            for (float c : {-1.f, 0.f, 1.f})
                if (std::fabs(c - ox) > std::fabs(best - ox)) best = c;
            SteerTo(best);
        }
    }
    // Steers as above until the run has collected `coins` coins (or found its verdict).
    void RunPastObstaclesUntilCoins(int coins) {
        const int start = VosselCore::PlayerProfile::instance().Coin();
        for (int frame = 0; frame < 60 * 60 && !Shown(eMenuName::Win) && !Shown(eMenuName::Lose); ++frame) {
            if (VosselCore::PlayerProfile::instance().Coin() - start >= coins) return;
            const auto* o = NextObstacle();
            const float ox = o != nullptr ? o->transform().position().x : 0.f;
            float best = 0.f;
            for (float c : {-1.f, 0.f, 1.f})
                if (std::fabs(c - ox) > std::fabs(best - ox)) best = c;
            SteerTo(best);
        }
    }
    // Steers for the next coin not yet picked up whenever no obstacle stands in its lane before
    // it, else past the obstacles as above, until the run has picked up `coins` coins.
    void RunForCoinsUntil(int coins) {
        for (int frame = 0; frame < 60 * 60 && !Shown(eMenuName::Win) && !Shown(eMenuName::Lose); ++frame) {
            if (hud().coinsThisRun() >= coins) return;
            const float z = player().transform().position().z;
            const auto* o = NextObstacle();
            const Lanekit::Runner::Collectable* next = nullptr;
            for (const auto* c : eng::FindObjectsOfType<Lanekit::Runner::Collectable>()) {
                const float cz = c->transform().position().z;
                if (!c->Collected() && cz > z && (next == nullptr || cz < next->transform().position().z)) next = c;
            }
            const float ox = o != nullptr ? o->transform().position().x : 0.f;
            const bool clear = next != nullptr && (o == nullptr || next->transform().position().z < o->transform().position().z - 3.f ||
                                                   std::fabs(next->transform().position().x - ox) > 0.9f);
            if (clear) {
                SteerTo(next->transform().position().x);
                continue;
            }
            float best = 0.f;
            for (float c : {-1.f, 0.f, 1.f})
                if (std::fabs(c - ox) > std::fabs(best - ox)) best = c;
            SteerTo(best);
        }
    }
    void RunIntoTheFirstObstacle() {
        for (int frame = 0; frame < 60 * 60 && !Shown(eMenuName::Win) && !Shown(eMenuName::Lose); ++frame) {
            const auto* o = NextObstacle();
            SteerTo(o != nullptr ? o->transform().position().x : 0.f);
        }
    }
    void LetGo() { eng::test::ReleaseAt(finger_); }
    [[nodiscard]] static const content::runner::RunHud& hud() { return *eng::FindObjectOfType<content::runner::RunHud>(); }
    // The coins of the level copy that have been picked up.
    static int CollectedCoins() {
        int n = 0;
        for (const auto* coin : eng::FindObjectsOfType<Lanekit::Runner::Collectable>()) n += coin->Collected() ? 1 : 0;
        return n;
    }
    // What the in-game top bar shows: the coin counter and the level label.
    static std::string ShownCoins() { return Menu(eMenuName::Ingame)->coinView->coinText->text(); }
    static std::string ShownLevel() { return eng::FindObjectOfType<content::casual::ProfileLevelLabel>()->text->text(); }

    eng::Vector2 finger_;
};

TEST_F(RunnerRun, AWonLevelPaysItsCoinsRaisesTheLevelAndContinueBuildsTheNextOne) {
    Load();
    const int coinsBefore = VosselCore::PlayerProfile::instance().Coin();
    // A handle, not a pointer: the old copy is freed once Continue has replaced it.
    const eng::Ref<eng::GameObject> level1 = Lanekit::Runner::LevelManager::Instance()->currentLevel;
    ASSERT_TRUE(level1);
    const float finish1 = eng::FindObjectOfType<Lanekit::Runner::FinishLine>()->transform().position().z;
    StartRun();
    RunPastObstaclesUntilAVerdict();
    LetGo();
    ASSERT_TRUE(Shown(eMenuName::Win));
    EXPECT_FALSE(Shown(eMenuName::Lose));
    const content::runner::RunResult run = hud().lastRun();
    EXPECT_TRUE(run.won);
    EXPECT_GT(run.coins, 0);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Level"), "1");
    EXPECT_EQ(eng::PlayerPrefs::GetString("Coin"), std::to_string(coinsBefore + run.coins));
    char line[64];
    std::snprintf(line, sizeof line, "+%d coins in %.1f s", run.coins, static_cast<double>(run.seconds));
    EXPECT_EQ(Child(eMenuName::Win, "Result")->GetComponent<eng::Text>()->text(), line);
    // The player stopped at the line and celebrates; the run is over.
    EXPECT_EQ(Lanekit::Runner::GameManager::Instance()->state(), Lanekit::Runner::GameManager::eGameState::Prepare);
    EXPECT_FALSE(player().enabled());
    EXPECT_NEAR(player().transform().position().z, finish1, 2.f);

    RunFor(0.4f);
    ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::Win, "Continue")));
    RunFrames(2);
    EXPECT_TRUE(Shown(eMenuName::MainMenu));
    // A fresh, longer level for level 2; the player back at the start, the camera behind it.
    eng::GameObject* level2 = Lanekit::Runner::LevelManager::Instance()->currentLevel.Get();
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(level2->name, "Level 2");
    EXPECT_FALSE(level1) << "the level won is gone";
    const auto finishes = eng::FindObjectsOfType<Lanekit::Runner::FinishLine>();
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_GT(finishes[0]->transform().position().z, finish1);
    EXPECT_TRUE(player().enabled());
    EXPECT_EQ(player().transform().position(), player().StartPosition());
    const eng::Vector3 behind = player().GetPlayerTop() + eng::Vector3{0.f, 5.f, -9.f};
    EXPECT_EQ(eng::Camera::main()->transform().position(), behind);
    // The coin flights the finish line switched off are on again for the next run.
    EXPECT_TRUE(CoinEffectManager::Instance()->gameObject().activeInHierarchy());
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty()) << Lines(eng::LogLevel::Error).front();
}

// Only a win builds a new copy of the level: after a loss the next run plays the same copy,
// whose coins picked up in the lost run stay gone and whose passed gates stay spent, so that
// losing a level never pays its coins twice.
TEST_F(RunnerRun, ALostRunKeepsItsCoinsAndTheLevelAndTheNextRunPlaysTheSameCopy) {
    Load();
    const int coinsBefore = VosselCore::PlayerProfile::instance().Coin();
    const eng::Ref<eng::GameObject> first = Lanekit::Runner::LevelManager::Instance()->currentLevel;
    StartRun();
    RunForCoinsUntil(3);
    RunIntoTheFirstObstacle();
    LetGo();
    ASSERT_TRUE(Shown(eMenuName::Lose));
    EXPECT_FALSE(hud().lastRun().won);
    const int lostRunCoins = hud().lastRun().coins;
    ASSERT_GE(lostRunCoins, 3);
    EXPECT_EQ(VosselCore::PlayerProfile::instance().Level(), 0);
    EXPECT_EQ(VosselCore::PlayerProfile::instance().Coin(), coinsBefore + lostRunCoins);
    // The player stands where it hit the obstacle, and no second loss follows while it stays.
    const eng::Vector3 stopped = player().transform().position();
    RunFor(1.f);
    EXPECT_EQ(player().transform().position(), stopped);
    EXPECT_EQ(hud().runs(), 1);
    std::vector<eng::Ref<Lanekit::Runner::Collectable>> picked;
    for (auto* coin : eng::FindObjectsOfType<Lanekit::Runner::Collectable>())
        if (coin->Collected()) picked.emplace_back(coin);
    ASSERT_EQ(static_cast<int>(picked.size()), lostRunCoins);
    std::vector<eng::Ref<Lanekit::Runner::Gate>> spent;
    for (auto* gate : eng::FindObjectsOfType<Lanekit::Runner::Gate>())
        if (gate->Applied()) spent.emplace_back(gate);

    ASSERT_TRUE(eng::test::Tap(*Child(eMenuName::Lose, "Continue")));
    RunFrames(2);
    EXPECT_TRUE(Shown(eMenuName::MainMenu));
    EXPECT_TRUE(first) << "the level lost is kept";
    EXPECT_EQ(Lanekit::Runner::LevelManager::Instance()->currentLevel.Get(), first.Get());
    // The next run starts from the start line on that copy and wins.
    StartRun();
    EXPECT_NEAR(player().transform().position().z, player().StartPosition().z, 0.1f) << "back at the start line";
    for (const auto& coin : picked) {
        ASSERT_TRUE(coin);
        EXPECT_TRUE(coin->Collected());
        for (const auto* r : coin->GetComponentsInChildren<eng::Renderer>(true)) EXPECT_FALSE(r->enabled()) << "a picked coin stays hidden";
    }
    for (const auto& gate : spent) EXPECT_TRUE(gate->Applied());
    RunPastObstaclesUntilAVerdict();
    LetGo();
    ASSERT_TRUE(Shown(eMenuName::Win));
    EXPECT_EQ(VosselCore::PlayerProfile::instance().Level(), 1);
    // Every coin of the copy was paid once at most: the two runs together paid what it lacks.
    EXPECT_EQ(lostRunCoins + hud().lastRun().coins, CollectedCoins());
    EXPECT_EQ(VosselCore::PlayerProfile::instance().Coin(), coinsBefore + CollectedCoins());
}

// A finger that only rests makes the player run straight: a press is no drag.
TEST_F(RunnerRun, HoldingWithoutDraggingRunsStraightAndLettingGoCoastsToAStop) {
    Load();
    StartRun();
    RunFor(1.f);
    EXPECT_FLOAT_EQ(player().TargetPosition(), 0.f);
    EXPECT_FLOAT_EQ(player().transform().position().x, 0.f);
    EXPECT_GT(player().transform().position().z, 3.f);
    LetGo();
    RunFor(0.6f);
    const float z = player().transform().position().z;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(player().transform().position().z, z);
    EXPECT_FLOAT_EQ(player().Speed(), 0.f);
}

// The read-out over a run, as a player sees it mid-run with a cheer and coins on the way: no
// two widgets overlap, in portrait and after turning the screen.
TEST_F(RunnerRun, TheRunsReadOutHasNoOverlappingWidgets) {
    Load();
    StartRun();
    RunPastObstaclesUntilCoins(3);
    ASSERT_GE(hud().coinsThisRun(), 3);
    ASSERT_FALSE(Shown(eMenuName::Win) || Shown(eMenuName::Lose));
    eng::FindObjectOfType<CheerPhraseController>()->OnEventRaised();  // a cheer on show too
    EXPECT_EQ(eng::test::OverlappingWidgets(), std::vector<std::string>{});
    eng::Screen::SetResolution(1920, 1080);
    RunFrames(3);
    EXPECT_EQ(eng::test::OverlappingWidgets(), std::vector<std::string>{});
}

}  // namespace

namespace {

// Stored totals no writer of this game makes, played through a whole won level: the counter,
// the run's result line and the stored total are what the player's coins say.
struct HostileCoins {
    const char* name;
    std::string stored;
    const char* shown;  // by the counter, before and after the run
    bool paid;          // the result line counts the coins picked up (else +0: the balance is saturated)
    const char* error;  // empty: none
};
class RunnerHostileCoins : public RunnerRun, public ::testing::WithParamInterface<HostileCoins> {};

TEST_P(RunnerHostileCoins, AWonLevelAddsItsCoinsToTheTotalAndShowsASoundBalance) {
    const HostileCoins& c = GetParam();
    eng::PlayerPrefs::SetString("Coin", c.stored);
    Load();
    RunFor(1.f);  // the counter counts up
    const std::string shownBefore = ShownCoins();
    StartRun();
    RunPastObstaclesUntilAVerdict();
    LetGo();
    ASSERT_TRUE(Shown(eMenuName::Win));
    const int picked = CollectedCoins();
    ASSERT_GT(picked, 0);
    const content::runner::RunResult run = hud().lastRun();
    EXPECT_EQ(run.coins, c.paid ? picked : 0);
    const std::string line = Child(eMenuName::Win, "Result")->GetComponent<eng::Text>()->text();
    EXPECT_EQ(line.rfind("+" + std::to_string(run.coins) + " coins in ", 0), 0u) << line;
    const eng::BigInteger start = eng::BigInteger::Parse(c.stored)->Sign() < 0 ? eng::BigInteger() : *eng::BigInteger::Parse(c.stored);
    EXPECT_TRUE(eng::PlayerPrefs::GetString("Coin") == (start + eng::BigInteger(int64_t{picked})).ToString());
    RunFor(1.f);
    EXPECT_EQ(shownBefore, c.shown);
    EXPECT_EQ(ShownCoins(), c.paid ? std::to_string(picked) : std::string(c.shown));
    const auto errors = Lines(eng::LogLevel::Error);
    if (*c.error == '\0') {
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
    }
}
INSTANTIATE_TEST_SUITE_P(
    Totals, RunnerHostileCoins,
    ::testing::Values(HostileCoins{"FarBelowTheIntRange", "-5000000000", "0", true,
                                   "Save slot \"Coin\" holds \"-5000000000\", below 0: reading the balance 0"},
                      HostileCoins{"BelowZero", "-20", "0", true, "Save slot \"Coin\" holds \"-20\", below 0: reading the balance 0"},
                      HostileCoins{"BeyondTheIntRange", "5000000000", "2147483647", false, ""},
                      HostileCoins{"OfAMillionDigits", "9" + std::string(999999, '0'), "2147483647", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored levels no writer of this game makes: the labels show the level's number within the int
// range, and a win never moves it past the end of the range.
struct HostileLevel {
    const char* name;
    const char* stored;
    const char* label;      // "Level n" on the top bar and in the run's status
    const char* afterWin;   // stored
    const char* error;
};
class RunnerHostileLevel : public RunnerRun, public ::testing::WithParamInterface<HostileLevel> {};

TEST_P(RunnerHostileLevel, TheLabelsShowASoundNumberAndAWinStoresOne) {
    const HostileLevel& c = GetParam();
    eng::PlayerPrefs::SetString("Level", c.stored);
    Load();
    EXPECT_EQ(ShownLevel(), c.label);
    StartRun();
    const std::string status = eng::FindObjectOfType<content::runner::RunHud>()->status->text();
    EXPECT_EQ(status.rfind(std::string(c.label) + " · ", 0), 0u) << status;
    // The finish line's verdict.
    Lanekit::Runner::GameManager::Instance()->Win();
    LetGo();
    RunFrames(2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("Level"), c.afterWin);
    EXPECT_EQ(Lines(eng::LogLevel::Error), (*c.error == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.error}));
}
INSTANTIATE_TEST_SUITE_P(Levels, RunnerHostileLevel,
                         ::testing::Values(HostileLevel{"AtTheIntMax", "2147483647", "Level 2147483647", "2147483647", ""},
                                           HostileLevel{"BelowZero", "-7", "Level 1", "1",
                                                        "Save slot \"Level\" holds -7, below 0: reading 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
