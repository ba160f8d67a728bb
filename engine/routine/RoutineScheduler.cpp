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
// The scheduler whose routine is being resumed: the awaiters reach it without going through
// the engine.
RoutineScheduler* gResuming = nullptr;
}  // namespace

const Clock* gResumingClock = nullptr;
const Clock& EngineClock() { return Engine::Current().clock(); }

}  // namespace detail

// ---- the wake queue -------------------------------------------------------------------------

void RoutineScheduler::WakeQueue::AddSlow(int64_t deadline, uint64_t id) {
    Bucket* bucket = nullptr;
    if (head_ == buckets_.size() || buckets_.back().deadline < deadline) {
        bucket = &buckets_.emplace_back();
    } else {
        auto at = std::lower_bound(buckets_.begin() + static_cast<std::ptrdiff_t>(head_), buckets_.end(), deadline,
                                   [](const Bucket& b, int64_t d) { return b.deadline < d; });
        if (at == buckets_.end() || at->deadline != deadline) at = buckets_.insert(at, Bucket{});
        bucket = &*at;
    }
    if (bucket->ids.empty()) {
        bucket->deadline = deadline;
        bucket->ascending = true;
        if (bucket->ids.capacity() == 0 && !spare_.empty()) {
            bucket->ids.swap(spare_.back());
            spare_.pop_back();
        }
    } else if (id < bucket->ids.back()) {
        bucket->ascending = false;
    }
    bucket->ids.push_back(id);
}

bool RoutineScheduler::WakeQueue::TakeDue(int64_t now, std::vector<uint64_t>& out) {
    bool ascending = true;
    while (head_ < buckets_.size() && buckets_[head_].deadline <= now) {
        Bucket& b = buckets_[head_++];
        ascending = ascending && b.ascending;
        if (out.empty()) {
            // The common case, one bucket due: its list becomes the walk's list.
            out.swap(b.ids);
        } else {
            if (!(b.ids.empty() || out.back() < b.ids.front())) ascending = false;
            out.insert(out.end(), b.ids.begin(), b.ids.end());
        }
        b.ids.clear();
        if (b.ids.capacity() != 0) spare_.push_back(std::move(b.ids));
        b.ids = {};
    }
    if (head_ == buckets_.size()) {
        buckets_.clear();
        head_ = 0;
    } else if (head_ * 2 > buckets_.size()) {
        buckets_.erase(buckets_.begin(), buckets_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    return ascending;
}

void RoutineScheduler::WakeQueue::Clear() {
    buckets_.clear();
    head_ = 0;
}

// ---- starting and stopping ------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    if (routine.done()) return {};
    if (!host.IsAlive() || !host.gameObject().activeInHierarchy()) {
        Debug::LogWarning("Routine couldn't be started because the game object '" + host.gameObject().name +
                          "' is inactive!");
        return {};
    }
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Task>());
    }
    Task& task = *slots_[slot];
    task.id = (nextSeq_++ << kSlotBits) | slot;
    task.host = &host;
    task.hostRef = Ref<Behaviour>(&host);
    task.leaf = routine.handle();
    task.root = std::move(routine);
    task.wait = {};
    task.stopped = false;
    // First in the host's list: StopAll walks only the host's own routines.
    task.prevOfHost = 0;
    task.nextOfHost = host.routines_;
    if (host.routines_ != 0) slots_[host.routines_ - 1]->prevOfHost = slot + 1;
    host.routines_ = slot + 1;
    ++live_;
    const RoutineHandle handle{task.id};
    Resume(task);
    if (walking_ == 0) Purge();
    return handle;
}

void RoutineScheduler::MarkStopped(Task& task) {
    if (task.stopped) return;
    task.stopped = true;
    --live_;
    Task* prev = task.prevOfHost != 0 ? slots_[task.prevOfHost - 1].get() : nullptr;
    Task* next = task.nextOfHost != 0 ? slots_[task.nextOfHost - 1].get() : nullptr;
    if (prev != nullptr) prev->nextOfHost = task.nextOfHost;
    else task.host->routines_ = task.nextOfHost;
    if (next != nullptr) next->prevOfHost = task.prevOfHost;
    task.prevOfHost = task.nextOfHost = 0;
    stopped_.push_back(task.id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle || clearing_) return;
    if (Task* t = TaskOf(handle.id)) MarkStopped(*t);
    if (walking_ == 0) Purge();
}

