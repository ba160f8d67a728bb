#pragma once
#include "battle/PlayerPersistentData.h"

// Adds `amount` to the progress of `type` while a daily quest is still open ("Daily Quest
// Reward" 5 or less) and the current one (the quest banner's) is of that type.
void CountQuestProgress(QuestType type, int amount);
