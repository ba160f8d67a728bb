/*
 * Starts the idle loop from a routine that first waits one frame.
 */
#include "battle/TestAnim.h"

void TestAnim::Start() { StartRoutine(PlayIdle()); }

eng::Routine TestAnim::PlayIdle() {
    co_await eng::NextFrame{};
    if (anim) anim->SetAnimation(0, idleAnim, true);
}