void RoutineScheduler::StopAll(Behaviour& host) {
    if (host.routines_ == 0 || clearing_) return;
    uint32_t at = host.routines_;
    while (at != 0 && at <= slots_.size()) {
        Task& t = *slots_[at - 1];
        if (t.host != &host || t.stopped) break;  // a stale head (after Clear) names no task of this host
        at = t.nextOfHost;
        MarkStopped(t);
    }
    host.routines_ = 0;
    if (walking_ == 0) Purge();
}

size_t RoutineScheduler::CountFor(const Behaviour& host) const {
    size_t n = 0;
    for (uint32_t at = host.routines_; at != 0 && at <= slots_.size(); at = slots_[at - 1]->nextOfHost) {
        const Task& t = *slots_[at - 1];
        if (t.host != &host || t.stopped) break;
        ++n;
    }
    return n;
}

void RoutineScheduler::Purge() {
    if (purging_ || stopped_.empty()) return;
    purging_ = true;
    // Frames go in start order, as their destructors may tell; a destructor may stop more
    // routines, which join the list and go in a later round.
    std::vector<uint64_t>& round = purgeRound_;
    while (!stopped_.empty()) {
        round.swap(stopped_);
        std::sort(round.begin(), round.end());
        for (uint64_t id : round) {
            Task* t = TaskOf(id);
            if (t == nullptr) continue;
            // A running routine (one that stopped itself) is destroyed once its step returns.
            if (t->running) {
                stopped_.push_back(id);
                continue;
            }
            Routine frame = std::move(t->root);
            std::function<bool()> condition = std::move(t->condition);
            t->id = 0;
            t->host = nullptr;
            t->hostRef = nullptr;
            t->leaf = {};
            t->condition = nullptr;
            freeSlots_.push_back(static_cast<uint32_t>(id & kSlotMask));
        }
        round.clear();
        if (std::all_of(stopped_.begin(), stopped_.end(), [this](uint64_t id) {
                const Task* t = TaskOf(id);
                return t != nullptr && t->running;
            })) {
            break;
        }
    }
    purging_ = false;
}

void RoutineScheduler::Clear() {
    clearing_ = true;
    ++walking_;
    // Frames are destroyed in start order; their hosts may be gone, so the host lists are not
    // touched.
    auto all = std::move(slots_);
    slots_.clear();
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    for (auto& t : all) t->root = Routine{};
    all.clear();
    freeSlots_.clear();
    gameTime_.Clear();
    realTime_.Clear();
    frames_.Clear();
    fixedSteps_.Clear();
    until_.clear();
    due_.clear();
    stopped_.clear();
    live_ = 0;
    --walking_;
    clearing_ = false;
}

// ---- resuming -------------------------------------------------------------------------------

void RoutineScheduler::Resume(Task& task) {
    Task* previous = current_;
    RoutineScheduler* previousScheduler = detail::gResuming;
    const Clock* previousClock = detail::gResumingClock;
    current_ = &task;
    detail::gResuming = this;
    detail::gResumingClock = &clock_;
    task.running = true;
    if (task.condition) task.condition = nullptr;
    task.wait.kind = detail::WaitKind::None;
    task.leaf.resume();
    task.running = false;
    current_ = previous;
    detail::gResuming = previousScheduler;
    detail::gResumingClock = previousClock;
    if (task.root.done()) Finished(task);
}

void RoutineScheduler::Finished(Task& task) {
    if (auto error = task.root.handle().promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            detail::LogGuarded("routine", task.hostRef.Get(), e.what());
        } catch (...) {
            detail::LogGuarded("routine", task.hostRef.Get(), "unknown exception");
        }
    }
    MarkStopped(task);
}

void RoutineScheduler::Enqueue(Task& task) {
    using detail::WaitKind;
    switch (task.wait.kind) {
        case WaitKind::GameTime: gameTime_.Add(task.wait.deadline, task.id); break;
        case WaitKind::RealTime: realTime_.Add(task.wait.deadline, task.id); break;
        case WaitKind::Frames: frames_.Add(task.wait.deadline, task.id); break;
        case WaitKind::FixedStep: fixedSteps_.Add(task.wait.deadline, task.id); break;
        case WaitKind::Until:
            if (!until_.empty() && task.id < until_.back()) untilAscending_ = false;
            until_.push_back(task.id);
            break;
        case WaitKind::None: break;
    }
}

