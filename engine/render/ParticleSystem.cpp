/*
 * Simulates one particle effect as a list of ages, with flags for playing, emitting and paused.
 * Play resets the cycle and arms the two callbacks; each Simulate then ages and retires particles,
 * emits new ones and raises the callbacks last, once the step's state is settled. Stop and Clear
 * can also end the effect, and Finish makes sure that one Play raises `onFinished` at most once.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng {

void ParticleSystem::Play() {
    // Resuming must return before the resets below, so that the clock, the remaining delay and the
    // carry go on where they were.
    if (paused_) {
        paused_ = false;
        return;
    }
    // Past this line the system is stopped, or has used up its duration and only waits for its
    // last particles. Either way it starts over, and particles still alive stay and count against
    // the maximum.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.f;
    delayLeft_ = std::max(0.f, main.startDelay);
    emitCarry_ = 0.f;
    firstDeathPending_ = true;
    finishPending_ = true;
    // Bursts at time 0 go out with the start, not one frame late.
    if (delayLeft_ <= 0.f && emission.enabled) {
        for (const Burst& b : emission.bursts) {
            if (b.time <= 0.f) Spawn(b.count);
        }
    }
}

void ParticleSystem::Stop(StopBehavior behavior) {
    emitting_ = false;
    playing_ = false;
    paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) ages_.clear();
    // With particles left, the finish waits until Simulate retires the last one.
    if (ages_.empty()) Finish();
}

void ParticleSystem::Pause() {
    if (IsSimulating()) paused_ = true;
}

void ParticleSystem::Clear() {
    ages_.clear();
    // A stopped system waiting for its last particles has none left now.
    if (!playing_) Finish();
}

void ParticleSystem::Emit(int count) {
    if (count > 0) Spawn(count);
}

void ParticleSystem::Spawn(int count) {
    // With a maximum of 1000 and 990 alive, a burst of 30 adds 10. The lower bound of 0 covers a
    // maximum reduced below the current count.
    const int room = std::max(0, main.maxParticles - particleCount());
    ages_.insert(ages_.end(), static_cast<size_t>(std::min(count, room)), 0.f);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negated comparison so that a NaN step is rejected too.
    if (paused_ || !IsSimulating() || !(dt > 0.f)) return;

    const float lifetime = main.startLifetime;
    // Ageing comes before emission, so particles born in this step start at age 0.
    for (float& age : ages_) age += dt;
    const size_t before = ages_.size();
    std::erase_if(ages_, [&](float age) { return age >= lifetime; });
    const bool someDied = ages_.size() < before;

    if (emitting_) {
        float step = dt;
        if (delayLeft_ > 0.f) {
            // The delay uses up only its share: with 0.1 s left and a step of 0.25 s, 0.15 s
            // remain for emission.
            const float waited = std::min(delayLeft_, step);
            delayLeft_ -= waited;
            step -= waited;
            if (delayLeft_ <= 0.f && emission.enabled) {
                for (const Burst& b : emission.bursts) {
                    if (b.time <= 0.f) Spawn(b.count);
                }
            }
        }
        while (step > 0.f && emitting_) {
            // The step is cut at the cycle's end: at 4.9 s of 5, a step of 0.3 s runs 0.1 s here
            // and, when looping, 0.2 s in the next cycle. The lower bound on the duration matters
            // because a duration of 0 would give empty slices and a loop without end.
            const float duration = std::max(main.duration, 1e-4f);
            const float slice = std::min(step, duration - time_);
            const float from = time_;
            time_ += slice;
            step -= slice;
            if (emission.enabled) {
                // At 10 per second and slices of 0.016 s each adds 0.16; the seventh reaches 1.12,
                // spawns one particle and carries 0.12 on.
                emitCarry_ += emission.rateOverTime * slice;
                const float whole = std::floor(emitCarry_);
                emitCarry_ -= whole;
                Spawn(static_cast<int>(whole));
                for (const Burst& b : emission.bursts) {
                    // The start is excluded and the end included, so a burst on the border of two
                    // slices goes out once. Bursts at time 0 are left to the code that starts a
                    // cycle.
                    if (b.time > from && b.time <= time_) Spawn(b.count);
                }
            }
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.f;
                    if (emission.enabled) {
                        for (const Burst& b : emission.bursts) {
                            if (b.time <= 0.f) Spawn(b.count);
                        }
                    }
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
    }

    if (someDied && firstDeathPending_) {
        firstDeathPending_ = false;
        onFirstParticleFinished.Invoke();
    }
    // A played system that no longer emits ends with its last particle.
    if (finishPending_ && !emitting_ && ages_.empty()) {
        playing_ = false;
        Finish();
    }
}

void ParticleSystem::Finish() {
    if (!finishPending_) return;
    // Cleared before the callback, so that a listener calling Play arms a new finish that is not
    // wiped on return.
    finishPending_ = false;
    onFinished.Invoke();
}

void ParticleSystem::OnEnable() {
    Engine::Current().Get<RenderSystem>().Register(this);
    if (main.playOnAwake) Play();
}

// Ages and clock are kept, so a system that was still emitting goes on from there when enabled
// again.
void ParticleSystem::OnDisable() { Engine::Current().Get<RenderSystem>().Unregister(this); }

}  // namespace eng
