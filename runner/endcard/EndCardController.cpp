/*
 * Lays out, opens and animates the end card. Awake claims the scene's single card slot and hashes
 * the animator parameter names, Start applies the full layout, Update watches for a change of
 * orientation, and OpenEndCard wires the clicks, raises the opened event and sets the animator
 * flags. The Place methods and ApplyFontSizes choose their settings by _currentScreenType, so that
 * field must be refreshed before they run. Element references are tested one by one, so a card
 * with some left unset still lays out the others.
 */
#include "runner/endcard/EndCardController.h"

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "runner/endcard/PlayableSettings.h"

const char* ToString(ScreenOrientationType type) {
    switch (type) {
        case ScreenOrientationType::Undefined: return "undefined";
        case ScreenOrientationType::Portrait: return "portrait";
        case ScreenOrientationType::Landscape: return "landscape";
    }
    // Reached only by a value outside the enumerators, such as one cast from a stray int; the
    // switch has no default, so compilers can warn when a new enumerator is not handled.
    return "?";
}

const char* ToString(EndCardClickableOptionsType type) {
    switch (type) {
        case EndCardClickableOptionsType::CTAButtonOnly: return "CTAButtonOnly";
        case EndCardClickableOptionsType::Fullscreen: return "Fullscreen";
        case EndCardClickableOptionsType::FireAppStoreClickOnShow: return "FireAppStoreClickOnShow";
    }
    return "?";
}

namespace {
// Anchors and pivot on one point of the parent: the element's own point (x, y) sits at (x, y)
// of its parent, so any place from 0 to 1 keeps it inside.
void PlaceAt(eng::RectTransform* rect, float x, float y) {
    // An element left unset in the scene is skipped, which spares the three callers the test.
    if (rect == nullptr) return;
    rect->SetAnchorMin({x, y});
    rect->SetAnchorMax({x, y});
    rect->SetPivot({x, y});
}
}  // namespace

ScreenOrientationType EndCardController::_getCurrentScreenOrientationType() {
    return eng::Screen::width() < eng::Screen::height() ? ScreenOrientationType::Portrait : ScreenOrientationType::Landscape;
}

void EndCardController::Awake() {
    // Claimed before anything else, so a refused duplicate changes nothing on its elements.
    if (!eng::Registry::Current().Register<EndCardController>(this, eng::Duplicate::Refuse)) {
        // The first card stays the scene's: it is the one Instance names and the one laid out.
        eng::Debug::LogWarning("There are 2 instances of EndCardController on the " + gameObject().name +
                               " object. Destroying...");
        eng::Destroy(this);
        // The duplicate leaves with its hashes still 0 and its screen button untouched.
        return;
    }
    // Keeps the full-screen button from taking clicks before the card opens; OpenEndCard switches
    // it on in Fullscreen mode.
    if (eng::Button* screen = _ScreenCTAButton.Get()) screen->gameObject().SetActive(false);
    // Parameter names are hashed once here and used by OpenEndCard, so they must match the bools
    // in the animators. "Scale" is hashed twice because the button and the card are driven through
    // separate animator references.
    _CTAButtonAnimationScale = eng::Animator::StringToHash("Scale");
    _CTAButtonAnimationWobble = eng::Animator::StringToHash("Wobble");
    _CTAButtonAnimationOpacity = eng::Animator::StringToHash("Opacity");
    _endCardAnimationScale = eng::Animator::StringToHash("Scale");
    _endCardAnimationLeftToRight = eng::Animator::StringToHash("LeftToRight");
    _endCardAnimationRightToLeft = eng::Animator::StringToHash("RightToLeft");
    _endCardAnimationBottomToTop = eng::Animator::StringToHash("BottomToTop");
    _endCardAnimationTopToBottom = eng::Animator::StringToHash("TopToBottom");
    if (alwaysShowEndcardTESTING) {
        if (eng::Animator* card = _endCardAnimator.Get()) card->SetBool("TEST", true);
    }
}

