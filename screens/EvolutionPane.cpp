#include "screens/EvolutionPane.h"

#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "battle/TimelineData.h"
#include "engine/assets/Resources.h"

namespace {
constexpr int kLastStage = 6;
}

bool EvolutionPane::HasEvolutionAvailable() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return false;
    const int stage = data->GetBattleinTimeLine();
    const int enemy = data->GetBattleEnemyinTimeLine();
    if (stage >= kLastStage) return enemy > stage;
    if (enemy > stage) return true;
    const eng::Ref<TimelineData> timeline = eng::Resources::Load<TimelineData>(ResourcePaths::Timeline(data->TimeLine()));
    if (!timeline || stage < 1 || static_cast<size_t>(stage) > timeline->battleDatas.size()) return false;
    const BattleData* battle = timeline->battleDatas[static_cast<size_t>(stage - 1)].Get();
    return battle != nullptr && data->coin >= battle->goldEvolve;
}
