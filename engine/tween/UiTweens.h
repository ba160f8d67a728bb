#pragma once
#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace eng {

// Shortcuts for UI widgets. They are written against the widgets' accessors rather than their
// classes, so this layer does not depend on the UI layer: any object with
//   anchoredPosition()/SetAnchoredPosition(Vector2), sizeDelta()/SetSizeDelta(Vector2)  (RectTransform),
//   color()/SetColor(Color)                  (Image, Text),
//   fillAmount()/SetFillAmount(float)        (Image),
//   alpha()/SetAlpha(float)                  (CanvasGroup)
// takes them. Each targets the widget (Tween::Kill(&widget) stops it; its destruction ends the
// tween quietly) and takes its start value when its delay has passed.
namespace detail {
template <class T>
concept AnchoredRect = std::derived_from<T, Object> && requires(T& r, Vector2 v) {
    { r.anchoredPosition() } -> std::convertible_to<Vector2>;
    r.SetAnchoredPosition(v);
};
template <class T>
concept SizedRect = std::derived_from<T, Object> && requires(T& r, Vector2 v) {
    { r.sizeDelta() } -> std::convertible_to<Vector2>;
    r.SetSizeDelta(v);
};
template <class T>
concept Colored = std::derived_from<T, Object> && requires(T& g, Color c) {
    { g.color() } -> std::convertible_to<Color>;
    g.SetColor(c);
};
template <class T>
concept Filled = std::derived_from<T, Object> && requires(T& g, float f) {
    { g.fillAmount() } -> std::convertible_to<float>;
    g.SetFillAmount(f);
};
template <class T>
concept Faded = std::derived_from<T, Object> && !Colored<T> && requires(T& g, float a) {
    { g.alpha() } -> std::convertible_to<float>;
    g.SetAlpha(a);
};
}  // namespace detail

template <detail::AnchoredRect R>
TweenHandle DOAnchorPos(R& rect, Vector2 end, float duration, bool snapping = false) {
    R* r = &rect;
    return Tween::To([r] { return Vector2(r->anchoredPosition()); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end,
                     duration)
        .SetTarget(r)
        .SetSnapping(snapping);
}

template <detail::AnchoredRect R>
TweenHandle DOAnchorPosX(R& rect, float end, float duration, bool snapping = false) {
    R* r = &rect;
    return Tween::To([r] { return Vector2(r->anchoredPosition()).x; },
                     [r](float x) { r->SetAnchoredPosition(Vector2{x, Vector2(r->anchoredPosition()).y}); }, end, duration)
        .SetTarget(r)
        .SetSnapping(snapping);
}

template <detail::AnchoredRect R>
TweenHandle DOAnchorPosY(R& rect, float end, float duration, bool snapping = false) {
    R* r = &rect;
    return Tween::To([r] { return Vector2(r->anchoredPosition()).y; },
                     [r](float y) { r->SetAnchoredPosition(Vector2{Vector2(r->anchoredPosition()).x, y}); }, end, duration)
        .SetTarget(r)
        .SetSnapping(snapping);
}

// Vibrates the anchored position around its start value (see DOShakePosition).
template <detail::AnchoredRect R>
TweenHandle DOShakeAnchorPos(R& rect, float duration, Vector2 strength, int vibrato = 10, float randomness = 90.f,
                             bool snapping = false, bool fadeOut = true) {
    R* r = &rect;
    TweenHandle h = detail::MakeTween<Vector3>(
        detail::TweenKind::Shake, [r] { return Vector3(Vector2(r->anchoredPosition())); },
        [r](const Vector3& v) { r->SetAnchoredPosition(Vector2{v.x, v.y}); }, Vector3::zero(), duration, r);
    return detail::SetShake(h, Vector3{strength.x, strength.y, 0.f}, vibrato, randomness, fadeOut).SetSnapping(snapping);
}

// Pushes the anchored position along `punch` and springs back (see DOPunchPosition).
template <detail::AnchoredRect R>
TweenHandle DOPunchAnchorPos(R& rect, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.f,
                             bool snapping = false) {
    R* r = &rect;
    TweenHandle h = detail::MakeTween<Vector3>(
        detail::TweenKind::Punch, [r] { return Vector3(Vector2(r->anchoredPosition())); },
        [r](const Vector3& v) { r->SetAnchoredPosition(Vector2{v.x, v.y}); }, Vector3{punch.x, punch.y, 0.f}, duration,
        r);
    return detail::SetPunch(h, vibrato, elasticity).SetSnapping(snapping);
}

template <detail::SizedRect R>
TweenHandle DOSizeDelta(R& rect, Vector2 end, float duration, bool snapping = false) {
    R* r = &rect;
    return Tween::To([r] { return Vector2(r->sizeDelta()); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration)
        .SetTarget(r)
        .SetSnapping(snapping);
}

template <detail::Colored G>
TweenHandle DOColor(G& graphic, const Color& end, float duration) {
    G* g = &graphic;
    return Tween::To([g] { return Color(g->color()); }, [g](const Color& c) { g->SetColor(c); }, end, duration).SetTarget(g);
}

// The colour's alpha only; red, green and blue stay whatever they are at each step.
template <detail::Colored G>
TweenHandle DOFade(G& graphic, float endAlpha, float duration) {
    G* g = &graphic;
    return Tween::To([g] { return Color(g->color()).a; },
                     [g](float a) {
                         Color c = g->color();
                         c.a = a;
                         g->SetColor(c);
                     },
                     endAlpha, duration)
        .SetTarget(g);
}

// A canvas group's alpha.
template <detail::Faded G>
TweenHandle DOFade(G& group, float endAlpha, float duration) {
    G* g = &group;
    return Tween::To([g] { return static_cast<float>(g->alpha()); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(g);
}

// The fill amount, whose end is kept within [0, 1].
template <detail::Filled G>
TweenHandle DOFillAmount(G& image, float end, float duration) {
    G* g = &image;
    return Tween::To([g] { return static_cast<float>(g->fillAmount()); }, [g](float f) { g->SetFillAmount(f); },
                     Mathf::Clamp01(end), duration)
        .SetTarget(g);
}

}  // namespace eng
