#pragma once
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace eng {

class TweenHandle;
class Sequence;

namespace detail {

// The current engine's tween system, or null when no engine exists (so that a handle used
// during teardown does nothing).
TweenManager* Tweens();

// Settings of the special kinds, for the shortcuts, on a freshly made record.
TweenHandle SetJump(TweenHandle h, float power, int jumps);
TweenHandle SetShake(TweenHandle h, const Vector3& strength, int vibrato, float randomness, bool fadeOut);
TweenHandle SetPunch(TweenHandle h, int vibrato, float elasticity);
TweenHandle SetRotateMode(TweenHandle h, bool shortWay);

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

// Options and control shared by TweenHandle and Sequence; each returns the handle, so calls
// chain. On a dead handle every call does nothing and every query reads as finished.
template <class Self>
class TweenOptions {
public:
    // Options: set them in the creating statement; a tween takes its start value and its
    // settings when its delay has passed.
    Self SetEase(EaseType ease) { return With([&](TweenCore& c) { c.ease = ease; }); }
    // Seconds before the tween starts (the tween counts as tweening during them).
    Self SetDelay(float seconds) {
        return WithExtra([&](TweenExtra& x) { x.delay = std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1e6)); });
    }
    // Number of loops; -1 loops forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        return WithBoth([&](TweenCore& c, TweenExtra& x) {
            x.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    // True: real time, running on while the time scale is 0. False (default): game time.
    Self SetUpdate(bool ignoreTimeScale) { return With([&](TweenCore& c) { c.unscaled = ignoreTimeScale; }); }
    Self SetId(std::string_view id) {
        return WithExtra([&](TweenExtra& x) {
            x.idText.assign(id);
            x.idKind = TweenIdKind::Text;
        });
    }
    Self SetId(int id) { return SetId(int64_t{id}); }
    Self SetId(int64_t id) {
        return WithExtra([&](TweenExtra& x) {
            x.idNumber = id;
            x.idKind = TweenIdKind::Number;
        });
    }
    // The object the tween works on: Kill/IsTweening by target find it, and its destruction
    // kills the tween quietly. The shortcuts set it to the object they animate.
    Self SetTarget(Object* target) {
        return WithBoth([&](TweenCore& c, TweenExtra& x) {
            x.target = target;
            c.hasTarget = target != nullptr;
        });
    }
    // False: the tween stays alive (and can be restarted) after it completes, until killed.
    Self SetAutoKill(bool autoKill) { return WithExtra([&](TweenExtra& x) { x.autoKill = autoKill; }); }
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true) { return WithExtra([&](TweenExtra& x) { x.relative = relative; }); }
    // A speed factor of this tween alone, on top of its time base.
    Self SetTimeScale(float scale) { return With([&](TweenCore& c) { c.timeScale = scale < 0.f ? 0.f : scale; }); }

    // Callbacks, each run inside the engine's exception boundary. Captures up to 32 bytes are
    // stored without allocating. Do not replace a callback from inside itself.
    template <class F>
    Self OnStart(F&& f) { return WithExtra([&](TweenExtra& x) { x.onStart.Emplace(std::forward<F>(f)); }); }
    // After each step that moved the tween (after the value was set).
    template <class F>
    Self OnUpdate(F&& f) {
        return WithBoth([&](TweenCore& c, TweenExtra& x) {
            x.onUpdate.Emplace(std::forward<F>(f));
            c.hasOnUpdate = static_cast<bool>(x.onUpdate);
        });
    }
    // At the end of every loop, the last one included.
    template <class F>
    Self OnStepComplete(F&& f) { return WithExtra([&](TweenExtra& x) { x.onStepComplete.Emplace(std::forward<F>(f)); }); }
    template <class F>
    Self OnComplete(F&& f) { return WithExtra([&](TweenExtra& x) { x.onComplete.Emplace(std::forward<F>(f)); }); }
    // When the tween is killed or removed after completing; not when its target died.
    template <class F>
    Self OnKill(F&& f) { return WithExtra([&](TweenExtra& x) { x.onKill.Emplace(std::forward<F>(f)); }); }

    // Control. Nested tweens are driven by their sequence and refuse these.
    void Pause() { Control("Pause", [](TweenManager&, TweenCore& c, uint32_t) { c.playing = false; }); }
    void Play() { Control("Play", [](TweenManager&, TweenCore& c, uint32_t) { c.playing = true; }); }
    // Back to the start value and the start of the delay, playing.
    void Restart() { Control("Restart", [](TweenManager& m, TweenCore&, uint32_t i) { m.Restart(i); }); }
    // With complete, the tween first jumps to its end (see Complete).
    void Kill(bool complete = false) { Control("Kill", [&](TweenManager& m, TweenCore&, uint32_t i) { m.Kill(i, complete); }); }
    // Jumps to the end as if all the remaining time passed in one step: every callback on the
    // way runs once, in order. No effect on endless tweens.
    void Complete() { Control("Complete", [](TweenManager& m, TweenCore&, uint32_t i) { m.Complete(i); }); }

    // Queries.
    [[nodiscard]] bool IsActive() const { return Record() != nullptr; }
    [[nodiscard]] bool IsPlaying() const {
        const TweenCore* c = Record();
        return c != nullptr && c->playing && !c->complete;
    }
    [[nodiscard]] bool IsComplete() const {
        const TweenCore* c = Record();
        return c != nullptr && c->complete;
    }
    // Seconds played after the delay; with includeLoops false, inside the current loop.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const {
        const Live live = Lookup();
        const TweenCore* c = live.core;
        if (c == nullptr || !c->started) return 0.f;
        const int64_t micros = includeLoops ? c->time - live.manager->Extra(index_).delay
                                            : std::clamp<int64_t>(c->time - (c->loopEnd - c->duration), 0, c->duration);
        return static_cast<float>(static_cast<double>(std::max<int64_t>(0, micros)) * 1e-6);
    }
    [[nodiscard]] float Duration(bool includeLoops = true) const {
        const Live live = Lookup();
        const TweenCore* c = live.core;
        if (c == nullptr) return 0.f;
        const int loops = live.manager->Extra(index_).loops;
        const int64_t micros = includeLoops && loops > 0 ? c->duration * loops : c->duration;
        return static_cast<float>(static_cast<double>(micros) * 1e-6);
    }
    [[nodiscard]] int CompletedLoops() const {
        const TweenCore* c = Record();
        return c != nullptr ? c->loopsDone : 0;
    }

    // True when the handle was given a tween, which may have finished since (see IsActive).
    explicit operator bool() const { return index_ != kNoTween; }
    bool operator==(const TweenOptions& o) const { return index_ == o.index_ && generation_ == o.generation_; }

    // Internal: the record this handle names.
    [[nodiscard]] uint32_t index() const { return index_; }
    [[nodiscard]] uint32_t generation() const { return generation_; }

