#pragma once
#include "engine/events/GameEvent.h"
#include "engine/math/Color.h"

namespace VosselCore::CasualGame::Shop {

// Carries a skin's colour from the shop to whoever shows the player's model: the runner's
// player and the shop's preview each hear their own event asset.
class ChangeSkinEvent : public eng::GameEvent<eng::Color> {};

}  // namespace VosselCore::CasualGame::Shop
