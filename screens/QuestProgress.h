#pragma once
#include "battle/PlayerPersistentData.h"

// Adds `amount` to the progress of `type` while a daily quest is still open ("Daily Quest
// Reward" 5 or less) and the current one (the quest banner's) is of that type. The battle's own
// counts arrive here through BattleEvents.questProgress, which the scene connects.
void CountQuestProgress(QuestType type, int amount);
