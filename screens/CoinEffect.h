#pragma once
#include <functional>

#include "game/Singleton.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// The flight of reward coins: from the middle of the screen each coin scatters to a random
// point of the unit circle, waits up to 0.1 s and flies to the counter, where it is destroyed.
class CoinEffect : public Singleton<CoinEffect> {
public:
    eng::TemplateRef coinTemplate;       // one coin
    eng::Ref<eng::Transform> coinParent; // the canvas that shows the flight
    eng::Ref<eng::Transform> endpoint;   // where the coins land
    eng::Ref<eng::Text> coinTxt;         // not used
    float timeChange = 0.4f;             // not used
    float t1 = 0.3f;                     // seconds of the scatter
    float t2 = 0.3f;                     // seconds of the flight to endpoint

    // Ten coins whatever the value.
    void Show(int value, std::function<void()> onComplete);
    // `count` coins; `onComplete` (may be empty) runs once per coin as it lands.
    void Effect(int count, std::function<void()> onComplete);
};
