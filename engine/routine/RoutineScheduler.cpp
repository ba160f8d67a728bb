#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {
namespace detail {

namespace {
// Negative and NaN waits are zero waits. Longer ones are capped (at about 31 years) so that an
// infinite wait means "never" instead of overflowing into the past and ending at once.
int64_t Micros(float seconds) {
    constexpr double kLongest = 1e9;
    const double s = seconds > 0.f ? std::min(static_cast<double>(seconds), kLongest) : 0.0;
    return static_cast<int64_t>(s * 1e6 + 0.5);
}
const Clock& Now() { return Engine::Current().clock(); }
}  // namespace

void Suspend(std::coroutine_handle<> leaf, WaitSpec wait) { Engine::Current().routines().Suspend(leaf, std::move(wait)); }

WaitSpec MakeWait(const WaitSeconds& w) { return {WaitKind::GameTime, Now().gameMicros + Micros(w.seconds), {}}; }
WaitSpec MakeWait(const WaitRealSeconds& w) { return {WaitKind::RealTime, Now().realMicros + Micros(w.seconds), {}}; }
WaitSpec MakeWait(const NextFrame&) { return {WaitKind::Frames, Now().frameCount + 1, {}}; }
WaitSpec MakeWait(const WaitFrames& w) { return {WaitKind::Frames, Now().frameCount + std::max(1, w.frames), {}}; }
WaitSpec MakeWait(const NextFixedStep&) { return {WaitKind::FixedStep, Now().physicsSteps + 1, {}}; }
WaitSpec MakeWait(WaitUntil&& w) { return {WaitKind::Until, 0, std::move(w.condition)}; }

}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    if (routine.done()) return {};
    if (!host.IsAlive() || !host.gameObject().activeInHierarchy()) {
        Debug::LogWarning("Routine couldn't be started because the game object '" + host.gameObject().name +
                          "' is inactive!");
        return {};
    }
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->host = &host;
    task->hostRef = Ref<Behaviour>(&host);
    task->leaf = routine.handle();
    task->root = std::move(routine);
    Task* raw = task.get();
    tasks_.push_back(std::move(task));
    const RoutineHandle handle{raw->id};
    Resume(*raw);
    if (walking_ == 0) Purge();
    return handle;
}

void RoutineScheduler::Resume(Task& task) {
    Task* previous = current_;
    current_ = &task;
    task.running = true;
    task.wait = {};
    task.leaf.resume();
    task.running = false;
    current_ = previous;
    if (task.root.done()) {
        if (auto error = task.root.handle().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                detail::LogGuarded("routine", task.hostRef.Get(), e.what());
            } catch (...) {
                detail::LogGuarded("routine", task.hostRef.Get(), "unknown exception");
            }
        }
        task.stopped = true;
    }
    if (task.stopped) dirty_ = true;
}

void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, detail::WaitSpec wait) {
    if (current_ == nullptr) {
        Debug::LogError("A routine waited outside StartRoutine; it will never resume");
        return;
    }
    current_->leaf = leaf;
    current_->wait = std::move(wait);
    current_->frameRegistered = clock_.frameCount;
}

bool RoutineScheduler::Due(const Task& task, bool fixed) const {
    if (task.stopped || task.running || !task.hostRef) return false;
    using detail::WaitKind;
    const auto& w = task.wait;
    if (fixed) return w.kind == WaitKind::FixedStep && clock_.physicsSteps >= w.deadline;
    if (w.kind == WaitKind::FixedStep || clock_.frameCount <= task.frameRegistered) return false;
    switch (w.kind) {
        case WaitKind::GameTime: return clock_.gameMicros >= w.deadline;
        case WaitKind::RealTime: return clock_.realMicros >= w.deadline;
        case WaitKind::Frames: return clock_.frameCount >= w.deadline;
        case WaitKind::Until: return true;  // tested by the caller, inside the boundary
        default: return false;
    }
}

void RoutineScheduler::RunFrame() {
    ++walking_;
    // Routines started during the walk registered their wait this frame; they are not due.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task* task = tasks_[i].get();
        if (!Due(*task, false)) continue;
        if (task->wait.kind == detail::WaitKind::Until) {
            bool ready = false;
            bool failed = true;
            Guard("routine condition", task->hostRef.Get(), [&] {
                ready = task->wait.condition();
                failed = false;
            });
            if (failed) {
                task->stopped = true;
                dirty_ = true;
                continue;
            }
            if (!ready) continue;
        }
        Resume(*task);
    }
    --walking_;
    if (walking_ == 0) Purge();
}

void RoutineScheduler::RunFixedStep() {
    ++walking_;
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        Task* task = tasks_[i].get();
        if (Due(*task, true)) Resume(*task);
    }
    --walking_;
    if (walking_ == 0) Purge();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& t : tasks_) {
        if (t->id == handle.id) {
            t->stopped = true;
            dirty_ = true;
        }
    }
    if (walking_ == 0) Purge();
}

void RoutineScheduler::StopAll(const Behaviour& host) {
    bool any = false;
    for (auto& t : tasks_) {
        if (t->host == &host && !t->stopped) {
            t->stopped = true;
            any = true;
        }
    }
    if (!any) return;
    dirty_ = true;
    if (walking_ == 0) Purge();
}

void RoutineScheduler::Purge() {
    if (!dirty_) return;
    dirty_ = false;
    // A running routine (one that stopped itself) is destroyed once its step returns.
    std::vector<std::unique_ptr<Task>> doomed;
    for (auto& t : tasks_) {
        if (t->stopped && !t->running) doomed.push_back(std::move(t));
    }
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t == nullptr; });
    if (std::any_of(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->stopped; })) dirty_ = true;
    doomed.clear();  // destroying frames may run destructors that stop other routines
}

void RoutineScheduler::Clear() {
    ++walking_;
    auto all = std::move(tasks_);
    tasks_.clear();
    all.clear();
    --walking_;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

size_t RoutineScheduler::CountFor(const Behaviour& host) const {
    return static_cast<size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [&](const auto& t) { return !t->stopped && t->host == &host; }));
}

}  // namespace eng
