/*
 * Puts the main scene together in code: camera, backgrounds, battle controllers, then a single
 * canvas with the HUD, screens, menu bar and popups. Build order is also draw order on the canvas,
 * so what must cover the rest is created later. A shared MainParts starts with only the UIManager
 * and is passed to the screen builders; the wiring that follows reads panes from it and gives them
 * the popups that did not exist when they were built. BuilderOf maps each screen to its builder,
 * and the slot in the manager's list is the screen's enum value.
 */
#include "content/scenes/MainScene.h"

#include <string>

#include "battle/BackgroundController.h"
#include "battle/BattleEvents.h"
#include "battle/DateTimeController.h"
#include "battle/FixedWidthCamera.h"
#include "battle/GameController.h"
#include "screens/InGamePane.h"
#include "engine/assets/Resources.h"
#include "services/BannerComponents.h"
#include "services/ServiceSettings.h"
#include "battle/LosePopup.h"
#include "battle/Notification.h"
#include "battle/WinPopup.h"
#include "content/scenes/BattleMenus.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "screens/CardPane.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/OutofCurrency.h"
#include "screens/EvolutionPane.h"
#include "screens/TimeLineChart.h"
#include "screens/TravelAnim.h"
#include "screens/UIManager.h"
#include "screens/UpgradesPane.h"
#include "services/InternetConection.h"