protected:
    TweenOptions() = default;
    TweenOptions(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    // One look-up of the engine's tween system per call: it is a hashed search.
    struct Live {
        TweenManager* manager = nullptr;
        TweenCore* core = nullptr;
        explicit operator bool() const { return core != nullptr; }
    };
    [[nodiscard]] Live Lookup() const {
        if (index_ == kNoTween) return {};
        TweenManager* m = Tweens();
        return {m, m != nullptr ? m->Find(index_, generation_) : nullptr};
    }
    [[nodiscard]] TweenCore* Record() const { return Lookup().core; }
    template <class F>
    Self With(F&& f) {
        if (TweenCore* c = Record()) f(*c);
        return static_cast<Self&>(*this);
    }
    template <class F>
    Self WithExtra(F&& f) {
        if (Live live = Lookup()) f(live.manager->Extra(index_));
        return static_cast<Self&>(*this);
    }
    template <class F>
    Self WithBoth(F&& f) {
        if (Live live = Lookup()) f(*live.core, live.manager->Extra(index_));
        return static_cast<Self&>(*this);
    }
    template <class F>
    void Control(const char* what, F&& f) {
        Live live = Lookup();
        if (live && live.manager->Controllable(index_, what)) f(*live.manager, *live.core, index_);
    }

    uint32_t index_ = kNoTween;
    uint32_t generation_ = 0;
};

}  // namespace detail

// A handle to a tween: a small value, null by default, safe to keep after the tween ended
// (then every call does nothing). Keep it by value.
class TweenHandle : public detail::TweenOptions<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(uint32_t index, uint32_t generation) : TweenOptions(index, generation) {}
    // Round each value to whole units (the shortcuts' snapping flag).
    TweenHandle SetSnapping(bool snapping) { return With([&](detail::TweenCore& c) { c.snapping = snapping; }); }
};

// A timeline of tweens, intervals and callbacks that plays as one tween: it has loops, a
// delay, a time base and callbacks of its own, and the nested tweens' time bases, delays
// (which become part of their place) and endless loops (which count as one) are ignored.
// Build it in the creating statement, before its first step; afterwards it is locked.
class Sequence : public detail::TweenOptions<Sequence> {
public:
    Sequence() = default;
    Sequence(uint32_t index, uint32_t generation) : TweenOptions(index, generation) {}

    // A tween (or sequence) that has not started yet and is not in another sequence, placed
    // at the end of the timeline.
    Sequence Append(const TweenHandle& tween);
    // At the start of the last thing appended, joined or inserted.
    Sequence Join(const TweenHandle& tween);
    // At `seconds` from the start.
    Sequence Insert(float seconds, const TweenHandle& tween);
    Sequence AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence PrependInterval(float seconds);
    // Callbacks run when the timeline passes their place (once per loop).
    template <class F>
    Sequence AppendCallback(F&& f);
    template <class F>
    Sequence InsertCallback(float seconds, F&& f) {
        return InsertCallbackAt(std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1e6)), std::forward<F>(f));
    }

    operator TweenHandle() const { return {index_, generation_}; }  // NOLINT: a sequence is a tween

