#include "content/Content.h"

#include "battle/Layers.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/EndCardScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/RunnerScene.h"
#include "content/templates/BattleTemplates.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterContent() {
    // The layer table belongs to the engine, so every new engine needs it again; the rest
    // replaces earlier registrations with the same builders.
    eng::Layers::SetNames({{::Layers::kEnemy, "Enemy"},
                           {::Layers::kBaseEnemy, "Base Enemy"},
                           {::Layers::kAlly, "Ally"},
                           {::Layers::kBaseAlly, "Base Ally"},
                           {::Layers::kAllyProjectile, "Ally Projectile"},
                           {::Layers::kEnemyProjectile, "Enemy Projectile"}});
    RegisterBattleTemplates();
    RegisterMainTemplates();
    RegisterRunnerTemplates();
    eng::SceneManager::Register(kFirstScene, BuildBootScene);
    eng::SceneManager::Register(kMainScene, BuildMainScene);
    eng::SceneManager::Register(kRunnerScene, BuildRunnerScene);
    eng::SceneManager::Register(kEndCardScene, BuildEndCardScene);
}

}  // namespace content
