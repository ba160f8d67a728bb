/*
 * Builds the whole "Runner" scene in code: one canvas for the menus, one for the notices, and the
 * world that the run is played in. BuildRunnerScene loads the shared events first, then sets up
 * the content registry and the surviving objects, and only then builds menus, world and notices.
 * The events and the UIController are the common links: menus receive the controller, while the
 * main menu and the world also receive the event set. Two results flow between builders, the run
 * menus' parts and the shop's skin preview, and they fix part of the build order.
 */
#include "content/scenes/RunnerScene.h"

#include "content/scenes/CasualData.h"
#include "content/scenes/RunnerSceneParts.h"
#include "content/scenes/RunnerWorld.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/audio/AudioController.h"
#include "framework/data/GameDataHolder.h"
#include "framework/ui/NoticeController.h"
#include "services/FerrowBridge.h"
#include "services/ServiceObjects.h"

namespace content {
namespace {

using namespace ui;
using namespace VosselCore::CasualGame;

// The menus over the world, notices over them.
constexpr int kMenuOrder = 10;
// Has to stay above kMenuOrder: 20 against 10 keeps a notice visible over an open menu.
constexpr int kNoticeOrder = 20;

// Both canvases go through here so that they share one reference resolution and scale alike; the
// 0.5 match gives screen width and height equal weight.
eng::GameObject* CanvasObj(const char* name, int order) {
    eng::GameObject* obj = eng::GameObject::Create<eng::RectTransform>(name);
    auto* canvas = obj->AddComponent<eng::Canvas>();
    canvas->SetSortingOrder(order);
    auto* scaler = obj->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    scaler->SetMatchWidthOrHeight(0.5f);
    return obj;
}

// If the data fails to load, the holder object still exists but nothing is assigned to it.
void BuildRegistry() {
    auto* holder = eng::GameObject::Create("GameDataHolder")->AddComponent<Data::GameDataHolder>();
    if (eng::Ref<Data::CasualGameData> data = eng::Resources::LoadRequired<Data::CasualGameData>(casual::kGameData)) {
        holder->Assign(*data);
    }
}

// The survivors of earlier loads of this scene are still there while it is built: the menu
// audio marks itself to survive, and the services (whose start-up runs once per run) are built
// on objects the run keeps.
void BuildSurvivors() {
    // Each survivor is looked up separately, so a reload of the scene adds only what is absent and
    // never a second audio controller.
    if (eng::FindObjectOfType<Audio::AudioController>() == nullptr) {
        eng::GameObject::Create("AudioController")->AddComponent<Audio::AudioController>();
    }
    // The bridge stands for the whole group of service objects: finding it skips them all.
    if (eng::FindObjectOfType<FerrowBridge>() == nullptr) BuildServiceObjects();
}

// The start point and the controller are siblings on the notice canvas, so the point is measured
// in that canvas's units, 200 above its centre. The template is held by name and has to match the
// one registered under kNotice.
void BuildNotices() {
    eng::GameObject* canvas = CanvasObj("NoticeCanvas", kNoticeOrder);
    eng::GameObject* start = Node(*canvas, "NoticeStart", Centre({0.f, 200.f}, {10.f, 10.f}));
    eng::GameObject* obj = Node(*canvas, "NoticeController", Fill());
    auto* notices = obj->AddComponent<UI::NoticeController>();
    notices->noticeTemplate = eng::TemplateRef{std::string(runner::kNotice)};
    notices->startPoint = &start->transform();
}

}  // namespace

namespace runner {

Events LoadEvents() {
    // Completes a short name to a resource path: "Spin" is loaded from "Casual/Events/Spin". The
    // events with a constant in casual bypass it and use that path whole.
    auto event = [](const char* name) { return eng::Resources::Load<eng::GameEvent<>>(std::string("Casual/Events/") + name); };
    Events e;
    e.play = eng::Resources::Load<eng::GameEvent<>>(casual::kPlayEvent);
    e.win = eng::Resources::Load<eng::GameEvent<>>(casual::kWinEvent);
    e.lose = eng::Resources::Load<eng::GameEvent<>>(casual::kLoseEvent);
    e.openShop = event("OpenShop");
    e.setting = event("Setting");
    e.achievement = event("Achievement");
    e.spin = event("Spin");
    e.rateUs = event("RateUs");
    e.superPack = event("SuperPack");
    e.ranking = event("Ranking");
    e.rate = event("Rate");
    e.changeSkin = eng::Resources::Load<ChangeSkinEvent>(casual::kChangeSkinEvent);
    e.previewChangeSkin = eng::Resources::Load<ChangeSkinEvent>(casual::kPreviewChangeSkinEvent);
    return e;
}

eng::GameObject* Dimmer(eng::GameObject& parent, std::string name) {
    return &Panel(parent, std::move(name), Fill(), Rgb(0x05070C, 0.72f), true)->gameObject();
}

eng::Image* Card(eng::GameObject& parent, std::string name, eng::Vector2 size, eng::Vector2 position) {
    return Panel(parent, std::move(name), Centre(position, size), Rgb(0x1E2535), true);
}

// Sizes derive from the place, so the counter fits any box wider than it is high. With 200 by 60,
// the icon is a 44 square offset 34 from the left, and the text is 124 wide, offset 66 from the
// right, in font size 30. A width close to the height leaves the text no room.
UI::CoinView* CoinViewObj(eng::GameObject& parent, const Place& place) {
    eng::GameObject* obj = Node(parent, "CoinView", place);
    const float w = place.size.x;
    const float h = place.size.y;
    Icon(*obj, "CoinIcon", At({0.f, 0.5f}, {h * 0.5f + 4.f, 0.f}, {h - 16.f, h - 16.f}), LoadSprite("Casual/Icons/Coin"));
    eng::Text* text = Label(*obj, "CoinText", At({1.f, 0.5f}, {-(w - h - 8.f) * 0.5f, 0.f}, {w - h - 16.f, h - 10.f}), "0",
                            static_cast<int>(h * 0.5f), Rgb(0xF5C518), eng::TextAnchor::MiddleLeft);
    auto* view = obj->AddComponent<UI::CoinView>();
    view->coinText = text;
    return view;
}

UI::Component::ExtendButton* ExtendButtonObj(eng::GameObject& parent, std::string name, const Place& place,
                                               const ButtonDef& def, std::function<void()> onClick) {
    eng::Image* image = Panel(parent, std::move(name), place, def.colour, true);
    // An empty text makes a button without a label child, for callers that put their own content
    // on the panel.
    if (!def.text.empty()) Label(image->gameObject(), "Text", Fill(8.f), def.text, def.fontSize, def.textColour);
    auto* button = image->gameObject().AddComponent<UI::Component::ExtendButton>();
    button->interactable = true;
    // An empty function is not registered, since calling one would throw on the first click.
    if (onClick) button->onClick.AddListener(button, std::move(onClick));
    return button;
}

}  // namespace runner

void BuildRunnerScene() {
    const runner::Events events = runner::LoadEvents();
    BuildRegistry();
    BuildSurvivors();

    eng::GameObject* canvas = CanvasObj("MenuCanvas", kMenuOrder);
    auto* ui = canvas->AddComponent<UI::UIController>();
    ui->playEvent = events.play;
    ui->winGameEvent = events.win;
    ui->loseGameEvent = events.lose;
    ui->openShopEvent = events.openShop;
    ui->settingEvent = events.setting;
    ui->achieEvent = events.achievement;
    ui->spinEvent = events.spin;
    ui->rateUsEvent = events.rateUs;
    ui->superPackEvent = events.superPack;

    // Filled in by BuildShop through a reference and then passed by value to BuildRewardPopups, so
    // the shop has to be built first; the other way round the popups would get null.
    casual::SkinPreview* shopPreview = nullptr;
    runner::BuildMainMenu(*canvas, *ui, events);
    // Kept until BuildRunnerWorld, which shows its run on these parts; the run menus therefore
    // come before the world.
    const runner::RunMenuParts runParts = runner::BuildRunMenus(*canvas, *ui);
    runner::BuildShop(*canvas, *ui, shopPreview);
    runner::BuildSuperPack(*canvas, *ui);
    runner::BuildLuckySpin(*canvas, *ui);
    runner::BuildAchievements(*canvas, *ui);
    runner::BuildSettings(*canvas, *ui);
    runner::BuildRateUs(*canvas, *ui);
    runner::BuildDailyReward(*canvas, *ui);
    runner::BuildRewardPopups(*canvas, *ui, shopPreview);
    runner::BuildRunnerWorld(events, runParts);
    BuildNotices();
}

void RegisterRunnerTemplates() {
    runner::RegisterTemplates();
    runner::RegisterWorldTemplates();
}

}  // namespace content
