#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace eng {

using detail::kNoTween;
using detail::TweenCore;
using detail::TweenExtra;
using detail::TweenKind;
using detail::TweenSettings;
using detail::TweenState;

namespace detail {
TweenManager* Tweens() { return Engine::Exists() ? &Engine::Current().Get<TweenManager>() : nullptr; }
}  // namespace detail

namespace {

// Floats per value, by kind (TweenKind order).
constexpr int kComponents[] = {0, 1, 1, 2, 3, 4, 3, 3, 3, 0, 0};
static_assert(std::size(kComponents) == static_cast<size_t>(TweenKind::Callback) + 1);
int Components(TweenKind kind) { return kComponents[static_cast<size_t>(kind)]; }

// Exact at both ends, which is what makes a tween land on its end value to the bit.
float Lerp(float a, float b, float p) { return p >= 1.f ? b : a + (b - a) * p; }

// Half to even, like the engine's Mathf, for values that may pass 2^24.
int64_t RoundHalfEven(double v) {
    const double lo = std::floor(v);
    const double frac = v - lo;
    if (frac < 0.5) return static_cast<int64_t>(lo);
    if (frac > 0.5) return static_cast<int64_t>(lo) + 1;
    return std::fmod(lo, 2.0) == 0.0 ? static_cast<int64_t>(lo) : static_cast<int64_t>(lo) + 1;
}

int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

uint32_t Mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A uniform number in [0, 1) from a seed and an index: shakes draw their directions from it
// without storing them and without touching the game's random sequence.
float Hash01(uint32_t seed, uint32_t n) {
    return static_cast<float>(Mix(seed ^ (n * 0x9E3779B9u)) >> 8) * (1.f / 16777216.f);
}

// Offset of a shake at progress p: a path through `segments` random points, each about half
// a turn from the last (give or take `randomness` degrees), starting and ending at zero.
void ShakeOffset(const TweenCore& c, const TweenExtra& x, float p, float* out) {
    const float seconds = static_cast<float>(static_cast<double>(c.duration) * 1e-6);
    const int segments = std::max(2, Mathf::RoundToInt(static_cast<float>(x.count) * seconds));
    auto point = [&](int j, float* v) {
        if (j <= 0 || j >= segments) {
            v[0] = v[1] = v[2] = 0.f;
            return;
        }
        const float turn = Hash01(x.seed, 0) * 360.f + 180.f * static_cast<float>(j) +
                           (Hash01(x.seed, static_cast<uint32_t>(2 * j)) * 2.f - 1.f) * x.power;
        const float decay = x.fadeOut ? 1.f - static_cast<float>(j) / static_cast<float>(segments) : 1.f;
        const float rad = turn * Mathf::Deg2Rad;
        v[0] = std::cos(rad) * c.to[0] * decay;
        v[1] = std::sin(rad) * c.to[1] * decay;
        v[2] = (Hash01(x.seed, static_cast<uint32_t>(2 * j + 1)) * 2.f - 1.f) * c.to[2] * decay;
    };
    const float s = p * static_cast<float>(segments);
    const int j = std::min(static_cast<int>(s), segments - 1);
    const float f = s - static_cast<float>(j);
    float a[3];
    float b[3];
    point(j, a);
    point(j + 1, b);
    for (int k = 0; k < 3; ++k) out[k] = a[k] + (b[k] - a[k]) * f;
}

// A punch at progress p: out along the vector and back, `count` half swings that die down;
// the swings past the start are scaled by the elasticity.
float PunchShape(const TweenExtra& x, float p) {
    const float swings = static_cast<float>(std::max(1, x.count));
    const float s = std::sin(Mathf::PI * swings * p) * (1.f - p);
    return s >= 0.f ? s : s * Mathf::Clamp01(x.power);
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// ---- records --------------------------------------------------------------------------------

uint32_t TweenManager::Create(TweenKind kind, float durationSeconds) {
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        if ((count_ & kChunkMask) == 0) {
            hot_.push_back(std::make_unique<TweenCore[]>(kChunkSize));
            cold_.push_back(std::make_unique<TweenExtra[]>(kChunkSize));
        }
        i = count_++;
    }
    TweenCore& c = Core(i);
    TweenExtra& x = Extra(i);
    static_cast<TweenState&>(c) = TweenState{};
    static_cast<TweenSettings&>(x) = TweenSettings{};
    c.kind = kind;
    c.alive = true;
    x.createdFrame = Time::frameCount();
    switch (kind) {
        case TweenKind::Empty:
        case TweenKind::Shake:
        case TweenKind::Punch:
        case TweenKind::Sequence:
        case TweenKind::Callback: c.ease = EaseType::Linear; break;
        default: break;
    }
    if (kind == TweenKind::Shake) x.seed = Mix(++seedCounter_);
    SetDuration(i, std::llround(static_cast<double>(durationSeconds) * 1e6));
    incoming_.push_back(i);
    return i;
}

TweenCore* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= count_) return nullptr;
    TweenCore& c = Core(index);
    return c.alive && Extra(index).generation == generation ? &c : nullptr;
}

