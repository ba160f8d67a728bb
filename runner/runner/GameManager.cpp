/*
 * Switches the run between Prepare and Play, raises the win and lose events and rebuilds the
 * level. The play event starts a run; Win and Lose end it, and because the player's Update works
 * only in Play, the state change alone halts the movement. ResetLevel asks the player, camera,
 * outro and level manager in turn, finding each through its Instance().
 */
#include "runner/runner/GameManager.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/save/PlayerProfile.h"
#include "runner/effects/OutroAnimationController.h"
#include "runner/runner/CameraManager.h"
#include "runner/runner/PlayerController.h"
#include "runner/runner/Spawnable.h"

namespace Lanekit::Runner {

void GameManager::Awake() {
    if (!eng::Registry::Current().Register<GameManager>(this, eng::Duplicate::Drop)) return;
}

void GameManager::Start() {
    if (playEvent) playEvent->AddListener(this, [this] { StartGame(); });
}

void GameManager::Win() {
    // Set before the event is raised, so a listener that reads the state already sees Prepare.
    state_ = eGameState::Prepare;
    if (winEvent) winEvent->Raise();
    VosselCore::PlayerProfile& profile = VosselCore::PlayerProfile::instance();
    // A stored level at the end of the int range stays there.
    const int level = profile.Level();
    // The level goes up only after the win event, so a listener that reads the profile while it is
    // raised still sees the level just won.
    profile.SetLevel(level < INT_MAX ? level + 1 : level);
}

void GameManager::Lose() {
    state_ = eGameState::Prepare;
    if (loseEvent) loseEvent->Raise();
}

void GameManager::ResetLevel() {
    if (PlayerController* player = PlayerController::Instance()) player->ResetPlayer();
    else m_Missing.Require(false, *this, "GameManager", "the player (PlayerController)");
    // This follows the player's reset because the camera takes its place from where the player now
    // stands, and it snaps there without smoothing.
    if (CameraManager* camera = CameraManager::Instance()) camera->SetCameraPositionAndOrientation(false);
    else m_Missing.Require(false, *this, "GameManager", "the camera (CameraManager)");
    OutroAnimationController::Instance()->EndOutro();
    if (LevelManager* levels = LevelManager::Instance()) levels->ResetSpawnables();
}

void GameManager::LoadLevel() {
    if (eng::GameObject* holder = m_CurrentLevelHolderGO.Get()) eng::Destroy(holder);
    state_ = eGameState::Play;
    eng::Debug::Log("here");
}

void LevelManager::Register() {
    if (!eng::Registry::Current().Register<LevelManager>(this, eng::Duplicate::Drop)) return;
}

void LevelManager::ResetSpawnables() {
    // Without a template there is nothing to make a fresh copy from: the level stays.
    if (!m_Missing.Require(static_cast<bool>(levelTemplate), *this, "LevelManager", "levelTemplate")) return;
    if (eng::GameObject* old = currentLevel.Get()) eng::Destroy(old);
    currentLevel = eng::Instantiate(levelTemplate, &transform());
    for (const eng::Ref<Spawnable>& s : m_ActiveSpawnables)
        if (Spawnable* piece = s.Get()) piece->ResetSpawnable();
}

void LoadLevelFromDef::Execute() {
    if (GameManager* game = GameManager::Instance()) game->LoadLevel();
}

}  // namespace Lanekit::Runner
