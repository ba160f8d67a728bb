// The playable advertisement's end card and the orientation components around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogLevel.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "runner/endcard/EndCardController.h"
#include "runner/endcard/PlayableSettings.h"
#include "runner/orientation/OrientationManager.h"
#include "tests/support/Pointer.h"
#include "tests/support/World.h"

namespace {

using eng::Vector2;

// The cast is unchecked: pass only objects made with Create<eng::RectTransform>, since on a plain
// transform the result would be invalid to use.
eng::RectTransform* Rect(eng::GameObject* go) { return static_cast<eng::RectTransform*>(&go->transform()); }

// Builds a complete card under a canvas and lets the controller lay it out for the current screen.
// The resolution is therefore set before MakeCard where the orientation matters, and a later
// change needs another frame before its effect can be checked.
class EndCard : public eng::test::World {
protected:
    // A card on a screen canvas with every part the controller lays out. `configure` sets the
    // controller's fields before its creation hook runs.
    template <class F>
    EndCardController* MakeCard(F configure, const char* name = "EndCard") {
        eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        eng::GameObject* card = eng::GameObject::Create<eng::RectTransform>(name, &canvas->transform());
        // Held inactive until all references are wired and `configure` has run; activating it
        // earlier would run the creation hook on a controller with empty fields.
        card->SetActive(false);
        auto make = [](const char* n, eng::GameObject* parent) { return eng::GameObject::Create<eng::RectTransform>(n, &parent->transform()); };
        eng::GameObject* bg = make("Background", card);
        eng::GameObject* mask = make("IconMask", card);
        // The icon sits inside its mask, so the controller positions the mask's rect and the icon
        // moves along with it. That is why the tests check _iconRectMask for the place and
        // _iconRect for the size.
        eng::GameObject* icon = make("Icon", mask);
        eng::GameObject* desc = make("Description", card);
        eng::GameObject* button = make("CTAButton", card);
        eng::GameObject* label = make("Label", button);
        eng::GameObject* screen = make("ScreenButton", card);
        auto* c = card->AddComponent<EndCardController>();
        c->_backgroundImage = bg->AddComponent<eng::RawImage>();
        c->_maskIcon = mask->AddComponent<eng::Mask>();
        c->_iconRectMask = Rect(mask);
        c->_iconRect = Rect(icon);
        c->_iconImage = icon->AddComponent<eng::RawImage>();
        c->_descriptionRect = Rect(desc);
        c->_EndCardDescriptionTextText = desc->AddComponent<eng::Text>();
        c->_buttonRect = Rect(button);
        c->_CTAButtonImage = button->AddComponent<eng::RawImage>();
        c->_CTAButton = button->AddComponent<eng::Button>();
        c->_CTAButtonTextText = label->AddComponent<eng::Text>();
        screen->AddComponent<eng::Image>();
        c->_ScreenCTAButton = screen->AddComponent<eng::Button>();
        c->_endCardAnimator = card->AddComponent<eng::Animator>();
        c->_CTAButtonAnimator = button->AddComponent<eng::Animator>();
        // Runs after the wiring, so a test may replace references as well as settings.
        configure(*c);
        card->SetActive(true);
        RunFrames(1);  // the first frame lays it out
        return c;
    }
    // Leaves the controller's own defaults in force. An overload is needed because F could not be
    // deduced from a call without arguments.
    EndCardController* MakeCard() {
        return MakeCard([](EndCardController&) {});
    }
    static Vector2 Anchor(const eng::Ref<eng::RectTransform>& r) { return r->anchorMin(); }
    // Both anchors on one point make the position a fraction of the parent, and a pivot at the
    // same fraction keeps the element within the parent's edges: at 1 its far edge meets the
    // parent's far edge, at 0.5 it is centred.
    static void ExpectPlacedAt(const eng::Ref<eng::RectTransform>& r, Vector2 at) {
        EXPECT_EQ(r->anchorMin(), at);
        EXPECT_EQ(r->anchorMax(), at);
        EXPECT_EQ(r->pivot(), at);
    }
};

TEST_F(EndCard, DefaultsInPortraitCentreAllThreeAtSizeTenInWhite) {
    eng::Screen::SetResolution(1080, 1920);
    EndCardController* card = MakeCard();
    EXPECT_EQ(card->currentScreenType(), ScreenOrientationType::Portrait);
    ExpectPlacedAt(card->_buttonRect, {0.5f, 0.5f});
    ExpectPlacedAt(card->_iconRectMask, {0.5f, 0.5f});
    ExpectPlacedAt(card->_descriptionRect, {0.5f, 0.5f});
    EXPECT_EQ(card->_iconRect->sizeDelta(), (Vector2{250.f, 250.f}));
    EXPECT_EQ(card->_iconRectMask->sizeDelta(), (Vector2{250.f, 250.f}));
    EXPECT_EQ(card->_CTAButtonTextText->fontSize(), 10);
    EXPECT_EQ(card->_EndCardDescriptionTextText->fontSize(), 10);
    EXPECT_EQ(card->_CTAButtonTextText->text(), "Download\nNow!");
    EXPECT_EQ(card->_EndCardDescriptionTextText->text(), "An awesome description\nof my awesome game!");
    EXPECT_EQ(card->_CTAButtonImage->color(), eng::Color::white());
    EXPECT_EQ(card->_iconImage->color(), eng::Color::white());
    // The screen-wide button and the icon's mask are opt-in: both are off unless a setting asks
    // for them.
    EXPECT_FALSE(card->_ScreenCTAButton->gameObject().activeSelf());
    EXPECT_FALSE(card->_maskIcon->enabled());
}

TEST_F(EndCard, LandscapeMirrorsTheDescriptionsX) {
    eng::Screen::SetResolution(1920, 1080);
    EndCardController* card = MakeCard([](EndCardController& c) {
        // Measured from the opposite side in landscape: 0.3 ends up as an anchor of 1 - 0.3 = 0.7.
        // The button's x is not the subject of this mirroring.
        c._descriptionPositionXLandscape = 0.3f;
        c._buttonPositionYLandscape = 0.2f;
        // Centring wins over the explicit x: the 0.9 below is ignored and the button lands at 0.5,
        // while its y of 0.2 still counts.
        c._centerButtonXLandscape = true;
        c._buttonPositionXLandscape = 0.9f;
    });
    EXPECT_EQ(card->currentScreenType(), ScreenOrientationType::Landscape);
    ExpectPlacedAt(card->_descriptionRect, {0.7f, 0.5f});
    ExpectPlacedAt(card->_buttonRect, {0.5f, 0.2f});
}

TEST_F(EndCard, ASquareScreenIsLandscape) {
    // Equal sides are the boundary case: portrait needs a height greater than the width. The
    // landscape font size of 30 shows that the layout follows the same rule as the reported type.
    eng::Screen::SetResolution(1000, 1000);
    EndCardController* card = MakeCard([](EndCardController& c) { c._CTAFontSizeLandscape = 30; });
    EXPECT_EQ(card->currentScreenType(), ScreenOrientationType::Landscape);
    EXPECT_EQ(card->_CTAButtonTextText->fontSize(), 30);
}

TEST_F(EndCard, TurningTheScreenRelaysPositionsAndFontsButKeepsTheIconsSizeAndMask) {
    eng::Screen::SetResolution(1080, 1920);
    EndCardController* card = MakeCard([](EndCardController& c) {
        c._buttonPositionY = 0.2f;
        c._buttonPositionYLandscape = 0.35f;
        c._iconPositionX = 0.3f;
        c._iconPositionXLandscape = 0.25f;
        c._CTAFontSize = 40;
        c._CTAFontSizeLandscape = 28;
        c._descriptionFontSizeLandscape = 22;
        // This size and the landscape rounding flag below are set so that applying them on a turn
        // would be visible. The icon must keep its 250 by 250 and its enabled mask from the
        // portrait layout.
        c._iconSizeLandscape = 0.3f;
        c._roundEdgesOnIcon = true;
        c._roundEdgesOnIconLandscape = false;
    });
    ExpectPlacedAt(card->_buttonRect, {0.5f, 0.2f});
    EXPECT_EQ(card->_CTAButtonTextText->fontSize(), 40);
    eng::Screen::SetResolution(1920, 1080);
    // One frame is enough for the controller to notice the new resolution and lay the card out
    // again.
    RunFrames(1);
    EXPECT_EQ(card->currentScreenType(), ScreenOrientationType::Landscape);
    ExpectPlacedAt(card->_buttonRect, {0.5f, 0.35f});
    ExpectPlacedAt(card->_iconRectMask, {0.25f, 0.5f});
    EXPECT_EQ(card->_CTAButtonTextText->fontSize(), 28);
    EXPECT_EQ(card->_EndCardDescriptionTextText->fontSize(), 22);
    EXPECT_EQ(card->_iconRect->sizeDelta(), (Vector2{250.f, 250.f}));
    EXPECT_TRUE(card->_maskIcon->enabled());
    // Turning back must restore the portrait values, so the landscape pass may not overwrite the
    // configured fields.
    eng::Screen::SetResolution(1080, 1920);
    RunFrames(1);
    ExpectPlacedAt(card->_buttonRect, {0.5f, 0.2f});
    ExpectPlacedAt(card->_iconRectMask, {0.3f, 0.5f});
}

// However often the card is opened, one click is one call to action.
TEST_F(EndCard, OpeningTwiceWiresTheButtonOnce) {
    EndCardController* card = MakeCard();
    card->OpenEndCard();
    card->OpenEndCard();
    EXPECT_TRUE(card->opened());
    EXPECT_EQ(card->_CTAButton->onClick.GetListenerCount(), 1u);
    // With the default click option the card does not subscribe to its own opening event; only
    // FireAppStoreClickOnShow adds that listener.
    EXPECT_EQ(card->EndCardOpenedEvent.GetListenerCount(), 0u);
    EXPECT_FALSE(card->_ScreenCTAButton->gameObject().activeSelf());
}

TEST_F(EndCard, FullscreenShowsTheScreenButtonAndWiresItOnce) {
    // Fullscreen adds a second clickable area and does not replace the first: both buttons end up
    // with one listener, even after two openings.
    EndCardController* card = MakeCard([](EndCardController& c) { c._endCardClickableOptions = EndCardClickableOptionsType::Fullscreen; });
    card->OpenEndCard();
    card->OpenEndCard();
    EXPECT_TRUE(card->_ScreenCTAButton->gameObject().activeSelf());
    EXPECT_EQ(card->_ScreenCTAButton->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(card->_CTAButton->onClick.GetListenerCount(), 1u);
}

TEST_F(EndCard, FireOnShowMakesTheOpeningItselfACallToActionOnce) {
    EndCardController* card = MakeCard([](EndCardController& c) {
        c._endCardClickableOptions = EndCardClickableOptionsType::FireAppStoreClickOnShow;
    });
    int opened = 0;
    // Captures a local by reference, which is fine as long as the event is raised within this
    // test.
    card->EndCardOpenedEvent.AddListener([&] { ++opened; });
    card->OpenEndCard();
    EXPECT_EQ(opened, 1);
    card->OpenEndCard();
    // The card turns its opening into a call to action by listening to its own event. A second
    // opening must not add that listener again, or the count would be 3.
    EXPECT_EQ(card->EndCardOpenedEvent.GetListenerCount(), 2u);  // ours and the card's one
}

TEST_F(EndCard, OpeningStartsTheButtonsAndTheEntrysAnimationsForTheOrientation) {
    eng::Screen::SetResolution(1080, 1920);
    EndCardController* card = MakeCard([](EndCardController& c) {
        c._buttonAnimationType = ButtonAnimationType::Wobble;
        // Both entries are configured, but the portrait screen selects this one. The animator is
        // driven by a bool named after the direction, "TopToBottom", and the landscape bool stays
        // false.
        c._endCardPortraitAnimationType = EndCardPortraitAnimationType::SlideTopToBottom;
        c._endCardLandscapeAnimationType = EndCardLandscapeAnimationType::SlideLeftToRight;
    });
    card->OpenEndCard();
    EXPECT_TRUE(card->_CTAButtonAnimator->GetBool("Wobble"));
    EXPECT_TRUE(card->_endCardAnimator->GetBool("TopToBottom"));
    EXPECT_FALSE(card->_endCardAnimator->GetBool("LeftToRight"));
    // MakeCard adds no PlayableSettings, so the one found here came into being through the card's
    // own work.
    EXPECT_NE(eng::FindObjectOfType<PlayableSettings>(), nullptr);
}

TEST_F(EndCard, TestModeShowsTheCardWithoutAnEntryButStillAnimatesTheButton) {
    EndCardController* card = MakeCard([](EndCardController& c) {
        c.alwaysShowEndcardTESTING = true;
        c._buttonAnimationType = ButtonAnimationType::Scale;
        c._endCardPortraitAnimationType = EndCardPortraitAnimationType::Scale;
    });
    // Checked before OpenEndCard: test mode takes effect when the card is set up, not when it is
    // opened.
    EXPECT_TRUE(card->_endCardAnimator->GetBool("TEST"));
    card->OpenEndCard();
    // Both animators know a bool called "Scale". The card's must stay false, as the entry is
    // skipped, while the button's is set.
    EXPECT_FALSE(card->_endCardAnimator->GetBool("Scale"));
    EXPECT_TRUE(card->_CTAButtonAnimator->GetBool("Scale"));
}

// A second card warns and removes itself: the first stays the one Instance names, alive.
TEST_F(EndCard, ASecondCardWarnsAndTheFirstStays) {
    EndCardController* first = MakeCard();
    // The duplicate is removed during the frame that MakeCard runs, so the returned pointer must
    // not be followed; it is merely discarded.
    EndCardController* second = MakeCard([](EndCardController&) {}, "SecondCard");
    (void)second;
    // The count of 2 includes the duplicate itself, and the object named is the one being removed.
    EXPECT_EQ(Lines(eng::LogLevel::Warning),
              (std::vector<std::string>{"There are 2 instances of EndCardController on the SecondCard object. Destroying..."}));
    EXPECT_EQ(EndCardController::Instance(), first);
    EXPECT_EQ(eng::FindObjectsOfType<EndCardController>().size(), 1u);
    first->OpenEndCard();
    EXPECT_TRUE(first->opened());
}

// Checked at 1.9 s and at 2.1 s in total, which leaves 0.1 s on either side of the two seconds for
// the length of a frame.
TEST_F(EndCard, TheCallScriptOpensTheCardTwoSecondsIn) {
    EndCardController* card = MakeCard();
    eng::GameObject::Create("Caller")->AddComponent<ExampleEndCardCallScript>();
    RunFor(1.9f);
    EXPECT_FALSE(card->opened());
    RunFor(0.2f);
    EXPECT_TRUE(card->opened());
}

// The change event is reached through a static function, so listeners belong to no single manager
// object and can be added before one exists. Tests use that order to choose which broadcasts they
// record.
class Orientation : public eng::test::World {
protected:
    OrientationManager* MakeManager(const char* name = "Orientation") {
        return eng::GameObject::Create(name)->AddComponent<OrientationManager>();
    }
    // The listener captures the fixture, so it must not be called after the test has ended. Call
    // it before MakeManager to hear the first broadcast, or after a frame to leave that one out.
    void Listen() {
        OrientationManager::OrientationChangeEvent().AddListener([this](bool portrait) { heard.push_back(portrait); });
    }
    std::vector<bool> heard;
};

TEST_F(Orientation, EachRatioChangeIsBroadcastAlsoWhenTheOrientationStays) {
    eng::Screen::SetResolution(1080, 1920);
    Listen();
    MakeManager();
    RunFrames(2);
    // Two frames but one entry: the first reading is announced, and an unchanged ratio is not
    // announced again.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    eng::Screen::SetResolution(1920, 1080);
    RunFrames(2);
    // Still landscape, but the ratio goes from about 1.78 to 2.22, so listeners hear a second
    // false. The square screen then gives a ratio of 1 and a third one.
    eng::Screen::SetResolution(2400, 1080);
    RunFrames(2);
    eng::Screen::SetResolution(1000, 1000);
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false}));
}

