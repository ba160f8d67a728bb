#include <string>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "screens/AnimatedButton.h"
#include "screens/HolderButton.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

class ButtonsTest : public MenuWorld {
protected:
    template <class B>
    B& Make() {
        eng::GameObject* go = Rect("Button", nullptr, {540.f, 960.f}, {200.f, 100.f});
        B* b = go->AddComponent<B>();
        b->tf = &go->transform();
        b->onClick().AddListener([this] { ++acts; });
        Boot();
        return *b;
    }
    void Hold(eng::GameObject& obj, float seconds) {
        eng::test::Press(obj);
        RunFor(seconds - eng::test::kPointerFrame);
        eng::test::Release(obj);
    }
    int acts = 0;
};

TEST_F(ButtonsTest, HoldableButtonReleasedEarlyActsOnceAtThePress) {
    HolderButton& b = Make<HolderButton>();
    eng::test::Press(b.gameObject());
    EXPECT_EQ(acts, 1);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 0.9f);
    RunFor(0.5f);
    eng::test::Release(b.gameObject());
    RunFor(1.f);
    EXPECT_EQ(acts, 1);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.f);
}

TEST_F(ButtonsTest, HoldableButtonHeldOneSecondActsFourTimes) {
    HolderButton& b = Make<HolderButton>();
    Hold(b.gameObject(), 1.f);  // at the press, 0.75 s, 0.85 s and 0.95 s
    EXPECT_EQ(acts, 4);
    RunFor(1.f);
    EXPECT_EQ(acts, 4);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Turn on the SoundManager!"));
}

TEST_F(ButtonsTest, RepeatsFollowGameTime) {
    HolderButton& b = Make<HolderButton>();
    eng::Time::SetTimeScale(0.f);
    Hold(b.gameObject(), 2.f);
    EXPECT_EQ(acts, 1);
    eng::Time::SetTimeScale(1.f);
}

TEST_F(ButtonsTest, NonHoldableButtonActsOncePerClickNeverAtThePress) {
    HolderButton& b = Make<HolderButton>();
    b.isHoldeble = false;
    eng::test::Press(b.gameObject());
    EXPECT_EQ(acts, 0);
    RunFor(1.f);
    eng::test::Release(b.gameObject());
    EXPECT_EQ(acts, 1);
    eng::test::Tap(b.gameObject());
    EXPECT_EQ(acts, 2);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.f);
}

// Holding changed while the button is down: the repeats a press started run until the
// release, and the release's click acts only if the button is no longer holdable by then. The
// upgrade buttons turn holding off from their own action once the coins no longer cover the
// next step, so the tap that buys the last affordable upgrade acts once more at its click.
struct HoldChange {
    const char* name;
    bool holdable;          // at the press
    bool actionEndsHolding; // every act turns holding off
    float flipAt;           // seconds into the hold at which holding is flipped; < 0: never
    float held;             // seconds from press to release; 0: a tap
    int acts;
};
class HolderButtonHoldChange : public ButtonsTest, public ::testing::WithParamInterface<HoldChange> {};

TEST_P(HolderButtonHoldChange, RepeatsRunToTheReleaseAndTheClickReadsHoldingThen) {
    const HoldChange& c = GetParam();
    HolderButton& b = Make<HolderButton>();
    b.isHoldeble = c.holdable;
    if (c.actionEndsHolding) b.onClick().AddListener([&b] { b.isHoldeble = false; });
    if (c.held == 0.f) {
        ASSERT_TRUE(eng::test::Tap(b.gameObject()));
    } else {
        ASSERT_TRUE(eng::test::Press(b.gameObject()));
        if (c.flipAt >= 0.f) {
            RunFor(c.flipAt);
            b.isHoldeble = !b.isHoldeble;
            RunFor(c.held - c.flipAt - eng::test::kPointerFrame);
        } else {
            RunFor(c.held - eng::test::kPointerFrame);
        }
        eng::test::Release(b.gameObject());
    }
    EXPECT_EQ(acts, c.acts);
    RunFor(1.f);
    EXPECT_EQ(acts, c.acts) << "nothing repeats after the release";
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.f);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, HolderButtonHoldChange,
    ::testing::Values(
        // the press, then the click of a button that is a click one by then
        HoldChange{"TapWhoseActionEndsHolding", true, true, -1.f, 0.f, 2},
        // the press, the repeats at 0.75, 0.85 and 0.95 s, then the click
        HoldChange{"HoldWhoseActionEndsHolding", true, true, -1.f, 1.f, 5},
        HoldChange{"HoldingTurnedOffMidHold", true, false, 0.5f, 1.f, 5},
        // no act at the press of a click button, and by the release it holds: no click either
        HoldChange{"HoldingTurnedOnMidPress", false, false, 0.5f, 1.f, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonsTest, NonInteractableHolderNeitherScalesNorActs) {
    HolderButton& b = Make<HolderButton>();
    b.interactable = false;
    for (int i = 0; i < 5; ++i) eng::test::Press(b.gameObject());
    EXPECT_EQ(b.transform().localScale(), eng::Vector3::one());
    EXPECT_EQ(acts, 0);
}

TEST_F(ButtonsTest, HolderWithoutTransformReportsTheSceneErrorAndDoesNotAct) {
    HolderButton& b = Make<HolderButton>();
    b.tf = nullptr;
    eng::test::Tap(b.gameObject());
    EXPECT_EQ(acts, 0);
    EXPECT_TRUE(Logged(eng::LogLevel::Error, "HolderButton 'Button' has no tf to scale"));
}

TEST_F(ButtonsTest, AnimatedButtonShrinksWhilePressedAndActsOnTheClick) {
    AnimatedButton& b = Make<AnimatedButton>();
    eng::test::Press(b.gameObject());
    EXPECT_FLOAT_EQ(b.transform().localScale().y, 0.9f);
    EXPECT_EQ(acts, 0);
    eng::test::Release(b.gameObject());
    EXPECT_FLOAT_EQ(b.transform().localScale().y, 1.f);
    EXPECT_EQ(acts, 1);
}

TEST_F(ButtonsTest, AnimatedButtonIgnoresASecondaryButtonPress) {
    AnimatedButton& b = Make<AnimatedButton>();
    const eng::Vector2 at = eng::test::ScreenCenter(b.gameObject());
    eng::test::Queue(eng::PointerInput::Kind::Down, at, 1, eng::PointerSource::Mouse);
    RunFrames(1);
    EXPECT_FALSE(b.isCLicked);
    EXPECT_EQ(b.transform().localScale(), eng::Vector3::one());
    eng::test::Queue(eng::PointerInput::Kind::Up, at, 1, eng::PointerSource::Mouse);
    RunFrames(1);
    EXPECT_EQ(b.transform().localScale(), eng::Vector3::one());
}

}  // namespace
