// The settings screen, the rating prompt and the wheel of fortune.
#include <array>
#include <cmath>
#include <string>

#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/ui/Button.h"
#include "screens/BattlePane.h"
#include "screens/RateUs.h"
#include "screens/Setting.h"
#include "screens/Spin.h"
#include "screens/UIScreen.h"

namespace content::main {
namespace {

using namespace ui;

constexpr eng::Vector2 kKnobOff{-57.f, 6.f};

// The screens opened over another keep the banner and the bar usable: their dim covers the
// body band only, and their card lies inside it.
eng::GameObject& OverlayCard(UIScreen& screen, eng::Vector2 cardSize) {
    eng::GameObject& root = screen.gameObject();
    eng::GameObject* body = Node(root, "Body", Body());
    Panel(*body, "Dim", Fill(), kDim, true);
    return Panel(*body, "Card", Centre({0.f, 0.f}, cardSize), kCard, true)->gameObject();
}

struct SwitchParts {
    eng::Image* pane = nullptr;
    eng::Image* knob = nullptr;
    eng::Button* button = nullptr;
};

// A labelled switch on the card, the knob inside its track at the off place.
SwitchParts BuildSwitch(eng::GameObject& card, const char* name, const char* caption, float fromTop, const Setting& look) {
    Label(card, std::string(name) + "Label", At({0.f, 1.f}, {240.f, -fromTop}, {380.f, 80.f}), caption, 48,
          eng::Color::white(), eng::TextAnchor::MiddleLeft);
    SwitchParts out;
    out.button = ButtonObj(card, name, At({1.f, 1.f}, {-170.f, -fromTop}, {200.f, 90.f}), {.colour = eng::Color::white()});
    out.pane = out.button->gameObject().GetComponent<eng::Image>();
    out.pane->SetSprite(look.paneOff);
    out.knob = Icon(out.button->gameObject(), "Knob", Centre(kKnobOff, {80.f, 80.f}), look.circularOff);
    return out;
}

}  // namespace

UIScreen* BuildSettingsScreen(eng::GameObject& parent, MainParts& /*parts*/) {
    UIScreen* screen = ScreenRoot(parent, "SettingsScreen", false);
    eng::GameObject& card = OverlayCard(*screen, {820.f, 900.f});
    auto* setting = screen->gameObject().AddComponent<Setting>();
    setting->paneOn = LoadSprite("Sprites/UI/SwitchOn");
    setting->paneOff = LoadSprite("Sprites/UI/SwitchOff");
    setting->circularOn = LoadSprite("Sprites/UI/KnobOn");
    setting->circularOff = LoadSprite("Sprites/UI/KnobOff");
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -80.f}, {700.f, 100.f}), "Settings", 64);

    const SwitchParts vibration = BuildSwitch(card, "Vibration", "Vibration", 220.f, *setting);
    const SwitchParts ambience = BuildSwitch(card, "Ambience", "Ambience", 340.f, *setting);
    const SwitchParts sound = BuildSwitch(card, "Sound", "Sound", 460.f, *setting);
    setting->paneVibration = vibration.pane;
    setting->circularVibration = vibration.knob;
    setting->paneAmbience = ambience.pane;
    setting->circularAmbience = ambience.knob;
    setting->paneSound = sound.pane;
    setting->circularSound = sound.knob;
    OnClick(*vibration.button, setting, &Setting::SetVibration);
    OnClick(*ambience.button, setting, &Setting::SetAmbience);
    OnClick(*sound.button, setting, &Setting::SetSound);

    eng::Button* rate = ButtonObj(card, "Rate", At({0.5f, 0.f}, {0.f, 250.f}, {420.f, 120.f}),
                                  {.colour = kGreen, .text = "Rate us"});
    OnClick(*rate, setting, &Setting::OpenRateUs);
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {0.f, 100.f}, {320.f, 110.f}),
                                   {.colour = kBlue, .text = "Close"});
    OnClick(*close, screen, &UIScreen::OnClosed);
    return screen;
}