void TweenManager::SetDuration(uint32_t index, int64_t micros) {
    TweenCore& c = Core(index);
    c.duration = std::max<int64_t>(0, micros);
    c.invDuration = c.duration > 0 ? 1.f / static_cast<float>(c.duration) : 0.f;
}

int64_t TweenManager::TotalMicros(uint32_t index) {
    const TweenExtra& x = Extra(index);
    return x.delay + Core(index).duration * (x.loops > 0 ? x.loops : 1);
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const std::vector<uint32_t>* list : {&active_, &incoming_}) {
        for (uint32_t i : *list) {
            const TweenCore& c = Core(i);
            if (c.alive && !c.nested) ++n;
        }
    }
    return n;
}

uint32_t TweenManager::Root(uint32_t index) {
    while (Extra(index).parent != kNoTween) index = Extra(index).parent;
    return index;
}

void TweenManager::KillRecord(uint32_t index, bool notify) {
    TweenCore& c = Core(index);
    TweenExtra& x = Extra(index);
    if (!c.alive) return;
    c.alive = false;
    ++x.generation;
    // Nested tweens die with their sequence, without callbacks of their own.
    for (uint32_t child : x.children) KillRecord(child, false);
    if (!c.nested) {
        releasing_.push_back(index);
        dirty_ = true;
    }
    if (notify && x.onKill) Guard("tween OnKill", x.target.Get(), [&] { x.onKill(); });
}

void TweenManager::KillQuietly(uint32_t index) { KillRecord(index, false); }

void TweenManager::Release(uint32_t index) {
    TweenExtra& x = Extra(index);
    for (uint32_t child : x.children) Release(child);
    Core(index).set.Reset();
    x.target = nullptr;
    x.get.Reset();
    x.onStart.Reset();
    x.onUpdate.Reset();
    x.onStepComplete.Reset();
    x.onComplete.Reset();
    x.onKill.Reset();
    x.idText.clear();  // keeps its buffer, like the vectors: a recycled record does not allocate
    x.children.clear();
    free_.push_back(index);
}

// ---- the frame ------------------------------------------------------------------------------

void TweenManager::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    const Clock& clock = Time::clock();
    PromoteIncoming(clock.frameCount);
    // Tweens created during this walk wait in incoming_, so the list does not change under it.
    // The exception boundary sits around the whole walk rather than each step, which keeps it
    // off the per-tween path; a throw ends the throwing tween and the walk resumes after it.
    const size_t n = active_.size();
    size_t k = 0;
    while (k < n) {
        try {
            for (; k < n; ++k) {
                const uint32_t i = active_[k];
                TweenCore& c = Core(i);
                if (StepInsideLoop(i, c, clock)) continue;
                if (!c.alive || !c.playing || c.complete || c.nested) continue;
                int64_t dt = c.unscaled ? clock.unscaledDeltaMicros : clock.deltaMicros;
                if (c.timeScale != 1.f) dt = std::llround(static_cast<double>(dt) * static_cast<double>(c.timeScale));
                if (dt <= 0 && c.started) continue;
                Step(i, c, c.time + dt);
            }
        } catch (const std::exception& e) {
            Dropped(active_[k], e.what());
            ++k;
        } catch (...) {
            Dropped(active_[k], "unknown exception");
            ++k;
        }
    }
    Purge();
}

