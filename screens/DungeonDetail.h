#pragma once
#include "battle/DungeonData.h"
#include "game/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The dungeon detail pane: choose a difficulty from 1 up to the highest unlocked, see its gem
// reward and the keys held, and enter the run. The battle controller calls ClearDungeon when
// the run has ended and the dungeon screen is open again.
class DungeonDetail : public Singleton<DungeonDetail> {
public:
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
    // Needs a key of the dungeon and spends none.
    void EnterBtn();
    void CloseBtn();
    // After a run: a win pays baseReward + rewardMultiplier x level gems and, when level was the
    // highest unlocked, unlocks the next one. The coin flight plays either way.
    void ClearDungeon(bool isWin);

    // baseReward + rewardMultiplier x difficulty.
    [[nodiscard]] static int RewardOf(const DungeonData& data, int difficulty);

private:
    void Refresh();
};
