// The track's pieces and the effects of a pickup and a finish: gates, coins, obstacles, the
// finish line, the coin flights, the bursts, and what a run's verdict does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LogLevel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/PlayerProfile.h"
#include "framework/shop/ChangeSkinEvent.h"
#include "runner/effects/CheerPhraseController.h"
#include "runner/effects/CoinEffectManager.h"
#include "runner/effects/CollectableParticleManager.h"
#include "runner/effects/OutroAnimationController.h"
#include "runner/effects/PlayerSkinController.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/Spawnable.h"
#include "tests/support/CaseName.h"
#include "tests/runner/RunnerWorld.h"

namespace {

using Lanekit::Runner::AudioManager;
using Lanekit::Runner::Collectable;
using Lanekit::Runner::FinishLine;
using Lanekit::Runner::Gate;
using Lanekit::Runner::Obstacle;
using Lanekit::Runner::SoundID;

// The names under which the fixture registers its templates. A TemplateRef finds its factory by
// the same text, so both sides use these constants.
constexpr const char* kCoinFlight = "RunnerTest/CoinFlight";
constexpr const char* kBurst = "RunnerTest/Burst";

class RunnerPieces : public runner_test::RunnerWorld {
protected:
    // The test framework builds a new fixture for each test, so both templates are registered
    // before the test's body can build a manager that refers to them.
    RunnerPieces() {
        eng::Templates::Register(kCoinFlight, [] {
            eng::GameObject* go = eng::GameObject::Create("Coin");
            go->AddComponent<CoinEffectMove>();
            return go;
        });
        eng::Templates::Register(kBurst, [] {
            eng::GameObject* go = eng::GameObject::Create("Burst");
            // Kept from playing by itself, so that isPlaying() in a test can be put down to
            // PlayParticle.
            go->AddComponent<eng::ParticleSystem>()->main.playOnAwake = false;
            return go;
        });
    }

    // An audio manager that knows the button and coin sounds.
    void MakeAudio() {
        eng::GameObject* go = eng::GameObject::Create("Audio");
        // The object stays inactive while its fields are filled in. A component added to an active
        // object checks its fields straight away and would report them as not set. The other
        // builders here follow the same order.
        go->SetActive(false);
        auto* fx = go->AddComponent<eng::AudioSource>();
        fx->playOnAwake = false;
        auto* audio = go->AddComponent<AudioManager>();
        audio->m_EffectSource = fx;
        audio->m_MusicSource = fx;
        audio->m_Sounds = {{SoundID::ButtonSound, eng::AudioClip::Create("Button", 0.1f)},
                           {SoundID::CoinSound, eng::AudioClip::Create("Coin", 0.1f)}};
        go->SetActive(true);
        RunFrames(7);  // past the first throttle interval
    }
    // Counts by the clip's name, not by its SoundID, so the argument has to be "Button" or "Coin"
    // as given in MakeAudio.
    int Heard(const std::string& clip) { return engine().Get<eng::AudioSystem>().PlayCount(clip); }

