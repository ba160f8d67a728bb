#include <gtest/gtest.h>

#include "app/window/Painter.h"
#include "app/window/Window.h"
#include "engine/app/GUI.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "tests/support/World.h"

namespace gorran::window {
namespace {

class GuiDrawTest : public eng::test::World {
protected:
    GuiDrawTest() { eng::Screen::SetResolution(200, 100); }
};

// The immediate-mode GUI draws over everything, with rectangles from the top-left.
TEST_F(GuiDrawTest, ControlsAreDrawnWhereTheirRectanglesSay) {
    if (FontPath(FontFace::Regular).empty()) {
        GTEST_SKIP() << "no DejaVu Sans font (fonts-dejavu-core, or GORRAN_FONT_DIR): the label's text is not drawn";
    }
    struct Gui : eng::Behaviour {
    protected:
        void OnGUI() override {
            (void)eng::GUI::Button({10.f, 10.f, 80.f, 30.f}, "Play");
            eng::GUI::Label({110.f, 60.f, 80.f, 30.f}, "Coins");
        }
    };
    eng::GameObject::Create("Gui")->AddComponent<Gui>();
    Picture p;
    std::string error;
    ASSERT_TRUE(CaptureFrame(engine(), 1, p, error)) << error;
    // The button's plate (grey over black) at its top-left corner, not below it.
    const eng::Color32 plate = p.At(14, 14);
    EXPECT_GT(plate.r, 60);
    EXPECT_EQ(plate.r, plate.b);
    EXPECT_EQ(p.At(14, 60).r, 0);
    // The label's white text inside its rectangle only.
    int inside = 0, outside = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 100; x < p.width; ++x) {
            if (p.At(x, y).r < 200) continue;
            (x >= 110 && x < 190 && y >= 60 && y < 90 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace gorran::window
