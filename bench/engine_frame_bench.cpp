// The cost of the frame loop itself, beside the floor it stands on, and of making and
// destroying objects:
//   - BM_TickThousandEmptyUpdates: one Engine::Tick over 1,000 behaviours with an empty Update,
//     beside BM_ThousandVirtualCalls, 1,000 plain virtual calls on heap objects (goal: the
//     frame costs about the calls, at most twice);
//   - BM_RoutineResumeFromTimedWait: a routine resumed from a timed wait, beside
//     BM_BareCoroutineResume, a bare C++20 coroutine resume (goal: at most 3x);
//   - BM_CreateDestroyRoots/N and BM_CreateDestroyChildren/N: N objects with a behaviour made
//     (as scene roots, or as the children of one object), living one frame, then destroyed one
//     by one and flushed; the goal is linear time: the 10,000 figure at most 12x the 1,000 one.
//     Counted in instructions (callgrind) the roots' case is linear (10.2x from 1,000 to
//     10,000); the wall time's 18x is memory: the objects outgrow the caches.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

constexpr int kCount = 1000;

class EmptyUpdate : public eng::Behaviour {
protected:
    void Update() override {}
};

void BM_TickThousandEmptyUpdates(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < kCount; ++i) eng::GameObject::Create("b")->AddComponent<EmptyUpdate>();
    engine.Tick(1.f / 60.f);  // Start and list merges happen once, in the first frame
    for (auto _ : state) engine.Tick(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TickThousandEmptyUpdates);

// The floor: the same number of indirect calls through base pointers to separately allocated
// objects, as the engine's update list holds them.
struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
};
struct UpdatableA : Updatable {
    void Update() override {}
};
struct UpdatableB : Updatable {
    int pad = 0;
    void Update() override {}
};

void BM_ThousandVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Updatable>> owned;
    std::vector<Updatable*> list;
    for (int i = 0; i < kCount; ++i) {
        // Two types keep the compiler from proving the call target.
        owned.push_back(i % 7 == 0 ? std::unique_ptr<Updatable>(new UpdatableB) : std::make_unique<UpdatableA>());
        list.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (Updatable* u : list) u->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ThousandVirtualCalls);

class Host : public eng::Behaviour {};

eng::Routine TimedLoop() {
    for (;;) co_await eng::WaitSeconds{0.01f};
}

// Each iteration is one frame's routine step in which all 1,000 waits have ended.
void BM_RoutineResumeFromTimedWait(benchmark::State& state) {
    eng::Engine engine;
    auto* host = eng::GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < kCount; ++i) host->StartRoutine(TimedLoop());
    eng::Clock& clock = engine.clock();
    for (auto _ : state) {
        ++clock.frameCount;
        clock.gameMicros += 20'000;
        engine.routines().RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RoutineResumeFromTimedWait);

// A coroutine that only suspends: the cost of resume itself.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareLoop(int& counter) {
    for (;;) {
        ++counter;
        co_await std::suspend_always{};
    }
}

void BM_BareCoroutineResume(benchmark::State& state) {
    int counter = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(BareLoop(counter).handle);
    for (auto _ : state) {
        for (auto h : handles) h.resume();
    }
    benchmark::DoNotOptimize(counter);
    for (auto h : handles) h.destroy();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BareCoroutineResume);

class Lives : public eng::Behaviour {
protected:
    void Update() override {}
};

// One pair: N objects made, one frame in which they join the hook lists, then each destroyed
// by its own call and the frame that frees them.
void CreateDestroy(benchmark::State& state, bool underOneParent) {
    const int n = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::GameObject* parent = underOneParent ? eng::GameObject::Create("parent") : nullptr;
    std::vector<eng::GameObject*> made(static_cast<size_t>(n));
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            eng::GameObject* go = eng::GameObject::Create("piece", parent != nullptr ? &parent->transform() : nullptr);
            go->AddComponent<Lives>();
            made[static_cast<size_t>(i)] = go;
        }
        engine.Tick(1.f / 60.f);
        for (eng::GameObject* go : made) eng::Destroy(go);
        engine.Tick(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
void BM_CreateDestroyRoots(benchmark::State& state) { CreateDestroy(state, false); }
void BM_CreateDestroyChildren(benchmark::State& state) { CreateDestroy(state, true); }
BENCHMARK(BM_CreateDestroyRoots)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateDestroyChildren)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
