// The battle's query pattern: N fighters spread along a lane (x from -10 to 10, y within
// +-0.5), each asking for the colliders within 0.3 (crowding), 1.5 (attack range) and 100
// (seek: finds nearly all). Each benchmark runs the N queries of one such pass; beside each
// grid figure the same pass runs as a brute-force loop over the same colliders, reading their
// transforms as a grid-less engine would, and as a loop over a flat array of cached circles
// (the fastest scan there is). Compare the "per_query" counters. Goal: the grid pass under the
// brute-force loop's at every N and radius.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

using namespace eng;

namespace {

constexpr int kRedMask = 1792;  // layers 8, 9, 10

struct Lane {
    explicit Lane(int n, float cellSize = 0.5f) {
        SetLogSink([](LogLevel, std::string_view) {});
        engine = std::make_unique<Engine>();
        Physics2DSettings s = Physics2D::settings();
        s.cellSize = cellSize;
        Physics2D::SetSettings(s);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-10.f, 10.f), y(-0.5f, 0.5f);
        for (int i = 0; i < n; ++i) {
            GameObject* go = GameObject::Create("unit");
            go->layer = i % 2 == 0 ? 8 : 6;
            go->transform().SetPosition({x(rng), y(rng), 0.f});
            auto* c = go->AddComponent<CircleCollider2D>();
            c->SetRadius(0.15f);
            colliders.push_back(c);
            points.push_back({go->transform().position().x, go->transform().position().y});
        }
        std::vector<Collider2D*> warm;
        Physics2D::OverlapCircleNonAlloc({0.f, 0.f}, 1.f, warm);  // lets the grid build
    }
    ~Lane() {
        engine.reset();
        SetLogSink({});
    }
    std::unique_ptr<Engine> engine;
    std::vector<CircleCollider2D*> colliders;
    std::vector<Vector2> points;
};

// The loop a grid-less engine runs: every collider, its shape read through its transform.
void BruteForce(const std::vector<CircleCollider2D*>& all, Vector2 q, float r, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    for (CircleCollider2D* c : all) {
        if (!c->isActiveAndEnabled()) continue;
        const int layer = c->gameObject().layer;
        if (((static_cast<unsigned>(mask) >> layer) & 1u) == 0) continue;
        const Transform& t = c->transform();
        const Vector3 centre = t.TransformPoint({c->offset().x, c->offset().y, 0.f});
        const Vector3 s = t.lossyScale();
        const float rr = c->radius() * std::max(std::fabs(s.x), std::fabs(s.y)) + r;
        const float dx = q.x - centre.x, dy = q.y - centre.y;
        if (dx * dx + dy * dy <= rr * rr) out.push_back(c);
    }
}

void Label(benchmark::State& state, int n) {
    state.counters["per_query"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                 benchmark::Counter::kInvert);
}

float RadiusArg(int64_t code) { return code == 0 ? 0.3f : (code == 1 ? 1.5f : 100.f); }

void BM_Grid(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float r = RadiusArg(state.range(1));
    Lane lane(n);
    std::vector<Collider2D*> out;
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector2& p : lane.points) {
            Physics2D::OverlapCircleNonAlloc(p, r, out, kRedMask);
            found += out.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations()) / n;
    Label(state, n);
}

void BM_GridAllocating(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float r = RadiusArg(state.range(1));
    Lane lane(n);
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector2& p : lane.points) found += Physics2D::OverlapCircleAll(p, r, kRedMask).size();
        benchmark::DoNotOptimize(found);
    }
    Label(state, n);
}

void BM_BruteForce(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float r = RadiusArg(state.range(1));
    Lane lane(n);
    std::vector<Collider2D*> out;
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector2& p : lane.points) {
            BruteForce(lane.colliders, p, r, kRedMask, out);
            found += out.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations()) / n;
    Label(state, n);
}

// The floor for any linear scan: cached circles in one array, no objects touched.
void BM_FlatScan(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float r = RadiusArg(state.range(1));
    Lane lane(n);
    struct Flat {
        float x, y, r;
        int layer;
        Collider2D* c;
    };
    std::vector<Flat> flat;
    for (CircleCollider2D* c : lane.colliders) {
        const Vector2 w = c->WorldCenter();
        flat.push_back({w.x, w.y, c->radius(), c->gameObject().layer, c});
    }
    std::vector<Collider2D*> out;
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector2& p : lane.points) {
            out.clear();
            for (const Flat& f : flat) {
                if (((static_cast<unsigned>(kRedMask) >> f.layer) & 1u) == 0) continue;
                const float rr = f.r + r, dx = p.x - f.x, dy = p.y - f.y;
                if (dx * dx + dy * dy <= rr * rr) out.push_back(f.c);
            }
            found += out.size();
        }
        benchmark::DoNotOptimize(found);
    }
    Label(state, n);
}

// The cell side against the three radii, at N = 1,000.
void BM_GridCellSize(benchmark::State& state) {
    const float cell = static_cast<float>(state.range(0)) / 100.f;
    const float r = RadiusArg(state.range(1));
    Lane lane(1000, cell);
    std::vector<Collider2D*> out;
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector2& p : lane.points) {
            Physics2D::OverlapCircleNonAlloc(p, r, out, kRedMask);
            found += out.size();
        }
        benchmark::DoNotOptimize(found);
    }
    Label(state, 1000);
}

// A battle frame: every fighter walks by its body and runs its three queries in Update,
// so the moved proxies are brought up to date between the queries.
class Fighter : public Behaviour {
public:
    std::vector<Collider2D*> scratch;
    size_t seen = 0;

protected:
    void Update() override {
        const Vector3 p = transform().position();
        seen += static_cast<size_t>(Physics2D::OverlapCircleNonAlloc({p.x, p.y}, 100.f, scratch, kRedMask));
        seen += static_cast<size_t>(Physics2D::OverlapCircleNonAlloc({p.x, p.y}, 0.3f, scratch, 1 << gameObject().layer));
        seen += static_cast<size_t>(Physics2D::OverlapCircleNonAlloc({p.x, p.y}, 1.5f, scratch, kRedMask));
    }
};

void BM_BattleFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Lane lane(n);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> v(-1.f, 1.f);
    for (CircleCollider2D* c : lane.colliders) {
        c->gameObject().AddComponent<Fighter>();
        auto* body = c->gameObject().AddComponent<Rigidbody2D>();
        body->velocity = {v(rng), 0.f};
    }
    for (auto _ : state) lane.engine->Tick(1.f / 60.f);
    state.counters["per_frame"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Args(benchmark::internal::Benchmark* b) {
    for (int n : {100, 1000, 10000}) {
        for (int r : {0, 1, 2}) b->Args({n, r});
    }
    b->ArgNames({"N", "r"})->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_Grid)->Apply(Args);
BENCHMARK(BM_BruteForce)->Apply(Args);
BENCHMARK(BM_FlatScan)->Apply(Args);
BENCHMARK(BM_GridAllocating)->Apply(Args);
BENCHMARK(BM_GridCellSize)
    ->ArgsProduct({{25, 50, 100, 200}, {0, 1, 2}})
    ->ArgNames({"cell_x100", "r"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(1000)->ArgName("N")->Unit(benchmark::kMicrosecond);
