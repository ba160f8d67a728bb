/*
 * Runs a fight from placing the bases to announcing its verdict. Start derives the base positions
 * from the camera and loads the selected battle; RunGame later starts the waves and keeps their
 * handle in waves_. WinGame and LoseGame end a battle and announce it through BattleEvents after a
 * delay. A Zombie Rush run ends through EndZombieGame instead, which also puts the normal bases
 * back. isEndGame guards the battle's verdict and zombieRunEnding_ the run's, so later deaths
 * start no second ending.
 */
#include "battle/GameController.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "battle/BackgroundController.h"
#include "battle/BattleEvents.h"
#include "battle/Layers.h"
#include "battle/LevelCount.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "battle/Warrior.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kBaseY = -0.47f;

// Covers the whole tree, because a scan by layer mask tests the layer of the object that carries
// the collider, which may be a child.
void SetLayerRecursively(eng::GameObject& go, int layer) {
    go.layer = layer;
    for (eng::Transform* child : go.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

int VisualTimeline() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    return ResourcePaths::VisualTimeline(data != nullptr ? data->TimeLineInRange() : 1);
}

void ShowHealthBar(const eng::Ref<Base>& base) {
    if (base && base->healthBar) base->healthBar->gameObject().SetActive(true);
}

}  // namespace

void GameController::Start() {
    if (eng::Camera* cam = eng::Camera::main()) {
        // The orthographic size is half the view's height, so size 10 at aspect 0.5 gives a half
        // width of 5: with the camera at x = 0 the bases stand at -5 and 5.
        const float halfWidth = 2.f * cam->orthographicSize * cam->aspect() * 0.5f;
        const float x = cam->transform().position().x;
        playerBasePosX = x - halfWidth;
        enemyBasePosX = x + halfWidth;
    } else {
        eng::Debug::LogError("GameController: no main camera; the bases stand at x = 0");
    }
    LevelCount* count = LevelCount::Instance();
    LoadCurrentLevel(count != nullptr ? count->curBattle : 1);
}

void GameController::LoadCurrentLevel(int battleEnemy) {
    const int t = VisualTimeline();
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    const int stage = data != nullptr ? data->StageInRange() : 1;
    // Battle 6 is the last one with its own base and level name, so 7 loads "Timeline_t_Battle_6".
    // Values below 1 are not raised here.
    if (battleEnemy >= 7) battleEnemy = 6;
    SetAllyBase(t, stage);
    SetEnemyBase(t, battleEnemy);
    levelPlay = "Timeline_" + std::to_string(t) + "_Battle_" + std::to_string(battleEnemy);
    // Checked first because LoadLevel asks for the asset as a required one. levelPlay has already
    // changed at this point, even when curLevel has not.
    if (HasLevelLeft()) LoadLevel();
}

namespace {
// A base from its template, placed and dressed for its side; null (with an error line) when the
// template is missing or carries no Base.
Base* MakeBase(int timeline, int battle, float x, int layer, Faction faction) {
    const std::string name = ResourcePaths::BaseTemplate(timeline, battle);
    eng::GameObject* go = eng::Instantiate(name);
    if (go == nullptr) return nullptr;
    Base* base = go->GetComponent<Base>();
    if (base == nullptr) {
        eng::Debug::LogError("GameController: the template '" + name + "' holds no Base");
        // The instance already exists in the scene, so it has to be removed before reporting
        // failure.
        eng::Destroy(go);
        return nullptr;
    }
    go->layer = layer;
    go->transform().SetPosition({x, kBaseY, 0.f});
    // The same templates serve both sides; a negative x scale mirrors the base so that the enemy's
    // faces the other way.
    if (faction == Faction::Red) go->transform().SetLocalScale({-1.f, 1.f, 1.f});
    base->faction = faction;
    base->SetHealthBar();
    SetLayerRecursively(*go, layer);
    return base;
}
}  // namespace

void GameController::SetAllyBase(int timeline, int battle) {
    // Rebuilding replaces the old base, so this can be called again at any time. If the template
    // cannot be used, playerBase ends up null, and users of it must test it.
    if (playerBase) eng::Destroy(&playerBase->gameObject());
    eng::Debug::Log("Timeline_" + std::to_string(timeline) + "_Battle_" + std::to_string(battle));
    playerBase = MakeBase(timeline, battle, playerBasePosX, Layers::kBaseAlly, Faction::Blue);
}

