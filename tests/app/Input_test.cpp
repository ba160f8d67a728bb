/*
 * Feeds hand-built SDL mouse and finger events to an InputTranslator and checks what the engine's
 * Input, UI buttons and immediate-mode GUI make of them. Handle takes an event with the view
 * mapping and answers whether it was taken; its effect is read from Input after RunFrames has run
 * a frame, so the tests alternate the two. Window coordinates count down from the top-left, while
 * screen coordinates count up from the bottom-left at twice the scale. The last tests change the
 * process environment to check how the choice of front end and RunWindow answer when no display
 * can be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "app/window/InputMapping.h"
#include "app/window/Window.h"
#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

namespace gorran::window {
namespace {

using eng::GameObject;
using eng::Input;
using eng::Vector2;

// A window of 100 x 200 points showing a 200 x 400 screen (a high-density display).
const ViewMapping kView{100, 200, 200, 400};

// Builds a press or release at a window position in points, the unit of kView's first pair.
// `which` names the device: SDL_TOUCH_MOUSEID there marks a mouse event that SDL derived from a
// touch.
SDL_Event MouseButton(bool down, int x, int y, uint8_t button = SDL_BUTTON_LEFT, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class WindowInputTest : public eng::test::World {
protected:
    // Must equal the screen half of kView, or the positions expected below no longer match the
    // engine's screen.
    WindowInputTest() { eng::Screen::SetResolution(200, 400); }
    InputTranslator input;
};

// ToScreen doubles and flips: window y 0 becomes 400, and y 200 becomes 0. ToWindow drops the
// fraction: (151, 301) gives 151 / 2 = 75.5 and (400 - 301) / 2 = 49.5, so pixel (75, 49).
TEST(ViewMapping, FlipsYAndScalesBothWays) {
    EXPECT_EQ(kView.ToScreen(0.f, 0.f).x, 0.f);
    EXPECT_EQ(kView.ToScreen(0.f, 0.f).y, 400.f);
    EXPECT_EQ(kView.ToScreen(50.f, 200.f).x, 100.f);
    EXPECT_EQ(kView.ToScreen(50.f, 200.f).y, 0.f);
    // A screen point comes back to the window pixel holding it.
    const SDL_Point p = kView.ToWindow({151.f, 301.f});
    EXPECT_EQ(p.x, 75);
    EXPECT_EQ(p.y, 49);
    // Half a pixel is added to map the pixel's centre and not its corner: 75.5 * 2 = 151 and 400 -
    // 49.5 * 2 = 301.
    const Vector2 back = kView.ToScreen(static_cast<float>(p.x) + 0.5f, static_cast<float>(p.y) + 0.5f);
    EXPECT_NEAR(back.x, 151.f, 1.f);
    EXPECT_NEAR(back.y, 301.f, 1.f);
}

TEST_F(WindowInputTest, TheMouseDrivesThePointerAtTheScreenPoint) {
    EXPECT_TRUE(input.Handle(MouseButton(true, 10, 20), kView));
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A mouse position is taken at its pixel's centre: 10.5 * 2 = 21, and 400 - 20.5 * 2 = 359.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 21.f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 359.f);
    EXPECT_EQ(Input::touchCount(), 0);  // a mouse is not a finger
    // ASSERT, not EXPECT, because the next line indexes the first event.
    ASSERT_EQ(Input::Get().pointerEvents().size(), 1u);
    EXPECT_EQ(Input::Get().pointerEvents()[0].source, eng::PointerSource::Mouse);

    EXPECT_TRUE(input.Handle(MouseButton(false, 10, 20), kView));
    EXPECT_TRUE(input.Handle(MouseButton(true, 10, 20, SDL_BUTTON_RIGHT), kView));
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(WindowInputTest, EventsThatAreNotThePlayersAreLeftOut) {
    // The mouse events SDL makes up from touches, a release without its press, extra buttons.
    EXPECT_FALSE(input.Handle(MouseButton(true, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), kView));
    // The press just before was refused, so it must not count as held; this release therefore has
    // no press to match.
    EXPECT_FALSE(input.Handle(MouseButton(false, 10, 20), kView));
    EXPECT_FALSE(input.Handle(MouseButton(true, 10, 20, SDL_BUTTON_X1), kView));
    RunFrames(1);
    EXPECT_TRUE(Input::Get().pointerEvents().empty());
}

TEST_F(WindowInputTest, TheFirstFingerIsTheTouchAndOthersAreIgnored) {
    EXPECT_TRUE(input.Handle(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), kView));
    // Finger 7 is still down, so finger 8 is refused, and so is its release below, which must not
    // end finger 7's touch.
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), kView));
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 50.f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 300.f);
    EXPECT_FALSE(input.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), kView));
    // Motion and release arrive within one frame. The touch must still report its end, at the last
    // position: 400 - 0.5 * 400 = 200.
    EXPECT_TRUE(input.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), kView));
    EXPECT_TRUE(input.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), kView));
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, eng::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 200.f);
}

TEST_F(WindowInputTest, AClickOnAButtonRunsItsOnClick) {
    GameObject* canvas = eng::test::MakeCanvas();
    GameObject* go = eng::test::MakeImage("Fight", canvas, {0.f, 0.f}, {150.f, 300.f}, {60.f, 40.f});
    int clicks = 0;
    go->AddComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
    RunFrames(1);
    // Gives window point (75, 50), whose centre maps back to (151, 299): a unit off the target,
    // and still on the button.
    const SDL_Point at = kView.ToWindow({150.f, 300.f});
    input.Handle(MouseButton(true, at.x, at.y), kView);
    RunFrames(1);
    input.Handle(MouseButton(false, at.x, at.y), kView);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    // Released elsewhere: no click.
    input.Handle(MouseButton(true, at.x, at.y), kView);
    // Window point (2, 2) is screen point (5, 395), far from the button, so the count stays at 1.
    input.Handle(MouseButton(false, 2, 2), kView);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, LosingTheWindowReleasesWhatIsHeld) {
    input.Handle(MouseButton(true, 10, 20), kView);
    RunFrames(1);
    ASSERT_TRUE(input.pressing());
    // pressing() turns false at once, but Input shows the release after the next frame.
    input.ReleaseAll();
    EXPECT_FALSE(input.pressing());
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowInputTest, AReleaseOverAGuiButtonPressesIt) {
    // GUI rectangles count from the top-left: this one holds window point (10, 20).
    struct Gui : eng::Behaviour {
        int pressed = 0;
    protected:
        void OnGUI() override { pressed += eng::GUI::Button({0.f, 0.f, 100.f, 100.f}, "Menu") ? 1 : 0; }
    };
    // The click is at screen y 359, which is 400 - 359 = 41 from the top, inside the 100 x 100
    // rectangle. `pressed` adds up over two frames, so 1 also shows that the release is not
    // counted again.
    auto* gui = GameObject::Create("Gui")->AddComponent<Gui>();
    input.Handle(MouseButton(true, 10, 20), kView);
    input.Handle(MouseButton(false, 10, 20), kView);
    RunFrames(2);
    EXPECT_EQ(gui->pressed, 1);
}

TEST(KeyCodes, LettersDigitsFunctionKeysAndTheBackButton) {
    EXPECT_EQ(ToKeyCode(SDLK_a), eng::KeyCode::A);
    EXPECT_EQ(ToKeyCode(SDLK_z), eng::KeyCode::Z);
    EXPECT_EQ(ToKeyCode(SDLK_0), eng::KeyCode::Alpha0);
    EXPECT_EQ(ToKeyCode(SDLK_9), eng::KeyCode::Alpha9);
    EXPECT_EQ(ToKeyCode(SDLK_F12), eng::KeyCode::F12);
    EXPECT_EQ(ToKeyCode(SDLK_ESCAPE), eng::KeyCode::Escape);
    EXPECT_EQ(ToKeyCode(SDLK_AC_BACK), eng::KeyCode::Escape);
    EXPECT_EQ(ToKeyCode(SDLK_LEFT), eng::KeyCode::LeftArrow);
    // A key without a counterpart here gives None.
    EXPECT_EQ(ToKeyCode(SDLK_CAPSLOCK), eng::KeyCode::None);
}

// Sets environment variables for a scope and puts the old values back.
class Env {
public:
    // Saves a variable the first time it is set, so a second Set of the same name cannot replace
    // the original value. The old text is copied into a string because setenv may invalidate
    // getenv's pointer. A null `value` removes the variable, which differs from setting it to an
    // empty string.
    void Set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    // Also runs when a failed ASSERT leaves the test early, so later tests in the process get the
    // old environment.
    ~Env() {
        for (auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    // nullopt records that the variable was not set, so restoring removes it.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(WindowInputTest, WithoutADisplayPlayFallsBackAndWindowFails) {
    Env env;
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", nullptr);
    std::string why;
    EXPECT_FALSE(DisplayAvailable(&why));
    EXPECT_EQ(why, "no display (DISPLAY and WAYLAND_DISPLAY are not set)");

    const FrontendChoice automatic = ChooseFrontend(Frontend::Auto);
    EXPECT_FALSE(automatic.window);
    // Auto treats a missing display as a reason to play headless, not as a failure; an explicit
    // request for a window below does fail.
    EXPECT_FALSE(automatic.failed);
    EXPECT_EQ(automatic.message,
              "gorran: no display (DISPLAY and WAYLAND_DISPLAY are not set): playing headless with the autopilot");

    const FrontendChoice forced = ChooseFrontend(Frontend::Window);
    EXPECT_FALSE(forced.window);
    EXPECT_TRUE(forced.failed);
    EXPECT_EQ(forced.message,
              "gorran: --window: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)");

    const FrontendChoice headless = ChooseFrontend(Frontend::Headless);
    EXPECT_FALSE(headless.window);
    EXPECT_FALSE(headless.failed);
    EXPECT_TRUE(headless.message.empty());

    // Capturing must start before RunWindow, which reports its error on stderr as well as
    // returning 1.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(engine()), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "gorran: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n");
}

TEST_F(WindowInputTest, ADisplayThatCannotBeReachedIsNoDisplay) {
    Env env;
    env.Set("DISPLAY", ":987654");
    env.Set("WAYLAND_DISPLAY", nullptr);
    env.Set("SDL_VIDEODRIVER", "x11");
    std::string why;
    EXPECT_FALSE(DisplayAvailable(&why));
    // rfind from position 0 tests for a prefix; the reason inside the parentheses is left open.
    EXPECT_EQ(why.rfind("no display at DISPLAY=:987654 (", 0), 0u) << why;
}

// Left to itself SDL answers an unreachable display with its off-screen driver, where a window
// opens that nobody sees and no pointer reaches: that is no window.
TEST_F(WindowInputTest, AnUnreachableDisplayOpensNoInvisibleWindow) {
    Env env;
    env.Set("DISPLAY", ":987654");
    env.Set("WAYLAND_DISPLAY", nullptr);
    // Unset, so that SDL picks the driver itself, where the test above pins it to x11.
    env.Set("SDL_VIDEODRIVER", nullptr);
    std::string why;
    EXPECT_FALSE(DisplayAvailable(&why));
    EXPECT_NE(why.find("no display at DISPLAY=:987654"), std::string::npos) << why;
    EXPECT_FALSE(DisplayHold().ok());

    WindowOptions options;
    options.frames = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunWindow(engine(), options), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // (SDL's Wayland attempt may say its own piece on stderr first.)
    EXPECT_NE(err.find("gorran: cannot open a window: no display at DISPLAY=:987654"), std::string::npos) << err;
    EXPECT_NE(err.find("fell back to its 'offscreen' driver"), std::string::npos) << err;
}

}  // namespace
}  // namespace gorran::window