TEST_F(Orientation, AskingBetweenFramesTakesUpTheChange) {
    eng::Screen::SetResolution(1080, 1920);
    OrientationManager* m = MakeManager();
    RunFrames(1);
    Listen();
    eng::Screen::SetResolution(1920, 1080);
    // The query reads the screen itself and does not wait for the next frame. It also records the
    // new ratio as known, so the frames that follow find no difference and broadcast nothing.
    EXPECT_FALSE(m->IsCurrentlyPortrait());
    RunFrames(2);
    EXPECT_TRUE(heard.empty());
}

// A duplicate removes only itself; the subscribers are the registered manager's to clear.
TEST_F(Orientation, ADuplicateLeavesTheSubscribersAndTheLastManagerClearsThem) {
    OrientationManager* m = MakeManager();
    Listen();
    RunFrames(1);
    eng::GameObject* dupObject = eng::GameObject::Create("Duplicate");
    // The duplicate takes away its component but not the object it sits on, so dupObject can still
    // be queried after the frame.
    dupObject->AddComponent<OrientationManager>();
    RunFrames(1);
    EXPECT_EQ(OrientationManager::Instance(), m);
    EXPECT_EQ(dupObject->GetComponent<OrientationManager>(), nullptr);
    EXPECT_EQ(OrientationManager::OrientationChangeEvent().GetListenerCount(), 1u);
    eng::Destroy(&m->gameObject());
    // The destruction is carried out as the frame runs; the cleared subscribers and the null
    // Instance are checked after it.
    RunFrames(1);
    EXPECT_EQ(OrientationManager::OrientationChangeEvent().GetListenerCount(), 0u);
    EXPECT_EQ(OrientationManager::Instance(), nullptr);
}

