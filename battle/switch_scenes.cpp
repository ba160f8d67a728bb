/*
 * Ties a button click to a scene load; sceneName is read at the click, so later changes count.
 */
#include "battle/switch_scenes.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

void switch_scenes::Start() {
    auto* button = GetComponent<eng::Button>();
    if (button == nullptr || sceneName.empty()) return;
    button->onClick.AddListener(this, [this] { eng::SceneManager::LoadScene(sceneName); });
}
