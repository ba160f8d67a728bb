/*
 * Converts the current engine's integer microsecond clock to float seconds and gives access to the
 * time scale and frame count. The engine is looked up at each call and nothing is cached here.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
const Clock& C() { return Engine::Current().clock(); }
// The product is formed in double and narrowed last, so rounding to float happens once; 20000
// gives 0.02.
float Seconds(int64_t micros) { return static_cast<float>(static_cast<double>(micros) * 1e-6); }
}  // namespace

float Time::deltaTime() { return Seconds(C().inFixedStep ? C().fixedStepMicros : C().deltaMicros); }
float Time::time() { return Seconds(C().inFixedStep ? C().physicsMicros : C().gameMicros); }
float Time::unscaledDeltaTime() { return Seconds(C().unscaledDeltaMicros); }
float Time::unscaledTime() { return Seconds(C().realMicros); }
float Time::realtimeSinceStartup() { return Seconds(C().realMicros); }
float Time::fixedDeltaTime() { return Seconds(C().fixedStepMicros); }
float Time::fixedTime() { return Seconds(C().physicsMicros); }
float Time::timeScale() { return C().timeScale; }
// Negative scales are stored as 0, so game time can be stopped through here but not reversed.
void Time::SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0.f ? 0.f : scale; }
int Time::frameCount() { return C().frameCount; }
Clock& Time::clock() { return Engine::Current().clock(); }

}  // namespace eng