void GameController::SetEnemyBase(int timeline, int battle) {
    if (enemyBase) eng::Destroy(&enemyBase->gameObject());
    enemyBase = MakeBase(timeline, battle, enemyBasePosX, Layers::kBaseEnemy, Faction::Red);
    if (BackgroundController* background = BackgroundController::Instance()) background->SetNormalBG(timeline, battle);
}

bool GameController::HasLevelLeft() const { return eng::Resources::Exists("Levels/" + levelPlay); }

void GameController::LoadLevel() {
    curLevel = eng::Resources::LoadRequired<EnemySpawner>("Levels/" + levelPlay);
    eng::Debug::Log("load lv");
    ReportEmptyLevel("Levels/" + levelPlay);
}

// A level that spawns nobody plays a battle without enemies: content to fix, said once per load.
void GameController::ReportEmptyLevel(const std::string& path) const {
    if (curLevel && curLevel->EnemyCount() == 0) {
        eng::Debug::LogError("GameController: the level \"" + path + "\" spawns no enemy");
    }
}

void GameController::RunGame(GameMode mode, int level) {
    switch (mode) {
        case GameMode::ZombieRush:
            curMode = GameMode::ZombieRush;
            LoadZombieMode(level);
            break;
        case GameMode::Battle:
            curMode = GameMode::Battle;
            ShowHealthBar(enemyBase);
            ShowHealthBar(playerBase);
            // A routine left from an earlier start would spawn alongside the new one, so it is
            // stopped before waves_ is overwritten.
            StopWaves();
            if (curLevel) {
                waves_ = StartRoutine(curLevel->LoadWave());
            } else {
                eng::Debug::LogError("GameController: no level loaded for '" + levelPlay + "'; no enemy comes");
            }
            break;
    }
}

// A run always uses the base of timeline 1, battle 1, whatever the player's progress, and has no
// enemy base. Unlike LoadCurrentLevel, a missing level leaves curLevel null here, so no wave
// starts.
void GameController::LoadZombieMode(int level) {
    SetAllyBase(1, 1);
    ShowHealthBar(playerBase);
    if (BackgroundController* background = BackgroundController::Instance()) background->SetModeBG(GameMode::ZombieRush);
    if (enemyBase) eng::Destroy(&enemyBase->gameObject());
    levelPlay = "Level" + std::to_string(level);
    curLevel = eng::Resources::Load<EnemySpawner>(ResourcePaths::ZombieRushLevel(level));
    ReportEmptyLevel(ResourcePaths::ZombieRushLevel(level));
    // Reset before the waves start, since the win check compares this counter with the level's
    // total.
    enemyDieCnt = 0;
    StopWaves();
    if (curLevel) {
        waves_ = StartRoutine(curLevel->LoadZombieWave());
    } else {
        eng::Debug::LogError("GameController: no Zombie Rush level " + std::to_string(level) + "; no enemy comes");
    }
}

// Rebuilds both bases from stored progress after a run, with the same upper limit of 6 as
// LoadCurrentLevel.
void GameController::SetNomralGame() {
    const int t = VisualTimeline();
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    SetAllyBase(t, data != nullptr ? data->StageInRange() : 1);
    SetEnemyBase(t, std::min(data != nullptr ? data->EnemyBattleInRange() : 1, 6));
    if (BackgroundController* background = BackgroundController::Instance()) background->SetModeBG(GameMode::Battle);
}

void GameController::StopWaves() {
    if (waves_) StopRoutine(waves_);
    // Clearing the handle makes a second call do nothing.
    waves_ = {};
}

