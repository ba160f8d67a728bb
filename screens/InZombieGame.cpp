/*
 * Runs the control panel of a Zombie Rush run. Start loads the fixed roster, gathers the buttons
 * and hides those that have no unit; Update hands each remaining button its unit and rewrites the
 * kill counter from the game controller's counts. Clicks summon through the button they hit, and
 * giving up is passed on to the controller.
 */
#include "screens/InZombieGame.h"

#include <algorithm>
#include <string>

#include "battle/GameController.h"
#include "battle/ResourcePaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/SoundManager.h"

void InZombieGame::Start() {
    const std::string path = ResourcePaths::ZombieRushRoster();
    info = eng::Resources::Load<UnitInfo>(path);
    unitItems.clear();
    for (UnitItem* item : gameObject().GetComponentsInChildren<UnitItem>()) unitItems.emplace_back(item);
    // A button without a unit of the roster would summon nothing: it is not shown.
    for (size_t i = 0; i < unitItems.size(); ++i) {
        // All three must hold, in this order: a roster, an entry at this index, and a unit in that
        // entry.
        const bool unit = info && i < info->unitInfos.size() && info->unitInfos[i];
        if (unit) continue;
        eng::Debug::LogError("InZombieGame: the roster '" + path + "' has no unit " + std::to_string(i) +
                             "; its button is hidden");
        unitItems[i]->gameObject().SetActive(false);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGMusic(SoundName::BG_InGame);
}

void InZombieGame::Update() {
    if (info) {
        const size_t n = std::min(unitItems.size(), info->unitInfos.size());
        for (size_t i = 0; i < n; ++i) {
            UnitData* unit = info->unitInfos[i].Get();
            if (unitItems[i] && unit != nullptr) unitItems[i]->SetInZombieGame(*unit);
        }
    }
    const GameController* game = GameController::Instance();
    // Without a controller both counts read 0, so the counter shows 0/0.
    const int dead = game != nullptr ? game->EnemyDieCount() : 0;
    const int total = game != nullptr ? game->EnemyCount() : 0;
    // The text is rebuilt only when a count has changed. The shown values start at -1, which no
    // 0/0 start can match, so the first frame writes the text too.
    if (questTxt && (dead != shownDead_ || total != shownTotal_)) {
        questTxt->SetText("Kill enemy:" + std::to_string(dead) + "/" + std::to_string(total));
        shownDead_ = dead;
        shownTotal_ = total;
    }
}

bool InZombieGame::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    _item = clicked.GetComponentInParent<UnitItem>();
    if (_item) _item->SummoninZombieGame();
    return true;
}

void InZombieGame::OpenEndBattle() {
    if (endBattlePane) endBattlePane->SetActive(true);
}

void InZombieGame::CloseEndBattle() {
    if (endBattlePane) endBattlePane->SetActive(false);
}

void InZombieGame::YesBtn() {
    CloseEndBattle();
    // The pane sets no end flag of its own, unlike the normal battle's pane; ending the run is
    // left to the controller.
    if (GameController* game = GameController::Instance()) game->CheckLoseZombieMode();
}
