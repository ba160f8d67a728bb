/*
 * Produces food by looping a fill tween on the bar: each completed fill adds one to the count, and
 * Update copies a changed count to the label. Enabling resets the count and starts the loop, and
 * disabling kills it.
 */
#include "battle/Sausage.h"

#include <string>

#include "battle/GameController.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"

void Sausage::OnEnable() {
    // Must precede IncreaseFood, which uses it as the duration of the tween.
    speed = 1.f;
    sausage = 0;
    IncreaseFood();
}

void Sausage::OnDisable() { loop_.Kill(); }

void Sausage::IncreaseFood() {
    // One loop per run: a loop left from an earlier enabling would add a second sausage a second.
    loop_.Kill();
    if (!sausageImg) {
        eng::Debug::LogError("Sausage: no production bar, so no sausage is produced");
        return;
    }
    loop_ = eng::DOFillAmount(*sausageImg, 1.f, speed)
                .SetEase(eng::EaseType::Linear)
                .SetLoops(-1, eng::LoopType::Restart)
                .OnStepComplete([self = eng::Ref<Sausage>(this)] {
                    if (!self) return;
                    GameController* game = GameController::Instance();
                    // The tween itself goes on after the end of the game; its steps just stop
                    // counting.
                    if (game != nullptr && game->isEndGame) return;
                    if (self->sausageImg) self->sausageImg->SetFillAmount(0.f);
                    self->sausage += 1;
                });
}

void Sausage::Update() {
    // Count and shown_ both start at 0, so without labelled_ the first 0 would never be written.
    if (sausageText && (!labelled_ || sausage != shown_)) {
        sausageText->SetText(std::to_string(sausage));
        shown_ = sausage;
        labelled_ = true;
    }
}
