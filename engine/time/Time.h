#pragma once
#include <cstdint>

namespace eng {

// The engine's clocks, kept in integer microseconds so that runs are deterministic.
// Game time is scaled by the time scale; real time is not; the physics clock is the game
// time of the last physics step. In headless runs real time advances with the frames.
struct Clock {
    int64_t gameMicros = 0;
    int64_t realMicros = 0;
    int64_t physicsMicros = 0;
    int64_t deltaMicros = 0;
    int64_t unscaledDeltaMicros = 0;
    int64_t fixedStepMicros = 20'000;
    float timeScale = 1.f;
    int frameCount = 0;
    int64_t physicsSteps = 0;
    bool inFixedStep = false;
};

// Read-only view of the current engine's clock, in seconds.
class Time {
public:
    // During FixedUpdate these read the physics step, as the per-frame code expects.
    [[nodiscard]] static float deltaTime();
    [[nodiscard]] static float time();
    [[nodiscard]] static float unscaledDeltaTime();
    [[nodiscard]] static float unscaledTime();
    [[nodiscard]] static float realtimeSinceStartup();
    [[nodiscard]] static float fixedDeltaTime();
    [[nodiscard]] static float fixedTime();
    [[nodiscard]] static float timeScale();
    static void SetTimeScale(float scale);
    [[nodiscard]] static int frameCount();
    [[nodiscard]] static Clock& clock();
};

}  // namespace eng
