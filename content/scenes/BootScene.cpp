#include "content/scenes/BootScene.h"

#include "battle/DontDestroyOnload.h"
#include "battle/LevelCount.h"
#include "battle/PlayerPersistentData.h"
#include "battle/ResourcePaths.h"
#include "game/SoundInfo.h"
#include "game/SoundManager.h"
#include "battle/Splash.h"
#include "content/scenes/UiBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "services/FerrowBridge.h"
#include "services/ServiceObjects.h"
#include "services/InternetChecker.h"

namespace content {
namespace {

using namespace ui;

// Above every other canvas while the bar fills; the canvas itself draws nothing, so once the
// splash has hidden itself it takes no taps.
constexpr int kSplashSortingOrder = 100;

void BuildSplash() {
    eng::GameObject* canvasObj = eng::GameObject::Create<eng::RectTransform>("SplashCanvas");
    auto* canvas = canvasObj->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(kSplashSortingOrder);
    auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    scaler->SetMatchWidthOrHeight(0.5f);

    // The splash hides its own object, and with it everything that covers the menu.
    eng::Image* cover = Panel(*canvasObj, "Splash", Fill(), Rgb(0x10131C), true);
    eng::GameObject& splashObj = cover->gameObject();
    Label(splashObj, "Title", Centre({0.f, 260.f}, {900.f, 160.f}), "GORRAN", 120, Rgb(0xF5C518));
    Label(splashObj, "Subtitle", Centre({0.f, 130.f}, {900.f, 70.f}), "Hold the line through the ages", 40,
          kSubtle);
    eng::Image* bar = FillBar(splashObj, "LoadingBar", Centre({0.f, -300.f}, {720.f, 48.f}), Rgb(0x5BC96B), 0.f);
    Label(splashObj, "Loading", Centre({0.f, -370.f}, {720.f, 60.f}), "Loading...", 36, kSubtle);
    splashObj.AddComponent<Splash>()->loadingImg = bar;
}

// The survivors: each marks its object to survive at creation (the gateway, the sound desk and
// the connection checker) or at its first frame (LevelCount), before the splash's load of
// "Main" lands at the end of the first frame.
void BuildSurvivors() {
    eng::GameObject::Create("PlayerPersistentData")->AddComponent<PlayerPersistentData>();
    eng::GameObject::Create("LevelCount")->AddComponent<LevelCount>();

    eng::GameObject* soundObj = eng::GameObject::Create("SoundManager");
    auto* sound = soundObj->AddComponent<SoundManager>();
    sound->soundList = eng::Resources::LoadRequired<SoundInfo>(ResourcePaths::kSounds);
    auto* effects = soundObj->AddComponent<eng::AudioSource>();
    effects->playOnAwake = false;
    auto* music = soundObj->AddComponent<eng::AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    sound->audioSource = effects;
    sound->bgmSource = music;

    eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();

    BuildServiceObjects();
}

}  // namespace

void BuildBootScene() {
    BuildSplash();
    BuildSurvivors();
}

}  // namespace content