void TweenManager::Shutdown() {
    // Every object is about to go: no callback may run any more, and none does here.
    for (const std::vector<uint32_t>* list : {&active_, &incoming_}) {
        for (uint32_t i : *list) KillQuietly(Root(i));
    }
    dirty_ = true;
    Purge();
}

void TweenManager::PromoteIncoming(int frame) {
    // incoming_ is in creation order, so the tweens of earlier frames are a prefix of it.
    size_t k = 0;
    for (; k < incoming_.size(); ++k) {
        const TweenCore& c = Core(incoming_[k]);
        if (Extra(incoming_[k]).createdFrame >= frame) break;
        if (c.alive && !c.nested) active_.push_back(incoming_[k]);
    }
    incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(k));
}

void TweenManager::Purge() {
    if (!dirty_) return;
    dirty_ = false;
    auto gone = [this](uint32_t i) {
        const TweenCore& c = Core(i);
        return !c.alive || c.nested;
    };
    std::erase_if(active_, gone);
    std::erase_if(incoming_, gone);
    // Only now, with no callback running, is it safe to destroy the killed tweens' callables.
    for (uint32_t i : releasing_) Release(i);
    releasing_.clear();
}

void TweenManager::Dropped(uint32_t index, const char* error) {
    // Callbacks have their own boundary; what gets here was thrown by a getter or setter,
    // which would throw again at every step, so the tween goes.
    detail::LogGuarded("tween", Extra(index).target.Get(), error);
    KillQuietly(Root(index));
}

template <class F>
void TweenManager::Guarded(uint32_t index, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Dropped(index, e.what());
    } catch (...) {
        Dropped(index, "unknown exception");
    }
}

// The frame's common case, decided from one word of flags: a running float, vector or colour
// tween at normal speed whose step stays inside its loop, with no per-step callback. False
// leaves the tween to the general way, which decides the same case again and takes it the
// same way.
inline bool TweenManager::StepInsideLoop(uint32_t index, TweenCore& c, const Clock& clock) {
    static_assert(offsetof(TweenState, playing) == offsetof(TweenState, alive) + 1 &&
                  offsetof(TweenState, started) == offsetof(TweenState, alive) + 2 &&
                  offsetof(TweenState, complete) == offsetof(TweenState, alive) + 3 &&
                  offsetof(TweenState, nested) == offsetof(TweenState, alive) + 4 &&
                  offsetof(TweenState, snapping) == offsetof(TweenState, alive) + 5 &&
                  offsetof(TweenState, hasOnUpdate) == offsetof(TweenState, alive) + 6 &&
                  offsetof(TweenState, unscaled) == offsetof(TweenState, alive) + 7);
    // Little-endian bytes: alive, playing and started set; complete, nested, snapping and
    // hasOnUpdate clear; unscaled either way.
    constexpr uint64_t kMask = 0x00FF'FFFF'FFFF'FFFFull;
    constexpr uint64_t kWant = 0x0000'0000'0001'0101ull;
    static_assert(std::endian::native == std::endian::little);
    uint64_t flags;
    std::memcpy(&flags, &c.alive, sizeof flags);
    constexpr uint32_t kFastKinds = (1u << static_cast<uint32_t>(TweenKind::Float)) |
                                    (1u << static_cast<uint32_t>(TweenKind::Vector2)) |
                                    (1u << static_cast<uint32_t>(TweenKind::Vector3)) |
                                    (1u << static_cast<uint32_t>(TweenKind::Color));
    if ((flags & kMask) != kWant || c.timeScale != 1.f || c.loopType == LoopType::Incremental ||
        ((kFastKinds >> static_cast<uint32_t>(c.kind)) & 1u) == 0) {
        return false;
    }
    const int64_t dt = c.unscaled ? clock.unscaledDeltaMicros : clock.deltaMicros;
    if (dt <= 0) return true;  // a started tween stands still
    const int64_t time = c.time + dt;
    const int64_t loopBegin = c.loopEnd - c.duration;
    if (time < loopBegin || time >= c.loopEnd || (c.hasTarget && !Extra(index).target)) return false;
    c.time = time;
    float t = static_cast<float>(time - loopBegin) * c.invDuration;
    if (c.loopType == LoopType::Yoyo && (c.loopsDone & 1) != 0) t = 1.f - t;
    // The default ease, which most tweens keep, is worked out here; the same arithmetic as Ease.
    float p;
    if (c.ease == EaseType::OutQuad) p = !(t > 0.f) ? 0.f : (t >= 1.f ? 1.f : t * (2.f - t));
    else p = Ease(c.ease, t);
    float v[4];
    auto lane = [&](int k) { v[k] = c.from[k] + (c.to[k] - c.from[k]) * p; };
    switch (c.kind) {
        case TweenKind::Color: lane(3); [[fallthrough]];
        case TweenKind::Vector3: lane(2); [[fallthrough]];
        case TweenKind::Vector2: lane(1); [[fallthrough]];
        default: lane(0); break;
    }
    c.set(v);
    return true;
}

