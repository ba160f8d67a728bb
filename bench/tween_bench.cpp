// N running float tweens stepped per frame, beside the floor under them: a plain loop that
// advances the same clocks and evaluates the same ease over the same values. And the heap
// traffic of starting tweens once the pool is warm, counted by a replaced operator new.
//
//   tween_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Goals: a tween step within 2x of the plain loop per tween at every size (the "ratio" counter
// of BM_StepOverPlain, which times both in turn; BM_TweenStep and BM_PlainLoop give each alone);
// no allocation per tween start when warm (allocs_per_start of BM_TweenStart is 0) and none
// per frame (allocs_per_frame of BM_TweenStep).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/CountedAllocations.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

using bench::gAllocations;

namespace {

using namespace eng;

constexpr int64_t kFrameMicros = 16'667;
constexpr float kDuration = 1.7f;  // not a multiple of the frame, so loop ends fall mid-frame

// One frame of the tween phase alone, with the clocks advanced as Engine::Tick would.
void Frame(Engine& engine, TweenManager& tweens) {
    Clock& c = engine.clock();
    ++c.frameCount;
    c.deltaMicros = c.unscaledDeltaMicros = kFrameMicros;
    c.gameMicros += kFrameMicros;
    c.realMicros += kFrameMicros;
    tweens.Run(Phase::Tweens);
}

// Endless tweens, so that every frame steps all N; their start times are spread out so that
// a few loops end in every frame, as they would in a game.
void StartTweens(std::vector<float>& values, int n) {
    for (int i = 0; i < n; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f + static_cast<float>(i % 7), kDuration)
            .SetLoops(-1)
            .SetDelay(static_cast<float>(i % 97) * 0.0101f);
    }
}

void BM_TweenStep(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    TweenManager& tweens = engine.Get<TweenManager>();
    std::vector<float> values(static_cast<size_t>(n), 0.f);
    StartTweens(values, n);
    for (int i = 0; i < 120; ++i) Frame(engine, tweens);  // past every delay, pool and lists warm
    const long before = gAllocations.load();
    for (auto _ : state) {
        Frame(engine, tweens);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * n);
}

// The same work without a tween library: each value's own clock, loop wrap, ease and lerp.
struct PlainValues {
    std::vector<float> values, from, to;
    std::vector<int64_t> elapsed;
    int64_t duration = static_cast<int64_t>(kDuration * 1e6f);
    float inv = 1.f / static_cast<float>(duration);

    explicit PlainValues(int n)
        : values(static_cast<size_t>(n), 0.f), from(values), to(values), elapsed(static_cast<size_t>(n), 0) {
        for (int i = 0; i < n; ++i) {
            to[static_cast<size_t>(i)] = 1.f + static_cast<float>(i % 7);
            elapsed[static_cast<size_t>(i)] = static_cast<int64_t>(i % 97) * 10'100;
        }
    }
    void Frame() {
        for (size_t i = 0; i < values.size(); ++i) {
            int64_t e = elapsed[i] + kFrameMicros;
            if (e >= duration) e -= duration;
            elapsed[i] = e;
            const float p = Ease(kDefaultEase, static_cast<float>(e) * inv);
            values[i] = from[i] + (to[i] - from[i]) * p;
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
};

void BM_PlainLoop(benchmark::State& state) {
    PlainValues plain(static_cast<int>(state.range(0)));
    for (auto _ : state) plain.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both, frame by frame in turn, so that a busy machine slows both alike: the counter "ratio"
// is the fastest tween frame over the fastest plain frame.
void BM_StepOverPlain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    TweenManager& tweens = engine.Get<TweenManager>();
    std::vector<float> values(static_cast<size_t>(n), 0.f);
    StartTweens(values, n);
    for (int i = 0; i < 120; ++i) Frame(engine, tweens);
    PlainValues plain(n);
    using Clock = std::chrono::steady_clock;
    double bestTween = 1e30;
    double bestPlain = 1e30;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Frame(engine, tweens);
        benchmark::DoNotOptimize(values.data());
        const auto t1 = Clock::now();
        plain.Frame();
        const auto t2 = Clock::now();
        bestTween = std::min(bestTween, std::chrono::duration<double>(t1 - t0).count());
        bestPlain = std::min(bestPlain, std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = bestTween / bestPlain;
    state.counters["tween_ns"] = bestTween * 1e9 / n;
    state.counters["plain_ns"] = bestPlain * 1e9 / n;
}

// Starting N tweens with an id and a completion callback, on a warm pool (the previous round's
// tweens have been killed and recycled).
void BM_TweenStart(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    TweenManager& tweens = engine.Get<TweenManager>();
    std::vector<float> values(static_cast<size_t>(n), 0.f);
    int completed = 0;
    auto round = [&] {
        for (int i = 0; i < n; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, kDuration)
                .SetId("MyUIFadeOut")
                .OnComplete([&completed, i] { completed += i; });
        }
        Tween::KillAll();
        Frame(engine, tweens);  // recycles the killed records
    };
    round();
    round();
    long allocations = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        round();
        allocations += gAllocations.load() - before;
    }
    state.counters["allocs_per_start"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(n), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_TweenStep)->RangeMultiplier(10)->Range(1'000, 100'000);
BENCHMARK(BM_PlainLoop)->RangeMultiplier(10)->Range(1'000, 100'000);
BENCHMARK(BM_StepOverPlain)->RangeMultiplier(10)->Range(1'000, 100'000);
BENCHMARK(BM_TweenStart)->RangeMultiplier(10)->Range(1'000, 100'000);

}  // namespace