private:
    template <class F>
    Sequence InsertCallbackAt(int64_t micros, F&& f);
};

// Creation and control of tweens. A new tween plays at once (from the next frame's step);
// its handle sets options and callbacks:
//
//   Tween::To([&] { return bar.fill; }, [&](float v) { bar.fill = v; }, 1.f, 0.5f)
//       .SetEase(EaseType::Linear).SetLoops(-1).OnStepComplete([&] { ++food; });
//
// Game time by default; SetUpdate(true) for real time. Shortcuts for transforms are in
// TransformTweens.h, for UI widgets in UiTweens.h.
class Tween {
public:
    // A tween of any float, int, Vector2, Vector3 or Color property, read through `get` at
    // its start and written through `set` at every step (the value type is the getter's). An
    // int is rounded half to even. A setter capturing up to 24 bytes is stored without
    // allocating.
    template <class Getter, class Setter>
        requires detail::Tweenable<detail::GetterValue<Getter>>
    static TweenHandle To(Getter&& get, Setter&& set, std::type_identity_t<detail::GetterValue<Getter>> end,
                          float duration) {
        return Make<detail::GetterValue<Getter>>(detail::TweenValue<detail::GetterValue<Getter>>::kKind,
                                                 std::forward<Getter>(get), std::forward<Setter>(set), end, duration);
    }

    // Calls `fn` after `seconds`; real time unless ignoreTimeScale is false.
    template <class F>
    static TweenHandle DelayedCall(float seconds, F&& fn, bool ignoreTimeScale = true) {
        TweenHandle h = Make(detail::TweenKind::Empty, seconds);
        return h.SetUpdate(ignoreTimeScale).SetEase(EaseType::Linear).OnComplete(std::forward<F>(fn));
    }

    [[nodiscard]] static eng::Sequence Sequence();

    // Kill, complete and query by target or id. Only top-level tweens are matched (a nested
    // tween belongs to its sequence). Each returns the number of tweens it matched. (The int
    // overloads keep a literal id such as 0 from reading as a null target.)
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(int64_t id, bool complete = false);
    static int Kill(int id, bool complete = false) { return Kill(int64_t{id}, complete); }
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Complete(std::string_view id);
    static int Complete(int64_t id);
    static int Complete(int id) { return Complete(int64_t{id}); }
    static int Pause(const Object* target);
    static int Pause(std::string_view id);
    static int Play(const Object* target);
    static int Play(std::string_view id);
    // True while a live tween with this target or id exists: during its delay, while playing
    // or paused, and (with auto-kill off) after it completed.
    [[nodiscard]] static bool IsTweening(const Object* target);
    [[nodiscard]] static bool IsTweening(std::string_view id);
    [[nodiscard]] static bool IsTweening(int64_t id);
    [[nodiscard]] static bool IsTweening(int id) { return IsTweening(int64_t{id}); }

    // Internal: a new record of `kind` with the given value plumbing; used by the shortcuts.
    template <class T, class Getter, class Setter>
    static TweenHandle Make(detail::TweenKind kind, Getter&& get, Setter&& set, const T& end, float duration,
                            Object* target = nullptr) {
        TweenManager* m = detail::Tweens();
        if (m == nullptr) return {};
        const uint32_t i = m->Create(kind, duration);
        detail::TweenCore& c = m->Core(i);
        detail::TweenExtra& x = m->Extra(i);
        c.hasTarget = target != nullptr;
        x.target = target;
        using Traits = detail::TweenValue<T>;
        c.set.Emplace([s = std::forward<Setter>(set)](const float* v) mutable { s(Traits::Unpack(v)); });
        x.get.Emplace([g = std::forward<Getter>(get)](float* out) mutable { Traits::Pack(g(), out); });
        Traits::Pack(end, c.to);
        return {i, x.generation};
    }
    static TweenHandle Make(detail::TweenKind kind, float duration);
};

template <class F>
Sequence Sequence::AppendCallback(F&& f) {
    const Live live = Lookup();
    if (!live) return *this;
    return InsertCallbackAt(live.core->duration, std::forward<F>(f));
}

template <class F>
Sequence Sequence::InsertCallbackAt(int64_t micros, F&& f) {
    const Live live = Lookup();
    if (!live) return *this;
    TweenManager& m = *live.manager;
    const TweenHandle cb = Tween::Make(detail::TweenKind::Callback, 0.f);
    m.Extra(cb.index()).onComplete.Emplace(std::forward<F>(f));
    m.InsertCallback(index_, micros, cb.index());
    return *this;
}

}  // namespace eng
