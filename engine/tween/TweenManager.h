#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineFunction.h"

namespace eng { struct Clock; }

namespace eng {

// How a tween with several loops runs each further loop.
enum class LoopType : uint8_t {
    Restart,      // from the start value again
    Yoyo,         // back and forth: every second loop runs backwards
    Incremental,  // each loop goes on from where the last one ended
};

namespace detail {

enum class TweenKind : uint8_t {
    Empty,     // no value: a delayed call
    Float, Int, Vector2, Vector3, Color,
    Jump,      // Vector3: straight from start to end, plus hops of a given height
    Shake,     // Vector3: random vibrations around the start value, ending on it
    Punch,     // Vector3: a push along a vector that springs back to the start value
    Sequence,  // a timeline of nested tweens, intervals and callbacks
    Callback,  // a callback placed in a sequence
};

inline constexpr uint32_t kNoTween = 0xFFFFFFFFu;

// The per-frame part of a tween: what stepping a running tween reads, packed apart from
// its settings and callbacks so that a frame's walk streams through as little memory as can
// be. Times are integer microseconds, like the engine's clocks.
struct TweenState {
    int64_t time = 0;      // since the tween began, its delay included
    int64_t loopEnd = 0;   // the `time` at which the current loop ends (set when it starts)
    int64_t duration = 0;  // of one loop
    float invDuration = 0.f;
    float timeScale = 1.f;
    int32_t loopsDone = 0;
    TweenKind kind = TweenKind::Empty;
    EaseType ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    // The first seven flags are read as one word by the frame's fast path (TweenManager::Run):
    // keep them together and in this order.
    bool alive = false;
    bool playing = true;
    bool started = false;  // start value taken, OnStart called
    bool complete = false;
    bool nested = false;   // in a sequence, which steps it
    bool snapping = false;
    bool hasOnUpdate = false;
    bool unscaled = false;
    bool hasTarget = false;
    float from[4]{};  // the start value; a shake or punch starts and ends here
    float to[4]{};    // the end value; a shake's strength or a punch's vector
};

struct TweenCore : TweenState {
    InlineFunction<void(const float*), 24> set;
};

enum class TweenIdKind : uint8_t { None, Text, Number };

// What stepping reads only at a tween's start, at a loop end or for a special kind.
struct TweenSettings {
    int64_t delay = 0;
    int32_t loops = 1;  // -1: endless
    uint32_t parent = kNoTween;
    int32_t createdFrame = 0;
    bool autoKill = true;
    bool relative = false;
    bool rotateFast = false;  // Euler angles that take the short way round on each axis
    bool fadeOut = true;      // shakes: the vibration dies down towards the end
    TweenIdKind idKind = TweenIdKind::None;
    int64_t idNumber = 0;
    float power = 0.f;  // jump height, shake randomness in degrees, punch elasticity
    int32_t count = 0;  // number of jumps, shake or punch vibrato
    uint32_t seed = 0;  // shake directions
    Ref<Object> target;
    // Sequences.
    int64_t placed = 0;      // a nested tween's or callback's start inside its sequence
    int64_t lastPlaced = 0;  // a sequence's start of the last thing added (for Join)
    int64_t cursor = -1;     // a sequence's previous position in its loop; -1 before it
};

struct TweenExtra : TweenSettings {
    uint32_t generation = 1;  // changes when the tween dies, so that old handles read dead
    InlineFunction<void(float*)> get;
    InlineFunction<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::string idText;
    std::vector<uint32_t> children;  // of a sequence, in insertion order
};

}  // namespace detail

// The engine system that steps every tween once per frame, after the routines and the
// skeleton animation. Game code creates and controls tweens through Tween, TweenHandle and
// Sequence (engine/tween/Tween.h); the record interface below is theirs.
//
// Rules of the stepping:
// - Tweens step in creation order, so of two tweens on one property the later one wins.
// - A tween created during a frame (in any hook or tween callback) takes its first step in
//   the next frame; its time starts there, as a routine's wait does.
// - A tween whose target has been destroyed dies quietly: no further callback, not even its
//   completion or kill callback. Inactive targets do not stop tweens.
// - Killed tweens leave at once (their handles read dead); their memory is recycled after the
//   frame's step, so a callback may kill its own tween.
class TweenManager final : public Subsystem {
public:
    TweenManager();
    ~TweenManager() override;

