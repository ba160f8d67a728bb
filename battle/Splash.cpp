/*
 * Carries the loading canvas over into "Main" and hides the splash when its bar is full.
 */
#include "battle/Splash.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/UiTweens.h"

void Splash::Awake() {
    // Done in Awake, so the canvas is already kept when Start requests the new scene.
    if (eng::Transform* canvas = transform().parent()) eng::DontDestroyOnLoad(&canvas->gameObject());
}

void Splash::Start() {
    eng::SceneManager::LoadScene("Main");
    if (!loadingImg) {
        eng::Debug::LogError("Splash: no loading bar");
        return;
    }
    eng::Ref<Splash> self = this;
    eng::DOFillAmount(*loadingImg, 1.f, 1.f).OnComplete([self] {
        if (self) self->gameObject().SetActive(false);
    });
}
