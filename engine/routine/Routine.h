#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/Time.h"

namespace eng {

// Waits a routine may co_await. Each ends on the first frame at which its condition holds,
// and never in the frame in which it began: a zero wait resumes next frame.
struct WaitSeconds { float seconds = 0.f; };      // game time (scaled; stands still at time scale 0)
struct WaitRealSeconds { float seconds = 0.f; };  // real time
struct NextFrame {};
struct WaitFrames { int frames = 1; };
struct NextFixedStep {};                           // after the next physics step
struct WaitUntil { std::function<bool()> condition; };  // tested once per frame

namespace detail {
enum class WaitKind : uint8_t { None, GameTime, RealTime, Frames, FixedStep, Until };
struct WaitSpec {
    WaitKind kind = WaitKind::None;
    int64_t deadline = 0;  // micros for the clocks, frame number for frames, step count for fixed steps
};
// Records the leaf coroutine and its wait on the routine task being resumed.
void Suspend(std::coroutine_handle<> leaf, WaitSpec wait);
void SuspendUntil(std::coroutine_handle<> leaf, std::function<bool()> condition);

// The clock of the scheduler whose routine is being resumed (null outside a step), so that a
// wait's deadline is read without a call; outside a step the current engine's.
extern const Clock* gResumingClock;
const Clock& EngineClock();
inline const Clock& Now() { return gResumingClock != nullptr ? *gResumingClock : EngineClock(); }

// Negative and NaN waits are zero waits. Longer ones are capped (at about 31 years) so that an
// infinite wait means "never" instead of overflowing into the past and ending at once.
inline int64_t Micros(float seconds) {
    constexpr double kLongest = 1e9;
    const double s = seconds > 0.f ? (static_cast<double>(seconds) < kLongest ? static_cast<double>(seconds) : kLongest) : 0.0;
    return static_cast<int64_t>(s * 1e6 + 0.5);
}
inline WaitSpec MakeWait(const WaitSeconds& w) { return {WaitKind::GameTime, Now().gameMicros + Micros(w.seconds)}; }
inline WaitSpec MakeWait(const WaitRealSeconds& w) { return {WaitKind::RealTime, Now().realMicros + Micros(w.seconds)}; }
inline WaitSpec MakeWait(const NextFrame&) { return {WaitKind::Frames, Now().frameCount + 1}; }
inline WaitSpec MakeWait(const WaitFrames& w) { return {WaitKind::Frames, Now().frameCount + (w.frames > 1 ? w.frames : 1)}; }
inline WaitSpec MakeWait(const NextFixedStep&) { return {WaitKind::FixedStep, Now().physicsSteps + 1}; }

// The timed and counted waits carry two words; only a condition carries a callable, so the
// common waits move nothing that allocates or needs a destructor.
struct WaitAwaiter {
    WaitSpec wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { Suspend(h, wait); }
    void await_resume() const noexcept {}
};
struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { SuspendUntil(h, std::move(condition)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// A resumable routine: a coroutine started on a behaviour with StartRoutine, which owns it.
// `co_await` another Routine to run it to its end as a sub-step.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <class W>
        detail::WaitAwaiter await_transform(W&& w) { return {detail::MakeWait(std::forward<W>(w))}; }
        detail::UntilAwaiter await_transform(WaitUntil&& w) { return {std::move(w.condition)}; }
        detail::UntilAwaiter await_transform(const WaitUntil& w) { return {w.condition}; }
        detail::UntilAwaiter await_transform(WaitUntil& w) { return {w.condition}; }
        Routine&& await_transform(Routine&& child) noexcept { return std::move(child); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] Handle handle() const { return handle_; }

    // Awaiting a child routine runs its first step at once; the parent resumes when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Names a started routine; a default handle names none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
