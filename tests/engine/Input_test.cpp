/*
 * Feeds pointer and key events into Input's queue and checks the state that game code reads after
 * the next frame. Queueing alone changes nothing; a frame applies the waiting events and works out
 * held state, one-frame down and up flags, and touch phases. Each test therefore alternates
 * between queueing, running one frame and reading.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;
using Kind = PointerInput::Kind;

namespace {

class InputTest : public World {
protected:
    // By default an event is a touch on button 0, which feeds both the mouse queries and the touch
    // list.
    static void Q(Kind k, Vector2 p, int button = 0, PointerSource s = PointerSource::Touch) {
        Input::Queue(PointerInput{k, p, button, s});
    }
};

TEST_F(InputTest, QueuedEventsTakeEffectAtTheNextFrame) {
    Q(Kind::Down, {100, 200});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector3{100, 200, 0}));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The button is still held, but the down flag lasts for just the frame in which the press
    // arrived.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Q(Kind::Move, {130, 240});
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The movement since the previous frame: (130 - 100, 240 - 200) = (30, 40).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{30, 40}));

    Q(Kind::Up, {130, 240});
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A lifted touch stays listed for one frame so that its Ended phase can be read; the frame
    // after that removes it.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeen) {
    Q(Kind::Down, {10, 10});
    Q(Kind::Up, {10, 10});
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Both flags are set although the button ends the frame released, so a quick tap is not lost
    // to code that reads the flags.
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // The two events make one touch, and the later phase wins over Began; the event list still
    // holds both.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Get().pointerEvents().size(), 2u);
}

TEST_F(InputTest, MouseButtonsAreSeparateAndMakeNoTouches) {
    Q(Kind::Down, {10, 10}, 1, PointerSource::Mouse);
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    // A button number that was never pressed reads as not held.
    EXPECT_FALSE(Input::GetMouseButton(7));
    // There are no touches, so index 3 is out of range and yields a touch with finger id 0 instead
    // of failing.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

TEST_F(InputTest, KeysGoDownAndUpOnce) {
    Input::QueueKey(KeyCode::Escape, true);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::QueueKey(KeyCode::Escape, true);  // auto-repeat from the window
    RunFrames(1);
    // The key was already down, so the repeated press is no new one.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    Input::QueueKey(KeyCode::Escape, false);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
}

}  // namespace
