#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/events/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class CanvasScaler;
}

// Watches the screen's shape and tells its subscribers each time it changes: true for
// portrait (narrower than high), false for landscape (a square is landscape). A change of size
// that keeps the orientation is told too.
class OrientationManager : public eng::Behaviour {
public:
    // One list per engine. Subscribe with an owner, so that a subscriber that goes is dropped.
    [[nodiscard]] static eng::Callback<bool>& OrientationChangeEvent();
    [[nodiscard]] static OrientationManager* Instance() { return eng::Registry::Current().Find<OrientationManager>(eng::Absent::ReadNull); }

    // Takes up a change of shape without telling anyone (so the next frame does not either).
    [[nodiscard]] bool IsCurrentlyPortrait();
    // True when the width / height ratio differs from the last one seen, taking it up.
    bool CheckIfPortrait();

    [[nodiscard]] float lastScreenRatio() const { return lastScreenRatio_; }

protected:
    // A second manager removes itself.
    void Awake() override;
    void Start() override;
    void Update() override;
    // The registered manager takes every subscriber with it; a removed duplicate takes none.
    void OnDestroy() override;

private:
    void Broadcast();
    float lastScreenRatio_ = 0.f;
    bool isCurrentlyPortrait_ = false;
    // This one is the registered manager (a handle to it reads null once it is being destroyed).
    bool registered_ = false;
};

// Matches a canvas's scaler to the screen's height in portrait and to its width in landscape
// (both settable), following the orientation manager.
class CanvasMatchByScreenOrientation : public eng::Behaviour {
public:
    float portraitWidthOrHeight = 1.f;
    float landscapeWidthOrHeight = 0.f;

protected:
    // The scaler on the same object is there.
    void Start() override;

private:
    void UpdateMatch(bool isPortrait);
    eng::Ref<eng::CanvasScaler> scaler;
};

// Pulses its object's size while it is enabled: out to pulseSize and back, pulseDuration each
// way, again and again; each enabling starts from the size it had when first enabled.
class PulseAnim : public eng::Behaviour {
public:
    eng::Vector2 pulseSize{1.1f, 1.1f};
    float pulseDuration = 0.5f;
    eng::EaseType ease = eng::EaseType::InOutSine;

    [[nodiscard]] eng::Vector3 originalSize() const { return originalSize_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Vector3 originalSize_;
    bool initialized_ = false;
};

// Hides its object at the first press of the pointer (or the first touch).
class SimpleDeactivateOnTap : public eng::Behaviour {
protected:
    void Update() override;
};
