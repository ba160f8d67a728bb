#include "screens/DungeonDetail.h"

#include "battle/GameController.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "screens/CoinEffect.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/UIManager.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}
}  // namespace

int DungeonDetail::RewardOf(const DungeonData& data, int difficulty) {
    return data.baseReward + data.rewardMultiplier * difficulty;
}

void DungeonDetail::Set(DungeonData* data) {
    SetActive(mainPane, true);
    SetActive(shadow, true);
    dungeonData = data;
    if (data == nullptr) return;
    SetText(nameDungeon, data->name);
    if (PlayerPersistentData* stored = PlayerPersistentData::Instance()) level = stored->GetDifficultyDungeon(data->id);
    Refresh();
}

void DungeonDetail::Next() {
    level += 1;
    Refresh();
}

void DungeonDetail::Previous() {
    level -= 1;
    Refresh();
}

void DungeonDetail::Refresh() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (!dungeonData || stored == nullptr) return;
    const int highest = stored->GetDifficultyDungeon(dungeonData->id);
    SetActive(prevIcon, level != 1);
    SetActive(nextIcon, level < highest);
    SetText(difficulty, "1 - " + std::to_string(level));
    SetText(reward, std::to_string(RewardOf(*dungeonData, level)));
    SetText(keyTxt, std::to_string(stored->GetKeyDungeon(dungeonData->id)) + "/2");
}

void DungeonDetail::EnterBtn() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (!dungeonData || stored == nullptr || stored->GetKeyDungeon(dungeonData->id) <= 0) return;
    SetActive(mainPane, false);
    SetActive(shadow, false);
    if (UIManager* ui = UIManager::Instance()) {
        ui->OpenScreen(Screens::InZombieGame);
        if (ui->mainMenu) ui->mainMenu->gameObject().SetActive(false);
    }
    if (GameController* game = GameController::Instance()) game->RunGame(GameMode::ZombieRush, level);
}

void DungeonDetail::CloseBtn() {
    SetActive(mainPane, false);
    SetActive(shadow, false);
}

void DungeonDetail::ClearDungeon(bool isWin) {
    SetActive(mainPane, true);
    SetActive(shadow, true);
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (isWin && dungeonData && stored != nullptr) {
        stored->SetCurrency(CurrencyType::Gem, RewardOf(*dungeonData, level));
        // Unlocking stops at the last difficulty that has a level: a higher one could not be played.
        const int highest = stored->GetDifficultyDungeon(dungeonData->id);
        if (level == highest && highest < ResourcePaths::kZombieRushLevels) stored->SetDifficultyDungeon(dungeonData->id);
    }
    Set(dungeonData.Get());
    if (CoinEffect* coins = CoinEffect::Instance()) coins->Effect(10, {});
}