inline void RoutineScheduler::Suspend(std::coroutine_handle<> leaf, detail::WaitSpec wait) {
    Task& task = *current_;
    task.leaf = leaf;
    task.wait = wait;
    task.frameRegistered = clock_.frameCount;
    // A routine that stopped itself during its step is freed after it; it waits for nothing.
    if (task.stopped) return;
    // The usual case: waiting as long as the routine before it, a game time wait joins the
    // latest bucket, whose list has room.
    if (wait.kind == detail::WaitKind::GameTime && gameTime_.TryAppend(wait.deadline, task.id)) [[likely]] return;
    Enqueue(task);
}

void RoutineScheduler::SuspendUntil(std::coroutine_handle<> leaf, std::function<bool()> condition) {
    Task& task = *current_;
    task.leaf = leaf;
    task.wait = {detail::WaitKind::Until, 0};
    task.condition = std::move(condition);
    task.frameRegistered = clock_.frameCount;
    if (!task.stopped) Enqueue(task);
}

// Resumes the ids in due_ (taken from the queues) in start order. `ready(task)` says whether
// its wait is over now: true resumes it, false puts it back to wait on; a stopped task or one
// whose host has been destroyed is not resumed.
template <class Ready>
void RoutineScheduler::RunDue(Ready&& ready) {
    ++walking_;
    // The walk is not nested in a step: the resuming scheduler is set once for all of it.
    RoutineScheduler* const previousScheduler = detail::gResuming;
    const Clock* const previousClock = detail::gResumingClock;
    Task* const previousTask = current_;
    detail::gResuming = this;
    detail::gResumingClock = &clock_;
    std::vector<uint64_t> due;
    due.swap(due_);
    const size_t n = due.size();
    for (size_t k = 0; k < n; ++k) {
        Task* task = TaskOf(due[k]);
        if (task == nullptr || task->stopped) continue;
        // A destroyed host reads as marked from the moment of the call (no table lookup); its
        // routines end at the flush and wait until then.
        if (task->host->marked_ || !ready(*task)) {
            if (!task->stopped) Enqueue(*task);
            continue;
        }
        current_ = task;
        task->running = true;
        if (task->wait.kind == detail::WaitKind::Until) task->condition = nullptr;
        task->wait.kind = detail::WaitKind::None;
        task->leaf.resume();
        task->running = false;
        if (task->root.done()) [[unlikely]] Finished(*task);
    }
    current_ = previousTask;
    detail::gResuming = previousScheduler;
    detail::gResumingClock = previousClock;
    due.clear();
    if (due_.empty()) due_.swap(due);  // keeps the capacity for the next walk
    --walking_;
    if (walking_ == 0) Purge();
}

void RoutineScheduler::RunFrame() {
    due_.clear();
    bool ascending = gameTime_.TakeDue(clock_.gameMicros, due_);
    ascending = realTime_.TakeDue(clock_.realMicros, due_) && ascending;
    ascending = frames_.TakeDue(clock_.frameCount, due_) && ascending;
    if (!until_.empty()) {
        ascending = ascending && untilAscending_ && (due_.empty() || due_.back() < until_.front());
        due_.insert(due_.end(), until_.begin(), until_.end());
        until_.clear();
        untilAscending_ = true;
    }
    if (due_.empty()) return;
    if (!ascending) std::sort(due_.begin(), due_.end());
    const int frame = clock_.frameCount;
    RunDue([&](Task& task) {
        // A wait that began this frame ends in a later one.
        if (frame <= task.frameRegistered) return false;
        if (task.wait.kind != detail::WaitKind::Until) return true;
        bool ready = false;
        bool failed = true;
        Guard("routine condition", task.hostRef.Get(), [&] {
            ready = task.condition();
            failed = false;
        });
        if (failed) {
            MarkStopped(task);
            return false;
        }
        return ready;
    });
}

void RoutineScheduler::RunFixedStep() {
    due_.clear();
    if (!fixedSteps_.TakeDue(clock_.physicsSteps, due_)) std::sort(due_.begin(), due_.end());
    if (due_.empty()) return;
    RunDue([](Task&) { return true; });
}

namespace detail {

void Suspend(std::coroutine_handle<> leaf, WaitSpec wait) {
    if (gResuming == nullptr) {
        Debug::LogError("A routine waited outside StartRoutine; it will never resume");
        return;
    }
    gResuming->Suspend(leaf, wait);
}
void SuspendUntil(std::coroutine_handle<> leaf, std::function<bool()> condition) {
    if (gResuming == nullptr) {
        Debug::LogError("A routine waited outside StartRoutine; it will never resume");
        return;
    }
    gResuming->SuspendUntil(leaf, std::move(condition));
}

}  // namespace detail

}  // namespace eng