void EndCardController::Start() {
    // Must come first: Portrait() reads this field, and while it is still Undefined it answers
    // true even on a landscape screen.
    _currentScreenType = _getCurrentScreenOrientationType();
    const bool portrait = Portrait();
    if (eng::RawImage* bg = _backgroundImage.Get()) {
        // An unset background texture leaves the image's own in place, as unset fonts do below;
        // the icon and button textures are assigned without that test.
        if (_backgroundTexture) bg->SetTexture(_backgroundTexture);
        bg->SetColor(_backgroundColor);
    }
    if (eng::Text* t = _CTAButtonTextText.Get()) t->SetText(_CTAButtonText);
    if (eng::Text* t = _EndCardDescriptionTextText.Get()) t->SetText(_endCardDescriptionText);
    // Edge rounding and icon size are chosen here for the starting orientation; Update does not
    // revisit them.
    if (eng::Mask* mask = _maskIcon.Get()) mask->SetEnabled(portrait ? _roundEdgesOnIcon : _roundEdgesOnIconLandscape);
    ApplyFontSizes();
    // The size setting is a fraction of the scaler: 0.5 x 500 gives a square of 250 units. Both
    // the icon and its mask take it, so that they match.
    const float k = (portrait ? _iconSize : _iconSizeLandscape) * _iconSizeScaler;
    if (eng::RectTransform* r = _iconRect.Get()) r->SetSizeDelta({k, k});
    if (eng::RectTransform* r = _iconRectMask.Get()) r->SetSizeDelta({k, k});
    PlaceIcon();
    if (eng::Text* t = _CTAButtonTextText.Get()) t->SetColor(_CTAFontColor);
    if (eng::Text* t = _EndCardDescriptionTextText.Get()) t->SetColor(_descriptionFontColor);
    PlaceDescription();
    if (_CTAFont) {
        if (eng::Text* t = _CTAButtonTextText.Get()) t->SetFont(_CTAFont);
    }
    if (_descriptionFont) {
        if (eng::Text* t = _EndCardDescriptionTextText.Get()) t->SetFont(_descriptionFont);
    }
    PlaceButton();
    if (eng::Text* t = _CTAButtonTextText.Get()) t->SetResizeTextForBestFit(_useBestFitOnCTA);
    if (eng::RawImage* icon = _iconImage.Get()) {
        icon->SetTexture(_iconTexture);
        icon->SetColor(_iconColor);
    }
    if (eng::RawImage* button = _CTAButtonImage.Get()) {
        button->SetTexture(_buttonTexture);
        button->SetColor(_buttonColor);
    }
}

void EndCardController::Update() {
    const ScreenOrientationType now = _getCurrentScreenOrientationType();
    // Only a flip between portrait and landscape counts. Going from 1080x1920 to 720x1280 returns
    // here, since the places are fractions of the parent and need no new layout.
    if (now == _currentScreenType) return;
    // Stored before the calls below, which read it through Portrait().
    _currentScreenType = now;
    PlaceButton();
    ApplyFontSizes();
    PlaceIcon();
    PlaceDescription();
}

void EndCardController::ApplyFontSizes() {
    const bool portrait = Portrait();
    if (eng::Text* t = _CTAButtonTextText.Get()) t->SetFontSize(portrait ? _CTAFontSize : _CTAFontSizeLandscape);
    if (eng::Text* t = _EndCardDescriptionTextText.Get())
        t->SetFontSize(portrait ? _descriptionFontSize : _descriptionFontSizeLandscape);
}

void EndCardController::PlaceButton() {
    if (Portrait()) {
        // A centre flag overrides the position on its own axis only: with _centerButtonX set and a
        // y of 0.2, the button sits at (0.5, 0.2).
        PlaceAt(_buttonRect.Get(), _centerButtonX ? 0.5f : _buttonPositionX, _centerButtonY ? 0.5f : _buttonPositionY);
    } else {
        PlaceAt(_buttonRect.Get(), _centerButtonXLandscape ? 0.5f : _buttonPositionXLandscape,
                _centerButtonYLandscape ? 0.5f : _buttonPositionYLandscape);
    }
}

void EndCardController::PlaceIcon() {
    if (Portrait()) {
        // The mask's rect is the one moved; _iconRect only gets its size, in Start.
        PlaceAt(_iconRectMask.Get(), _centerIconX ? 0.5f : _iconPositionX, _centerIconY ? 0.5f : _iconPositionY);
    } else {
        PlaceAt(_iconRectMask.Get(), _centerIconXLandscape ? 0.5f : _iconPositionXLandscape,
                _centerIconYLandscape ? 0.5f : _iconPositionYLandscape);
    }
}

void EndCardController::PlaceDescription() {
    if (Portrait()) {
        PlaceAt(_descriptionRect.Get(), _centerDescriptionX ? 0.5f : _descriptionPositionX,
                _centerDescriptionY ? 0.5f : _descriptionPositionY);
    } else {
        // Landscape mirrors the description's x: 0.2 places it at 0.8.
        PlaceAt(_descriptionRect.Get(), _centerDescriptionXLandscape ? 0.5f : std::fabs(_descriptionPositionXLandscape - 1.f),
                _centerDescriptionYLandscape ? 0.5f : _descriptionPositionYLandscape);
    }
}