inline void TweenManager::Step(uint32_t index, TweenCore& c, int64_t time) {
    // The common case, kept short: a started float, vector or colour tween that stays inside
    // its loop. Everything else takes the general way.
    const int64_t loopBegin = c.loopEnd - c.duration;
    const bool simple = c.started && !c.snapping && !c.hasOnUpdate && c.kind >= TweenKind::Float &&
                        c.kind <= TweenKind::Color && c.kind != TweenKind::Int && c.loopType != LoopType::Incremental;
    if (simple && time >= loopBegin && time < c.loopEnd && (!c.hasTarget || Extra(index).target)) {
        c.time = time;
        float t = static_cast<float>(time - loopBegin) * c.invDuration;
        if (c.loopType == LoopType::Yoyo && (c.loopsDone & 1) != 0) t = 1.f - t;
        const float p = Ease(c.ease, t);
        float v[4];
        const int components = Components(c.kind);
        for (int k = 0; k < components; ++k) v[k] = c.from[k] + (c.to[k] - c.from[k]) * p;
        c.set(v);
        return;
    }
    MoveForward(index, time);
}

bool TweenManager::Fire(uint32_t index, detail::InlineFunction<void()> TweenExtra::*callback, const char* what) {
    TweenCore& c = Core(index);
    TweenExtra& x = Extra(index);
    if (x.*callback) Guard(what, x.target.Get(), [&] { (x.*callback)(); });
    if (!c.alive) return false;
    // The callback may have destroyed the target; the setter must not reach it.
    if (TargetGone(index)) {
        KillQuietly(Root(index));
        return false;
    }
    return true;
}

// ---- moving a tween -------------------------------------------------------------------------

bool TweenManager::Begin(uint32_t index) {
    TweenCore& c = Core(index);
    TweenExtra& x = Extra(index);
    c.started = true;
    c.loopsDone = 0;
    c.loopEnd = x.delay + c.duration;
    const int n = Components(c.kind);
    if (n > 0 && x.get) {
        x.get(c.from);
        if (x.relative && c.kind == TweenKind::Int) {
            const int64_t sum = int64_t{std::bit_cast<int>(c.from[0])} + std::bit_cast<int>(c.to[0]);
            c.to[0] = std::bit_cast<float>(ClampToInt(sum));
        } else if (x.relative && c.kind != TweenKind::Shake && c.kind != TweenKind::Punch) {
            for (int k = 0; k < n; ++k) c.to[k] += c.from[k];
        }
        if (x.rotateFast) {
            for (int k = 0; k < n; ++k) c.to[k] = c.from[k] + Mathf::DeltaAngle(c.from[k], c.to[k]);
        }
    }
    if (c.kind == TweenKind::Sequence) x.cursor = -1;
    return Fire(index, &TweenExtra::onStart, "tween OnStart");
}

