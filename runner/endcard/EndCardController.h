#pragma once
#include <string>

#include "engine/assets/Font.h"
#include "engine/core/Registry.h"
#include "engine/events/Callback.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

enum class ScreenOrientationType : int { Undefined = 0, Portrait = 1, Landscape = 2 };
enum class EndCardClickableOptionsType : int { CTAButtonOnly = 0, Fullscreen = 1, FireAppStoreClickOnShow = 2 };
enum class ButtonAnimationType : int { None = 0, Wobble = 1, Scale = 2, Opacity = 3 };
enum class EndCardPortraitAnimationType : int { None = 0, SlideTopToBottom = 1, SlideBottomToTop = 2, Scale = 3 };
enum class EndCardLandscapeAnimationType : int { None = 0, SlideLeftToRight = 1, SlideRightToLeft = 2, Scale = 3 };

[[nodiscard]] const char* ToString(ScreenOrientationType type);
[[nodiscard]] const char* ToString(EndCardClickableOptionsType type);

// The end card of the playable advertisement: a background, the game's icon, a description and
// a call-to-action button, laid out from its settings for portrait or landscape screens (again
// whenever the orientation changes), and animated when it is opened. What a call to action
// leads to is the advertisement host's: ClickCTA itself does nothing.
//
// A scene holds one card. A second one warns and removes itself; the first stays the Instance.
class EndCardController : public eng::Behaviour {
public:
    bool alwaysShowEndcardTESTING = false;
    eng::Color _backgroundColor = eng::Color::white();
    eng::Ref<eng::Texture2D> _backgroundTexture;
    eng::Ref<eng::Texture2D> _iconTexture;
    eng::Color _iconColor = eng::Color::white();
    eng::Ref<eng::Texture2D> _buttonTexture;
    eng::Color _buttonColor = eng::Color::white();
    std::string _endCardDescriptionText = "An awesome description\nof my awesome game!";
    std::string _CTAButtonText = "Download\nNow!";
    bool _useBestFitOnCTA = false;
    eng::Color _CTAFontColor = eng::Color::white();
    eng::Color _descriptionFontColor = eng::Color::white();
    eng::Ref<eng::Font> _CTAFont;
    eng::Ref<eng::Font> _descriptionFont;
    int _CTAFontSize = 10;
    int _descriptionFontSize = 10;
    bool _centerDescriptionX = false, _centerDescriptionY = false, _centerButtonX = false, _centerButtonY = false;
    float _descriptionPositionX = 0.5f, _descriptionPositionY = 0.5f, _buttonPositionX = 0.5f, _buttonPositionY = 0.5f;
    int _CTAFontSizeLandscape = 10;
    int _descriptionFontSizeLandscape = 10;
    bool _centerDescriptionXLandscape = false, _centerDescriptionYLandscape = false, _centerButtonXLandscape = false,
         _centerButtonYLandscape = false;
    float _descriptionPositionXLandscape = 0.5f, _descriptionPositionYLandscape = 0.5f, _buttonPositionXLandscape = 0.5f,
          _buttonPositionYLandscape = 0.5f;
    bool _centerIconX = false, _centerIconY = false;
    float _iconPositionX = 0.5f, _iconPositionY = 0.5f;
    float _iconSize = 0.5f;
    bool _roundEdgesOnIcon = false;
    bool _centerIconXLandscape = false, _centerIconYLandscape = false;
    float _iconPositionXLandscape = 0.5f, _iconPositionYLandscape = 0.5f;
    float _iconSizeLandscape = 0.5f;
    bool _roundEdgesOnIconLandscape = false;
    EndCardClickableOptionsType _endCardClickableOptions = EndCardClickableOptionsType::CTAButtonOnly;
    ButtonAnimationType _buttonAnimationType = ButtonAnimationType::None;
    EndCardPortraitAnimationType _endCardPortraitAnimationType = EndCardPortraitAnimationType::None;
    EndCardLandscapeAnimationType _endCardLandscapeAnimationType = EndCardLandscapeAnimationType::None;

    eng::Ref<eng::RawImage> _backgroundImage;
    eng::Ref<eng::Button> _CTAButton;
    eng::Ref<eng::Button> _ScreenCTAButton;
    eng::Ref<eng::Text> _CTAButtonTextText, _EndCardDescriptionTextText;
    eng::Ref<eng::Mask> _maskIcon;
    eng::Ref<eng::RectTransform> _iconRect, _iconRectMask, _descriptionRect, _buttonRect;
    eng::Ref<eng::Animator> _CTAButtonAnimator, _endCardAnimator;
    eng::Ref<eng::RawImage> _iconImage, _CTAButtonImage;

    // Raised when the card opens.
    eng::Callback<> EndCardOpenedEvent;
    float _iconSizeScaler = 500.f;

    [[nodiscard]] static EndCardController* Instance() { return eng::Registry::Current().Find<EndCardController>(eng::Absent::ReadNull); }

    // Wires the call to action (once, however often the card opens), raises the opened event
    // and starts the button's and the card's animations.
    void OpenEndCard();
    void ClickCTA() {}

    // Portrait exactly when the screen is narrower than it is high (a square is landscape).
    [[nodiscard]] static ScreenOrientationType _getCurrentScreenOrientationType();
    [[nodiscard]] ScreenOrientationType currentScreenType() const { return _currentScreenType; }
    [[nodiscard]] bool opened() const { return opened_; }

protected:
    void Awake() override;
    // The scene is built: the whole layout for the orientation of the moment.
    void Start() override;
    // A new orientation re-lays positions and font sizes.
    void Update() override;

private:
    [[nodiscard]] bool Portrait() const { return _currentScreenType != ScreenOrientationType::Landscape; }
    void PlaceButton();
    void PlaceIcon();
    void PlaceDescription();
    void ApplyFontSizes();

    int _CTAButtonAnimationScale = 0, _CTAButtonAnimationWobble = 0, _CTAButtonAnimationOpacity = 0;
    int _endCardAnimationScale = 0, _endCardAnimationLeftToRight = 0, _endCardAnimationRightToLeft = 0,
        _endCardAnimationBottomToTop = 0, _endCardAnimationTopToBottom = 0;
    ScreenOrientationType _currentScreenType = ScreenOrientationType::Undefined;
    bool ctaWired_ = false, screenWired_ = false, openedWired_ = false;
    bool opened_ = false;
};

// Opens the scene's end card 2 s of game time after its first frame.
class ExampleEndCardCallScript : public eng::Behaviour {
protected:
    void Start() override;

private:
    [[nodiscard]] eng::Routine OpenLater();
};

// Starts its object at scale 0: it stays invisible until an animation scales it up.
class EndCardSetScale : public eng::Behaviour {
protected:
    void Awake() override { transform().SetLocalScale({0.f, 0.f, 0.f}); }
};

// Kept for the editor's sake; does nothing in a running game.
class EditorSupport : public eng::Behaviour {};
