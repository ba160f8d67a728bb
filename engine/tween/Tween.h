#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenRecord.h"

namespace eng {

// Options and control shared by TweenHandle and Sequence; each returns the handle, so calls
// chain. On a dead handle every call does nothing and every query reads as finished.
template <class Self>
class TweenOptions {
public:
    // Options: set them in the creating statement; a tween takes its start value and its
    // settings when its delay has passed.
    Self SetEase(EaseType ease) { return With([&](detail::TweenCore& c) { c.ease = ease; }); }
    // Seconds before the tween starts (the tween counts as tweening during them).
    Self SetDelay(float seconds) {
        return WithExtra([&](detail::TweenExtra& x) {
            x.delay = std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1e6));
        });
    }
    // Number of loops; -1 loops forever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        return WithBoth([&](detail::TweenCore& c, detail::TweenExtra& x) {
            x.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    // True: real time, running on while the time scale is 0. False (default): game time.
    Self SetUpdate(bool ignoreTimeScale) { return With([&](detail::TweenCore& c) { c.unscaled = ignoreTimeScale; }); }
    Self SetId(std::string_view id) {
        return WithExtra([&](detail::TweenExtra& x) {
            x.idText.assign(id);
            x.idKind = detail::TweenIdKind::Text;
        });
    }
    Self SetId(int id) { return SetId(int64_t{id}); }
    Self SetId(int64_t id) {
        return WithExtra([&](detail::TweenExtra& x) {
            x.idNumber = id;
            x.idKind = detail::TweenIdKind::Number;
        });
    }
    // The object the tween works on: Kill/IsTweening by target find it, and its destruction
    // kills the tween quietly. The shortcuts set it to the object they animate.
    Self SetTarget(Object* target) {
        return WithBoth([&](detail::TweenCore& c, detail::TweenExtra& x) {
            x.target = target;
            c.hasTarget = target != nullptr;
        });
    }
    // False: the tween stays alive (and can be restarted) after it completes, until killed.
    Self SetAutoKill(bool autoKill) { return WithExtra([&](detail::TweenExtra& x) { x.autoKill = autoKill; }); }
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true) { return WithExtra([&](detail::TweenExtra& x) { x.relative = relative; }); }
    // A speed factor of this tween alone, on top of its time base.
    Self SetTimeScale(float scale) { return With([&](detail::TweenCore& c) { c.timeScale = scale < 0.f ? 0.f : scale; }); }

    // Callbacks, each run inside the engine's exception boundary. Captures up to 32 bytes are
    // stored without allocating. Do not replace a callback from inside itself.
    template <class F>
    Self OnStart(F&& f) { return WithExtra([&](detail::TweenExtra& x) { x.onStart.Emplace(std::forward<F>(f)); }); }
    // After each step that moved the tween (after the value was set).
    template <class F>
    Self OnUpdate(F&& f) {
        return WithBoth([&](detail::TweenCore& c, detail::TweenExtra& x) {
            x.onUpdate.Emplace(std::forward<F>(f));
            c.hasOnUpdate = static_cast<bool>(x.onUpdate);
        });
    }
    // At the end of every loop, the last one included.
    template <class F>
    Self OnStepComplete(F&& f) { return WithExtra([&](detail::TweenExtra& x) { x.onStepComplete.Emplace(std::forward<F>(f)); }); }
    template <class F>
    Self OnComplete(F&& f) { return WithExtra([&](detail::TweenExtra& x) { x.onComplete.Emplace(std::forward<F>(f)); }); }
    // When the tween is killed or removed after completing; not when its target died.
    template <class F>
    Self OnKill(F&& f) { return WithExtra([&](detail::TweenExtra& x) { x.onKill.Emplace(std::forward<F>(f)); }); }

    // Control. Nested tweens are driven by their sequence and refuse these.
    void Pause() { Control("Pause", [](TweenManager&, detail::TweenCore& c, uint32_t) { c.playing = false; }); }
    void Play() { Control("Play", [](TweenManager&, detail::TweenCore& c, uint32_t) { c.playing = true; }); }
    // Back to the start value and the start of the delay, playing.
    void Restart() { Control("Restart", [](TweenManager& m, detail::TweenCore&, uint32_t i) { m.Restart(i); }); }
    // With complete, the tween first jumps to its end (see Complete).
    void Kill(bool complete = false) { Control("Kill", [&](TweenManager& m, detail::TweenCore&, uint32_t i) { m.Kill(i, complete); }); }
    // Jumps to the end as if all the remaining time passed in one step: every callback on the
    // way runs once, in order. No effect on endless tweens.
    void Complete() { Control("Complete", [](TweenManager& m, detail::TweenCore&, uint32_t i) { m.Complete(i); }); }

    // Queries.
    [[nodiscard]] bool IsActive() const { return Record() != nullptr; }
    [[nodiscard]] bool IsPlaying() const {
        const detail::TweenCore* c = Record();
        return c != nullptr && c->playing && !c->complete;
    }
    [[nodiscard]] bool IsComplete() const {
        const detail::TweenCore* c = Record();
        return c != nullptr && c->complete;
    }
    // Seconds played after the delay; with includeLoops false, inside the current loop.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const {
        const Live live = Lookup();
        const detail::TweenCore* c = live.core;
        if (c == nullptr || !c->started) return 0.f;
        const int64_t micros = includeLoops ? c->time - live.manager->Extra(index_).delay
                                            : std::clamp<int64_t>(c->time - (c->loopEnd - c->duration), 0, c->duration);
        return static_cast<float>(static_cast<double>(std::max<int64_t>(0, micros)) * 1e-6);
    }
    [[nodiscard]] float Duration(bool includeLoops = true) const {
        const Live live = Lookup();
        const detail::TweenCore* c = live.core;
        if (c == nullptr) return 0.f;
        const int loops = live.manager->Extra(index_).loops;
        const int64_t micros = includeLoops && loops > 0 ? c->duration * loops : c->duration;
        return static_cast<float>(static_cast<double>(micros) * 1e-6);
    }
    [[nodiscard]] int CompletedLoops() const {
        const detail::TweenCore* c = Record();
        return c != nullptr ? c->loopsDone : 0;
    }

    // True when the handle was given a tween, which may have finished since (see IsActive).
    explicit operator bool() const { return index_ != detail::kNoTween; }
    bool operator==(const TweenOptions& o) const { return index_ == o.index_ && generation_ == o.generation_; }

