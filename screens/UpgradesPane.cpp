#include "screens/UpgradesPane.h"

#include <cmath>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"

bool UpgradesPane::HasUpgradeAvailble() {
    const PlayerPersistentData* data = PlayerPersistentData::Instance();
    if (data == nullptr) return false;
    eng::Debug::Log(data->coin.ToString());
    const auto food = static_cast<long>(std::trunc(data->CoinUpgradeFood()));
    const auto base = static_cast<long>(std::trunc(data->CoinUpgradeBase()));
    return data->coin >= food || data->coin >= base;
}