bool TweenManager::Finish(uint32_t index) {
    TweenCore& c = Core(index);
    c.complete = true;
    if (!Fire(index, &TweenExtra::onComplete, "tween OnComplete")) return false;
    // A Restart from the callback has revived it.
    if (!c.nested && Extra(index).autoKill && c.complete) KillRecord(index, true);
    return true;
}

bool TweenManager::MoveForward(uint32_t index, int64_t time) {
    TweenCore& c = Core(index);
    const TweenExtra& x = Extra(index);
    if (TargetGone(index)) {
        KillQuietly(Root(index));
        return false;
    }
    c.time = time;
    if (time < x.delay) return true;
    if (!c.started && !Begin(index)) return false;

    if (c.duration <= 0) {
        // A zero-length loop ends at every step: an endless one once per step, else all at once.
        if (!Apply(index, c.loopsDone, 0)) return false;
        ++c.loopsDone;
        if (c.hasOnUpdate && !Fire(index, &TweenExtra::onUpdate, "tween OnUpdate")) return false;
        if (!Fire(index, &TweenExtra::onStepComplete, "tween OnStepComplete")) return false;
        if (x.loops < 0) return true;
        c.loopsDone = x.loops;
        return Finish(index);
    }

    // Each loop end that this step passes: its exact end value, then its step callback.
    while (time >= c.loopEnd) {
        if (!Apply(index, c.loopsDone, c.duration)) return false;
        ++c.loopsDone;
        if (x.loops > 0 && c.loopsDone >= x.loops) {
            if (c.hasOnUpdate && !Fire(index, &TweenExtra::onUpdate, "tween OnUpdate")) return false;
            if (!Fire(index, &TweenExtra::onStepComplete, "tween OnStepComplete")) return false;
            return Finish(index);
        }
        c.loopEnd += c.duration;
        if (!Fire(index, &TweenExtra::onStepComplete, "tween OnStepComplete")) return false;
        if (c.kind == TweenKind::Sequence && c.loopType != LoopType::Yoyo) RewindChildren(index);
    }
    if (!Apply(index, c.loopsDone, time - (c.loopEnd - c.duration))) return false;
    if (c.hasOnUpdate) return Fire(index, &TweenExtra::onUpdate, "tween OnUpdate");
    return true;
}

bool TweenManager::MoveTo(uint32_t index, int64_t time) {
    TweenCore& c = Core(index);
    const TweenExtra& x = Extra(index);
    if (TargetGone(index)) {
        KillQuietly(Root(index));
        return false;
    }
    c.time = time;
    const int64_t local = std::max<int64_t>(0, time - x.delay);
    const int64_t loops = x.loops > 0 ? x.loops : 1;
    int64_t loop = c.duration > 0 ? local / c.duration : 0;
    int64_t within = local - loop * c.duration;
    if (loop >= loops) {
        loop = loops - 1;
        within = c.duration;
    }
    c.loopsDone = static_cast<int32_t>(loop);
    c.loopEnd = x.delay + (loop + 1) * c.duration;
    c.complete = local >= loops * c.duration && c.duration > 0;
    return Apply(index, loop, within);
}

void TweenManager::RewindChildren(uint32_t sequence) {
    const std::vector<uint32_t>& children = Extra(sequence).children;
    // Backwards, so that of two tweens on one property the first one's start value stays.
    for (size_t k = children.size(); k-- > 0;) Rewind(children[k]);
    Extra(sequence).cursor = -1;
}

