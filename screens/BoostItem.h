#pragma once
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One row of the card boosts summary.
class BoostItem : public eng::Behaviour {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameText;

    // The label is `txt` + the formatted value; the icon takes its native size times 1.7.
    void Set(eng::Ref<eng::Sprite> sprite, const std::string& txt, float value);
};
