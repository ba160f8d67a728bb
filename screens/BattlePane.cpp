/*
 * Steps the battle selection held in LevelCount and starts the selected battle. The selection is
 * shared state: the arrows change it, GameController loads it for display, and Fight loads it
 * again before running it. SetupBattle derives the arrows from the selection and the player's
 * stored progress, so it has to run after each change to either.
 */
#include "screens/BattlePane.h"

#include <algorithm>
#include <string>

#include "battle/GameController.h"
#include "battle/GameMode.h"
#include "battle/LevelCount.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/Screens.h"
#include "screens/UIManager.h"
#include "services/FerrowBridge.h"

namespace {
constexpr int kBattlesPerTimeline = 6;

// Without stored data the progress counts as 1, which leaves just the first battle selectable.
int FurthestBattle() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    return data != nullptr ? data->GetBattleEnemyinTimeLine() : 1;
}
void Hide(const eng::Ref<eng::GameObject>& obj) {
    if (obj) obj->SetActive(false);
}
}  // namespace

void BattlePane::Start() {
    if (battleTxt) battleTxt->SetText("Battle " + std::to_string(std::min(FurthestBattle(), kBattlesPerTimeline)));
    SetupBattle();
}

void BattlePane::SetupBattle() {
    LevelCount* count = LevelCount::Instance();
    if (count == nullptr) return;
    const int furthest = FurthestBattle();
    eng::Debug::Log(std::to_string(count->curBattle) + "and" + std::to_string(furthest));
    // With a furthest battle of 8 the top is 6, so at battle 6 the next arrow is hidden and the
    // previous one shown. With a furthest battle of 1 and battle 1 selected, both are hidden.
    const int top = std::min(furthest, kBattlesPerTimeline);
    // The arrows are the only bound of the selection: each is shown exactly while it leads to a
    // selectable battle.
    if (nextImg) nextImg->SetEnabled(count->curBattle < top);
    if (prevImg) prevImg->SetEnabled(count->curBattle > 1);
}

void BattlePane::NextBattle() {
    LevelCount* count = LevelCount::Instance();
    if (count == nullptr) return;
    // Moves without clamping; the SetupBattle call at the end then refreshes the arrows for the
    // new number.
    count->curBattle += 1;
    if (battleTxt) battleTxt->SetText("Battle " + std::to_string(count->curBattle));
    if (GameController* game = GameController::Instance()) game->LoadCurrentLevel(count->curBattle);
    SetupBattle();
}

void BattlePane::PrevBattle() {
    LevelCount* count = LevelCount::Instance();
    if (count == nullptr) return;
    count->curBattle -= 1;
    if (battleTxt) battleTxt->SetText("Battle " + std::to_string(count->curBattle));
    if (GameController* game = GameController::Instance()) game->LoadCurrentLevel(count->curBattle);
    SetupBattle();
}

void BattlePane::SetupInGame() {
    Hide(settingIcon);
    Hide(chestIcon);
    Hide(spinIcon);
    Hide(fightBtn);
}

void BattlePane::Fight() {
    eng::Debug::Log("Fight");
    if (UIManager* ui = UIManager::Instance()) {
        if (UIScreen* inGame = ui->screen(Screens::InGame)) inGame->OnOpened();
        if (ui->mainMenu) ui->mainMenu->gameObject().SetActive(false);
    }
    SetupInGame();
    LevelCount* count = LevelCount::Instance();
    if (GameController* game = GameController::Instance(); game != nullptr && count != nullptr) {
        // Loading comes before RunGame so that the run starts on the selected battle, whatever was
        // loaded earlier.
        game->LoadCurrentLevel(count->curBattle);
        game->RunGame(GameMode::Battle, 1);
    }
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data != nullptr) data->SetNumberPlay(PlayerPersistentData::AddWrapping(data->NumberPlay(), 1));
    if (count != nullptr) count->levelPlayed += 1;
    if (FerrowBridge* bridge = FerrowBridge::Instance(); bridge != nullptr && data != nullptr) {
        // The number is the stored progress, not the selection: replaying battle 2 with battle 5
        // reached logs "Play_Level_5".
        bridge->LogEvent("Play_Level_" + std::to_string(data->GetBattleEnemyinTimeLine()));
    }
}
