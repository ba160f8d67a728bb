#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

class Behaviour;
struct Clock;

// Runs the started routines: resumes each one whose wait has ended, once per frame (or per
// physics step for NextFixedStep), in the order they were started.
//
// A frame touches only the routines that are due: waits on a clock, on a frame number or on a
// physics step count are kept in queues ordered by their deadline (`WakeQueue`), so the frame
// takes the due ones off the front; only the WaitUntil conditions are tested every frame. The
// due routines are then resumed in start order, each checked when its turn comes, since an
// earlier one may have stopped it or destroyed its host.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Behaviour& host);
    // Step 4 of the frame; fixed: right after a physics step.
    void RunFrame();
    void RunFixedStep();
    void Clear();

    [[nodiscard]] size_t Count() const { return live_; }
    [[nodiscard]] size_t CountFor(const Behaviour& host) const;

    // Called by the wait awaiters of the routine being resumed.
    void Suspend(std::coroutine_handle<> leaf, detail::WaitSpec wait);
    void SuspendUntil(std::coroutine_handle<> leaf, std::function<bool()> condition);
    [[nodiscard]] const Clock& clock() const { return clock_; }

    // A task's id: its start number above, its slot below, so that ids sort in start order and
    // name their slot without a lookup.
    static constexpr int kSlotBits = 24;
    static constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;

    // Task ids by deadline: buckets of equal deadlines in ascending order, the due ones at the
    // front. Deadlines mostly arrive in growing order, so adding is usually an append.
    class WakeQueue {
    public:
        void Add(int64_t deadline, uint64_t id) {
            if (!TryAppend(deadline, id)) AddSlow(deadline, id);
        }
        // Most waits end with the latest bucket (the routines of one frame waiting as long):
        // appends there when its list has room, else false.
        bool TryAppend(int64_t deadline, uint64_t id) {
            if (head_ == buckets_.size()) return false;
            Bucket& last = buckets_.back();
            if (last.deadline != deadline || last.ids.size() == last.ids.capacity()) return false;
            if (id < last.ids.back()) last.ascending = false;
            last.ids.push_back(id);
            return true;
        }
        // Moves the ids of every bucket due at `now` to the end of `out`; false when `out` is
        // no longer in ascending order.
        bool TakeDue(int64_t now, std::vector<uint64_t>& out);
        void Clear();

    private:
        void AddSlow(int64_t deadline, uint64_t id);
        struct Bucket {
            int64_t deadline = 0;
            std::vector<uint64_t> ids;
            bool ascending = true;
        };
        std::vector<Bucket> buckets_;
        size_t head_ = 0;  // buckets before it have been taken
        std::vector<std::vector<uint64_t>> spare_;  // emptied id lists, kept for their capacity
    };

private:
    // What a resume reads and writes comes first, in one cache line.
    struct alignas(64) Task {
        uint64_t id = 0;
        Behaviour* host = nullptr;
        std::coroutine_handle<> leaf;
        Routine root;
        detail::WaitSpec wait;
        int frameRegistered = 0;
        bool running = false;
        bool stopped = false;
        uint32_t prevOfHost = 0, nextOfHost = 0;  // the host's routines, as slot + 1
        Ref<Behaviour> hostRef;                   // names the host in error lines
        std::function<bool()> condition;          // of a WaitUntil
    };
    [[nodiscard]] Task* TaskOf(uint64_t id) const {
        const uint64_t slot = id & kSlotMask;
        if (slot >= slots_.size()) return nullptr;
        Task* t = slots_[slot].get();
        return t != nullptr && t->id == id ? t : nullptr;
    }
    void Resume(Task& task);
    void Finished(Task& task);  // its root routine returned or threw
    void Enqueue(Task& task);
    void MarkStopped(Task& task);
    void Purge();
    template <class Ready>
    void RunDue(Ready&& ready);

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> slots_;  // a task per used slot; freed slots hold an empty task
    std::vector<uint32_t> freeSlots_;
    WakeQueue gameTime_, realTime_, frames_, fixedSteps_;
    std::vector<uint64_t> until_;   // ids waiting on a condition
    bool untilAscending_ = true;
    std::vector<uint64_t> due_;     // reused by every walk
    std::vector<uint64_t> stopped_; // ids of stopped tasks not yet freed
    std::vector<uint64_t> purgeRound_;
    Task* current_ = nullptr;
    uint64_t nextSeq_ = 1;
    size_t live_ = 0;
    int walking_ = 0;
    bool purging_ = false;
    bool clearing_ = false;
};

}  // namespace eng
