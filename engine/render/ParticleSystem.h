#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/events/Callback.h"
#include "engine/math/Color.h"

namespace eng {

// A particle effect. Particles are counted, aged and retired; what they look like is the
// backend's business (start colour and size). The system steps once per frame in the render
// phase, in game time unless `main.useUnscaledTime`, scaled by `main.simulationSpeed`.
//
// A looping system emits until stopped. A non-looping one emits for `main.duration` seconds,
// then lives on until its last particle has died: at that moment it stops and `onFinished`
// fires (also after Stop, once the remaining particles have died).
class ParticleSystem : public Behaviour {
public:
    struct MainModule {
        float duration = 5.f;
        bool loop = true;
        float startDelay = 0.f;
        float startLifetime = 5.f;
        float startSpeed = 5.f;
        float startSize = 1.f;
        Color startColor = Color::white();
        int maxParticles = 1000;
        float simulationSpeed = 1.f;
        bool useUnscaledTime = false;
        // Plays when the object becomes active (and the component enabled).
        bool playOnAwake = true;
    };
    struct Burst {
        float time = 0.f;  // seconds into each cycle
        int count = 1;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.f;  // particles per second
        std::vector<Burst> bursts;
    };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;

    // The system stopped by itself or after Stop, with no particle left.
    Callback<> onFinished;
    // The first particle emitted since the last Play died (raised once per Play).
    Callback<> onFirstParticleFinished;

    // Starts from the beginning when stopped (or stopping); resumes when paused; nothing when playing.
    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause();
    // Removes every particle; a playing system goes on emitting.
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // From Play until the system has stopped (for a non-looping one: until its last particle died).
    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool isEmitting() const { return emitting_ && !paused_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isStopped() const { return !playing_ && !paused_ && ages_.empty(); }
    // Playing, or stopped with particles still alive (named apart from Object::IsAlive, which says
    // whether the component itself still exists).
    [[nodiscard]] bool IsSimulating() const { return playing_ || !ages_.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(ages_.size()); }
    // Seconds into the current cycle.
    [[nodiscard]] float time() const { return time_; }

    // One step of `dt` seconds of the system's own time (the render system calls it).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn(int count);
    void Finish();

    std::vector<float> ages_;  // seconds each live particle has lived
    float time_ = 0.f;         // into the current cycle, after the start delay
    float delayLeft_ = 0.f;
    float emitCarry_ = 0.f;    // fraction of a particle owed by the emission rate
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool firstDeathPending_ = false;
    bool finishPending_ = false;  // played since the last finish
};

}  // namespace eng
