#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Warrior;

// Scene data without behaviour; kept because scenes may carry it.
class DungeonMode : public eng::Behaviour {
public:
    std::vector<eng::Ref<Warrior>> warriors;
    int enemyDie = 0;

    void CountEnemy() {}
};
