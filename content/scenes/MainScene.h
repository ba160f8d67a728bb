#pragma once

namespace content {

// Scene "Main": the battle camera and field, the battle's singletons, and the menu canvas with
// its nine screens, the bottom bar, the in-battle controls and the shared popups.
void BuildMainScene();

// The small UI templates that the scene's components instantiate (boost rows, reward coins).
void RegisterMainTemplates();

}  // namespace content
