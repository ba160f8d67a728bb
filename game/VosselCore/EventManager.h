#pragma once
#include <string>

#include "engine/events/Callback.h"

namespace VosselCore {

class EventManager {
public:
    // Nothing in the game raises or hears it; kept for scene data and later hook-ups.
    static inline eng::Callback<std::string> IAP_BuyEvent;
};

}  // namespace VosselCore