UIScreen* BuildRateScreen(eng::GameObject& parent, MainParts& /*parts*/) {
    UIScreen* screen = ScreenRoot(parent, "RateUsScreen", false);
    eng::GameObject& card = OverlayCard(*screen, {900.f, 800.f});
    // A press on the dim or the card is a press on the prompt's background: it holds nothing.
    card.tag = EventHolder::kBackgroundTag;
    card.transform().parent()->GetChild(0)->gameObject().tag = EventHolder::kBackgroundTag;
    auto* rate = screen->gameObject().AddComponent<RateUs>();
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -90.f}, {600.f, 100.f}), "Rate us", 64);
    Label(card, "Question", At({0.5f, 1.f}, {0.f, -190.f}, {760.f, 70.f}), "How do you like Gorran?", 44, kSubtle);

    eng::GameObject* stars = Node(card, "Stars", At({0.5f, 1.f}, {0.f, -360.f}, {800.f, 150.f}));
    const eng::Ref<eng::Sprite> off = LoadSprite("Sprites/UI/StarOff");
    const eng::Ref<eng::Sprite> on = LoadSprite("Sprites/UI/StarOn");
    for (int i = 0; i < RateUs::kStars; ++i) {
        // The slot is the unlit star; child 0 a frame, child 1 the lit star inside it.
        eng::Image* slot = Icon(*stars, "Star" + std::to_string(i + 1),
                                At({0.5f, 0.5f}, {(static_cast<float>(i) - 2.f) * 160.f, 0.f}, {130.f, 130.f}), off);
        slot->SetRaycastTarget(true);
        slot->gameObject().tag = "FirstItem";
        Node(slot->gameObject(), "Frame", Fill());
        Icon(slot->gameObject(), "Lit", Fill(8.f), on)->gameObject().SetActive(false);
    }
    rate->content = &stars->transform();

    const Place vote = At({0.5f, 0.f}, {0.f, 130.f}, {420.f, 130.f});
    eng::Button* voteBtn = ButtonObj(card, "Vote", vote, {.colour = kGreen, .text = "Vote"});
    OnClick(*voteBtn, rate, &RateUs::Rate);
    voteBtn->gameObject().SetActive(false);
    rate->voteBtn = &voteBtn->gameObject();
    // After the vote button, so that it lies over it and takes the tap while no star is lit.
    eng::GameObject& unvote = Panel(card, "VoteLocked", vote, kGrey, true)->gameObject();
    Label(unvote, "Text", Fill(8.f), "Vote", 44, kSubtle);
    rate->unvoteBtn = &unvote;

    eng::Ref<eng::GameObject> self = &screen->gameObject();
    eng::Button* back = ButtonObj(card, "Back", At({1.f, 1.f}, {-60.f, -60.f}, {90.f, 90.f}),
                                  {.colour = kBlue, .text = "X", .fontSize = 48}, [self] {
                                      if (self) self->SetActive(false);
                                  });
    rate->backBtn = &back->gameObject();
    back->gameObject().SetActive(false);
    return screen;
}

Spin* BuildSpinPopup(eng::GameObject& canvas, MainParts& parts) {
    // The wheel's component stays on an object that is always active, so that a turn goes on
    // to its end (and the wheel can turn again) when the popup is closed in the middle of it.
    eng::GameObject* holder = Node(canvas, "SpinWheel", Fill());
    auto* spin = holder->AddComponent<Spin>();
    eng::GameObject* popup = nullptr;
    eng::GameObject& card = ModalCard(*holder, "Popup", {940.f, 1180.f}, popup, {0.f, -60.f});
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -70.f}, {800.f, 90.f}), "Lucky Spin", 64);
    Icon(card, "Pointer", At({0.5f, 1.f}, {0.f, -155.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Arrow"));
    eng::Image* wheel = Icon(card, "Wheel", At({0.5f, 1.f}, {0.f, -505.f}, {620.f, 620.f}), LoadSprite("Sprites/UI/Wheel"));
    spin->wheelTransform = &wheel->transform();
    // The segments' numbers turn with the wheel.
    for (int k = 0; k < spin->numberOfSegments; ++k) {
        const float angle = 2.f * 3.14159265f * static_cast<float>(k) / static_cast<float>(spin->numberOfSegments);
        Label(wheel->gameObject(), "Segment" + std::to_string(k),
              Centre({-225.f * std::sin(angle), 225.f * std::cos(angle)}, {90.f, 70.f}), std::to_string(k), 48);
    }
    eng::Button* start = ButtonObj(card, "SpinButton", At({0.5f, 0.f}, {0.f, 250.f}, {420.f, 130.f}),
                                   {.colour = kGreen, .text = "Spin"});
    OnClick(*start, spin, &Spin::StartSpin);
    eng::Ref<eng::GameObject> shown = popup;
    ButtonObj(card, "Close", At({0.5f, 0.f}, {0.f, 100.f}, {320.f, 110.f}), {.colour = kBlue, .text = "Close"}, [shown] {
        if (shown) shown->SetActive(false);
    });
    if (parts.battle != nullptr && parts.battle->spinIcon) {
        if (auto* shortcut = parts.battle->spinIcon->GetComponent<eng::Button>()) {
            shortcut->onClick.AddListener([shown] {
                if (shown) shown->SetActive(true);
            });
        }
    }
    return spin;
}

}  // namespace content::main
