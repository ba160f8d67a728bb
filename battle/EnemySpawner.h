#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class Warrior;

// The level asset of one enemy battle or one Zombie Rush difficulty: waves of sub-waves of enemy
// templates with counts, each wave and sub-wave preceded by a wait.
class EnemySpawner : public eng::Asset {
public:
    struct EnemyType {
        eng::TemplateRef enemyTemplate;  // a Warrior template of the enemy side
        int count = 0;                   // 0 or less spawns none
    };
    struct SubWave {
        std::vector<EnemyType> enemyTypes;  // spawned in order
        float spawnInterval = 0;            // seconds before this sub-wave
    };
    struct Wave {
        std::vector<SubWave> subWaves;
        float timeBeforeNextWave = 0;  // seconds before this wave; the first one waits too
    };

    std::vector<eng::TemplateRef> warriors;  // declared by the format; nothing reads it
    std::vector<Wave> waves = std::vector<Wave>(3);  // an asset without waves in its data has 3 empty ones
    // The enemies spawned by the current Zombie Rush run, in spawn order. The asset is shared,
    // so the list outlives a run; a run empties it when it starts.
    std::vector<eng::Ref<Warrior>> spawnedEnemies;

    void Clear() { spawnedEnemies.clear(); }
    // Enemies all its waves spawn, in 64 bits.
    [[nodiscard]] int64_t EnemyCount() const;

    // A battle's waves: each wave waits, is announced by the toast "Wave n", then its sub-waves
    // wait and spawn their enemies 0.1 s apart at the enemy base. Run on the battle controller,
    // in game time; ends at the first spawn that finds the battle over.
    [[nodiscard]] eng::Routine LoadWave();
    // A Zombie Rush run's waves: the same waits, no toast; each zombie appears at the mirror
    // image of the player's base's x and a random whole height from -5 to 2, under the battle
    // controller, and is recorded in spawnedEnemies (emptied first).
    [[nodiscard]] eng::Routine LoadZombieWave();
};

void from_json(const nlohmann::json& j, EnemySpawner::EnemyType& d);
void from_json(const nlohmann::json& j, EnemySpawner::SubWave& d);
void from_json(const nlohmann::json& j, EnemySpawner::Wave& d);
void from_json(const nlohmann::json& j, EnemySpawner& d);
