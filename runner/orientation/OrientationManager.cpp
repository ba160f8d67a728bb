/*
 * Compares the screen's width / height ratio with the last one seen and passes the orientation to
 * a shared callback list, which a canvas listener turns into a scaler setting. The list belongs to
 * an engine subsystem, so subscribing needs no manager instance. Start sends the orientation once
 * without condition; after that Update sends it only when the ratio has changed. Two behaviours
 * stand apart from this: a looping scale pulse and one that hides its object on a press.
 */
#include "runner/orientation/OrientationManager.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasScaler.h"

namespace {
class OrientationEvents final : public eng::Subsystem {
public:
    eng::Callback<bool> changed;
    void Shutdown() override { changed.RemoveAllListeners(); }
};
}  // namespace

eng::Callback<bool>& OrientationManager::OrientationChangeEvent() { return eng::Registry::Plain<OrientationEvents>().changed; }

bool OrientationManager::CheckIfPortrait() {
    const float ratio = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    if (ratio == lastScreenRatio_) return false;
    // Width and height both 0 give NaN: the last orientation stays, and as NaN equals nothing,
    // each such call reports a change.
    if (!std::isnan(ratio)) isCurrentlyPortrait_ = ratio < 1.f;
    lastScreenRatio_ = ratio;
    return true;
}

bool OrientationManager::IsCurrentlyPortrait() {
    CheckIfPortrait();
    return isCurrentlyPortrait_;
}

void OrientationManager::Awake() {
    if (!eng::Registry::Current().Register<OrientationManager>(this, eng::Duplicate::Refuse)) {
        eng::Destroy(this);
        return;
    }
    registered_ = true;
}

void OrientationManager::Broadcast() { OrientationChangeEvent().Invoke(isCurrentlyPortrait_); }

void OrientationManager::Start() {
    CheckIfPortrait();
    Broadcast();
}

void OrientationManager::Update() {
    if (CheckIfPortrait()) Broadcast();
}

void OrientationManager::OnDestroy() {
    // A duplicate that removed itself leaves the registered manager's subscribers alone.
    if (!registered_) return;
    OrientationChangeEvent().RemoveAllListeners();
    eng::Registry::Current().Unregister<OrientationManager>(this);
}

void CanvasMatchByScreenOrientation::Start() {
    scaler = GetComponent<eng::CanvasScaler>();
    OrientationManager::OrientationChangeEvent().AddListener(this, [this](bool portrait) { UpdateMatch(portrait); });
    // The first match is set directly, because the manager's Start may have broadcast before this
    // listener was added.
    UpdateMatch(eng::Screen::width() / eng::Screen::height() < 1);
}

void CanvasMatchByScreenOrientation::UpdateMatch(bool isPortrait) {
    if (eng::CanvasScaler* s = scaler.Get()) s->SetMatchWidthOrHeight(isPortrait ? portraitWidthOrHeight : landscapeWidthOrHeight);
}

void PulseAnim::OnEnable() {
    eng::Transform& t = transform();
    if (!initialized_) {
        originalSize_ = t.localScale();
        initialized_ = true;
    } else {
        // The last pulse may have been stopped part way, so the scale goes back before a new tween
        // starts from it.
        t.SetLocalScale(originalSize_);
    }
    // Depth 0: the pulse is meant for flat interface objects.
    eng::DOScale(t, {originalSize_.x * pulseSize.x, originalSize_.y * pulseSize.y, 0.f}, pulseDuration)
        .SetEase(ease)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

void PulseAnim::OnDisable() {
    // The loop has no end of its own; left running, it would meet a second one at the next
    // enabling.
    eng::DOKill(transform());
    eng::DOKill(gameObject());
}

void SimpleDeactivateOnTap::Update() {
    const bool touched = eng::Input::touchCount() > 0 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began;
    if (eng::Input::GetMouseButtonDown(0) || touched) gameObject().SetActive(false);
}
