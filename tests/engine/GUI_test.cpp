/*
 * Drives the immediate-mode GUI without a real pointer: components draw in OnGUI, and the tests
 * step frames and then read the calls that GUISystem recorded. A press is injected by button text
 * or by screen point and waits for the next pass, where the matching GUI::Button call returns
 * true. Inject first, run a frame, then look at the counters or the recorded calls. The last test
 * covers which style a recorded control carries.
 */
#include <cmath>
#include <string>

#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// Draws one label and two buttons with the same text, so a press by text has two candidates.
class RetryButton : public Behaviour {
public:
    int presses = 0;
    int passes = 0;

protected:
    void OnGUI() override {
        ++passes;
        GUI::Label(Rect(10, 10, 200, 20), "Lives: 3");
        // Both buttons raise the same counter, so a press taken by both would show up as 2 instead
        // of 1.
        if (GUI::Button(Rect(100, 100, 200, 80), "Retry")) ++presses;
        if (GUI::Button(Rect(100, 300, 200, 80), "Retry")) ++presses;
    }
};

// A corner button without text, as the cross promotion draws it.
class CornerButton : public Behaviour {
public:
    int presses = 0;

protected:
    void OnGUI() override {
        const float w = 100.f, h = 50.f;
        // Measured back from the bottom right corner with a margin of 10. On the 1080 by 1920
        // screen of these tests that gives x = 1080 - 100 - 10 = 970 and y = 1920 - 50 - 10 =
        // 1860.
        if (GUI::Button(Rect(static_cast<float>(Screen::width()) - w - 10.f, static_cast<float>(Screen::height()) - h - 10.f, w, h), ""))
            ++presses;
    }
};

class GUITest : public World {
protected:
    GUISystem& gui() { return engine().Get<GUISystem>(); }
};

TEST_F(GUITest, AnInjectedPressMakesTheNextPassButtonReturnTrueOnce) {
    auto* b = GameObject::Create("Overlay")->AddComponent<RetryButton>();
    RunFrames(1);
    EXPECT_EQ(b->presses, 0);

    gui().PressButton("Retry");
    // The press is merely stored so far, as no OnGUI has run since.
    EXPECT_EQ(b->presses, 0);
    RunFrames(1);
    EXPECT_EQ(b->presses, 1);  // the first button with the text takes it, the second does not
    const GUICall* first = gui().Find("Retry");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->pressed);
    RunFrames(1);
    EXPECT_EQ(b->presses, 1);
    // One pass for each of the three frames; a second pass in a frame would offer the buttons
    // twice.
    EXPECT_EQ(b->passes, 3);
}

TEST_F(GUITest, EachFrameRecordsItsOwnCalls) {
    GameObject::Create("Overlay")->AddComponent<RetryButton>();
    RunFrames(2);
    // Two frames drew six controls in all; three remain because the record starts again with each
    // frame.
    ASSERT_EQ(gui().calls().size(), 3u);
    const GUICall& label = gui().calls()[0];
    EXPECT_EQ(label.kind, GUICall::Kind::Label);
    EXPECT_EQ(label.text, "Lives: 3");
    EXPECT_EQ(label.rect, Rect(10, 10, 200, 20));
    EXPECT_EQ(gui().calls()[1].kind, GUICall::Kind::Button);
    EXPECT_EQ(gui().Find("Nothing"), nullptr);
}

TEST_F(GUITest, APressNoButtonTakesIsDroppedWithAWarning) {
    RunFrames(1);
    gui().PressButton("Missing");
    RunFrames(2);
    EXPECT_TRUE(Logged(LogLevel::Warning, "GUI: no button \"Missing\" was drawn to take the press"));
    // A second frame has run without a second warning, so the press was discarded and not tried
    // again.
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(GUITest, APressAtAPointHitsTheButtonUnderIt) {
    auto* b = GameObject::Create("Promo")->AddComponent<CornerButton>();
    RunFrames(1);
    ASSERT_EQ(gui().calls().size(), 1u);
    EXPECT_EQ(gui().calls()[0].rect, Rect(970, 1860, 100, 50));
    // Level with the button but left of its edge at 970, so it must miss.
    gui().PressAt({900.f, 1880.f});
    RunFrames(1);
    EXPECT_EQ(b->presses, 0);
    // Inside on both axes: 1000 lies between 970 and 1070, and 1880 between 1860 and 1910.
    gui().PressAt({1000.f, 1880.f});
    RunFrames(1);
    EXPECT_EQ(b->presses, 1);
}

// The frame-rate overlay's use: a styled label at the top right.
class FpsLabel : public Behaviour {
protected:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 40;
        style.normal.textColor = Color{1.f, 1.f, 1.f, 1.f};
        GUI::Label(Rect(static_cast<float>(Screen::width()) - 200.f, 10.f, 100.f, 20.f), "FPS: 60", style);
    }
};

TEST_F(GUITest, ControlsWithoutAStyleDrawWithTheSkinAndAStyledOneKeepsItsOwn) {
    GameObject::Create("Fps")->AddComponent<FpsLabel>();
    GameObject::Create("Overlay")->AddComponent<RetryButton>();
    RunFrames(1);
    const GUICall* fps = gui().Find("FPS: 60");
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->style.fontSize, 40);
    // The label starts 200 from the right edge: 1080 - 200 = 880.
    EXPECT_EQ(fps->rect.x, 880.f);
    const GUICall* retry = gui().Find("Retry");
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->style.alignment, TextAnchor::MiddleCenter) << "a button's text sits in its middle by default";
    EXPECT_FALSE(retry->style.normal.background);

    // A change to the skin reaches every unstyled control from the next pass on, and no styled one.
    Texture2D* tex = CreateAsset<Texture2D>();
    // The skin is changed in place and shared by the unstyled controls, so no component has to be
    // touched.
    GUI::skin().button.normal.background = tex;
    GUI::skin().label.fontSize = 24;
    RunFrames(1);
    for (const GUICall& c : gui().calls()) {
        if (c.kind == GUICall::Kind::Button) {
            EXPECT_EQ(c.style.normal.background.Get(), tex) << c.text;
        }
    }
    // The calls are looked up again because fps and retry were taken from the record of the
    // earlier pass. Both controls here are labels, so the differing sizes come from the style
    // alone.
    EXPECT_EQ(gui().Find("Lives: 3")->style.fontSize, 24);
    EXPECT_EQ(gui().Find("FPS: 60")->style.fontSize, 40);
}

}  // namespace