void TweenManager::Rewind(uint32_t index) {
    TweenCore& c = Core(index);
    if (c.kind == TweenKind::Sequence) {
        RewindChildren(index);
    } else if (c.started && c.kind != TweenKind::Callback && !TargetGone(index)) {
        Apply(index, 0, 0);
    }
    c.time = 0;
    c.loopsDone = 0;
    c.loopEnd = Extra(index).delay + c.duration;
    c.complete = false;
}

bool TweenManager::Apply(uint32_t index, int64_t loop, int64_t within) {
    TweenCore& c = Core(index);
    float t = within >= c.duration ? 1.f : static_cast<float>(within) * c.invDuration;
    const bool backwards = c.loopType == LoopType::Yoyo && (loop & 1) != 0;
    if (backwards) t = 1.f - t;

    switch (c.kind) {
        case TweenKind::Empty:
        case TweenKind::Callback: return true;
        case TweenKind::Sequence: {
            int64_t position;
            if (c.ease == EaseType::Linear) {
                position = backwards ? c.duration - std::min(within, c.duration) : std::min(within, c.duration);
            } else {
                position = std::llround(static_cast<double>(Ease(c.ease, t)) * static_cast<double>(c.duration));
            }
            return UpdateSequence(index, position);
        }
        default: break;
    }

    const float p = Ease(c.ease, t);
    float v[4];
    switch (c.kind) {
        case TweenKind::Int: {
            const int a = std::bit_cast<int>(c.from[0]);
            const int b = std::bit_cast<int>(c.to[0]);
            int64_t value = p >= 1.f ? b : RoundHalfEven(a + (static_cast<double>(b) - a) * static_cast<double>(p));
            if (c.loopType == LoopType::Incremental) value += loop * (int64_t{b} - a);
            v[0] = std::bit_cast<float>(ClampToInt(value));
            c.set(v);
            return true;
        }
        case TweenKind::Shake: {
            float offset[3];
            ShakeOffset(c, Extra(index), p, offset);
            for (int k = 0; k < 3; ++k) v[k] = p >= 1.f ? c.from[k] : c.from[k] + offset[k];
            break;
        }
        case TweenKind::Punch: {
            const float s = PunchShape(Extra(index), p);
            for (int k = 0; k < 3; ++k) v[k] = p >= 1.f ? c.from[k] : c.from[k] + c.to[k] * s;
            break;
        }
        default: {
            const int n = Components(c.kind);
            for (int k = 0; k < n; ++k) v[k] = Lerp(c.from[k], c.to[k], p);
            if (c.loopType == LoopType::Incremental && loop > 0) {
                for (int k = 0; k < n; ++k) v[k] += static_cast<float>(loop) * (c.to[k] - c.from[k]);
            }
            if (c.kind == TweenKind::Jump && p < 1.f) {
                const TweenExtra& x = Extra(index);
                const float hops = p * static_cast<float>(std::max(1, x.count));
                const float h = hops - std::floor(hops);
                v[1] += x.power * 4.f * h * (1.f - h);
            }
            break;
        }
    }
    if (c.snapping) {
        for (int k = 0; k < Components(c.kind); ++k) v[k] = Mathf::Round(v[k]);
    }
    c.set(v);
    return true;
}

bool TweenManager::UpdateSequence(uint32_t sequence, int64_t position) {
    TweenExtra& x = Extra(sequence);
    const int64_t previous = x.cursor;
    x.cursor = position;
    // The children do not change once the sequence has started.
    const std::vector<uint32_t>& children = x.children;
    if (position >= previous) {
        for (size_t k = 0; k < children.size(); ++k) {
            const uint32_t child = children[k];
            const TweenCore& cc = Core(child);
            const int64_t placed = Extra(child).placed;
            if (cc.kind == TweenKind::Callback) {
                if (previous < placed && placed <= position &&
                    !Fire(child, &TweenExtra::onComplete, "sequence callback"))
                    return false;
                continue;
            }
            if (position < placed || cc.complete) continue;
            if (!MoveForward(child, std::min(position - placed, TotalMicros(child)))) return false;
        }
    } else {
        // Backwards (a yoyo loop): the tweens passed so far go back, the last one first.
        for (size_t k = children.size(); k-- > 0;) {
            const uint32_t child = children[k];
            const TweenCore& cc = Core(child);
            const int64_t placed = Extra(child).placed;
            if (cc.kind == TweenKind::Callback) {
                if (position <= placed && placed < previous &&
                    !Fire(child, &TweenExtra::onComplete, "sequence callback"))
                    return false;
                continue;
            }
            if (!cc.started) continue;
            if (!MoveTo(child, std::clamp<int64_t>(position - placed, 0, TotalMicros(child)))) return false;
        }
    }
    return Core(sequence).alive;
}

