#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

class Behaviour;
struct Clock;

// Runs the started routines: resumes each one whose wait has ended, once per frame (or per
// physics step for NextFixedStep), in the order they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& host);
    // Step 4 of the frame; fixed: right after a physics step.
    void RunFrame();
    void RunFixedStep();
    void Clear();

    [[nodiscard]] size_t Count() const;
    [[nodiscard]] size_t CountFor(const Behaviour& host) const;

    // Called by the wait awaiters of the routine being resumed.
    void Suspend(std::coroutine_handle<> leaf, detail::WaitSpec wait);

private:
    struct Task {
        uint64_t id = 0;
        const Behaviour* host = nullptr;
        Ref<Behaviour> hostRef;
        Routine root;
        std::coroutine_handle<> leaf;
        detail::WaitSpec wait;
        int frameRegistered = 0;
        bool running = false;
        bool stopped = false;
    };
    void Resume(Task& task);
    [[nodiscard]] bool Due(const Task& task, bool fixed) const;
    void Purge();

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    Task* current_ = nullptr;
    uint64_t nextId_ = 1;
    int walking_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
