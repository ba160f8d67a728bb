#pragma once
#include "game/Singleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Food of a battle, the price of summons: starts at the stored starting food and adds one each
// time the bar fills, every (1 / "Food Production") x CardBoosts.foodBoost seconds (a boost
// above 1 slows production). Nothing is added once the battle has ended. The summon buttons
// and the food-for-ad reward change `food` directly.
class Food : public Singleton<Food> {
public:
    eng::Ref<eng::Text> foodText;
    int food = 0;
    eng::Ref<eng::Image> foodImg;  // the production bar (filled image)
    float speed = 0;               // seconds per food, taken at the first frame

    // Starts the production loop; the first frame calls it once. Later changes of `speed`
    // do not reach a running loop.
    void IncreaseFood();

protected:
    // The card boosts have been worked out (the battle starts on Fight, long after they are).
    void Start() override;
    void Update() override;

private:
    int shown_ = 0;
    bool labelled_ = false;
};
