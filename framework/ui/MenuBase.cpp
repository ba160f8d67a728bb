/*
 * Runs a menu's showing and hiding, with the hide delayed by a routine so that the closing effects
 * can be seen. The handle pendingHide_ links the two: both On and Off stop a waiting hide before
 * going on.
 */
#include "framework/ui/MenuBase.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/ui/CoinView.h"
#include "framework/ui/UIController.h"
#include "game/VosselCore/RoutineUtility.h"

namespace VosselCore::CasualGame::UI {

void MenuBase::OnStart() {
    for (const auto& effect : EffectsOn)
        if (effect) effect->Prepare();
    if (screenContent) screenContent->SetActive(false);
}

void MenuBase::On() {
    if (pendingHide_) {
        StopRoutine(pendingHide_);
        pendingHide_ = {};
    }
    if (coinView) coinView->On();
    if (screenContent) screenContent->SetActive(true);
    for (const auto& effect : EffectsOn)
        if (effect) effect->Play();
}

void MenuBase::Off() {
    if (coinView) coinView->Off();
    float d = 0.f;
    for (const auto& effect : EffectsOff) {
        if (!effect) continue;
        effect->Play();
        // Keeps the longest duration: effects of 0.2 and 0.5 s give a wait of 0.5 s.
        if (effect->TotalDuration() >= d) d = effect->TotalDuration();
    }
    // A second Off restarts the wait, so at most one hide is pending.
    if (pendingHide_) StopRoutine(pendingHide_);
    pendingHide_ = {};
    // A routine cannot run on an inactive object: there is nothing to wait for then.
    if (!gameObject().activeInHierarchy()) {
        if (screenContent) screenContent->SetActive(false);
        return;
    }
    // The routine holds its own reference and tests it again, since the content may be destroyed
    // during the wait.
    eng::Ref<eng::GameObject> content = screenContent;
    pendingHide_ = StartRoutine(RoutineUtility::DelayAction(*this, [content] {
        if (content) content->SetActive(false);
    }, d));
}

void MenuBase::OnClick_Close() {
    try {
        UIController::instance()->CloseMenu(this, false);
    } catch (const std::exception& e) {
        Off();
        eng::Debug::Log(e.what());
    }
}

}  // namespace VosselCore::CasualGame::UI