// Works in a fixed order: clicks are wired, the opened event is raised, then the animations start.
// It may be called again, and the three wired flags keep the listeners single.
void EndCardController::OpenEndCard() {
    eng::Button* screen = _ScreenCTAButton.Get();
    // Switched off on every opening and back on below for Fullscreen only, so a changed option
    // takes effect at the next opening.
    if (screen != nullptr) screen->gameObject().SetActive(false);
    // Each listener once: a card opened again must not count one click as two.
    if (!ctaWired_) {
        if (eng::Button* cta = _CTAButton.Get()) {
            cta->onClick.AddListener(this, [this] { ClickCTA(); });
            // Set only once a button was really there, so a card opened without one can still wire
            // it on a later opening.
            ctaWired_ = true;
        }
    }
    switch (_endCardClickableOptions) {
        case EndCardClickableOptionsType::Fullscreen:
            if (screen != nullptr) {
                // Activated on each opening, because the line near the top has just switched it
                // off; only the listener is added once.
                screen->gameObject().SetActive(true);
                if (!screenWired_) {
                    screen->onClick.AddListener(this, [this] { ClickCTA(); });
                    screenWired_ = true;
                }
            }
            break;
        case EndCardClickableOptionsType::FireAppStoreClickOnShow:
            // Must be added before the Invoke below, so that the first opening already counts as a
            // click. Later openings raise the same event and reach the same listener.
            if (!openedWired_) {
                EndCardOpenedEvent.AddListener(this, [this] { ClickCTA(); });
                openedWired_ = true;
            }
            break;
        case EndCardClickableOptionsType::CTAButtonOnly: break;
    }
    // Set before the event, so a listener that asks opened() gets true.
    opened_ = true;
    EndCardOpenedEvent.Invoke();

    if (eng::Animator* button = _CTAButtonAnimator.Get()) {
        switch (_buttonAnimationType) {
            case ButtonAnimationType::Wobble: button->SetBool(_CTAButtonAnimationWobble, true); break;
            case ButtonAnimationType::Scale: button->SetBool(_CTAButtonAnimationScale, true); break;
            case ButtonAnimationType::Opacity: button->SetBool(_CTAButtonAnimationOpacity, true); break;
            case ButtonAnimationType::None: break;
        }
    }
    eng::Animator* card = _endCardAnimator.Get();
    // In test mode Awake has already set the card's "TEST" flag, so no entry animation is started;
    // the button's animation above still runs.
    if (!alwaysShowEndcardTESTING && card != nullptr) {
        // Reads the screen itself, not _currentScreenType, so the animation fits even if the
        // screen turned after the last Update.
        if (_getCurrentScreenOrientationType() == ScreenOrientationType::Portrait) {
            switch (_endCardPortraitAnimationType) {
                case EndCardPortraitAnimationType::SlideTopToBottom: card->SetBool(_endCardAnimationTopToBottom, true); break;
                case EndCardPortraitAnimationType::SlideBottomToTop: card->SetBool(_endCardAnimationBottomToTop, true); break;
                case EndCardPortraitAnimationType::Scale: card->SetBool(_endCardAnimationScale, true); break;
                case EndCardPortraitAnimationType::None: break;
            }
        } else {
            switch (_endCardLandscapeAnimationType) {
                case EndCardLandscapeAnimationType::SlideLeftToRight: card->SetBool(_endCardAnimationLeftToRight, true); break;
                case EndCardLandscapeAnimationType::SlideRightToLeft: card->SetBool(_endCardAnimationRightToLeft, true); break;
                case EndCardLandscapeAnimationType::Scale: card->SetBool(_endCardAnimationScale, true); break;
                case EndCardLandscapeAnimationType::None: break;
            }
        }
    }
    (void)PlayableSettings::Instance();
}

void ExampleEndCardCallScript::Start() { StartRoutine(OpenLater()); }

eng::Routine ExampleEndCardCallScript::OpenLater() {
    co_await eng::WaitSeconds{2.f};
    // Looked up after the wait, so the card need not exist when the routine starts.
    if (EndCardController* card = EndCardController::Instance()) card->OpenEndCard();
    else eng::Debug::LogError("ExampleEndCardCallScript on '" + gameObject().name + "': the scene has no EndCardController");
}
