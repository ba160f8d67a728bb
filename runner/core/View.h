#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Lanekit::Core {

// A screen of the kit: shown and hidden as a whole with its object.
class View : public eng::Behaviour {
public:
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};

}  // namespace Lanekit::Core
