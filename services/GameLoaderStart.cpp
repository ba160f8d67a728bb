/*
 * Loads scenes through one routine, LoadYourAsyncScene, which the other routines await, so that a
 * step written after a load runs only once that load has ended. LoadScene starts the same routine
 * without waiting for it.
 */
#include "services/GameLoaderStart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"

void GameLoaderStart::Start() {
    (void)eng::Registry::Current().Register<GameLoaderStart>(this, eng::Duplicate::Drop, eng::Lifetime::Run);
}

void GameLoaderStart::LoadScene(const std::string& sceneName) { StartRoutine(LoadYourAsyncScene(sceneName)); }

// The name is taken by value: the routine goes on after LoadScene has returned, when the caller's
// string may no longer exist.
eng::Routine GameLoaderStart::LoadYourAsyncScene(std::string sceneName) {
    std::shared_ptr<eng::AsyncOperation> load = eng::SceneManager::LoadSceneAsync(sceneName);
    if (!load) co_return;  // the engine has logged the unknown scene
    while (!load->isDone) co_await eng::NextFrame{};
}

eng::Routine GameLoaderStart::ToMenuSceneGame() {
    co_await eng::WaitSeconds{4.f};
    co_await SplashToLoading();
}

eng::Routine GameLoaderStart::SplashToLoading() { co_await LoadYourAsyncScene("SampleScene"); }

eng::Routine GameLoaderStart::LoadingToMenu() {
    co_await LoadYourAsyncScene("SampleScene");
    // Looked up after the load, so a bridge that arrives with the new scene is found too.
    AdnetBridge* bridge = AdnetBridge::instance();
    if (bridge == nullptr || !bridge->adsAdnet) {
        eng::Debug::LogError("GameLoaderStart: no AdnetBridge with an AdsAdnetManager for the start-up ad");
        co_return;
    }
    bridge->adsAdnet->ShowAdsOnStartUp();
}
