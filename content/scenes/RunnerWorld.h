#pragma once
#include "content/scenes/RunnerSceneParts.h"

namespace content::runner {

inline constexpr const char* kSequenceManagerTemplate = "Runner/SequenceManager";
inline constexpr const char* kCoinEffectTemplate = "Runner/CoinEffect";
inline constexpr const char* kCoinBurstTemplate = "Runner/CoinBurst";
inline constexpr const char* kKeyBurstTemplate = "Runner/KeyBurst";

// What of the menus the game's world uses: where coins fly to, and the run's read-out.
struct RunMenuParts {
    eng::Ref<eng::RectTransform> coinCounter;
    eng::Ref<eng::Text> status, winResult, loseResult, cheer;
    eng::Ref<eng::Image> progress;
};

// The lane runner in scene "Runner": the kit's boot loader, the save, audio, game, level and
// input managers, the effects, the player (tagged "Player") in the equipped skin's colour, the
// camera that follows it, and the level for the profile's level.
void BuildRunnerWorld(const Events& events, const RunMenuParts& menus);

void RegisterWorldTemplates();

}  // namespace content::runner