// ---- control --------------------------------------------------------------------------------

bool TweenManager::Controllable(uint32_t index, const char* what) {
    if (!Core(index).nested) return true;
    Debug::LogWarning(std::string("Tween ") + what + " ignored: the tween belongs to a sequence, which drives it");
    return false;
}

void TweenManager::Kill(uint32_t index, bool complete) {
    if (complete) Complete(index);
    KillRecord(index, true);
}

void TweenManager::Complete(uint32_t index) {
    TweenCore& c = Core(index);
    if (!c.alive || c.nested || Extra(index).loops < 0 || c.complete) return;
    Guarded(index, [&] { MoveForward(index, TotalMicros(index)); });
}

void TweenManager::Restart(uint32_t index) {
    TweenCore& c = Core(index);
    if (!c.alive || c.nested) return;
    Guarded(index, [&] { Rewind(index); });
    c.playing = true;
}

// ---- sequences ------------------------------------------------------------------------------

bool TweenManager::Insert(uint32_t sequence, int64_t at, uint32_t child, bool join) {
    TweenCore& s = Core(sequence);
    TweenCore& c = Core(child);
    TweenExtra& cx = Extra(child);
    if (s.started || s.nested) {
        Debug::LogError("Sequence: nothing can be added once the sequence has started or joined another sequence");
        return false;
    }
    if (child == sequence || c.nested || c.started || c.time > 0) {
        Debug::LogError("Sequence: a tween can be added only once, to one sequence, before it starts");
        return false;
    }
    TweenExtra& sx = Extra(sequence);
    if (join) at = sx.lastPlaced;
    c.time = 0;
    if (cx.loops < 0) cx.loops = 1;
    const int64_t placed = at + cx.delay;
    cx.delay = 0;
    cx.parent = sequence;
    c.nested = true;
    cx.placed = placed;
    sx.lastPlaced = at;
    sx.children.push_back(child);
    SetDuration(sequence, std::max(s.duration, placed + TotalMicros(child)));
    dirty_ = true;  // it leaves the top-level lists
    return true;
}

void TweenManager::InsertCallback(uint32_t sequence, int64_t at, uint32_t callback) {
    TweenCore& s = Core(sequence);
    if (s.started || s.nested) {
        Debug::LogError("Sequence: nothing can be added once the sequence has started or joined another sequence");
        KillQuietly(callback);
        return;
    }
    TweenExtra& sx = Extra(sequence);
    Core(callback).nested = true;
    Extra(callback).parent = sequence;
    Extra(callback).placed = at;
    sx.lastPlaced = at;
    sx.children.push_back(callback);
    SetDuration(sequence, std::max(s.duration, at));
    dirty_ = true;
}

void TweenManager::AppendInterval(uint32_t sequence, int64_t micros) {
    TweenCore& s = Core(sequence);
    if (s.started) return;
    Extra(sequence).lastPlaced = s.duration;
    SetDuration(sequence, s.duration + std::max<int64_t>(0, micros));
}

void TweenManager::PrependInterval(uint32_t sequence, int64_t micros) {
    TweenCore& s = Core(sequence);
    if (s.started) return;
    micros = std::max<int64_t>(0, micros);
    TweenExtra& sx = Extra(sequence);
    for (uint32_t child : sx.children) Extra(child).placed += micros;
    sx.lastPlaced += micros;
    SetDuration(sequence, s.duration + micros);
}

}  // namespace eng
