/*
 * Passes quest progress to the scene's instance; without one the count is dropped.
 */
#include "battle/BattleEvents.h"

void BattleEvents::CountQuest(QuestType type, int amount) {
    if (BattleEvents* events = Instance()) events->questProgress.Invoke(type, amount);
}
