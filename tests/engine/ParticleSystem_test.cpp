/*
 * Plays small particle systems through simulated time and checks when they emit, end and call
 * back. The fixture builds each system with the same short timings, a test adjusts its settings
 * and listeners, and RunFor or RunFrames then moves the engine clock. A play has two ends, the end
 * of emission and the death of the last particle, and the checks are placed between and after
 * them. Listeners write into locals captured by reference, so a system has to finish within its
 * test's scope.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

class ParticleSystemTest : public World {
protected:
    // A one-second burst of particles that live half a second.
    ParticleSystem* MakeBurst(bool loop = false, bool playOnAwake = false) {
        // The object stays inactive while the settings go in, because activation is the moment
        // playOnAwake takes effect. Set after SetActive(true), it would miss that start.
        GameObject* go = GameObject::Create("Confetti");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 1.f;
        ps->main.loop = loop;
        ps->main.startLifetime = 0.5f;
        ps->main.playOnAwake = playOnAwake;
        ps->emission.rateOverTime = 20.f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleSystemTest, NonLoopingSystemFinishesOnceAfterItsLastParticle) {
    ParticleSystem* ps = MakeBurst();
    int finished = 0;
    float finishedAt = -1.f;
    ps->onFinished.AddListener([&] {
        ++finished;
        finishedAt = Time::time();
    });
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());

    // At 20 per second about 10 particles are out by now, so the check for more than 5 leaves room
    // for frame timing.
    RunFor(0.5f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 5);
    RunFor(0.6f);  // past the duration: no more emission, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(finished, 0);

    RunFor(0.5f);
    EXPECT_EQ(finished, 1);
    // The last particle was born within one emission interval (1/20 s) of the end of the duration.
    EXPECT_GE(finishedAt, 1.45f - 1e-3f);
    // The latest birth is at 1.0 s and a life lasts 0.5 s, which gives 1.5 s plus two frames of
    // slack.
    EXPECT_LE(finishedAt, 1.5f + 2.f / 60.f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    RunFor(1.f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleSystemTest, LoopingSystemRunsUntilStoppedThenFinishesWhenItsParticlesDie) {
    ParticleSystem* ps = MakeBurst(/*loop*/ true);
    int finished = 0;
    ps->onFinished.AddListener([&] { ++finished; });
    ps->Play();
    RunFor(3.f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(finished, 0);

    // A plain Stop ends emission but leaves living particles, so the finish waits for them. 0.6 s
    // outlasts their 0.5 s lives.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    RunFor(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(finished, 1);

    ps->Play();
    // Stopping with a clear leaves nothing to wait for, so the callback runs inside the call,
    // before any frame.
    ps->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(ps->isStopped());

    // Clearing a stopped system's last particles ends it too.
    ps->Play();
    RunFrames(3);
    ps->Stop();
    ps->Clear();
    EXPECT_EQ(finished, 3);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenTheObjectIsActivated) {
    ParticleSystem* ps = MakeBurst(false, /*playOnAwake*/ true);
    EXPECT_TRUE(ps->isPlaying());
    RunFor(2.f);
    EXPECT_FALSE(ps->isPlaying());
    // Reactivation starts a finished system again, so playOnAwake applies to later activations
    // too.
    ps->gameObject().SetActive(false);
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, InactiveSystemDoesNotAdvance) {
    ParticleSystem* ps = MakeBurst();
    ps->Play();
    RunFrames(3);
    const int count = ps->particleCount();
    ps->gameObject().SetActive(false);
    // Two seconds would have ended the 1.5 s play if the system had advanced.
    RunFor(2.f);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, EmitClearPauseAndBursts) {
    ParticleSystem* ps = MakeBurst();
    // With no steady rate, the counts below come from the bursts and Emit alone.
    ps->emission.rateOverTime = 0.f;
    ps->main.startLifetime = 0.3f;
    ps->emission.bursts = {{0.f, 7}, {0.5f, 3}};
    ps->main.maxParticles = 9;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 7);  // the burst at 0 goes out with the start
    // At 0.45 s the first burst has outlived its 0.3 s and the one due at 0.5 s is still to come.
    RunFor(0.45f);
    EXPECT_EQ(ps->particleCount(), 0);
    RunFor(0.1f);
    EXPECT_EQ(ps->particleCount(), 3);

    // Three are alive, so six of the 20 fit under the cap of 9.
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 9);  // capped
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());

    ps->Pause();
    const float t = ps->time();
    RunFor(1.f);
    EXPECT_FLOAT_EQ(ps->time(), t);
    EXPECT_TRUE(ps->isPaused());
    ps->Play();
    EXPECT_FALSE(ps->isPaused());
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, TimeScaleStopsAGameTimeSystemButNotAnUnscaledOne) {
    ParticleSystem* game = MakeBurst(true);
    ParticleSystem* ui = MakeBurst(true);
    ui->main.useUnscaledTime = true;
    game->Play();
    ui->Play();
    Time::SetTimeScale(0.f);
    RunFor(0.5f);
    EXPECT_EQ(game->particleCount(), 0);
    EXPECT_GT(ui->particleCount(), 0);
}

TEST_F(ParticleSystemTest, FirstParticleFinishedFiresOncePerPlay) {
    ParticleSystem* ps = MakeBurst();
    int firsts = 0;
    ps->onFirstParticleFinished.AddListener([&] { ++firsts; });
    ps->Play();
    RunFor(2.f);
    EXPECT_EQ(firsts, 1);
    ps->Play();
    RunFor(2.f);
    EXPECT_EQ(firsts, 2);
}

TEST_F(ParticleSystemTest, FinishedCallbackMayDestroyTheSystemAndPlayASound) {
    ParticleSystem* ps = MakeBurst();
    ParticleSystem* other = MakeBurst();
    auto* source = GameObject::Create("Fanfare")->AddComponent<AudioSource>();
    AudioClip* clip = AudioClip::Create("Win", 1.f);
    ps->onFinished.AddListener([&] {
        source->PlayOneShot(clip);
        // One system is removed on the spot and the finishing one by deferred Destroy, both from
        // within a callback raised while systems are being updated.
        DestroyImmediate(&other->gameObject());
        Destroy(&ps->gameObject());
    });
    ps->Play();
    other->Play();
    RunFor(2.f);
    EXPECT_EQ(engine().Get<AudioSystem>().PlayCount("Win"), 1);
    EXPECT_TRUE(FindObjectsOfType<ParticleSystem>().empty());
}

}  // namespace
