/*
 * Builds tweens that drive a transform's position, scale or rotation. Each function picks a getter
 * and setter pair, has On or OnAxis make a record from it, and then passes the handle through
 * helpers that add the settings of a jump, shake, punch, rotation or snapping. The record's
 * callables hold a plain pointer to the transform, so they must not run after it is gone. World
 * and local variants differ just in the accessors they name.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace eng {
namespace {

using detail::TweenKind;

// A Vector3 record of `kind` over a transform's property. The accessors are template
// arguments, so the stored callables hold only the transform pointer and never allocate.
template <auto Get, auto Set>
TweenHandle On(Transform& t, TweenKind kind, const Vector3& end, float duration) {
    Transform* p = &t;
    // Get and Set are member function pointers fixed at compile time. They must name the same
    // property in the same space, or the tween would start from one value and write another.
    return detail::MakeTween<Vector3>(kind, [p] { return (p->*Get)(); }, [p](const Vector3& v) { (p->*Set)(v); }, end, duration,
                                p);
}

// Returns a reference into v, so v has to outlive its use. An axis other than 0 or 1 means z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// One axis of a Vector3 property as a float tween.
template <auto Get, auto Set>
TweenHandle OnAxis(Transform& t, int axis, float end, float duration) {
    // Captured as a pointer: capturing t by reference would work on the same object but hide that
    // its lifetime matters.
    Transform* p = &t;
    return detail::MakeTween<float>(
               TweenKind::Float,
               [p, axis] {
                   // A local copy is needed because Axis takes a modifiable reference. The
                   // lambda's deduced return type is a plain float, so the component is copied out
                   // before v goes away.
                   Vector3 v = (p->*Get)();
                   return Axis(v, axis);
               },
               [p, axis](float value) {
                   // The vector is read afresh at each write, so the other two axes keep whatever
                   // else has changed them. With (1, 2, 3), axis 1 and value 5, the property
                   // becomes (1, 5, 3); tweens on x and y can therefore run together.
                   Vector3 v = (p->*Get)();
                   Axis(v, axis) = value;
                   (p->*Set)(v);
               },
               end, duration, p);
}

// Without snapping the handle is returned untouched, and SetSnapping(false) is not called.
TweenHandle WithSnap(TweenHandle h, bool snapping) { return snapping ? h.SetSnapping(true) : h; }

}  // namespace

TweenHandle DOMove(Transform& t, const Vector3& end, float d, bool snapping) {
    // Works in world space; the DOLocal functions below do the same through the position relative
    // to the parent.
    return WithSnap(On<&Transform::position, &Transform::SetPosition>(t, TweenKind::Vector3, end, d), snapping);
}
TweenHandle DOMoveX(Transform& t, float end, float d, bool snapping) {
    return WithSnap(OnAxis<&Transform::position, &Transform::SetPosition>(t, 0, end, d), snapping);
}
TweenHandle DOMoveY(Transform& t, float end, float d, bool snapping) {
    // Reads and rewrites the world position, so under a rotated parent a change of world y can
    // alter several local components.
    return WithSnap(OnAxis<&Transform::position, &Transform::SetPosition>(t, 1, end, d), snapping);
}
TweenHandle DOMoveZ(Transform& t, float end, float d, bool snapping) {
    return WithSnap(OnAxis<&Transform::position, &Transform::SetPosition>(t, 2, end, d), snapping);
}
TweenHandle DOLocalMove(Transform& t, const Vector3& end, float d, bool snapping) {
    return WithSnap(On<&Transform::localPosition, &Transform::SetLocalPosition>(t, TweenKind::Vector3, end, d), snapping);
}
TweenHandle DOLocalMoveX(Transform& t, float end, float d, bool snapping) {
    return WithSnap(OnAxis<&Transform::localPosition, &Transform::SetLocalPosition>(t, 0, end, d), snapping);
}
TweenHandle DOLocalMoveY(Transform& t, float end, float d, bool snapping) {
    return WithSnap(OnAxis<&Transform::localPosition, &Transform::SetLocalPosition>(t, 1, end, d), snapping);
}
TweenHandle DOLocalMoveZ(Transform& t, float end, float d, bool snapping) {
    return WithSnap(OnAxis<&Transform::localPosition, &Transform::SetLocalPosition>(t, 2, end, d), snapping);
}

TweenHandle DOScale(Transform& t, const Vector3& end, float d) {
    return On<&Transform::localScale, &Transform::SetLocalScale>(t, TweenKind::Vector3, end, d);
}
// One number for all three axes: 2 aims at the scale (2, 2, 2), whatever the current scale is. It
// is the end value, not a factor.
TweenHandle DOScale(Transform& t, float end, float d) { return DOScale(t, Vector3{end, end, end}, d); }
TweenHandle DOScaleX(Transform& t, float end, float d) {
    return OnAxis<&Transform::localScale, &Transform::SetLocalScale>(t, 0, end, d);
}
TweenHandle DOScaleY(Transform& t, float end, float d) {
    return OnAxis<&Transform::localScale, &Transform::SetLocalScale>(t, 1, end, d);
}

TweenHandle DORotate(Transform& t, const Vector3& endEuler, float d, RotateMode mode) {
    // Euler angles are tweened as an ordinary Vector3, three numbers and not a quaternion. The
    // flag is true for RotateMode::Fast alone, so any other mode is passed on as false.
    return detail::SetRotateMode(On<&Transform::eulerAngles, &Transform::SetEulerAngles>(t, TweenKind::Vector3, endEuler, d),
                                 mode == RotateMode::Fast);
}
TweenHandle DOLocalRotate(Transform& t, const Vector3& endEuler, float d, RotateMode mode) {
    return detail::SetRotateMode(
        On<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, TweenKind::Vector3, endEuler, d),
        mode == RotateMode::Fast);
}

TweenHandle DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float d, bool snapping) {
    // The kind given to On and the call to SetJump belong together: the first marks the record as
    // a jump, the second supplies its height and count. Shakes and punches are paired with their
    // own setters in the same way.
    return WithSnap(detail::SetJump(On<&Transform::position, &Transform::SetPosition>(t, TweenKind::Jump, end, d), jumpPower, numJumps),
                    snapping);
}
TweenHandle DOLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float d, bool snapping) {
    return WithSnap(
        detail::SetJump(On<&Transform::localPosition, &Transform::SetLocalPosition>(t, TweenKind::Jump, end, d), jumpPower, numJumps),
        snapping);
}

TweenHandle DOShakePosition(Transform& t, float d, const Vector3& strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    // A shake has no destination, so the end value is zero and its size goes in through SetShake.
    // It acts on the local position, so a moving parent still carries the object along.
    TweenHandle h = On<&Transform::localPosition, &Transform::SetLocalPosition>(t, TweenKind::Shake, Vector3::zero(), d);
    return WithSnap(detail::SetShake(h, strength, vibrato, randomness, fadeOut), snapping);
}
TweenHandle DOShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    // The same strength goes to all three axes, z included: 0.5 becomes (0.5, 0.5, 0.5). To keep
    // an axis still, call the vector form with 0 there.
    return DOShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}
TweenHandle DOShakeScale(Transform& t, float d, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    TweenHandle h = On<&Transform::localScale, &Transform::SetLocalScale>(t, TweenKind::Shake, Vector3::zero(), d);
    return detail::SetShake(h, strength, vibrato, randomness, fadeOut);
}

TweenHandle DOPunchPosition(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity, bool snapping) {
    // For a punch the end value's place carries the punch vector, not a position to arrive at.
    TweenHandle h = On<&Transform::localPosition, &Transform::SetLocalPosition>(t, TweenKind::Punch, punch, d);
    return WithSnap(detail::SetPunch(h, vibrato, elasticity), snapping);
}
TweenHandle DOPunchScale(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return detail::SetPunch(On<&Transform::localScale, &Transform::SetLocalScale>(t, TweenKind::Punch, punch, d), vibrato, elasticity);
}
TweenHandle DOPunchRotation(Transform& t, const Vector3& punch, float d, int vibrato, float elasticity) {
    // Acts on the local Euler angles and, unlike the rotate functions, sets no rotate mode.
    return detail::SetPunch(On<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, TweenKind::Punch, punch, d), vibrato,
                 elasticity);
}

}  // namespace eng
