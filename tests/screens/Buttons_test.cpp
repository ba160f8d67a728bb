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

// The upgrade buttons turn holding off from their own action once the coins no longer cover
// the next step: the tap that bought the last affordable upgrade must not act a second time at
// its click (that second act would open the out-of-coins popup over a purchase that worked).
TEST_F(ButtonsTest, APressThatActedIsNotFollowedByAClickActionWhenItsActionEndsHolding) {
    HolderButton& b = Make<HolderButton>();
    b.onClick().AddListener([&b] { b.isHoldeble = false; });
    eng::test::Tap(b.gameObject());
    EXPECT_EQ(acts, 1);
    eng::test::Tap(b.gameObject());  // now a click button: it acts at the click
    EXPECT_EQ(acts, 2);
}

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
