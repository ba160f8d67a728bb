#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/events/GameEvent.h"

// The grant event of one product: the purchase manager raises it when the store reports the
// product bought; the shop components that sell it listen while they are enabled.
class IAPEvent : public eng::GameEvent<> {};

// An event asset has no data of its own: any JSON object describes one.
void from_json(const nlohmann::json& j, IAPEvent& event);
