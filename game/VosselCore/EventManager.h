#pragma once
#include <string>

#include "engine/core/Registry.h"
#include "engine/events/Callback.h"

namespace VosselCore {

class EventManager {
public:
    // Nothing in the game raises or hears it; kept for scene data and later hook-ups. One per
    // engine: its listeners go with the engine they were added in.
    [[nodiscard]] static eng::Callback<std::string>& IAP_BuyEvent() { return eng::Registry::Plain<Events>().buy; }

private:
    struct Events {
        eng::Callback<std::string> buy;
    };
};

}  // namespace VosselCore