void GameController::WinGame() {
    if (isEndGame) return;
    // Set before the three-second wait of Victory, so a base that falls in the meantime cannot
    // reverse the verdict.
    isEndGame = true;
    battleWon_ = true;
    LevelCount* count = LevelCount::Instance();
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (count != nullptr && data != nullptr) {
        const int c = count->curBattle;
        const int stored = data->GetBattleEnemyinTimeLine();
        const int a = data->EnemyBattleInRange();
        // With battle 4 as the furthest, winning battle 2 selects 3 and leaves storage alone.
        if (c < a) {
            count->curBattle = c + 1;  // a battle won before, replayed: nothing is stored
        } else {
            // Winning the furthest battle, 4, selects 5 and advances storage; winning 6 selects 6
            // again, as there is no seventh.
            count->curBattle = a > 5 ? 6 : c + 1;
            // A furthest battle stored below the first is mended by this win, which advances
            // from the battle it was read as: else every win would leave it below the first.
            if (stored != a) data->SetBattleEnemyinTimeLine(a);
            data->SetBattleEnemyinTimeLine();
        }
    }
    StartRoutine(Victory());
}

void GameController::LoseGame() {
    // One verdict per battle: a defeat after a victory or a give-up would open a second popup.
    if (isEndGame) return;
    isEndGame = true;
    StartRoutine(Defeat());
}

eng::Routine GameController::Victory() {
    // The event comes three seconds after the verdict; isEndGame already holds during that time.
    co_await eng::WaitSeconds{3.f};
    if (BattleEvents* events = BattleEvents::Instance()) events->won.Invoke();
}

eng::Routine GameController::Defeat() {
    co_await eng::WaitSeconds{3.f};
    if (BattleEvents* events = BattleEvents::Instance()) events->lost.Invoke();
}

int GameController::EnemyCount() const {
    if (!curLevel) return 0;
    // Summed in 64 bits so that large counts cannot overflow, then limited to INT_MAX. Counts of
    // 3, -2 and 5 give 8.
    int64_t total = 0;
    for (const EnemySpawner::Wave& wave : curLevel->waves) {
        for (const EnemySpawner::SubWave& sub : wave.subWaves) {
            for (const EnemySpawner::EnemyType& type : sub.enemyTypes) total += std::max(type.count, 0);
        }
    }
    return static_cast<int>(std::min<int64_t>(total, INT_MAX));
}

int GameController::EnemyDieCount() const {
    if (!curLevel) return 0;
    int dead = 0;
    // Each reference adds 0 or 1, and an empty one adds 0. The win check does not use this result;
    // it relies on enemyDieCnt.
    for (const eng::Ref<Warrior>& enemy : curLevel->spawnedEnemies) dead += enemy && enemy->isDie;
    return dead;
}

void GameController::CheckWinZombieMode() {
    if (zombieRunEnding_) return;  // the run is decided; late kills change nothing
    enemyDieCnt += 1;
    // Must be called once per death: with three enemies in the level, the third call ends the run.
    if (enemyDieCnt >= EnemyCount()) StartRoutine(WinZombieGame());
}

void GameController::CheckLoseZombieMode() {
    if (zombieRunEnding_) return;
    StartRoutine(LoseZombieGame());
}

// Not a coroutine itself: it hands on the routine made by EndZombieGame, which the caller must
// start.
eng::Routine GameController::WinZombieGame() { return EndZombieGame(true); }

eng::Routine GameController::LoseZombieGame() { return EndZombieGame(false); }

eng::Routine GameController::EndZombieGame(bool isWin) {
    // Both flags are set before the wait, so kills or a base death during that second are ignored.
    zombieRunEnding_ = true;
    isEndGame = true;
    StopWaves();
    co_await eng::WaitSeconds{1.f};
    if (isWin) {
        if (PlayerPersistentData* data = PlayerPersistentData::Instance()) data->SetKeyDungeon(0, -1);
    }
    enemyDieCnt = 0;
    if (BattleEvents* events = BattleEvents::Instance()) events->zombieRunOver.Invoke();
    SetNomralGame();
    // Every unit of the run, of both sides, stands below the controller.
    std::vector<eng::Transform*> children = transform().children();
    // Loops over a copy of the child list, so that destroying objects cannot disturb the
    // iteration.
    for (eng::Transform* child : children) eng::Destroy(&child->gameObject());
    if (BattleEvents* events = BattleEvents::Instance()) events->zombieRunCleared.Invoke(isWin);
    // Released last: the flag still holds while the units are removed and both events are invoked,
    // and only then can another fight reach its own verdict.
    isEndGame = false;
    zombieRunEnding_ = false;
}

void GameController::ShowInterstitialAd() { eng::Debug::Log("Show Inter"); }
