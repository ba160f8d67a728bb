#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

// Actions queued from any thread, run later by one thread. Producers take the lock only to
// append; the consumer takes it only to swap the queue into its batch and runs the batch
// outside it. The empty flag lets the consumer skip the lock when nothing is queued.
class ActionQueue {
public:
    using Action = std::function<void()>;

    // Throws std::invalid_argument naming "action" for an empty action.
    void Push(Action action) {
        if (!action) throw std::invalid_argument("action");
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(action));
        empty_.store(false, std::memory_order_release);
    }

    [[nodiscard]] bool Empty() const { return empty_.load(std::memory_order_acquire); }

    // Moves everything queued into `batch` (cleared first), in queue order.
    void TakeAll(std::vector<Action>& batch) {
        batch.clear();
        std::lock_guard lock(mutex_);
        batch.swap(queued_);
        empty_.store(true, std::memory_order_release);
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        queued_.clear();
        empty_.store(true, std::memory_order_release);
    }

private:
    std::mutex mutex_;
    std::vector<Action> queued_;
    std::atomic<bool> empty_{true};
};
