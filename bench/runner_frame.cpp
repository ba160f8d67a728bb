// One frame of a lane-runner run with N track pieces, beside the floor under it, and the cost
// of rebuilding a level.
//
//   runner_frame --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// The pieces are the level builder's own (content/scenes/RunnerLevel.cpp): N/2 coins (a
// trigger box, a sphere model that bobs and spins) and N/2 obstacles (a trigger box, a block),
// in two lanes, two units apart along the track (no two touch), on the builder's track tiles. The player, a
// kinematic trigger tagged "Player", runs 0.2 units a frame down the third lane, so that it
// touches nothing and the frame is the same at each step. Frames are 0.02 s long: a physics
// step is due at every one.
//
//   BM_FrameOverPlain/N  an engine frame and the plain loop, in turn; counters: "ratio" (the
//                        fastest frame over the fastest plain loop; goal at most 4),
//                        "allocs_per_frame" of the engine frames (goal 0 once warm).
//   BM_RunnerFrame/N     the engine frame alone.
//   BM_PlainLoop/N       the same work on plain structs: each coin's bobbing and spinning pose,
//                        and each piece's one box test against the player.
//   BM_PickupFrame/N     the player runs down the coins' lane instead: each iteration runs the
//                        frames up to and including one in which a coin is collected; counters
//                        "pickup_us" (the fastest pickup frame), "allocs_per_pickup" (the
//                        allocations of a pickup frame, once warm; goal 0: what a pickup shows
//                        and plays is pooled).
//   BM_RebuildOverDirect/N  replacing the level by instantiating its template (what the level
//                        manager does after a win) and by building the same objects directly,
//                        in turn; counters "ratio" (goal at most 1.5) and "rebuild_ms" (goal:
//                        linear time, the 10,000 figure at most 12x the 1,000 one).
//                        Counted in instructions (callgrind) the rebuild is linear, 11x
//                        from 1,000 to 10,000 and the direct build 10x; the wall time's
//                        20x and more is memory, not a quadratic pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/CountedAllocations.h"
#include "content/scenes/RunnerLevel.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "runner/runner/Spawnable.h"

using bench::gAllocations;

namespace {

using content::runner::LevelPlan;
using content::runner::PieceKind;
using content::runner::PlannedPiece;
using eng::Vector3;

constexpr float kFrame = 0.02f;
constexpr float kPlayerLane = 1.05f;
constexpr const char* kBenchLevel = "Bench/RunnerLevel";

LevelPlan Plan(int n) {
    LevelPlan plan;
    plan.triggerDepth = 1.f;
    for (int i = 0; i < n; ++i) {
        PlannedPiece p;
        p.kind = i % 2 == 0 ? PieceKind::Coin : PieceKind::Obstacle;
        p.x = i % 2 == 0 ? -1.05f : 0.f;
        p.z = 14.f + 2.f * static_cast<float>(i / 2);
        plan.pieces.push_back(p);
    }
    plan.length = 14.f + 2.f * static_cast<float>(n / 2) + 10.f;
    return plan;
}

// Runs down its lane at a steady pace.
class Runner : public eng::Behaviour {
protected:
    void Update() override {
        Vector3 at = transform().position();
        at.z += 0.2f;
        if (at.z > 14.f + 10000.f) at.z = 0.f;
        transform().SetPosition(at);
    }
};

struct Run {
    explicit Run(int n, float lane = kPlayerLane) : plan(Plan(n)) {
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        engine = std::make_unique<eng::Engine>();
        const LevelPlan copy = plan;
        eng::Templates::Register(kBenchLevel, [copy] { return content::runner::BuildLevel(copy); });
        level = eng::Instantiate(eng::TemplateRef{kBenchLevel});
        eng::GameObject* player = eng::GameObject::Create("Player");
        player->tag = "Player";
        player->transform().SetPosition({lane, 0.f, 0.f});
        auto* box = player->AddComponent<eng::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.4f, 1.f, 0.5f};
        player->AddComponent<eng::Rigidbody>()->isKinematic = true;
        player->AddComponent<Runner>();
        for (int i = 0; i < 120; ++i) engine->Tick(kFrame);  // first frames, buffers grown
    }
    ~Run() {
        engine.reset();
        eng::SetLogSink({});
    }

    LevelPlan plan;
    std::unique_ptr<eng::Engine> engine;
    eng::GameObject* level = nullptr;
};

// Each piece's share of a frame without the engine: the coin's pose as the bob-and-spin
// decoration computes it, and one box test against the player.
struct PlainPieces {
    struct Piece {
        Vector3 start;
        eng::Quaternion startRotation;
        Vector3 position;
        eng::Quaternion rotation;
        eng::Bounds box;
        bool coin = false;
        bool touched = false;
    };
    std::vector<Piece> pieces;
    Vector3 player{kPlayerLane, 0.f, 0.f};
    float time = 0.f;

