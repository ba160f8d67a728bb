/*
 * Drives the UI widgets through a test world: each test builds a small canvas in code, changes it
 * through setters or simulated pointer input, then reads back widget state, layout or the draw
 * list. Pointer positions are screen coordinates with y growing upwards, and {540, 960} is the
 * canvas centre, where anchor {0.5, 0.5} with offset {0, 0} puts a widget. Click tests share one
 * counter in the fixture, while the fill amount cases run from a table. Many expected values are
 * worked out by hand from the sizes given in the test, so changing a size means recomputing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/Asset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/CaseName.h"
#include "tests/support/Pointer.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::MakeCanvas;
using eng::test::MakeImage;
using eng::test::MakeRect;
using eng::test::Rt;
using eng::test::Tap;
using eng::test::World;

namespace {

// Googletest builds a new fixture for each test, so the click count starts at 0 and no widget
// carries over from one test to the next.
class UiWidgets : public World {
protected:
    // The button is 200 x 100 at the centre of its parent. Its own image is both the area that
    // takes the pointer and the target graphic that receives the state tints. The listener
    // captures the fixture, so clicks of several buttons made in one test would add up in the same
    // counter.
    Button* MakeButton(GameObject* parent, const char* name = "Button") {
        GameObject* go = MakeImage(name, parent, {0.5f, 0.5f}, {0, 0}, {200, 100});
        auto* b = go->AddComponent<Button>();
        b->targetGraphic = go->GetComponent<Image>();
        b->onClick.AddListener([this] { ++clicks; });
        return b;
    }
    int clicks = 0;
};

TEST_F(UiWidgets, ButtonClicksOncePerTap) {
    Button* b = MakeButton(MakeCanvas());
    EXPECT_TRUE(Tap(b->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Tap(b->gameObject()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiWidgets, ButtonThatIsNotInteractableDoesNotClick) {
    Button* b = MakeButton(MakeCanvas());
    b->SetInteractable(false);
    Tap(b->gameObject());
    EXPECT_EQ(clicks, 0);
    // It still takes the hit: nothing behind it clicks either.
    EXPECT_TRUE(eng::test::IsHitAt(b->gameObject(), {540, 960}));
    b->SetInteractable(true);
    Tap(b->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgets, GroupThatIsNotInteractableDisablesTheButtonsBelow) {
    GameObject* canvas = MakeCanvas();
    GameObject* panel = eng::test::MakeFill("Panel", canvas);
    auto* group = panel->AddComponent<CanvasGroup>();
    Button* b = MakeButton(panel);
    // The group sits on the parent panel, so the button's own flag is never touched:
    // IsInteractable has to combine that flag with the groups above it.
    group->SetInteractable(false);
    EXPECT_FALSE(b->IsInteractable());
    Tap(b->gameObject());
    EXPECT_EQ(clicks, 0);
    // A nested group that ignores its parents restores interaction below it.
    auto* own = b->gameObject().AddComponent<CanvasGroup>();
    // The new group sits on the button itself and is left interactable, so cutting off the
    // disabled panel above is enough to let clicks through again.
    own->SetIgnoreParentGroups(true);
    EXPECT_TRUE(b->IsInteractable());
    Tap(b->gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiWidgets, ButtonIgnoresTheSecondaryButton) {
    Button* b = MakeButton(MakeCanvas());
    // Both events carry button index 1 and are queued before the single frame runs, so press and
    // release are handled together. The button must neither count a click nor remain pressed.
    eng::test::Queue(PointerInput::Kind::Down, {540, 960}, 1, PointerSource::Mouse);
    eng::test::Queue(PointerInput::Kind::Up, {540, 960}, 1, PointerSource::Mouse);
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->IsPressed());
}

TEST_F(UiWidgets, ButtonTintsItsGraphicWhilePressedAndLeavesItsColourAlone) {
    Button* b = MakeButton(MakeCanvas());
    auto* image = b->GetComponent<Image>();
    // Red differs from the white resting tint, so a widget that wrote its state into color()
    // instead of tint() would be caught by the colour check after the press.
    image->SetColor(Color::red());
    eng::test::Press(b->gameObject());
    EXPECT_EQ(image->tint(), b->colors.pressedColor);
    EXPECT_EQ(image->color(), Color::red());
    eng::test::Release(b->gameObject());
    EXPECT_EQ(image->tint(), Color::white());
    // No frame is run between this call and the check, so the disabled tint has to be applied by
    // the setter itself.
    b->SetInteractable(false);
    EXPECT_EQ(image->tint(), b->colors.disabledColor);
}

// One row of the table: the value passed to SetFillAmount and the value fillAmount() must then
// return, compared exactly.
struct FillCase {
    float in;
    float out;
};
class FillAmount : public World, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAmount, IsClampedToTheUnitRange) {
    GameObject* go = MakeImage("Bar", MakeCanvas(), {0.5f, 0.5f}, {0, 0}, {100, 10});
    auto* image = go->GetComponent<Image>();
    image->SetFillAmount(GetParam().in);
    EXPECT_EQ(image->fillAmount(), GetParam().out);
}

// The rows cover both sides of the range, both ends and a value inside it, which must come back
// unchanged. Infinity clamps to 1. NaN has to end as 0, which a plain min/max comparison does not
// guarantee, since every ordered comparison with NaN is false. The generator turns the input into
// a test name because googletest wants unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, FillAmount,
                         ::testing::Values(FillCase{-0.5f, 0.f}, FillCase{0.f, 0.f}, FillCase{0.3f, 0.3f}, FillCase{1.f, 1.f},
                                           FillCase{1.7f, 1.f}, FillCase{std::numeric_limits<float>::infinity(), 1.f},
                                           FillCase{std::numeric_limits<float>::quiet_NaN(), 0.f}),
                         [](const auto& info) { return test::NumberName(info.param.in); });

TEST_F(UiWidgets, NativeSizeIsTheSpritesPixelsAndCollapsesTheAnchors) {
    // The rectangle starts stretched over its parent, with anchorMax at {1, 1}. That makes it
    // visible whether SetNativeSize touched the anchors.
    GameObject* go = eng::test::MakeFill("Icon", MakeCanvas());
    auto* image = go->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(Rt(go).anchorMax(), (Vector2{1, 1}));
    auto* sprite = CreateAsset<Sprite>();
    sprite->size = {1.28f, 0.64f};  // world units at 100 pixels each
    image->SetSprite(sprite);
    image->SetNativeSize();
    // With equal anchors the size delta is the size itself. Stretched anchors would add the
    // parent's size on top, and neither 1.28 x 100 = 128 nor the doubling to 256 below would hold.
    EXPECT_EQ(Rt(go).anchorMax(), Rt(go).anchorMin());
    EXPECT_NEAR(Rt(go).rect().width, 128.f, 1e-3f);
    EXPECT_NEAR(Rt(go).rect().height, 64.f, 1e-3f);
    // Doubling, as the unit buttons do after showing an icon at its native size.
    Rt(go).SetSizeDelta(Rt(go).sizeDelta() * 2.f);
    EXPECT_NEAR(Rt(go).rect().width, 256.f, 1e-3f);
}

TEST_F(UiWidgets, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    GameObject* go = MakeImage("Icon", MakeCanvas(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* image = go->GetComponent<Image>();
    auto* sprite = CreateAsset<Sprite>();
    sprite->size = {2.f, 1.f};
    image->SetSprite(sprite);
    // drawRect is relative to the pivot, here the centre, so a 200 square starts at -100. Without
    // preserved aspect the 2:1 sprite is stretched over all of it.
    EXPECT_EQ(image->drawRect(), (Rect{-100, -100, 200, 200}));
    image->SetPreserveAspect(true);
    // The width is the limiting side: 200 wide at 2:1 gives 100 high, centred, so y runs from -50
    // to 50.
    EXPECT_EQ(image->drawRect(), (Rect{-100, -50, 200, 100}));
}

TEST_F(UiWidgets, RawImageNativeSizeIsTheTexturesPixels) {
    GameObject* go = MakeRect("Picture", MakeCanvas(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* raw = go->AddComponent<RawImage>();
    auto* tex = CreateAsset<Texture2D>();
    tex->Resize(64, 32);
    raw->SetTexture(tex);
    raw->SetNativeSize();
    EXPECT_EQ(Rt(go).rect().size(), (Vector2{64, 32}));
}

TEST_F(UiWidgets, TextIsKeptVerbatimAndBestFitShrinksItToFit) {
    GameObject* go = MakeRect("Label", MakeCanvas(), {0.5f, 0.5f}, {0, 0}, {100, 40});
    auto* text = go->AddComponent<Text>();
    text->SetText("Download\nNow!");
    EXPECT_EQ(text->text(), "Download\nNow!");
    // Best fit is still off, so this is the default font size, whatever the rectangle allows.
    EXPECT_EQ(text->appliedFontSize(), 14);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(4);
    text->SetResizeTextMaxSize(40);
    // Two lines of at most 8 characters: 8 x 0.5 x s <= 100 and 2 x 1.15 x s <= 40.
    EXPECT_EQ(text->appliedFontSize(), 17);
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"Download", "Now!"}));
    Rt(go).SetSizeDelta({16, 40});
    // Now the width decides: 8 x 0.5 x 4 = 16 fits exactly, and this happens to equal the minimum.
    // At width 10 the word would need size 2.5, which the minimum does not permit.
    EXPECT_EQ(text->appliedFontSize(), 4);
    Rt(go).SetSizeDelta({10, 40});
    EXPECT_EQ(text->appliedFontSize(), 4);  // nothing fits: the minimum
}

TEST_F(UiWidgets, TextWrapsAtWordsAndIgnoresRichTextTags) {
    GameObject* go = MakeRect("Label", MakeCanvas(), {0.5f, 0.5f}, {0, 0}, {50, 100});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("<b>one</b> two three");
    // At size 10 a character is 5 wide, so a line of 50 holds 10. "one two" takes 7, and adding "
    // three" would make 13. Counted as text, the tags alone would bring "one" to 10 characters and
    // push "two" to the next line.
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"one two", "three"}));
    // The preferred width is that of the unwrapped text, 13 visible characters or 65, wider than
    // the rectangle. The preferred height counts the two wrapped lines.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 13 * 5.f);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 11.5f);
}

TEST_F(UiWidgets, ToggleFlipsOnClickAndItsGroupKeepsOneOn) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    auto make = [&](const char* name, float x) {
        GameObject* go = MakeImage(name, canvas, {0.5f, 0.5f}, {x, 0}, {100, 100});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = MakeImage(std::string(name) + "Check", go, {0.5f, 0.5f}, {0, 0}, {50, 50})->GetComponent<Image>();
        // The check mark lies over the middle of the toggle, where a tap lands. Taking it out of
        // raycasts leaves the toggle's own image to receive the pointer.
        t->graphic->SetRaycastTarget(false);
        t->SetGroup(group);
        return t;
    };
    Toggle* a = make("A", -200);
    Toggle* b = make("B", 200);
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&](bool on) { aChanges.push_back(on); });

    Tap(a->gameObject());
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(a->graphic->tint().a, 1.f);
    // The graphic shows the state through its tint's alpha: 1 when on, 0 when off. B has not been
    // tapped yet, so the group also accepts having none on at the start.
    EXPECT_EQ(b->graphic->tint().a, 0.f);
    Tap(b->gameObject());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // The group does not let the last one go.
    Tap(b->gameObject());
    EXPECT_TRUE(b->isOn());
    // A hears about being switched off by B's tap as well as about its own tap. The second tap on
    // B changes nothing for A, so no third entry appears.
    EXPECT_EQ(aChanges, (std::vector<bool>{true, false}));
    group->allowSwitchOff = true;
    Tap(b->gameObject());
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiWidgets, GroupAlphaMultipliesDownTheTree) {
    GameObject* canvas = MakeCanvas();
    GameObject* outer = eng::test::MakeFill("Outer", canvas);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = eng::test::MakeFill("Inner", outer);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    GameObject* leaf = MakeImage("Leaf", inner, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* image = leaf->GetComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    // 0.5 x 0.5 from the two groups; the image's own alpha of 0.8 enters only in drawColor, giving
    // 0.25 x 0.8 = 0.2.
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->drawColor().a, 0.2f);
    innerGroup->SetIgnoreParentGroups(true);
    // The inner group still applies its own 0.5 and drops only the outer one.
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.5f);
    const auto& list = CanvasSystem::Get().DrawList();
    // The two panels carry no graphic, so the leaf is the sole item. Its alpha field is the
    // inherited 0.5, not multiplied by the colour's 0.8.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FLOAT_EQ(list[0].alpha, 0.5f);
}

TEST_F(UiWidgets, DrawListRunsBackToFrontAndCarriesMaskClips) {
    // Made first but with the higher order, so the expected names prove that canvas order beats
    // creation order.
    GameObject* top = MakeCanvas("Top", 2);
    MakeImage("TopImage", top, {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject* canvas = MakeCanvas("Main", 0);
    GameObject* view = MakeImage("View", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
    view->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("First", view, {0.5f, 0.5f}, {0, 0}, {400, 50});
    MakeImage("Second", view, {0.5f, 0.5f}, {0, 0}, {50, 50});
    GameObject* hidden = MakeImage("Hidden", canvas, {0.5f, 0.5f}, {0, 0}, {50, 50});
    hidden->SetActive(false);

    std::vector<std::string> names;
    for (const UiDrawItem& item : CanvasSystem::Get().DrawList()) names.push_back(item.graphic->gameObject().name);
    // Within a canvas a parent comes before its children, and siblings follow in order of
    // creation. The inactive image is left out altogether.
    EXPECT_EQ(names, (std::vector<std::string>{"View", "First", "Second", "TopImage"}));
    const auto& list = CanvasSystem::Get().DrawList();
    // The mask's image keeps its place in the list although it is not shown.
    EXPECT_FALSE(list[0].visible);
    EXPECT_TRUE(list[1].clipped);
    // The clip is in screen coordinates: the 200 square view around {540, 960} starts at 540 - 100
    // and 960 - 100. The 400 wide child would otherwise reach past it.
    EXPECT_EQ(list[1].clip, (Rect{440, 860, 200, 200}));
    EXPECT_FALSE(list[3].clipped);
}

TEST_F(UiWidgets, ScrollRectDragMovesTheContentAndClampsAtItsEnds) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("View", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeImage("Content", view, {0.5f, 1}, {0, 0}, {400, 1200});
    // Anchor and pivot are both at the top, so an anchored y of 0 lines the content up with the
    // top of the view, and a positive y is the distance scrolled. The position is set again after
    // the pivot because it is measured from the pivot.
    Rt(content).SetPivot({0.5f, 1});
    Rt(content).SetAnchoredPosition({0, 0});
    scroll->content = &Rt(content);
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);

    eng::test::Drag({540, 900}, {540, 1100}, 4);
    // Content of 1200 in a view of 400 leaves 800 to scroll. The pointer moved up by 200, so the
    // normalized position is 1 - 200 / 800 = 0.75, with 1 at the top and 0 at the bottom.
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 200.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    // Past the bottom end the content stops.
    eng::test::Drag({540, 700}, {540, 1300}, 4);
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 800.f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 400.f, 1e-3f);
}

TEST_F(UiWidgets, ScrollRectInertiaAndElasticReturnRunAfterTheRelease) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("View", canvas, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeImage("Content", view, {0.5f, 1}, {0, 0}, {400, 1200});
    Rt(content).SetPivot({0.5f, 1});
    Rt(content).SetAnchoredPosition({0, 0});
    // Movement type and inertia keep their defaults here, unlike in the clamped test, since the
    // elastic return and the glide are what is being checked.
    scroll->content = &Rt(content);
    scroll->horizontal = false;
    // Pulled down past the top: stretched less than the finger moved, then springs back.
    eng::test::Drag({540, 1100}, {540, 900}, 4);
    const float stretched = Rt(content).anchoredPosition().y;
    EXPECT_LT(stretched, 0.f);
    EXPECT_GT(stretched, -200.f);
    RunFor(1.f);
    // The spring approaches its rest position gradually, hence the wide tolerance of half a unit
    // after one second.
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 0.f, 0.5f);
    // A flick keeps moving after the release.
    eng::test::Drag({540, 800}, {540, 1000}, 2);
    const float released = Rt(content).anchoredPosition().y;
    RunFrames(10);
    EXPECT_GT(Rt(content).anchoredPosition().y, released);
}

}  // namespace
