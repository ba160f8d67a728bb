#pragma once
#include <array>
#include <string_view>

// Physics layers of the battle. Each side owns three: its units, its base and its projectiles.
// The enemy-layer masks of the units name the other side's three: a Red unit looks for enemies on
// 8, 9 and 10 (mask 1792), a Blue unit on 6, 7 and 11 (mask 2240).
//
// Units of one side share a layer (the crowding scan looks on the unit's own layer only), and
// every collider on these layers sits under a Unit. Projectiles carry no collider: their layer
// only keeps them apart from the scans of their own side.
struct Layers {
    static constexpr int kEnemy = 6;             // "Enemy": enemy units
    static constexpr int kBaseEnemy = 7;         // "Base Enemy"
    static constexpr int kAlly = 8;              // "Ally": the player's units
    static constexpr int kBaseAlly = 9;          // "Base Ally"
    static constexpr int kAllyProjectile = 10;   // "Ally Projectile"
    static constexpr int kEnemyProjectile = 11;  // "Enemy Projectile"

    static constexpr int kRedEnemyMask = 1 << kAlly | 1 << kBaseAlly | 1 << kAllyProjectile;     // 1792
    static constexpr int kBlueEnemyMask = 1 << kEnemy | 1 << kBaseEnemy | 1 << kEnemyProjectile;  // 2240

    // Layer numbers by name, as scene code asks for them ("Base Ally"); -1 for an unknown name.
    [[nodiscard]] static constexpr int NameToLayer(std::string_view name) {
        for (const auto& [n, layer] : kNames) {
            if (n == name) return layer;
        }
        return -1;
    }

private:
    static constexpr std::array<std::pair<std::string_view, int>, 6> kNames{{{"Enemy", kEnemy},
                                                                             {"Base Enemy", kBaseEnemy},
                                                                             {"Ally", kAlly},
                                                                             {"Base Ally", kBaseAlly},
                                                                             {"Ally Projectile", kAllyProjectile},
                                                                             {"Enemy Projectile", kEnemyProjectile}}};
};

static_assert(Layers::kRedEnemyMask == 1792 && Layers::kBlueEnemyMask == 2240);