namespace content {
namespace {

using namespace ui;

constexpr int kTimelines = 4;
constexpr int kBattlesPerTimeline = 6;
// The menu canvas lies in the camera's view at the field's own depth, so that its objects'
// world positions are points of the field: the battle's coins fly from where they dropped to
// the coin counter's world position.
constexpr float kCameraZ = -10.f;
// Has to cancel kCameraZ: -10 + 10 puts the canvas at z = 0. Changing one without the other moves
// the coin counter off the field's plane.
constexpr float kCanvasPlaneDistance = 10.f;
// Far below zero so that sprites with ordinary sorting orders draw in front of the backgrounds.
constexpr int kBackgroundSortingOrder = -1000;

eng::Camera* BuildCamera() {
    eng::GameObject* obj = eng::GameObject::Create("Main Camera");
    obj->tag = eng::Camera::kMainCameraTag;
    obj->transform().SetPosition({0.f, 0.f, kCameraZ});
    auto* cam = obj->AddComponent<eng::Camera>();
    cam->orthographic = true;
    cam->backgroundColor = Rgb(0x1E2433);
    obj->AddComponent<FixedWidthCamera>();
    obj->AddComponent<eng::AudioListener>();
    return cam;
}

void BuildBackground() {
    eng::GameObject* root = eng::GameObject::Create("Background");
    auto* bg = root->AddComponent<BackgroundController>();
    // Fills a flat list of 4 * 6 = 24 sprites, timeline by timeline. Timeline t, battle b is at (t
    // - 1) * 6 + (b - 1), so timeline 2, battle 3 is at index 8; swapping the loops would change
    // every index.
    for (int t = 1; t <= kTimelines; ++t) {
        for (int b = 1; b <= kBattlesPerTimeline; ++b) {
            bg->backgrounds.push_back(
                LoadSprite("Sprites/Backgrounds/Timeline" + std::to_string(t) + "Battle" + std::to_string(b)));
        }
    }
    auto renderer = [&](const char* name, eng::Ref<eng::Sprite> sprite) {
        auto* r = eng::GameObject::Create(name, &root->transform())->AddComponent<eng::SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = kBackgroundSortingOrder;
        return r;
    };
    // front() needs a filled list, so this must come after the loops.
    bg->normalBg = renderer("NormalBackground", bg->backgrounds.front());
    bg->zombieBg = renderer("ZombieRushBackground", LoadSprite("Sprites/Backgrounds/ZombieRush"));
    // Both renderers share one sorting order, so only one should be active at a time; the normal
    // background is the one shown first.
    bg->zombieBg->gameObject().SetActive(false);
}

eng::GameObject* BuildCanvas(eng::Camera& cam) {
    eng::GameObject* obj = eng::GameObject::Create<eng::RectTransform>("Canvas");
    auto* canvas = obj->AddComponent<eng::Canvas>();
    canvas->worldCamera = &cam;
    canvas->planeDistance = kCanvasPlaneDistance;
    canvas->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    auto* scaler = obj->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // Halfway between matching the width and matching the height, so neither side alone decides
    // the scale.
    scaler->SetMatchWidthOrHeight(0.5f);
    return obj;
}

// The screens in Screens order, under one parent so that later pieces (bar, popups) draw over them.
void BuildScreens(eng::GameObject& canvas, main::MainParts& parts) {
    eng::GameObject* holder = Node(canvas, "Screens", Fill());
    // Sized before the loop because slots are written by index, not appended.
    parts.ui->screens.resize(main::kScreenCount);
    for (int i = 0; i < main::kScreenCount; ++i) {
        // The builder is called without a null check, so every value below kScreenCount needs its
        // own case in BuilderOf.
        parts.ui->screens[static_cast<size_t>(i)] = main::BuilderOf(static_cast<Screens>(i))(*holder, parts);
    }
    // The rating prompt opens over every other screen, the settings that open it included.
    parts.ui->screens[static_cast<size_t>(Screens::RateUs)]->transform().SetAsLastSibling();
}

// The panes reach the popups built after them.
void WireUpgrades(const main::MainParts& parts, TimeLineChart* chart, TravelAnim* travel) {
    // A pane that is absent from the parts is skipped, and the popups are still built without it.
    if (parts.upgrades != nullptr) parts.upgrades->timeChart = chart;
    if (parts.evolution != nullptr) {
        parts.evolution->timeChart = chart;
        parts.evolution->travelAnim = travel;
    }
}

}  // namespace

void BuildMainScene() {
    eng::Camera* cam = BuildCamera();
    BuildBackground();
    eng::GameObject::Create("DateTimeController")->AddComponent<DateTimeController>();
    eng::GameObject* controller = eng::GameObject::Create("GameController");
    controller->AddComponent<GameController>();
    ConnectBattleToMenus(*controller->AddComponent<BattleEvents>());
    // The start-up app-open ad: one per run, at the first arrival in the menu with one loaded.
    eng::GameObject::Create("CheckAOA")->AddComponent<CheckAOA>();

    eng::GameObject* canvas = BuildCanvas(*cam);
    auto* ui = canvas->AddComponent<UIManager>();
    main::MainParts parts{.ui = ui};
    // The HUD comes first and so lies under the screens. The transform it returns is dereferenced
    // for the coin effect further down, so it must not be null.
    eng::Transform* coinLanding = main::BuildHud(*canvas);
    BuildScreens(*canvas, parts);
    main::BuildDailyQuest(*canvas);
    eng::Ref<ServiceSettings> services = eng::Resources::Load<ServiceSettings>("Services/ServiceSettings");
    // Without service settings the menu bar is still built, with an empty probe address.
    ui->mainMenu = main::BuildMenuBar(*canvas, services ? services->bannerProbeUrl : std::string());
    main::BuildBoostsPane(*canvas);
    main::BuildUnitDetail(*canvas);
    TimeLineChart* chart = main::BuildTimelineChart(*canvas);
    // Wiring has to wait until the screens have filled the parts and both popups exist.
    WireUpgrades(parts, chart, main::BuildTravelAnim(*canvas));
    main::BuildSpinPopup(*canvas, parts);
    main::BuildDungeonDetail(*canvas);
    // Passing true includes inactive objects, so the pane is found even while its screen is
    // hidden. If there is none, the card popups are left out.
    if (CardPane* cards = ui->screen(Screens::Item)->GetComponentInChildren<CardPane>(true)) main::BuildCardPopups(*canvas, *cards);
    ui->winPopup = main::BuildWinPopup(*canvas);
    ui->losePopup = main::BuildLosePopup(*canvas);
    ui->outofCurrency = main::BuildOutofCurrency(*canvas);
    ui->internetPopup = main::BuildInternetPopup(*canvas);
    main::BuildCoinEffect(*canvas, *coinLanding);
    // The last piece put on the canvas, so a notification shows above the popups as well.
    ui->notification = main::BuildToast(*canvas);

    main::BuildStarterPanel();
}

namespace main {

ScreenBuilder BuilderOf(Screens screen) {
    // There is no default case, so a compiler with switch warnings on can point out a screen added
    // to the enum but not here.
    switch (screen) {
        case Screens::Battle: return BuildBattleScreen;
        case Screens::Upgrades: return BuildUpgradesScreen;
        case Screens::InGame: return BuildInGameScreen;
        case Screens::InZombieGame: return BuildZombieScreen;
        case Screens::Setting: return BuildSettingsScreen;
        case Screens::RateUs: return BuildRateScreen;
        case Screens::Dungeons: return BuildDungeonScreen;
        case Screens::Item: return BuildCardsScreen;
        case Screens::Shop: return BuildShopScreen;
    }
    return nullptr;
}

}  // namespace main

void RegisterMainTemplates() {
    main::RegisterTemplates();
    main::RegisterCardTemplates();
}

}  // namespace content