TEST_F(Orientation, TheCanvasMatcherFollowsAndLeavesWithItsCanvas) {
    eng::Screen::SetResolution(1000, 1000);
    MakeManager();
    eng::GameObject* canvas = eng::GameObject::Create<eng::RectTransform>("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
    // Neither of the two values the matcher sets (0 for landscape, 1 for portrait), so the first
    // check cannot pass on the starting value.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->AddComponent<CanvasMatchByScreenOrientation>();
    RunFrames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.f) << "a square screen is landscape";
    eng::Screen::SetResolution(1080, 1920);
    RunFrames(1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1.f);
    EXPECT_EQ(OrientationManager::OrientationChangeEvent().GetListenerCount(), 1u);
    eng::Destroy(canvas);
    RunFrames(1);
    // A changed ratio is needed here: the dead listener is dropped during a broadcast, and without
    // a change there would be none.
    eng::Screen::SetResolution(1920, 1080);
    RunFrames(1);  // the broadcast drops the gone matcher
    EXPECT_EQ(OrientationManager::OrientationChangeEvent().GetListenerCount(), 0u);
}

TEST_F(Orientation, APulseRestartsFromItsRememberedScale) {
    eng::GameObject* go = eng::GameObject::Create<eng::RectTransform>("Pulse");
    go->SetActive(false);
    go->AddComponent<PulseAnim>();
    go->SetActive(true);
    RunFor(0.25f);
    // Makes sure the scale has really moved off 1 before the restart; otherwise the check after it
    // would prove nothing.
    ASSERT_GT(go->transform().localScale().x, 1.01f);
    go->SetActive(false);
    // Enabling must go back to the scale remembered at the start. Taking the current, enlarged one
    // as the new base would make the object grow with each restart.
    go->SetActive(true);
    EXPECT_EQ(go->transform().localScale(), (eng::Vector3{1.f, 1.f, 1.f}));
    // Half a second after the restart the pulse is near its peak of 1.1; the tolerance of 0.02
    // allows for frame steps.
    RunFor(0.5f);
    EXPECT_NEAR(go->transform().localScale().x, 1.1f, 0.02f);
}

TEST_F(Orientation, ATapHidesItsObject) {
    eng::GameObject* go = eng::GameObject::Create("Hint");
    go->AddComponent<SimpleDeactivateOnTap>();
    // Frames without a tap must leave the object alone, so the hiding below can be put down to the
    // tap.
    RunFrames(2);
    EXPECT_TRUE(go->activeSelf());
    // The object has no rect to hit: a tap anywhere on the screen counts, and this position is
    // arbitrary.
    eng::test::TapAt({10.f, 10.f});
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
