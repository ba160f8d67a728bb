/*
 * Drives the dungeon pane from two pieces of state, the dungeon shown and the chosen level. Set
 * picks both, the arrows move the level, and Refresh redraws every text that depends on it.
 * EnterBtn hands the level to the battle and leaves it in place, because ClearDungeon later pays
 * and unlocks by that same value. Keys, difficulty and timeline are read from the player's store
 * at each use, through static helpers that other screens can share.
 */
#include "screens/DungeonDetail.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "battle/GameController.h"
#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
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
// Gives the quoted name used in error lines, so prefix "Key Dungeon" with id 2 reads "Key
// Dungeon2".
std::string Stored(std::string_view prefix, int id) { return "\"" + std::string(prefix) + std::to_string(id) + "\""; }
}  // namespace

// The first difficulty already includes one multiplier: with a base of 10 and a multiplier of 5,
// difficulty 1 pays 15 and difficulty 3 pays 25.
int DungeonDetail::RewardOf(const DungeonData& data, int difficulty) {
    // In 64 bits, then capped: a hostile stored difficulty must not overflow into a debt.
    const int64_t gems = int64_t{data.baseReward} + int64_t{data.rewardMultiplier} * difficulty;
    return static_cast<int>(std::clamp<int64_t>(gems, INT_MIN, INT_MAX));
}

int DungeonDetail::KeysHeld(const DungeonData& data) {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    // With no store there are no keys, which also makes EnterBtn refuse.
    if (stored == nullptr) return 0;
    const int keys = stored->GetKeyDungeon(data.id);
    if (keys >= 0) return keys;
    eng::Debug::LogError(Stored("Key Dungeon", data.id) + " holds " + std::to_string(keys) + " keys; reading it as 0");
    return 0;
}

int DungeonDetail::HighestDifficulty(const DungeonData& data) {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return 1;
    const int highest = stored->GetDifficultyDungeon(data.id);
    // Unlocking stops at the last difficulty that has a level, so a higher one was never earned.
    const int sound = highest < 1 ? 1 : highest > ResourcePaths::kZombieRushLevels ? ResourcePaths::kZombieRushLevels : highest;
    if (sound != highest) {
        eng::Debug::LogError(Stored("Difficulty Dungeon", data.id) + " holds " + std::to_string(highest) +
                             "; reading it as " + std::to_string(sound));
    }
    return sound;
}

// Reaching the unlock timeline is enough: with timelineUnlock 3, timeline 2 is locked and 3 is
// open. Without a store nothing counts as locked.
bool DungeonDetail::IsLocked(const DungeonData& data) {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    return stored != nullptr && stored->TimeLine() < data.timelineUnlock;
}

void DungeonDetail::Toast(const std::string& message) {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) ui->notification->ShowNotification(message);
}

void DungeonDetail::Set(DungeonData* data) {
    SetActive(mainPane, true);
    SetActive(shadow, true);
    // Stored before the null check, so a null dungeon still opens the pane but leaves its old
    // texts, and Refresh and EnterBtn then do nothing.
    dungeonData = data;
    if (data == nullptr) return;
    SetText(nameDungeon, data->name);
    // Must come before Refresh, which draws the reward and the arrows from level.
    level = HighestDifficulty(*data);
    Refresh();
}

void DungeonDetail::Next() {
    // Guards only against integer overflow; the playable range is kept by the arrows that Refresh
    // shows or hides.
    if (level < INT_MAX) level += 1;
    Refresh();
}

void DungeonDetail::Previous() {
    if (level > INT_MIN) level -= 1;
    Refresh();
}

void DungeonDetail::Refresh() {
    if (!dungeonData) return;
    const int highest = HighestDifficulty(*dungeonData);
    // With 3 as the highest difficulty, level 1 shows only the next arrow, level 2 both and level
    // 3 only the previous one.
    SetActive(prevIcon, level != 1);
    SetActive(nextIcon, level < highest);
    SetText(difficulty, "1 - " + std::to_string(level));
    SetText(reward, std::to_string(RewardOf(*dungeonData, level)));
    SetText(keyTxt, std::to_string(KeysHeld(*dungeonData)) + "/" + std::to_string(kMaxKeys));
}

void DungeonDetail::EnterBtn() {
    // Having no key is refused silently and is tested first, so the toasts below appear only to a
    // player who holds one.
    if (!dungeonData || KeysHeld(*dungeonData) <= 0) return;
    if (IsLocked(*dungeonData)) {
        eng::Debug::Log("Dungeon '" + dungeonData->name + "' opens in timeline " +
                        std::to_string(dungeonData->timelineUnlock) + ": not entered");
        Toast("Opens in timeline " + std::to_string(dungeonData->timelineUnlock));
        return;
    }
    const std::string path = ResourcePaths::ZombieRushLevel(level);
    if (!eng::Resources::Exists(path)) {
        // A run without a level would have no enemy to beat and no end.
        eng::Debug::LogError("Dungeon '" + dungeonData->name + "' difficulty " + std::to_string(level) +
                             " has no level at '" + path + "': not entered");
        Toast("Difficulty " + std::to_string(level) + " cannot be played");
        return;
    }
    // The pane closes only after every refusal has been passed, so a refused entry leaves it open
    // with the choice intact.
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
        // The reward has to be worked out before Set runs below, since Set replaces level with the
        // highest difficulty.
        stored->SetCurrency(CurrencyType::Gem, RewardOf(*dungeonData, level));
        const int highest = HighestDifficulty(*dungeonData);
        // Only a win at the top difficulty unlocks more: with 3 as the highest, winning level 3
        // stores 4, while winning level 2 changes nothing. At the last level there is nothing
        // further to unlock.
        if (level == highest && highest < ResourcePaths::kZombieRushLevels) {
            // Written from the sound reading, so a stored value out of range is mended here.
            stored->SetDifficultyDungeon(dungeonData->id, highest + 1);
        }
    }
    // Reopens on the highest difficulty as it now stands, so a fresh unlock is already selected.
    Set(dungeonData.Get());
    if (CoinEffect* coins = CoinEffect::Instance()) coins->Effect(10, {});
}
