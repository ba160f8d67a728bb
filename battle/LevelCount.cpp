/*
 * Takes the selected battle from storage; without player data curBattle keeps its value.
 */
#include "battle/LevelCount.h"

#include "battle/PlayerPersistentData.h"

void LevelCount::Start() {
    eng::DontDestroyOnLoad(&gameObject());
    if (PlayerPersistentData* data = PlayerPersistentData::Instance()) curBattle = data->EnemyBattleInRange();
}
