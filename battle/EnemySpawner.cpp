/*
 * Reads wave assets, counts their enemies and spawns them over time. LoadWave and LoadZombieWave
 * walk waves, sub-waves and types with the same waits, and both ask RunningGame before each spawn,
 * so a finished fight ends them. They differ in where an enemy appears, and only the zombie
 * routine records its spawns in the asset's spawnedEnemies.
 */
#include "battle/EnemySpawner.h"

#include <string>

#include "battle/BattleEvents.h"
#include "battle/GameController.h"
#include "battle/Warrior.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/util/Random.h"
#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, EnemySpawner::EnemyType& d) {
    asset_json::Reader r(j);
    r.Required("enemyTemplate", d.enemyTemplate).Required("count", d.count);
    r.Finish();
}

void from_json(const nlohmann::json& j, EnemySpawner::SubWave& d) {
    asset_json::Reader r(j);
    r.Required("enemyTypes", d.enemyTypes).Required("spawnInterval", d.spawnInterval);
    r.Finish();
}

void from_json(const nlohmann::json& j, EnemySpawner::Wave& d) {
    asset_json::Reader r(j);
    r.Required("subWaves", d.subWaves).Required("timeBeforeNextWave", d.timeBeforeNextWave);
    r.Finish();
}

void from_json(const nlohmann::json& j, EnemySpawner& d) {
    asset_json::Reader r(j);
    r("warriors", d.warriors).Required("waves", d.waves);
    r.Finish();
}

// Counts of 0 or less add nothing, just as the spawn loops skip them: 3, -1 and 4 give 7.
int64_t EnemySpawner::EnemyCount() const {
    int64_t n = 0;
    for (const Wave& w : waves)
        for (const SubWave& s : w.subWaves)
            for (const EnemyType& t : s.enemyTypes) n += t.count > 0 ? t.count : 0;
    return n;
}

namespace {

constexpr float kSpawnGap = 0.1f;

// The controller of the fight, when it is still on: every spawn asks first.
GameController* RunningGame() {
    // Looked up anew for each spawn, because the controller may go away or the fight may end
    // during a wait.
    GameController* game = GameController::Instance();
    return game != nullptr && !game->isEndGame ? game : nullptr;
}

}  // namespace

eng::Routine EnemySpawner::LoadWave() {
    for (size_t i = 0; i < waves.size(); ++i) {
        // The waits add up: with 5 s before the wave and 2 s before its first sub-wave, the wave
        // is announced at 5 s and its first enemy appears at 7 s.
        co_await eng::WaitSeconds{waves[i].timeBeforeNextWave};
        if (BattleEvents* events = BattleEvents::Instance()) events->waveComing.Invoke(static_cast<int>(i) + 1);
        for (size_t s = 0; s < waves[i].subWaves.size(); ++s) {
            co_await eng::WaitSeconds{waves[i].subWaves[s].spawnInterval};
            // type refers into the asset's own list across the waits below, so waves must not be
            // changed while a routine runs.
            for (const EnemyType& type : waves[i].subWaves[s].enemyTypes) {
                for (int n = 0; n < type.count; ++n) {
                    GameController* game = RunningGame();
                    if (game == nullptr) co_return;
                    // Read for each enemy, so a base that has moved or gone is taken into account.
                    // Without a base the spawn falls back to the configured x and a fixed height.
                    const eng::Vector3 at = game->enemyBase ? game->enemyBase->transform().position()
                                                            : eng::Vector3{game->enemyBasePosX, -0.47f, 0.f};
                    if (eng::GameObject* enemy = eng::Instantiate(type.enemyTemplate, at, eng::Quaternion::identity())) {
                        eng::Debug::Log("Spawn enemy: " + enemy->name);
                    } else {
                        eng::Debug::LogError("EnemySpawner: no enemy template '" + type.enemyTemplate.name + "'");
                    }
                    // Also waits after the last enemy and after a failed spawn: a type with count
                    // 3 takes 0.3 s, which comes on top of the next sub-wave's wait.
                    co_await eng::WaitSeconds{kSpawnGap};
                }
            }
        }
    }
}

eng::Routine EnemySpawner::LoadZombieWave() {
    // Emptied before the first wait, so the list does not show an earlier run's enemies while this
    // one is still waiting.
    spawnedEnemies.clear();
    for (size_t i = 0; i < waves.size(); ++i) {
        co_await eng::WaitSeconds{waves[i].timeBeforeNextWave};
        for (size_t s = 0; s < waves[i].subWaves.size(); ++s) {
            co_await eng::WaitSeconds{waves[i].subWaves[s].spawnInterval};
            for (const EnemyType& type : waves[i].subWaves[s].enemyTypes) {
                for (int n = 0; n < type.count; ++n) {
                    GameController* game = RunningGame();
                    if (game == nullptr) co_return;
                    // Mirrored about x = 0: a player base at -8 puts the zombies at 8.
                    const float x = game->playerBase ? -game->playerBase->transform().position().x : -game->playerBasePosX;
                    // The integer range leaves out its upper bound, so 3 is not drawn.
                    const eng::Vector3 at{x, static_cast<float>(eng::Random::Range(-5, 3)), 0.f};
                    eng::GameObject* enemy =
                        eng::Instantiate(type.enemyTemplate, at, eng::Quaternion::identity(), &game->transform());
                    if (enemy != nullptr) {
                        // Entries are references that can become empty once a unit is destroyed,
                        // so readers of the list must test each one.
                        spawnedEnemies.push_back(enemy->GetComponent<Warrior>());
                    } else {
                        eng::Debug::LogError("EnemySpawner: no enemy template '" + type.enemyTemplate.name + "'");
                    }
                    co_await eng::WaitSeconds{kSpawnGap};
                }
            }
        }
    }
}
