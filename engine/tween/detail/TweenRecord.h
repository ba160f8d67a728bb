#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenManager.h"

// The record-level side of engine/tween/Tween.h: how a value travels through a tween record,
// how records are made, and how the engine reaches the record a handle names. Game code
// works through Tween, TweenHandle, Sequence and the shortcuts instead.
namespace eng {

class Object;
class TweenHandle;
template <class Self>
class TweenOptions;

namespace detail {

// The current engine's tween system, or null when no engine exists (so that a handle used
// during teardown does nothing).
TweenManager* Tweens();

// How each value type travels through a tween record's four floats.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
    static constexpr TweenKind kKind = TweenKind::Float;
    static void Pack(float v, float* out) { out[0] = v; }
    static float Unpack(const float* v) { return v[0]; }
};
// Ints travel bit for bit so that counts beyond 2^24 stay exact.
template <>
struct TweenValue<int> {
    static constexpr TweenKind kKind = TweenKind::Int;
    static void Pack(int v, float* out) { out[0] = std::bit_cast<float>(v); }
    static int Unpack(const float* v) { return std::bit_cast<int>(v[0]); }
};
template <>
struct TweenValue<Vector2> {
    static constexpr TweenKind kKind = TweenKind::Vector2;
    static void Pack(Vector2 v, float* out) { out[0] = v.x; out[1] = v.y; }
    static Vector2 Unpack(const float* v) { return {v[0], v[1]}; }
};
template <>
struct TweenValue<Vector3> {
    static constexpr TweenKind kKind = TweenKind::Vector3;
    static void Pack(const Vector3& v, float* out) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
    static Vector3 Unpack(const float* v) { return {v[0], v[1], v[2]}; }
};
template <>
struct TweenValue<Color> {
    static constexpr TweenKind kKind = TweenKind::Color;
    static void Pack(const Color& c, float* out) { out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; }
    static Color Unpack(const float* v) { return {v[0], v[1], v[2], v[3]}; }
};

template <class Getter>
using GetterValue = std::decay_t<std::invoke_result_t<Getter&>>;

template <class T>
concept Tweenable = requires { TweenValue<T>::kKind; };

// The record a handle names; handles keep it to themselves.
struct TweenAccess {
    template <class Self>
    [[nodiscard]] static uint32_t Index(const TweenOptions<Self>& h) { return h.index_; }
    template <class Self>
    [[nodiscard]] static uint32_t Generation(const TweenOptions<Self>& h) { return h.generation_; }
};

// A new record of `kind`: a bare one (delayed calls, sequences, sequence callbacks), or one
// that reads its start value through `get` and writes each step through `set` (Tween::To and
// the shortcuts). A null handle when no engine exists.
TweenHandle MakeTween(TweenKind kind, float duration);
template <class T, class Getter, class Setter>
TweenHandle MakeTween(TweenKind kind, Getter&& get, Setter&& set, const T& end, float duration,
                      Object* target = nullptr);

// Settings of the special kinds, for the shortcuts, on a freshly made record.
TweenHandle SetJump(TweenHandle h, float power, int jumps);
TweenHandle SetShake(TweenHandle h, const Vector3& strength, int vibrato, float randomness, bool fadeOut);
TweenHandle SetPunch(TweenHandle h, int vibrato, float elasticity);
TweenHandle SetRotateMode(TweenHandle h, bool shortWay);

}  // namespace detail
}  // namespace eng