    void Run(Phase phase) override;
    void Shutdown() override;

    // Live tweens that are not nested in a sequence (paused and completed ones included).
    [[nodiscard]] int ActiveCount() const;

    // ---- the record interface of the handles and shortcuts --------------------------------
    uint32_t Create(detail::TweenKind kind, float durationSeconds);
    [[nodiscard]] detail::TweenCore* Find(uint32_t index, uint32_t generation);
    [[nodiscard]] detail::TweenCore& Core(uint32_t index) { return hot_[index >> kChunkBits][index & kChunkMask]; }
    [[nodiscard]] detail::TweenExtra& Extra(uint32_t index) { return cold_[index >> kChunkBits][index & kChunkMask]; }
    [[nodiscard]] const detail::TweenCore& Core(uint32_t index) const { return hot_[index >> kChunkBits][index & kChunkMask]; }

    void SetDuration(uint32_t index, int64_t micros);
    void Kill(uint32_t index, bool complete);
    void Complete(uint32_t index);
    void Restart(uint32_t index);
    // Nested tweens are driven by their sequence; these refuse them with a warning.
    bool Controllable(uint32_t index, const char* what);

    // Sequence building; false (and a logged error) when the tween cannot be added.
    bool Insert(uint32_t sequence, int64_t at, uint32_t child, bool join);
    void InsertCallback(uint32_t sequence, int64_t at, uint32_t callback);
    void AppendInterval(uint32_t sequence, int64_t micros);
    void PrependInterval(uint32_t sequence, int64_t micros);
    [[nodiscard]] int64_t TotalMicros(uint32_t index);  // delay and every loop; endless counts one loop

    // Every live top-level tween matching `match`, in creation order; tweens created by the
    // calls made on the way are not visited.
    template <class Match, class Act>
    int ForEach(Match&& match, Act&& act) {
        int n = 0;
        for (std::vector<uint32_t>* list : {&active_, &incoming_}) {
            const size_t size = list->size();
            for (size_t k = 0; k < size; ++k) {
                const uint32_t i = (*list)[k];
                const detail::TweenCore& c = Core(i);
                if (!c.alive || c.nested || !match(i)) continue;
                ++n;
                act(i);
            }
        }
        return n;
    }

private:
    static constexpr uint32_t kChunkBits = 10;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr uint32_t kChunkMask = kChunkSize - 1;

    void Step(uint32_t index, detail::TweenCore& c, int64_t time);
    bool StepInsideLoop(uint32_t index, detail::TweenCore& c, const Clock& clock);
    void Dropped(uint32_t index, const char* error);
    template <class F>
    void Guarded(uint32_t index, F&& f);
    void PromoteIncoming(int frame);
    void Purge();
    void Release(uint32_t index);
    void KillRecord(uint32_t index, bool notify);
    void KillQuietly(uint32_t index);
    uint32_t Root(uint32_t index);

    // Moves a tween forward to `time`, calling what it passes; false when its root died.
    bool MoveForward(uint32_t index, int64_t time);
    // Moves a nested tween to `time` in either direction without callbacks (a yoyo sequence).
    bool MoveTo(uint32_t index, int64_t time);
    bool Begin(uint32_t index);
    void Rewind(uint32_t index);
    void RewindChildren(uint32_t sequence);
    bool Finish(uint32_t index);
    // Sets the value at `within` microseconds into loop `loop`; false when the root died.
    bool Apply(uint32_t index, int64_t loop, int64_t within);
    bool UpdateSequence(uint32_t sequence, int64_t position);
    bool Fire(uint32_t index, detail::InlineFunction<void()> detail::TweenExtra::*callback, const char* what);
    [[nodiscard]] bool TargetGone(uint32_t index) { return Core(index).hasTarget && !Extra(index).target; }

    std::vector<std::unique_ptr<detail::TweenCore[]>> hot_;
    std::vector<std::unique_ptr<detail::TweenExtra[]>> cold_;
    uint32_t count_ = 0;               // records ever used
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;     // stepping order
    std::vector<uint32_t> incoming_;   // created since the last step, in creation order
    std::vector<uint32_t> releasing_;  // killed, waiting for the end of the step
    uint32_t seedCounter_ = 0;
    bool dirty_ = false;  // the lists hold killed or nested tweens
};

}  // namespace eng
