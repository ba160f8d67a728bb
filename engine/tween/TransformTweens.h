#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace eng {

// How a rotation tween reads its end angles.
enum class RotateMode : uint8_t {
    Fast,           // each Euler angle takes the short way round (at most 180 degrees)
    FastBeyond360,  // the end angles as given: (0, 0, 720) from 0 turns twice
};

// Shortcuts for transforms. Each targets the transform (Tween::Kill(&transform) stops it, and
// its destruction ends the tween quietly) and takes its start value when its delay has passed.
// World-space variants work through position()/eulerAngles(), local ones through the local
// values; the X/Y/Z variants move one axis and leave the others to whoever else moves them.
TweenHandle DOMove(Transform& t, const Vector3& end, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOMoveZ(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMove(Transform& t, const Vector3& end, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMoveZ(Transform& t, float end, float duration, bool snapping = false);

// Local scale.
TweenHandle DOScale(Transform& t, const Vector3& end, float duration);
TweenHandle DOScale(Transform& t, float end, float duration);
TweenHandle DOScaleX(Transform& t, float end, float duration);
TweenHandle DOScaleY(Transform& t, float end, float duration);

// Rotation by Euler angles in degrees, interpolated angle by angle from the transform's
// Euler angles at the start ([0, 360) each).
TweenHandle DORotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& t, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);

// A move to `end` (world space) in `numJumps` hops of `jumpPower` height each; the horizontal
// travel and the hops follow the tween's ease. It lands exactly on `end`.
TweenHandle DOJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration, bool snapping = false);
TweenHandle DOLocalJump(Transform& t, const Vector3& end, float jumpPower, int numJumps, float duration,
                        bool snapping = false);

// Vibrates the local position (or scale) around its start value, about `vibrato` times a second, in
// directions that swing round by 180 degrees give or take `randomness` (0 to 180); with fadeOut
// the vibration dies down. Ends exactly on the start value. Linear unless an ease is set.
TweenHandle DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& t, float duration, float strength = 1.f, int vibrato = 10,
                            float randomness = 90.f, bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                         float randomness = 90.f, bool fadeOut = true);

// Pushes the local position, scale or Euler angles along `punch` and lets it spring back in `vibrato` dying swings; elasticity
// (0 to 1) is how far the swings go past the start value. Ends exactly on the start value.
TweenHandle DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.f, bool snapping = false);
TweenHandle DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.f);
TweenHandle DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);

// Kills every tween targeting `target` (Tween::Kill by target).
inline int DOKill(Object& target, bool complete = false) { return Tween::Kill(&target, complete); }

}  // namespace eng
