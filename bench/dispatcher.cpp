// The main-thread dispatcher's queue: four producer threads queue 10^6 actions while the main
// thread drains the queue as it would each frame, beside a bare locked vector's push and swap
// doing the same work; and the per-frame check that all three queues are empty, beside three
// bare atomic loads. Goals: the flood within 2x of the locked vector's; the empty check within
// 2x of the three loads.
#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "services/ActionQueue.h"

namespace {

constexpr int kProducers = 4;
constexpr int kActions = 1'000'000;

// The plain form: a vector under a mutex, swapped out whole.
class LockedVector {
public:
    void Push(std::function<void()> a) {
        std::lock_guard lock(mutex_);
        queued_.push_back(std::move(a));
    }
    void TakeAll(std::vector<std::function<void()>>& batch) {
        batch.clear();
        std::lock_guard lock(mutex_);
        batch.swap(queued_);
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
};

template <class Queue>
void Flood(benchmark::State& state) {
    for (auto _ : state) {
        Queue queue;
        long ran = 0;
        std::atomic<bool> go{false};
        std::vector<std::thread> producers;
        for (int p = 0; p < kProducers; ++p) {
            producers.emplace_back([&] {
                while (!go.load()) {
                }
                for (int i = 0; i < kActions / kProducers; ++i) queue.Push([&ran] { ++ran; });
            });
        }
        std::vector<std::function<void()>> batch;
        go = true;
        while (ran < kActions) {  // one pass is one frame's drain
            queue.TakeAll(batch);
            for (auto& a : batch) a();
        }
        for (auto& t : producers) t.join();
        benchmark::DoNotOptimize(ran);
    }
    state.SetItemsProcessed(state.iterations() * kActions);
}

void BM_DispatcherFlood(benchmark::State& state) { Flood<ActionQueue>(state); }
void BM_LockedVectorFlood(benchmark::State& state) { Flood<LockedVector>(state); }
BENCHMARK(BM_DispatcherFlood)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LockedVectorFlood)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly();

void BM_EmptyCheckOfThreeQueues(benchmark::State& state) {
    ActionQueue a, b, c;
    for (auto _ : state) {
        bool all = a.Empty() && b.Empty() && c.Empty();
        benchmark::DoNotOptimize(all);
        benchmark::ClobberMemory();
    }
}
void BM_ThreeAtomicLoads(benchmark::State& state) {
    std::atomic<bool> a{true}, b{true}, c{true};
    for (auto _ : state) {
        bool all = a.load(std::memory_order_acquire) && b.load(std::memory_order_acquire) &&
                   c.load(std::memory_order_acquire);
        benchmark::DoNotOptimize(all);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EmptyCheckOfThreeQueues);
BENCHMARK(BM_ThreeAtomicLoads);

}  // namespace
