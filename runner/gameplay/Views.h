#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runner/core/View.h"

namespace Lanekit::Gameplay {

// The kit's in-game view: the gold shown and the keys gained so far.
class Hud : public Core::View {
public:
    eng::Ref<eng::Text> m_GoldText;
    // One picture per key that can be gained, in the order they are gained.
    std::vector<eng::Ref<eng::Image>> Keys;

    [[nodiscard]] int GoldValue() const { return m_GoldValue; }
    // The text changes only with the value.
    void SetGoldValue(int value);
    // Fades the next key's picture in over 0.5 s; nothing once every key is gained.
    void AddKey();
    [[nodiscard]] int KeysValue() const { return m_KeysValue; }

private:
    int m_GoldValue = 0;
    int m_KeysValue = 0;
};

class SplashScreen : public Core::View {};

}  // namespace Lanekit::Gameplay
