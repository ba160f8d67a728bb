#pragma once
#include "battle/DungeonData.h"
#include "game/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The dungeon detail pane: choose a difficulty from 1 up to the highest unlocked, see its gem
// reward and the keys held, and enter the run. The battle controller calls ClearDungeon when
// the run has ended and the dungeon screen is open again.
//
// Stored keys and difficulties are read soundly: keys below 0 read as 0, a highest difficulty
// below 1 as 1 and one past the last Zombie Rush level as that level, each with an error line;
// nothing is written back, until a won run unlocks the next difficulty from the sound reading.
class DungeonDetail : public Singleton<DungeonDetail> {
public:
    static constexpr int kMaxKeys = 2;  // what the keys show against; the daily refill's amount

    eng::Ref<eng::GameObject> mainPane;
    eng::Ref<eng::GameObject> shadow;
    eng::Ref<DungeonData> dungeonData;  // the dungeon shown
    eng::Ref<eng::Text> nameDungeon;
    eng::Ref<eng::Text> difficulty;
    eng::Ref<eng::Text> reward;
    eng::Ref<eng::Text> keyTxt;
    eng::Ref<eng::GameObject> enterBtn;  // no operation reads it
    eng::Ref<eng::GameObject> prevIcon;
    eng::Ref<eng::GameObject> nextIcon;
    int level = 1;  // the difficulty chosen; the run pays and unlocks by it

    // Opens the pane on a dungeon at its highest unlocked difficulty.
    void Set(DungeonData* data);
    // The arrows are shown only where a step is allowed; the steps do not check themselves.
    void Next();
    void Previous();
    // Needs a key of the dungeon and spends none. Refused (with a line in the log and a toast)
    // while the dungeon is locked for the timeline or the chosen difficulty has no level.
    void EnterBtn();
    void CloseBtn();
    // After a run: a win pays baseReward + rewardMultiplier x level gems and, when level was the
    // highest unlocked, unlocks the next one. The coin flight plays either way.
    void ClearDungeon(bool isWin);

    // baseReward + rewardMultiplier x difficulty.
    [[nodiscard]] static int RewardOf(const DungeonData& data, int difficulty);
    [[nodiscard]] static int KeysHeld(const DungeonData& data);
    [[nodiscard]] static int HighestDifficulty(const DungeonData& data);
    // The stored timeline is below the dungeon's first one.
    [[nodiscard]] static bool IsLocked(const DungeonData& data);

private:
    void Refresh();
    static void Toast(const std::string& message);
};
