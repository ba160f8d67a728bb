#include "battle/Food.h"

#include <climits>
#include <cmath>
#include <string>

#include "battle/BattleEvents.h"
#include "battle/CardBoosts.h"
#include "battle/GameController.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"
#include "engine/tween/UiTweens.h"

namespace {
constexpr float kDefaultFoodProduction = 0.18f;

bool BattleEnded() {
    GameController* game = GameController::Instance();
    return game != nullptr && game->isEndGame;
}
}  // namespace

void Food::Start() {
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    const float production = data != nullptr ? data->FoodProduction() : kDefaultFoodProduction;
    CardBoosts* boosts = CardBoosts::Instance();
    speed = (1.f / production) * (boosts != nullptr ? boosts->foodBoost : 1.f);
    food = data != nullptr ? data->FoodStart() : 1;
    IncreaseFood();
}

void Food::IncreaseFood() {
    if (!foodImg) {
        eng::Debug::LogError("Food: no production bar, so no food is produced");
        return;
    }
    // A production of 0 (or a boost of 0) would make a bar that never fills, or fills at once
    // every frame: both are data errors, not a pace.
    if (!(speed > 0.f) || !std::isfinite(speed)) {
        eng::Debug::LogError("Food: " + std::to_string(speed) + " seconds per food is no pace; no food is produced");
        return;
    }
    eng::DOFillAmount(*foodImg, 1.f, speed)
        .SetEase(eng::EaseType::Linear)
        .SetLoops(-1, eng::LoopType::Restart)
        .OnStepComplete([self = eng::Ref<Food>(this)] {
            if (!self || BattleEnded()) return;
            if (self->foodImg) self->foodImg->SetFillAmount(0.f);
            if (self->food < INT_MAX) self->food += 1;  // a hostile stored start may sit at the top
            BattleEvents::CountQuest(QuestType::ProduceFood, 1);
        });
}

void Food::Update() {
    if (foodText && (!labelled_ || food != shown_)) {
        foodText->SetText(std::to_string(food));
        shown_ = food;
        labelled_ = true;
    }
}