    // The coin flights, pooled by `pool`, flying to a counter on a screen canvas.
    CoinEffectManager* MakeCoinFlights(int pool) {
        eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* counter = eng::GameObject::Create<eng::RectTransform>("Counter", &canvas->transform());
        // The downcast holds because the counter was created with a RectTransform as its
        // transform. With a plain transform it would be undefined behaviour.
        auto* rect = static_cast<eng::RectTransform*>(&counter->transform());
        eng::GameObject* go = eng::GameObject::Create("CoinEffectManager");
        go->SetActive(false);
        auto* flights = go->AddComponent<CoinEffectManager>();
        flights->coinEffectTemplate = eng::TemplateRef{kCoinFlight};
        flights->effectPoolCount = pool;
        flights->coinCounter = rect;
        flights->player = player;
        flights->speed = 4.f;
        go->SetActive(true);
        RunFrames(1);
        return flights;
    }
    // Coin and key bursts share one template. The key pool is fixed at one burst, so its index
    // returns to 0 after each key.
    CollectableParticleManager* MakeBursts(int coins) {
        eng::GameObject* go = eng::GameObject::Create("CollectableParticleManager");
        go->SetActive(false);
        auto* bursts = go->AddComponent<CollectableParticleManager>();
        bursts->coinParticleTemplate = eng::TemplateRef{kBurst};
        bursts->keyParticleTemplate = eng::TemplateRef{kBurst};
        bursts->coinParticlesCount = coins;
        bursts->keyParticleCount = 1;
        go->SetActive(true);
        RunFrames(1);
        return bursts;
    }
    // The profile is a process-wide instance, so its totals need not start at zero. Tests read the
    // value first and compare against that.
    static int Coins() { return VosselCore::PlayerProfile::instance().Coin(); }
    static int Level() { return VosselCore::PlayerProfile::instance().Level(); }
};

struct SpeedGateCase {
    // value is what the gate adds; expected is the target speed afterwards, starting from the
    // player's default of 10.
    float value, expected;
};
class SpeedGates : public RunnerPieces, public ::testing::WithParamInterface<SpeedGateCase> {};

// The three cases are 10 - 3 = 7, 10 - 20 = -10 held at 0, and 10 + 5 = 15. The gate's type is
// left alone, which makes changing the speed its default. Unlike a size gate, it must not play the
// button sound.
TEST_P(SpeedGates, AddToTheTargetSpeedNeverBelowZeroOnceAndSilently) {
    MakeAudio();
    Gate* gate = Piece<Gate>("Gate", 10.f);
    gate->m_Value = GetParam().value;
    TouchAt(10.f);
    EXPECT_FLOAT_EQ(player->TargetSpeed(), GetParam().expected);
    // Leaving first makes the next touch a new entry. Without it, the second TouchAt could pass
    // merely because the contact had never ended.
    LeaveAll();
    TouchAt(10.f);
    EXPECT_FLOAT_EQ(player->TargetSpeed(), GetParam().expected) << "a gate acts once";
    EXPECT_EQ(Heard("Button"), 0);
}

// Test names may hold only letters, digits and underscores, so a value such as -3 has to go
// through NumberName before it can be part of one.
INSTANTIATE_TEST_SUITE_P(Values, SpeedGates, ::testing::Values(SpeedGateCase{-3.f, 7.f}, SpeedGateCase{-20.f, 0.f}, SpeedGateCase{5.f, 15.f}),
                         [](const auto& info) { return "Gate" + eng::test::NumberName(info.param.value); });

TEST_F(RunnerPieces, ASizeGateGrowsTheTargetScaleAndPlaysTheButtonSound) {
    MakeAudio();
    Gate* gate = Piece<Gate>("Gate", 10.f);
    gate->m_GateType = Gate::GateType::ChangeSize;
    gate->m_Value = 0.5f;
    TouchAt(10.f);
    EXPECT_EQ(player->TargetScale(), (eng::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(Heard("Button"), 1);
    // Resetting makes the gate usable again but does not take back its effect: the target scale
    // goes from 1 to 1.5 and then on to 2.
    gate->ResetSpawnable();
    LeaveAll();
    RunFrames(6);
    TouchAt(10.f);
    EXPECT_EQ(player->TargetScale(), (eng::Vector3{2.f, 2.f, 2.f})) << "a reset gate acts again";
}

TEST_F(RunnerPieces, AStretchedGateKeepsItsLabelsProportions) {
    eng::GameObject* go = eng::GameObject::Create("Gate");
    go->SetActive(false);
    eng::GameObject* label = eng::GameObject::Create<eng::RectTransform>("Label", &go->transform());
    auto* rect = static_cast<eng::RectTransform*>(&label->transform());
    rect->SetLocalScale({0.01f, 0.01f, 0.01f});
    Gate* gate = go->AddComponent<Gate>();
    gate->m_Text = rect;
    go->SetActive(true);
    // The label is a child and would be stretched with the gate. Its x scale is divided by the
    // gate's: 0.01 / 2 = 0.005, which shows as 0.01 again once the parent's 2 is applied. y and z
    // are divided by 1 and stay.
    gate->SetScale({2.f, 1.f, 1.f});
    EXPECT_EQ(rect->localScale(), (eng::Vector3{0.005f, 0.01f, 0.01f}));
    EXPECT_EQ(go->transform().localScale(), (eng::Vector3{2.f, 1.f, 1.f}));
}

TEST_F(RunnerPieces, ACoinCountsOnceHoweverOftenItIsTouched) {
    MakeAudio();
    MakeCoinFlights(3);
    MakeBursts(2);
    Collectable* coin = Piece<Collectable>("Coin", 10.f, {1.f, 1.f, 1.f});
    auto* second = coin->gameObject().AddComponent<eng::SphereCollider>();  // two shapes: two contacts in one step
    second->isTrigger = true;
    auto* model = coin->gameObject().AddComponent<eng::MeshRenderer>();
    // The collider and the renderer were added after the piece was built. Switching the object off
    // and on activates it again with both in place.
    coin->gameObject().SetActive(false);
    coin->gameObject().SetActive(true);
    const int before = Coins();
    TouchAt(10.f);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_TRUE(coin->Collected());
    EXPECT_EQ(Heard("Coin"), 1);
    LeaveAll();
    TouchAt(10.f);
    EXPECT_EQ(Coins(), before + 1) << "re-entry";
    (void)model;
}

// The effects of a pickup are presentation: one that fails is reported, and the coin counts.
TEST_F(RunnerPieces, ACoinCountsWhenItsEffectsFail) {
    Collectable* coin = Piece<Collectable>("Coin", 10.f, {1.f, 1.f, 1.f});
    const int before = Coins();
    TouchAt(10.f);  // the coin flights, the bursts and the sound were made on demand: no fields
    TouchAt(10.2f);
    EXPECT_EQ(Coins(), before + 1);
    EXPECT_TRUE(coin->Collected());
    // The lines are searched one by one instead of being compared as a whole list, so other errors
    // in the log do not matter here.
    const auto errors = Lines(eng::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "CoinEffectManager on 'CoinEffectManager': coinEffectTemplate is not set"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "CollectableParticleManager on 'CollectableParticleManager': coinParticleTemplate is not set"),
              errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "AudioManager on 'AudioManager': m_Sounds[CoinSound] is not set"), errors.end());
    // Once per field, not once per coin.
    Piece<Collectable>("Coin2", 20.f, {1.f, 1.f, 1.f});
    // Read after the first coin has caused its reports and before the second is touched. An equal
    // count afterwards shows that the same missing fields are not reported again.
    const size_t count = Lines(eng::LogLevel::Error).size();
    TouchAt(20.f);
    EXPECT_EQ(Coins(), before + 2);
    EXPECT_EQ(Lines(eng::LogLevel::Error).size(), count);
}

// Play() is never called, so the game is not in a run. Both pieces are touched, yet neither an
// event nor a level may come of it.
TEST_F(RunnerPieces, ObstacleAndFinishActOnlyWhileARunIsPlayed) {
    Piece<Obstacle>("Obstacle", 10.f);
    Piece<FinishLine>("Finish", 20.f);
    const int level = Level();
    TouchAt(10.f);
    TouchAt(20.f);
    EXPECT_EQ(losses + wins, 0);
    EXPECT_EQ(Level(), level);
}

TEST_F(RunnerPieces, AnObstacleLosesTheRunOnce) {
    Play();
    Piece<Obstacle>("Obstacle", 10.f);
    // A second obstacle in the same place gives two hits in one step. The first ends the run and
    // the state goes back to Prepare, so the other hit and the later touch find no run to lose.
    Piece<Obstacle>("Obstacle2", 10.f);
    TouchAt(10.f);
    LeaveAll();
    TouchAt(10.f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(game->state(), Lanekit::Runner::GameManager::eGameState::Prepare);
    Play();  // the next run on the same level copy can be lost again
    LeaveAll();
    TouchAt(10.f);
    EXPECT_EQ(losses, 2);
}

// One step that touches an obstacle and the finish: the first verdict stands.
TEST_F(RunnerPieces, AStepThatTouchesObstacleAndFinishGivesOneVerdict) {
    Play();
    Piece<Obstacle>("Obstacle", 10.f);
    Piece<FinishLine>("Finish", 10.f);
    const int level = Level();
    TouchAt(10.f);
    EXPECT_EQ(losses + wins, 1);
    // The test does not fix which piece is handled first. If the obstacle is, wins is 0 and the
    // level stays; if the finish is, wins is 1 and the level rises by one. The sum covers both.
    EXPECT_EQ(Level(), level + wins);
}

TEST_F(RunnerPieces, TheFinishWinsOnceAddsOneLevelAndRaisesWinBeforeTheLevelChanges) {
    Play();
    FinishLine* finish = Piece<FinishLine>("Finish", 10.f);
    // A second trigger shape makes the finish report two contacts in one step, which must still
    // give one win and one level.
    finish->gameObject().AddComponent<eng::SphereCollider>()->isTrigger = true;
    const int level = Level();
    int levelHeard = -1;
    // The listener reads the level while the win is being raised. It has to see the old number, so
    // the profile may be advanced only after the event; the -1 above shows whether the listener
    // ran at all.
    winEvent->AddListener([&] { levelHeard = Level(); });
    TouchAt(10.f);
    LeaveAll();
    TouchAt(10.f);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(levelHeard, level);
    EXPECT_EQ(Level(), level + 1);
    EXPECT_FALSE(player->isActiveAndEnabled()) << "the outro stops the player";
}

TEST_F(RunnerPieces, CoinFlightsComeBackAfterTheLevelResetThatFollowsAWin) {
    CoinEffectManager* flights = MakeCoinFlights(2);
    Play();
    Piece<FinishLine>("Finish", 10.f);
    TouchAt(10.f);
    ASSERT_EQ(wins, 1);
    // A win switches the flights' object off, and ResetLevel has to switch it on again. Otherwise
    // the coins of the next run would have no flights.
    EXPECT_FALSE(flights->gameObject().activeSelf());
    game->ResetLevel();  // the win menu's Continue
    EXPECT_TRUE(flights->gameObject().activeSelf());
    EXPECT_TRUE(player->isActiveAndEnabled());
    Play();
    Collectable* coin = Piece<Collectable>("Coin", 30.f, {1.f, 1.f, 1.f});
    TouchAt(30.f);
    ASSERT_TRUE(coin->Collected());
    // One coin has used slot 0 and moved the index on to 1. The flight is aimed at the manager's
    // own transform, not directly at the counter's.
    EXPECT_EQ(flights->index(), 1);
    EXPECT_EQ(flights->coinEffects()[0]->target.Get(), &flights->transform());
}

TEST_F(RunnerPieces, AFullPoolReusesItsFirstCoinWhichJumpsBackToThePlayer) {
    CoinEffectManager* flights = MakeCoinFlights(3);
    ASSERT_EQ(flights->coinEffects().size(), 3u);
    EXPECT_EQ(flights->coinEffects()[0]->gameObject().name, "CoinEffect0");
    // Three coins use up the pool and bring the index back to 0 (0, 1, 2, 0). The fourth coin
    // below therefore takes slot 0 again and leaves the index at 1.
    for (int i = 0; i < 3; ++i) flights->CollectedCoin();
    RunFrames(20);
    CoinEffectMove* first = flights->coinEffects()[0].Get();
    // The first coin must have left the player by now, or its jump back could not be told from
    // never having moved. The jump is then checked without a frame in between, so CollectedCoin
    // itself has to do it.
    ASSERT_NE(first->transform().position(), player->transform().position());
    flights->CollectedCoin();
    EXPECT_EQ(first->transform().position(), player->transform().position());
    EXPECT_EQ(flights->index(), 1);
}

TEST_F(RunnerPieces, BurstsTakeTurnsAndNonePlaysNothing) {
    CollectableParticleManager* bursts = MakeBursts(2);
    ASSERT_EQ(bursts->coinParticles().size(), 2u);
    eng::GameObject* at = eng::GameObject::Create("At");
    at->transform().SetPosition({1.f, 2.f, 3.f});
    // None is a valid id that stands for no effect: neither index may move.
    bursts->PlayParticle(at->transform(), CollectableParticleID::None);
    EXPECT_EQ(bursts->coinIndex(), 0);
    EXPECT_EQ(bursts->keyIndex(), 0);
    bursts->PlayParticle(at->transform(), CollectableParticleID::Coin);
    EXPECT_EQ(bursts->coinIndex(), 1);
    EXPECT_EQ(bursts->coinParticles()[0]->transform().position(), (eng::Vector3{1.f, 2.f, 3.f}));
    EXPECT_TRUE(bursts->coinParticles()[0]->isPlaying());
    bursts->PlayParticle(at->transform(), CollectableParticleID::Coin);
    bursts->PlayParticle(at->transform(), CollectableParticleID::Key);
    // Two coin bursts in a pool of two take the index from 0 to 1 and back to 0. The single key
    // burst wraps at once, so its index reads 0 after playing too.
    EXPECT_EQ(bursts->coinIndex(), 0);
    EXPECT_EQ(bursts->keyIndex(), 0);
}

TEST_F(RunnerPieces, CheersCycleThroughThePhrases) {
    eng::GameObject* go = eng::GameObject::Create("Cheer");
    go->SetActive(false);
    auto* text = eng::GameObject::Create<eng::RectTransform>("Text", &go->transform())->AddComponent<eng::Text>();
    auto* cheer = go->AddComponent<CheerPhraseController>();
    cheer->cheerText = text;
    go->SetActive(true);
    std::vector<std::string> shown;
    // Four calls over the three default phrases: the fourth has to start again at "Good!".
    for (int i = 0; i < 4; ++i) {
        cheer->OnEventRaised();
        shown.push_back(text->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Good!", "Great!", "Super!", "Good!"}));
    // An emptied list must neither be indexed nor end the game. Two cheers without phrases leave
    // one error line, since a missing field is reported once.
    cheer->phrases.clear();
    cheer->OnEventRaised();
    cheer->OnEventRaised();
    EXPECT_EQ(Lines(eng::LogLevel::Error), (std::vector<std::string>{"CheerPhraseController on 'Cheer': phrases is not set"}));
}

// Listeners that components put on the event assets leave with their components.
TEST_F(RunnerPieces, ListenersOfDestroyedComponentsAreNoLongerCalled) {
    // Raise returns how many listeners it called, so the test follows the listeners by differences
    // and does not depend on how many the world sets up.
    const size_t withPlayer = playEvent->Raise();
    eng::Destroy(&player->gameObject());
    RunFrames(1);
    EXPECT_EQ(playEvent->Raise(), withPlayer - 1);
    eng::Destroy(&input->gameObject());
    eng::Destroy(&game->gameObject());
    RunFrames(1);
    // Three fewer than at the start: one went with the player, and the input manager and the game
    // manager took one each.
    EXPECT_EQ(playEvent->Raise(), withPlayer - 3);

    auto* skinEvent = eng::CreateAsset<VosselCore::CasualGame::Shop::ChangeSkinEvent>();
    eng::GameObject* model = eng::GameObject::Create("Model");
    model->SetActive(false);
    auto* renderer = model->AddComponent<eng::MeshRenderer>();
    auto* skin = model->AddComponent<PlayerSkinController>();
    skin->m_Renderer = renderer;
    skin->changeSkinEvent = skinEvent;
    model->SetActive(true);
    RunFrames(1);
    // The return value 1 means that the controller subscribed through its field, and the
    // renderer's colour shows that the value sent arrived. After the model is destroyed the same
    // raise reaches 0 listeners.
    EXPECT_EQ(skinEvent->Raise(eng::Color{1.f, 0.f, 0.f, 1.f}), 1u);
    EXPECT_EQ(renderer->material()->color, (eng::Color{1.f, 0.f, 0.f, 1.f}));
    eng::Destroy(model);
    RunFrames(1);
    EXPECT_EQ(skinEvent->Raise(eng::Color{0.f, 1.f, 0.f, 1.f}), 0u);
}

TEST_F(RunnerPieces, APlayerWithoutItsPlayEventSaysSoAndStillRuns) {
    // Removed at once rather than at a later frame, so that the world's player is gone before the
    // next one is added. The new component can then become the instance, as the last check
    // expects.
    eng::DestroyImmediate(&player->gameObject());
    eng::GameObject* p = eng::GameObject::Create("Runner");
    auto* other = p->AddComponent<Lanekit::Runner::PlayerController>();
    EXPECT_EQ(Lines(eng::LogLevel::Error), (std::vector<std::string>{"PlayerController on 'Runner': playGameEvent is not set"}));
    EXPECT_EQ(Lanekit::Runner::PlayerController::Instance(), other);
}

// Scene data a component lacks: one error line naming component and field, the effect skipped,
// the run going on.
struct MissingField {
    // Becomes the last part of the test's name, so it has to be unique within the table and free
    // of spaces.
    const char* name;
    std::function<void(RunnerPieces&)> make;  // builds the component with the field missing and uses it
    // Compared as a whole line, so it must match the log exactly, including the object name that
    // the builder chose.
    const char* line;
};

class MissingFieldsTest : public RunnerPieces, public ::testing::WithParamInterface<MissingField> {};

TEST_P(MissingFieldsTest, GiveOneErrorLineNamingComponentAndFieldAndSkipTheEffect) {
    const MissingField& f = GetParam();
    f.make(*this);
    RunFrames(5);
    // The builder runs a second time to use the same broken component again. Each builder
    // therefore looks for an existing component first; a fresh one could report the field anew and
    // raise the count to 2.
    f.make(*this);
    RunFrames(5);
    const auto errors = Lines(eng::LogLevel::Error);
    // Counts this one line and lets others pass, because a case can lack more than the field it is
    // about: both skin cases leave the renderer and the event unset.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string(f.line)), 1) << ::testing::PrintToString(errors);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, MissingFieldsTest,
    ::testing::Values(
        MissingField{"PoolBelowOne",
                     [](RunnerPieces&) {
                         CoinEffectManager* flights = eng::FindObjectOfType<CoinEffectManager>();
                         if (flights == nullptr) {
                             eng::GameObject* go = eng::GameObject::Create("Flights");
                             go->SetActive(false);
                             flights = go->AddComponent<CoinEffectManager>();
                             flights->coinEffectTemplate = eng::TemplateRef{kCoinFlight};
                             // The template is set and the pool is 0, so the report concerns the
                             // count and not the template. CollectedCoin below then has to cope
                             // with an empty pool.
                             flights->effectPoolCount = 0;
                             go->SetActive(true);
                         }
                         flights->CollectedCoin();
                     },
                     "CoinEffectManager on 'Flights': effectPoolCount is not set"},
        MissingField{"Counter",
                     [](RunnerPieces&) {
                         // The second run finds the component and does nothing. No coin is
                         // collected in either run, so the report has to come from the component's
                         // own start or frames.
                         if (eng::FindObjectOfType<CoinEffectManager>() == nullptr) {
                             eng::GameObject* go = eng::GameObject::Create("Flights");
                             go->SetActive(false);
                             auto* flights = go->AddComponent<CoinEffectManager>();
                             flights->coinEffectTemplate = eng::TemplateRef{kCoinFlight};
                             flights->effectPoolCount = 2;
                             go->SetActive(true);
                         }
                     },
                     "CoinEffectManager on 'Flights': coinCounter is not set"},
        MissingField{"BurstPool",
                     [](RunnerPieces&) {
                         // Instance() makes the manager on demand and names its object after the
                         // class, which is why the expected line holds the same name twice. Asking
                         // for a key burst is what brings up the key count.
                         auto* bursts = CollectableParticleManager::Instance();
                         bursts->PlayParticle(bursts->transform(), CollectableParticleID::Key);
                     },
                     "CollectableParticleManager on 'CollectableParticleManager': keyParticleCount is not set"},
        MissingField{"SkinRenderer",
                     [](RunnerPieces&) {
                         auto* skin = eng::FindObjectOfType<PlayerSkinController>();
                         if (skin == nullptr) skin = eng::GameObject::Create("Model")->AddComponent<PlayerSkinController>();
                         // Called directly, without the change event, so the missing renderer is
                         // reached even though no event is set.
                         skin->ChangeSkinColor(eng::Color::red());
                     },
                     "PlayerSkinController on 'Model': m_Renderer is not set"},
        MissingField{"SkinEvent",
                     [](RunnerPieces&) {
                         // Creating the component is all this case does. The missing event has to
                         // be noticed by the component itself, without a colour ever being sent.
                         if (eng::FindObjectOfType<PlayerSkinController>() == nullptr)
                             eng::GameObject::Create("Model")->AddComponent<PlayerSkinController>();
                     },
                     "PlayerSkinController on 'Model': changeSkinEvent is not set"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
