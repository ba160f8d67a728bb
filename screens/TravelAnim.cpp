/*
 * Plays a chain of tweens on the missile: the drop from y = 600 to -2200 runs first, and its
 * completion starts the turn, the shrinking and the fade side by side. A missile that is absent or
 * has no RectTransform ends Show before any tween starts.
 */
#include "screens/TravelAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

void TravelAnim::Show() {
    eng::Debug::Log("Show travel anim");
    if (!missile) return;
    auto* rect = dynamic_cast<eng::RectTransform*>(&missile->transform());
    if (rect == nullptr) return;
    rect->SetAnchoredPosition({0.f, 600.f});
    eng::Ref<eng::Image> image = missile;
    eng::DOAnchorPos(*rect, {0.f, -2200.f}, 1.f).SetEase(eng::EaseType::OutBack).OnComplete([this, image] {
        if (!image) return;
        eng::DORotate(image->transform(), {0.f, 0.f, 45.f}, 1.f, eng::RotateMode::FastBeyond360).SetEase(eng::EaseType::Linear);
        eng::DOScale(image->transform(), eng::Vector3{0.5f, 0.5f, 1.f}, 1.f).SetEase(eng::EaseType::OutBack);
        // The fade's completion closes the object, so it must not end before the turn and the
        // scale.
        eng::DOFade(*image, 0.f, 1.f).SetEase(eng::EaseType::Linear).OnComplete([this] { OnClose(); });
    });
}

void TravelAnim::OnOpen() { gameObject().SetActive(true); }

void TravelAnim::OnClose() { gameObject().SetActive(false); }