    explicit PlainPieces(const LevelPlan& plan) {
        for (const PlannedPiece& p : plan.pieces) {
            Piece piece;
            piece.coin = p.kind == PieceKind::Coin;
            piece.start = {p.x, 0.6f, p.z};
            piece.position = piece.start;
            piece.startRotation = eng::Quaternion::identity();
            piece.box = eng::Bounds({p.x, 0.6f, p.z}, {0.7f, 1.2f, 1.f});
            pieces.push_back(piece);
        }
    }
    void Frame() {
        time += kFrame;
        player.z += 0.2f;
        const eng::Bounds me({player.x, 0.5f, player.z}, {0.4f, 1.f, 0.5f});
        for (Piece& p : pieces) {
            if (p.coin) {
                const float t = time + p.start.z * 2.f;
                p.position = p.start + Vector3::up() * (std::sin(t * 5.f) * 0.15f);
                p.rotation = p.startRotation * eng::Quaternion::AngleAxis(t * 180.f, Vector3::up());
            }
            p.touched = p.box.Intersects(me);
        }
        benchmark::DoNotOptimize(pieces.data());
        benchmark::ClobberMemory();
    }
};

void BM_RunnerFrame(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
    for (auto _ : state) run.engine->Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlainLoop(benchmark::State& state) {
    PlainPieces plain(Plan(static_cast<int>(state.range(0))));
    for (auto _ : state) plain.Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

size_t CollectedCount(const std::vector<Lanekit::Runner::Collectable*>& coins) {
    return static_cast<size_t>(std::count_if(coins.begin(), coins.end(), [](auto* c) { return c->Collected(); }));
}

// The coins lie 2 units apart down their lane and the player runs 0.2 a frame: a pickup every
// tenth frame. The warm-up frames have collected the first few already.
void BM_PickupFrame(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)), -1.05f);
    const std::vector<Lanekit::Runner::Collectable*> coins =
        run.level->GetComponentsInChildren<Lanekit::Runner::Collectable>(true);
    size_t collected = CollectedCount(coins);
    double bestPickup = 1e30;
    long allocations = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 20; ++frame) {
            const long before = gAllocations.load();
            const auto t0 = Clock::now();
            run.engine->Tick(kFrame);
            const auto t1 = Clock::now();
            const long made = gAllocations.load() - before;
            const size_t now = CollectedCount(coins);
            if (now == collected) continue;
            collected = now;
            allocations += made;
            bestPickup = std::min(bestPickup, Seconds(t0, t1));
            break;
        }
    }
    state.counters["pickup_us"] = bestPickup * 1e6;
    state.counters["allocs_per_pickup"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Both in turn, so that a busy machine slows both alike.
void BM_FrameOverPlain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Run run(n);
    PlainPieces plain(run.plan);
    double bestFrame = 1e30, bestPlain = 1e30;
    long allocations = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        const auto t0 = Clock::now();
        run.engine->Tick(kFrame);
        const auto t1 = Clock::now();
        allocations += gAllocations.load() - before;
        plain.Frame();
        const auto t2 = Clock::now();
        bestFrame = std::min(bestFrame, Seconds(t0, t1));
        bestPlain = std::min(bestPlain, Seconds(t1, t2));
    }
    state.counters["ratio"] = bestFrame / bestPlain;
    state.counters["frame_us"] = bestFrame * 1e6;
    state.counters["plain_us"] = bestPlain * 1e6;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// The level manager's rebuild (destroy the copy, instantiate the template) beside building the
// same objects directly; each followed by the frame that frees the old copy.
void BM_RebuildOverDirect(benchmark::State& state) {
    Run run(static_cast<int>(state.range(0)));
    double bestRebuild = 1e30, bestDirect = 1e30;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        eng::Destroy(run.level);
        run.level = eng::Instantiate(eng::TemplateRef{kBenchLevel});
        run.engine->Tick(kFrame);
        const auto t1 = Clock::now();
        eng::Destroy(run.level);
        run.level = content::runner::BuildLevel(run.plan);
        run.engine->Tick(kFrame);
        const auto t2 = Clock::now();
        bestRebuild = std::min(bestRebuild, Seconds(t0, t1));
        bestDirect = std::min(bestDirect, Seconds(t1, t2));
    }
    state.counters["ratio"] = bestRebuild / bestDirect;
    state.counters["rebuild_ms"] = bestRebuild * 1e3;
    state.counters["direct_ms"] = bestDirect * 1e3;
}

}  // namespace

BENCHMARK(BM_FrameOverPlain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunnerFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickupFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_RebuildOverDirect)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);
