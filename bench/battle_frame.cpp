// One battle frame with N live warriors on the lane, half per side, built from the game's own
// unit templates (Timeline 1, battle 1 melee units: body, collider, skeleton, bar, death
// objects). The Blue half stands on x in [-10, -0.5], the Red half on [0.5, 10], y within
// -0.47 +- h/2 with h = max(1, N / 1000): the crowd keeps the density of a thousand on a lane
// one unit high (a Zombie Rush field is 7 high), so that the crowding scans find about as
// many neighbours at every N. Everyone walks: no enemy is within attack range, so every warrior runs all
// three circle queries each frame (seek 100, crowding 0.3, attack range), sets its walk
// animation again, moves by its body and redraws its order.
//
//   BM_BattleFrame/N  one whole engine frame (physics steps due, updates, skeletons, tweens,
//                     routines, late update). Goal: linear in N, the 10,000 figure at most 12x
//                     the 1,000 one in the same run.
//   BM_SeekScan/N     the seek part of that frame alone, through the same call the seek step
//                     makes: the enemy layers gathered once (and bucketed), then every
//                     warrior's nearest live enemy found by the ring search of the grid.
//   BM_SeekScanPlain/N  the same seek by the plain walk over the other side's N/2 units, the
//                     algorithm the grid search answers as: it grows with N^2.
// The rest of the frame is BM_BattleFrame - BM_SeekScan.
// Where the 10,000 figure goes past 12x: counted in instructions (callgrind, Engine::Tick
// alone over steady frames) a frame is linear, 4.7M at 1,000 and 57M at 10,000 (12.2x; a
// warrior's Update 3,600 and 4,500, most of the growth in UnitLookup::Nearest), while the
// wall time grows about 39x: the rest is memory, the 10,000 warriors' objects, bodies and
// skeletons no longer fitting the caches. What remains to win is layout, not a pass.
//
// The scene holds the singletons the game's battle scene has (the game controller, the boosts,
// the persistence gateway, the battle's events, the sound desk, the coin counter), so that
// no lookup falls back to a search over every component.
//
// Walking speeds are lowered to 0.01 so that the two halves do not meet while the benchmark
// runs; what a frame costs does not depend on how fast the units walk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/ContentTemplates.h"
#include "battle/GameController.h"
#include "battle/PlayerPersistentData.h"
#include "battle/TotalCoin.h"
#include "battle/UnitLookup.h"
#include "battle/Warrior.h"
#include "content/templates/BattleTemplates.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "game/SoundManager.h"
#include "screens/TotalBoosts.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Battle {
    explicit Battle(int n) {
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        engine = std::make_unique<eng::Engine>();
        RegisterBattleTemplates();
        // The scene singletons the units read, without their own first frames (no camera,
        // no bases, no level): found by the lookups, doing nothing themselves.
        eng::GameObject::Create("GameController")->AddComponent<GameController>()->SetEnabled(false);
        eng::GameObject::Create("TotalBoosts")->AddComponent<TotalBoosts>()->SetEnabled(false);
        eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
        eng::GameObject::Create("BattleEvents")->AddComponent<BattleEvents>();
        eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        eng::GameObject::Create("TotalCoin")->AddComponent<TotalCoin>()->SetEnabled(false);

        const std::string blue = UnitTemplateName(1, 1, false, UnitKind::Melee);
        const std::string red = UnitTemplateName(1, 1, true, UnitKind::Melee);
        std::mt19937 rng(7);
        const float height = std::max(1.f, static_cast<float>(n) / 1000.f);
        std::uniform_real_distribution<float> x(0.5f, 10.f), y(-0.47f - height / 2.f, -0.47f + height / 2.f);
        for (int i = 0; i < n; ++i) {
            const bool isRed = i % 2 == 1;
            const eng::Vector3 at{isRed ? x(rng) : -x(rng), y(rng), 0.f};
            eng::GameObject* go = eng::Instantiate(isRed ? red : blue, at, eng::Quaternion::identity());
            warriors.push_back(go->GetComponent<Warrior>());
        }
        for (int i = 0; i < 3; ++i) engine->Tick(kFrame);  // first frames, grid built
        for (Warrior* w : warriors) w->speed = 0.01f;
        for (int i = 0; i < 30; ++i) engine->Tick(kFrame);  // warmed up: buffers grown
    }
    ~Battle() {
        engine.reset();
        eng::SetLogSink({});
    }

    std::unique_ptr<eng::Engine> engine;
    std::vector<Warrior*> warriors;
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.engine->Tick(kFrame);
}

void BM_SeekScan(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    for (auto _ : state) {
        // A new frame's seek gathers the lanes again, as the first warrior of a frame does.
        lookup.Invalidate();
        for (Warrior* w : battle.warriors) {
            const eng::Vector3 p = w->point->position();
            benchmark::DoNotOptimize(lookup.Seek({p.x, p.y}, 100.f, w->transform().position(), w->enemyLayer, w->faction));
        }
    }
}

void BM_SeekScanPlain(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    UnitLookup& lookup = eng::Registry::Plain<UnitLookup>();
    for (auto _ : state) {
        lookup.Invalidate();
        for (Warrior* w : battle.warriors) {
            const eng::Vector3 p = w->point->position();
            benchmark::DoNotOptimize(
                lookup.SeekPlain({p.x, p.y}, 100.f, w->transform().position(), w->enemyLayer, w->faction));
        }
    }
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekScan)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekScanPlain)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
