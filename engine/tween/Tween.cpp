/*
 * Carries out the calls that act on tweens by target or id, makes tweens that need no getter or
 * setter, and builds sequences. A call by target or id fetches the manager, makes a matcher and
 * lets ForEach run one action on each match, returning the count. The special setters store shape
 * parameters that TweenManager reads when it begins or applies the tween. Sequence calls turn
 * seconds into microseconds and pass record indices on, so a handle's generation must be checked
 * first.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

using detail::TweenExtra;

// A null target matches nothing, so Kill(nullptr) returns 0 rather than ending the tweens that
// have no target.
auto ByTarget(TweenManager& m, const Object* target) {
    return [&m, target](uint32_t i) {
        const detail::TweenCore& c = m.Core(i);
        return target != nullptr && c.hasTarget && m.Extra(i).target.Get() == target;
    };
}

// The kind has to be tested too: SetId with a number leaves an earlier text in the record, which
// would otherwise still match.
auto ByText(TweenManager& m, std::string_view id) {
    return [&m, id](uint32_t i) {
        const TweenExtra& x = m.Extra(i);
        return x.idKind == detail::TweenIdKind::Text && x.idText == id;
    };
}

auto ByNumber(TweenManager& m, int64_t id) {
    return [&m, id](uint32_t i) {
        const TweenExtra& x = m.Extra(i);
        return x.idKind == detail::TweenIdKind::Number && x.idNumber == id;
    };
}

// With complete, an auto-killed tween is already dead when Kill reaches KillRecord, which then
// returns early, so OnKill runs once.
template <class Match>
int KillMatching(TweenManager* m, Match match, bool complete) {
    if (m == nullptr) return 0;
    return m->ForEach(match, [&](uint32_t i) { m->Kill(i, complete); });
}

// Endless and already completed tweens are counted too, though TweenManager::Complete leaves them
// as they are.
template <class Match>
int CompleteMatching(TweenManager* m, Match match) {
    if (m == nullptr) return 0;
    return m->ForEach(match, [&](uint32_t i) { m->Complete(i); });
}

// Flips the flag alone; the tween's time stays, so Play goes on from where Pause stopped it.
template <class Match>
int SetPlaying(TweenManager* m, Match match, bool playing) {
    if (m == nullptr) return 0;
    return m->ForEach(match, [&](uint32_t i) { m->Core(i).playing = playing; });
}

template <class Match>
bool AnyMatching(TweenManager* m, Match match) {
    return m != nullptr && m->ForEach(match, [](uint32_t) {}) > 0;
}

// Widened to double first, because a float cannot hold every whole number above 2^24, which is
// about 16.8 seconds in microseconds. Negative results pass through; the callers or the manager
// clamp them to 0.
int64_t Micros(float seconds) { return std::llround(static_cast<double>(seconds) * 1e6); }

}  // namespace

TweenHandle detail::MakeTween(detail::TweenKind kind, float duration) {
    TweenManager* m = detail::Tweens();
    if (m == nullptr) return {};
    const uint32_t i = m->Create(kind, duration);
    // Records are recycled, so the handle carries the generation; KillRecord raises it, which
    // makes older handles fail Find.
    return {i, m->Extra(i).generation};
}

eng::Sequence Tween::Sequence() {
    const TweenHandle h = detail::MakeTween(detail::TweenKind::Sequence, 0.f);
    return {detail::TweenAccess::Index(h), detail::TweenAccess::Generation(h)};
}

int Tween::Kill(const Object* target, bool complete) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? KillMatching(m, ByTarget(*m, target), complete) : 0;
}
int Tween::Kill(std::string_view id, bool complete) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? KillMatching(m, ByText(*m, id), complete) : 0;
}
int Tween::Kill(int64_t id, bool complete) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? KillMatching(m, ByNumber(*m, id), complete) : 0;
}
int Tween::KillAll(bool complete) {
    return KillMatching(detail::Tweens(), [](uint32_t) { return true; }, complete);
}

int Tween::Complete(const Object* target) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? CompleteMatching(m, ByTarget(*m, target)) : 0;
}
int Tween::Complete(std::string_view id) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? CompleteMatching(m, ByText(*m, id)) : 0;
}
int Tween::Complete(int64_t id) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? CompleteMatching(m, ByNumber(*m, id)) : 0;
}

int Tween::Pause(const Object* target) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? SetPlaying(m, ByTarget(*m, target), false) : 0;
}
int Tween::Pause(std::string_view id) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? SetPlaying(m, ByText(*m, id), false) : 0;
}
int Tween::Play(const Object* target) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? SetPlaying(m, ByTarget(*m, target), true) : 0;
}
int Tween::Play(std::string_view id) {
    TweenManager* m = detail::Tweens();
    return m != nullptr ? SetPlaying(m, ByText(*m, id), true) : 0;
}

bool Tween::IsTweening(const Object* target) {
    TweenManager* m = detail::Tweens();
    return m != nullptr && AnyMatching(m, ByTarget(*m, target));
}
bool Tween::IsTweening(std::string_view id) {
    TweenManager* m = detail::Tweens();
    return m != nullptr && AnyMatching(m, ByText(*m, id));
}
bool Tween::IsTweening(int64_t id) {
    TweenManager* m = detail::Tweens();
    return m != nullptr && AnyMatching(m, ByNumber(*m, id));
}

// ---- special kinds --------------------------------------------------------------------------

namespace detail {

TweenHandle SetJump(TweenHandle h, float power, int jumps) {
    TweenManager* m = Tweens();
    if (m != nullptr && m->Find(TweenAccess::Index(h), TweenAccess::Generation(h)) != nullptr) {
        TweenExtra& x = m->Extra(TweenAccess::Index(h));
        // Height of each hop: with power 2 and 3 jumps, progress 1/6 is halfway through the first
        // hop and adds 2 * 4 * 0.5 * 0.5 = 2 to y.
        x.power = power;
        x.count = std::max(1, jumps);
    }
    return h;
}

TweenHandle SetShake(TweenHandle h, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    TweenManager* m = Tweens();
    if (TweenCore* c = m != nullptr ? m->Find(TweenAccess::Index(h), TweenAccess::Generation(h)) : nullptr) {
        // For a shake, `to` holds the strength per axis, not an end value; this overwrites what
        // creation packed there.
        TweenValue<Vector3>::Pack(strength, c->to);
        TweenExtra& x = m->Extra(TweenAccess::Index(h));
        x.fadeOut = fadeOut;
        // A rate per second: 10 over half a second gives 5 path segments, and ShakeOffset uses at
        // least 2.
        x.count = std::max(1, vibrato);
        x.power = std::clamp(randomness, 0.f, 180.f);
    }
    return h;
}

// Here the count is half swings over the whole duration. With vibrato 10 and elasticity 0.5,
// progress 0.15 gives sin(1.5 pi) * 0.85 = -0.85, halved to -0.425 of the punch vector.
TweenHandle SetPunch(TweenHandle h, int vibrato, float elasticity) {
    TweenManager* m = Tweens();
    if (m != nullptr && m->Find(TweenAccess::Index(h), TweenAccess::Generation(h)) != nullptr) {
        TweenExtra& x = m->Extra(TweenAccess::Index(h));
        x.count = std::max(1, vibrato);
        x.power = std::clamp(elasticity, 0.f, 1.f);
    }
    return h;
}

// Read once, in Begin, so it has no effect after the start. The short way from 350 to 10 turns the
// end angle into 370.
TweenHandle SetRotateMode(TweenHandle h, bool shortWay) {
    TweenManager* m = Tweens();
    if (m != nullptr && m->Find(TweenAccess::Index(h), TweenAccess::Generation(h)) != nullptr) {
        m->Extra(TweenAccess::Index(h)).rotateFast = shortWay;
    }
    return h;
}

}  // namespace detail

// ---- sequences ------------------------------------------------------------------------------

namespace {

// TweenManager::Insert takes a bare index, which may by now belong to another tween, so the
// generation is checked here. Whether the tween has started or is nested is left to Insert.
bool Addable(TweenManager& m, const TweenHandle& tween) {
    if (m.Find(detail::TweenAccess::Index(tween), detail::TweenAccess::Generation(tween)) != nullptr) return true;
    Debug::LogError("Sequence: the tween to add has already ended");
    return false;
}

}  // namespace

Sequence Sequence::Append(const TweenHandle& tween) {
    const Live live = Lookup();
    if (!live) return *this;
    TweenManager& m = *live.manager;
    // The tween's own delay is added to this place: after a 1 s tween, another of 1 s with a 0.5 s
    // delay sits at 1.5 s and makes the sequence 2.5 s long.
    if (Addable(m, tween)) m.Insert(index_, m.Core(index_).duration, detail::TweenAccess::Index(tween), false);
    return *this;
}

Sequence Sequence::Join(const TweenHandle& tween) {
    const Live live = Lookup();
    if (!live) return *this;
    TweenManager& m = *live.manager;
    // The 0 is ignored when joining; the manager uses lastPlaced, which leaves out the previous
    // tween's delay. After AppendInterval it is the start of the interval, so the joined tween
    // runs alongside the pause.
    if (Addable(m, tween)) m.Insert(index_, 0, detail::TweenAccess::Index(tween), true);
    return *this;
}

Sequence Sequence::Insert(float seconds, const TweenHandle& tween) {
    const Live live = Lookup();
    if (!live) return *this;
    TweenManager& m = *live.manager;
    // A negative time becomes 0, the start of the timeline. A late place lengthens the sequence;
    // an early one never shortens it.
    if (Addable(m, tween)) m.Insert(index_, std::max<int64_t>(0, Micros(seconds)), detail::TweenAccess::Index(tween), false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (const Live live = Lookup()) live.manager->AppendInterval(index_, Micros(seconds));
    return *this;
}

// Shifts lastPlaced along with the children, so a later Join still lines up with the same tween.
// Once the sequence has started, the manager ignores the call without logging.
Sequence Sequence::PrependInterval(float seconds) {
    if (const Live live = Lookup()) live.manager->PrependInterval(index_, Micros(seconds));
    return *this;
}

}  // namespace eng
