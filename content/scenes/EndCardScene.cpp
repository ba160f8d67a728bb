/*
 * Builds the end card scene in code and runs what happens once the card opens. The builder creates
 * the canvas, card and controller, then hands the same animators, rects and buttons to the
 * controller, the animation player and the host. The animation player polls the controller each
 * frame until it is opened, then reads the animators' flags once and starts tweens from them. The
 * host listens to the card's buttons and turns each call to action into a count, a callback and an
 * attempt to open the store. Component fields are filled right after AddComponent, because Start
 * and Update rely on them.
 */
#include "content/scenes/EndCardScene.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "content/scenes/UiBuilder.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "game/AssetJson.h"
#include "runner/endcard/EndCardController.h"
#include "runner/orientation/OrientationManager.h"

namespace content {
namespace endcard {

void from_json(const nlohmann::json& j, HostSettings& s) {
    asset_json::Reader r(j);
    // Read without the reader's Required, unlike the wheel's fields. An address left empty is
    // turned down later by the prefix test in CallToAction.
    r("storeUrl", s.storeUrl);
    r.Finish();
}

// Wiring waits for Start because the builder assigns the card only after adding this component.
// Without a card nothing is wired and the error line is the only result.
void EndCardHost::Start() {
    EndCardController* c = card.Get();
    if (c == nullptr) {
        eng::Debug::LogError("EndCardHost on '" + gameObject().name + "': card is not set");
        return;
    }
    if (c->_CTAButton) c->_CTAButton->onClick.AddListener(this, [this] { CallToAction(); });
    if (c->_ScreenCTAButton) c->_ScreenCTAButton->onClick.AddListener(this, [this] { CallToAction(); });
    // The option is read once, here; changing it on the controller later does not add or remove
    // this listener.
    if (c->_endCardClickableOptions == EndCardClickableOptionsType::FireAppStoreClickOnShow) {
        c->EndCardOpenedEvent.AddListener(this, [this] { CallToAction(); });
    }
}

void EndCardHost::CallToAction() {
    // Counting, logging and the callback come before the address check, so a call whose address is
    // refused is still counted and heard by listeners.
    ++calls_;
    eng::Debug::Log("EndCard: call to action");
    onCallToAction.Invoke();
    const std::string url = settings ? settings->storeUrl : std::string();
    // Only the store's secure page: a setting that names anything else opens nothing.
    if (url.rfind("https://", 0) != 0) {
        eng::Debug::LogError(std::string(kEndCardHostSettings) + ": storeUrl is not an https address ('" + url +
                             "'); the store page is not opened");
        return;
    }
    eng::Application::OpenURL(url);
}

void EndCardAnimations::Update() {
    const EndCardController* c = controller.Get();
    eng::RectTransform* cardRect = card.Get();
    // Leaves before either flag is set, so a card that is not open yet is simply looked at again
    // on the next frame.
    if (c == nullptr || !c->opened() || cardRect == nullptr) return;
    if (!entered_) {
        entered_ = true;
        const eng::Animator* a = cardAnimator.Get();
        // A missing animator reads as every flag being off, which ends in the branch that shows
        // the card at once.
        auto set = [a](const char* name) { return a != nullptr && a->GetBool(name); };
        // A slide covers the full size of the parent, so the card starts just outside it. Without
        // a parent its own size has to do.
        const eng::Rect area = cardRect->parent() != nullptr ? static_cast<const eng::RectTransform*>(cardRect->parent())->rect()
                                                             : cardRect->rect();
        // The position the card has when it opens is where the slide must end, so it is taken
        // before anything moves.
        const eng::Vector2 home = cardRect->anchoredPosition();
        eng::Vector2 from = home;
        // The first direction set wins. With y pointing up, a parent 1920 high and home at y = 0,
        // "TopToBottom" starts at y = 1920; "RightToLeft" in a parent 1080 wide starts at x =
        // 1080.
        if (set("TopToBottom")) from.y += area.height;
        else if (set("BottomToTop")) from.y -= area.height;
        else if (set("LeftToRight")) from.x -= area.width;
        else if (set("RightToLeft")) from.x += area.width;
        // "TEST" beats everything, and "Scale" beats a direction: with both set the card grows in
        // place. No direction, or a parent of zero size, leaves from equal to home and also shows
        // the card directly.
        if (set("TEST") || (!set("Scale") && from == home)) {
            cardRect->SetLocalScale({1.f, 1.f, 1.f});
        } else if (set("Scale")) {
            // Grows from whatever scale the card has now; OutBack runs slightly past full size
            // before it settles.
            eng::DOScale(*cardRect, {1.f, 1.f, 1.f}, 0.5f).SetEase(eng::EaseType::OutBack);
        } else {
            // The slide does not animate scale, so full size is set first. The card then has to be
            // moved to its start before the tween is made, since the tween runs from the current
            // position to home.
            cardRect->SetLocalScale({1.f, 1.f, 1.f});
            cardRect->SetAnchoredPosition(from);
            eng::DOAnchorPos(*cardRect, home, 0.6f).SetEase(eng::EaseType::OutCubic);
        }
    }
    if (!looping_) {
        // Set before the null checks, so a missing animator or button ends the attempt for good
        // instead of repeating it each frame.
        looping_ = true;
        const eng::Animator* a = buttonAnimator.Get();
        eng::RectTransform* b = button.Get();
        if (a == nullptr || b == nullptr) return;
        if (a->GetBool("Scale")) {
            // Minus one loops without end, and Yoyo plays every second pass backwards: 0.6 s up to
            // 1.08 and 0.6 s back.
            eng::DOScale(*b, {1.08f, 1.08f, 1.f}, 0.6f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
        } else if (a->GetBool("Wobble")) {
            // Starting at -5 makes the swing even, from -5 to 5 degrees; from 0 it would lean to
            // one side only.
            b->SetLocalEulerAngles({0.f, 0.f, -5.f});
            eng::DOLocalRotate(*b, {0.f, 0.f, 5.f}, 0.4f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
        } else if (a->GetBool("Opacity")) {
            if (eng::Graphic* g = buttonGraphic.Get()) eng::DOFade(*g, 0.55f, 0.6f).SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
}

}  // namespace endcard

namespace {

using namespace ui;

// A picture drawn in code: a vertical blend of two colours.
eng::Texture2D* Gradient(eng::Color top, eng::Color bottom) {
    auto tex = std::make_unique<eng::Texture2D>(4, 64);
    for (int y = 0; y < 64; ++y) {
        // Dividing by 63 and not 64 makes the last row reach the bottom colour exactly: t is 0 at
        // y = 0 and 1 at y = 63.
        const float t = static_cast<float>(y) / 63.f;
        const eng::Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1.f};
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, eng::Color32(c));
    }
    tex->name = "EndCard Background";
    // Ownership passes to the engine's assets here, so callers must not delete the pointer. The
    // name is set earlier because tex is empty after the move.
    return static_cast<eng::Texture2D*>(eng::detail::AdoptAsset(std::move(tex)));
}

// The game's icon: a runner's lane running to the horizon, a gold coin over it.
eng::Texture2D* Icon() {
    constexpr int kSize = 64;
    auto tex = std::make_unique<eng::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half pixel samples each pixel's centre, which keeps the picture symmetric: u
            // runs from 0.0078 to 0.9922.
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;  // v from the top
            eng::Color c = Rgb(0x8EC5FF);
            // Half the lane's width grows from 0.06 at the horizon, v = 0.35, to 0.44 at the
            // bottom edge; max stops it from shrinking above the horizon.
            const float half = 0.06f + 0.38f * std::max(0.f, (v - 0.35f) / 0.65f);
            if (v > 0.35f && std::fabs(u - 0.5f) < half) c = Rgb(0x5B6478);
            const float dx = u - 0.5f, dy = v - 0.3f;
            // Tested last so that the coin covers the lane. Its radius is the root of 0.03, about
            // 0.17 of the picture or 11 pixels.
            if (dx * dx + dy * dy < 0.03f) c = Rgb(0xF5C518);
            tex->SetPixel(x, y, eng::Color32(c));
        }
    }
    tex->name = "EndCard Icon";
    return static_cast<eng::Texture2D*>(eng::detail::AdoptAsset(std::move(tex)));
}

eng::GameObject* Ui(eng::GameObject& parent, std::string name, const Place& place) { return Node(parent, std::move(name), place); }

}  // namespace

void BuildEndCardScene() {
    eng::GameObject* cameraObj = eng::GameObject::Create("Main Camera");
    cameraObj->tag = eng::Camera::kMainCameraTag;
    auto* camera = cameraObj->AddComponent<eng::Camera>();
    camera->orthographic = true;
    camera->backgroundColor = Rgb(0x0D1321);

    eng::GameObject::Create("OrientationManager")->AddComponent<OrientationManager>();

    eng::GameObject* canvasObj = eng::GameObject::Create<eng::RectTransform>("EndCardCanvas");
    canvasObj->AddComponent<eng::Canvas>();
    auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    // The card's 1920 units of height are the screen's in either orientation; its width is
    // 1080 units in portrait and as wide as the screen is in landscape.
    auto* match = canvasObj->AddComponent<CanvasMatchByScreenOrientation>();
    match->portraitWidthOrHeight = 0.f;
    match->landscapeWidthOrHeight = 1.f;

    eng::GameObject* bgObj = Ui(*canvasObj, "Background", Fill());
    auto* background = bgObj->AddComponent<eng::RawImage>();

    // Being a child of the background, the card takes its slide distance from the background's
    // rect.
    eng::GameObject* cardObj = Ui(*bgObj, "Card", Fill());
    cardObj->AddComponent<EndCardSetScale>();
    auto* cardAnimator = cardObj->AddComponent<eng::Animator>();

    // First child of the card, so the real button, built later, lies above it and gets its own
    // taps.
    eng::GameObject* screenObj = Ui(*cardObj, "ScreenCTAButton", Fill());
    auto* screenImage = screenObj->AddComponent<eng::Image>();
    screenImage->SetColor({1.f, 1.f, 1.f, 0.f});
    auto* screenButton = screenObj->AddComponent<eng::Button>();
    screenButton->targetGraphic = screenImage;

    eng::GameObject* maskObj = Ui(*cardObj, "IconMask", Centre({}, {250.f, 250.f}));
    auto* maskImage = maskObj->AddComponent<eng::Image>();
    maskImage->SetColor(Rgb(0xFFFFFF));
    auto* mask = maskObj->AddComponent<eng::Mask>();
    mask->SetShowMaskGraphic(false);
    eng::GameObject* iconObj = Ui(*maskObj, "Icon", Centre({}, {250.f, 250.f}));
    auto* icon = iconObj->AddComponent<eng::RawImage>();
    iconObj->AddComponent<PulseAnim>()->pulseSize = {1.04f, 1.04f};

    eng::Text* description = Label(*cardObj, "Description", Centre({}, {900.f, 300.f}), "", 64);
    eng::GameObject* buttonObj = Ui(*cardObj, "CTAButton", Centre({}, {600.f, 220.f}));
    auto* buttonImage = buttonObj->AddComponent<eng::RawImage>();
    buttonImage->SetRaycastTarget(true);
    auto* button = buttonObj->AddComponent<eng::Button>();
    button->targetGraphic = buttonImage;
    auto* buttonAnimator = buttonObj->AddComponent<eng::Animator>();
    eng::Text* buttonText = Label(*buttonObj, "Label", Fill(16.f), "", 72);

    // Hangs on the background and not on the card, so it stays still while the card slides or
    // grows.
    eng::Text* hint = Label(*bgObj, "Hint", At({0.5f, 0.f}, {0.f, 90.f}, {900.f, 90.f}), "Thanks for playing!", 44, Rgb(0xB0BEC5));
    hint->gameObject().AddComponent<SimpleDeactivateOnTap>();

    eng::GameObject* controllerObj = eng::GameObject::Create("EndCard");
    auto* card = controllerObj->AddComponent<EndCardController>();
    card->_backgroundTexture = Gradient(Rgb(0x1E3A6E), Rgb(0x0D1321));
    card->_iconTexture = Icon();
    card->_buttonColor = Rgb(0x43A047);
    card->_endCardDescriptionText = "Run, dodge, collect!\nCan you reach the finish?";
    card->_CTAFontSize = 72;
    card->_descriptionFontSize = 64;
    card->_iconPositionY = 0.74f;
    card->_descriptionPositionY = 0.48f;
    // The three portrait heights go down in equal steps of 0.26: icon, description, button.
    card->_buttonPositionY = 0.22f;
    card->_roundEdgesOnIcon = true;
    card->_CTAFontSizeLandscape = 72;
    card->_descriptionFontSizeLandscape = 64;
    // Side by side, with room between them down to a square screen.
    card->_iconPositionXLandscape = 0.25f;
    card->_iconSizeLandscape = 0.6f;
    card->_roundEdgesOnIconLandscape = true;
    card->_descriptionPositionXLandscape = 0.25f;  // mirrored: the description stands at 0.75
    card->_descriptionPositionYLandscape = 0.64f;
    card->_buttonPositionXLandscape = 0.75f;
    card->_buttonPositionYLandscape = 0.3f;
    card->_buttonAnimationType = ButtonAnimationType::Scale;
    card->_endCardPortraitAnimationType = EndCardPortraitAnimationType::Scale;
    card->_endCardLandscapeAnimationType = EndCardLandscapeAnimationType::SlideRightToLeft;
    card->_backgroundImage = background;
    card->_CTAButton = button;
    card->_ScreenCTAButton = screenButton;
    card->_CTAButtonTextText = buttonText;
    card->_EndCardDescriptionTextText = description;
    card->_maskIcon = mask;
    card->_iconRect = &RectOf(*iconObj);
    card->_iconRectMask = &RectOf(*maskObj);
    card->_descriptionRect = &RectOf(description->gameObject());
    card->_buttonRect = &RectOf(*buttonObj);
    card->_CTAButtonAnimator = buttonAnimator;
    card->_endCardAnimator = cardAnimator;
    card->_iconImage = icon;
    card->_CTAButtonImage = buttonImage;
    controllerObj->AddComponent<ExampleEndCardCallScript>();

    auto* animations = cardObj->AddComponent<endcard::EndCardAnimations>();
    animations->controller = card;
    animations->cardAnimator = cardAnimator;
    animations->buttonAnimator = buttonAnimator;
    animations->card = &RectOf(*cardObj);
    animations->button = &RectOf(*buttonObj);
    animations->buttonGraphic = buttonImage;

    auto* host = controllerObj->AddComponent<endcard::EndCardHost>();
    host->card = card;
    // A failed load is only logged; the scene still works, and each call to action then ends at
    // the refused address.
    host->settings = eng::Resources::Load<endcard::HostSettings>(kEndCardHostSettings);
    if (!host->settings) eng::Debug::LogError(std::string("EndCard: no host settings at ") + kEndCardHostSettings);
}

}  // namespace content
