#pragma once

namespace content {

inline constexpr const char* kRunnerScene = "Runner";

// Scene "Runner": the lane runner (its kit, managers, player, camera and the level for the
// profile's level) inside the casual shell (the menu stack with its menus, the content
// registry, the notices, the menu audio and the services facade).
void BuildRunnerScene();

// The cells the casual menus instantiate (skin shop, calendar, achievements), the notice, and
// the runner's templates (its sequence manager, the level, coin flights and bursts).
void RegisterRunnerTemplates();

}  // namespace content
