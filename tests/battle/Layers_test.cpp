/*
 * Pins the battle layers to plain numbers. Each side's mask must hold the three layer bits of the
 * other side and none of its own, and scene names must resolve to fixed indices, with -1 for a
 * name that is no layer.
 */
#include "battle/Layers.h"

#include <gtest/gtest.h>

namespace {

TEST(Layers, EachSideSeesExactlyTheOthersThreeLayers) {
    // 1792 is 256 + 512 + 1024, bits 8, 9 and 10; 2240 is 64 + 128 + 2048, bits 6, 7 and 11.
    EXPECT_EQ(Layers::kRedEnemyMask, 1792);
    EXPECT_EQ(Layers::kBlueEnemyMask, 2240);
    for (int layer : {Layers::kAlly, Layers::kBaseAlly, Layers::kAllyProjectile}) {
        EXPECT_NE(Layers::kRedEnemyMask & 1 << layer, 0) << layer;
        EXPECT_EQ(Layers::kBlueEnemyMask & 1 << layer, 0) << layer;
    }
    for (int layer : {Layers::kEnemy, Layers::kBaseEnemy, Layers::kEnemyProjectile}) {
        EXPECT_NE(Layers::kBlueEnemyMask & 1 << layer, 0) << layer;
        EXPECT_EQ(Layers::kRedEnemyMask & 1 << layer, 0) << layer;
    }
}

TEST(Layers, BasesAreFoundByTheNamesTheSceneCodeUses) {
    EXPECT_EQ(Layers::NameToLayer("Base Ally"), 9);
    EXPECT_EQ(Layers::NameToLayer("Base Enemy"), 7);
    EXPECT_EQ(Layers::NameToLayer("Ally"), 8);
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 6);
    EXPECT_EQ(Layers::NameToLayer("Ally Projectile"), 10);
    EXPECT_EQ(Layers::NameToLayer("Enemy Projectile"), 11);
    EXPECT_EQ(Layers::NameToLayer("Water"), -1);
}

}  // namespace