protected:
    friend struct detail::TweenAccess;
    TweenOptions() = default;
    TweenOptions(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    // One look-up of the engine's tween system per call: it is a hashed search.
    struct Live {
        TweenManager* manager = nullptr;
        detail::TweenCore* core = nullptr;
        explicit operator bool() const { return core != nullptr; }
    };
    [[nodiscard]] Live Lookup() const {
        if (index_ == detail::kNoTween) return {};
        TweenManager* m = detail::Tweens();
        return {m, m != nullptr ? m->Find(index_, generation_) : nullptr};
    }
    [[nodiscard]] detail::TweenCore* Record() const { return Lookup().core; }
    template <class F>
    Self With(F&& f) {
        if (detail::TweenCore* c = Record()) f(*c);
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

    uint32_t index_ = detail::kNoTween;
    uint32_t generation_ = 0;
};

// A handle to a tween: a small value, null by default, safe to keep after the tween ended
// (then every call does nothing). Keep it by value.
class TweenHandle : public TweenOptions<TweenHandle> {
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
class Sequence : public TweenOptions<Sequence> {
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
        return detail::MakeTween<detail::GetterValue<Getter>>(detail::TweenValue<detail::GetterValue<Getter>>::kKind,
                                                              std::forward<Getter>(get), std::forward<Setter>(set), end,
                                                              duration);
    }

    // Calls `fn` after `seconds`; real time unless ignoreTimeScale is false.
    template <class F>
    static TweenHandle DelayedCall(float seconds, F&& fn, bool ignoreTimeScale = true) {
        TweenHandle h = detail::MakeTween(detail::TweenKind::Empty, seconds);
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
    const TweenHandle cb = detail::MakeTween(detail::TweenKind::Callback, 0.f);
    const uint32_t callback = detail::TweenAccess::Index(cb);
    m.Extra(callback).onComplete.Emplace(std::forward<F>(f));
    m.InsertCallback(index_, micros, callback);
    return *this;
}

namespace detail {

template <class T, class Getter, class Setter>
TweenHandle MakeTween(TweenKind kind, Getter&& get, Setter&& set, const T& end, float duration, Object* target) {
    TweenManager* m = Tweens();
    if (m == nullptr) return {};
    const uint32_t i = m->Create(kind, duration);
    TweenCore& c = m->Core(i);
    TweenExtra& x = m->Extra(i);
    c.hasTarget = target != nullptr;
    x.target = target;
    using Traits = TweenValue<T>;
    c.set.Emplace([s = std::forward<Setter>(set)](const float* v) mutable { s(Traits::Unpack(v)); });
    x.get.Emplace([g = std::forward<Getter>(get)](float* out) mutable { Traits::Pack(g(), out); });
    Traits::Pack(end, c.to);
    return {i, x.generation};
}

}  // namespace detail

}  // namespace eng
