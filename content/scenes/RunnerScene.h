#pragma once

namespace content {

inline constexpr const char* kRunnerScene = "Runner";

// Scene "Runner": the casual shell (the menu stack with its menus, the content registry, the
// notices, the menu audio and the services facade) around the game it wraps, for now a stand-in
// run on a simple stage.
void BuildRunnerScene();

// The cells the casual menus instantiate (skin shop, calendar, achievements) and the notice.
void RegisterRunnerTemplates();

}  // namespace content
