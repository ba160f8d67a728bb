// Scene "EndCard" as the advertisement's host shows it: opened 2 s in, laid out for either
// orientation without overlaps, the call to action by a tap, and the store page opened only at
// an https address. And `gorran endcard` as a person runs it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "content/scenes/EndCardScene.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/LogLevel.h"
#include "engine/scene/SceneManager.h"
#include "runner/endcard/EndCardController.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Layout.h"
#include "tests/support/Pointer.h"

namespace {

using content_test::GameWorld;

// Loads the end card and reaches into its controller and its host. The static accessors
// dereference what they find in the scene, so Load comes first. A tap on the button is only tried
// after the card has opened, about 2 s in, and its entry animation has run for another 0.6 s.
class EndCardScene : public GameWorld {
protected:
    void Load() {
        eng::SceneManager::LoadScene(content::kEndCardScene);
        SettleAfterLoad();
    }
    static EndCardController& card() { return *EndCardController::Instance(); }
    static content::endcard::EndCardHost& host() { return *eng::FindObjectOfType<content::endcard::EndCardHost>(); }
    static eng::GameObject& button() { return card()._CTAButton->gameObject(); }
};

TEST_F(EndCardScene, OpensTwoSecondsInAndATapOnTheButtonOpensTheStorePage) {
    Load();
    EXPECT_FALSE(card().opened());
    // Just past the 2 s opening time, while the check above shows that the card is still closed
    // right after loading.
    RunFor(2.1f);
    ASSERT_TRUE(card().opened());
    RunFor(0.6f);  // the entry animation has scaled the card up
    ASSERT_TRUE(eng::test::Tap(button()));
    EXPECT_EQ(host().callsToAction(), 1);
    ASSERT_FALSE(eng::Application::openedURLs().empty());
    EXPECT_EQ(eng::Application::openedURLs().back().rfind("https://", 0), 0u);
    // Opened again by a host, the card still counts one tap as one call to action.
    card().OpenEndCard();
    RunFor(0.6f);
    ASSERT_TRUE(eng::test::Tap(button()));
    EXPECT_EQ(host().callsToAction(), 2);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty()) << Lines(eng::LogLevel::Error).front();
}

class StoreAddresses : public EndCardScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(StoreAddresses, OtherThanHttpsAreRefusedWithAnErrorNamingTheSetting) {
    Load();
    // Covers the 2 s wait and the entry animation in one go, so the button has its full size when
    // tapped.
    RunFor(2.7f);
    // Replaced after the scene has loaded, which works because the address is looked at when the
    // button is tapped.
    host().settings->storeUrl = GetParam();
    const size_t opened = eng::Application::openedURLs().size();
    ASSERT_TRUE(eng::test::Tap(button()));
    // The tap still counts as a call to action although no page opens; the number of opened
    // addresses stays as it was and exactly one error is logged.
    EXPECT_EQ(host().callsToAction(), 1);
    EXPECT_EQ(eng::Application::openedURLs().size(), opened);
    const auto errors = Lines(eng::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("EndCard/Host: storeUrl is not an https address", 0), 0u) << errors[0];
}

// The scheme must stand at the very start: the address with a leading space is refused, not
// trimmed, and so is the empty one. Tests are named by index, such as "Address0", because the
// addresses contain characters that test names may not have.
INSTANTIATE_TEST_SUITE_P(Addresses, StoreAddresses,
                         ::testing::Values("http://play.example.com/app", "", "file:///etc/passwd", "javascript:alert(1)",
                                           "market://details?id=x", " https://leading.space"),
                         [](const auto& info) { return "Address" + std::to_string(info.index); });

// Each orientation's layout, walked as a player sees it once the card is open.
TEST_F(EndCardScene, NoWidgetsOverlapInEitherOrientation) {
    // The square counts as landscape, since portrait needs a width strictly below the height: 1000
    // < 1000 is false. The first size comes again at the end to show that turning the screen back
    // leaves nothing behind from the other layout.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}, std::pair{1000, 1000}, std::pair{1080, 1920}}) {
        eng::Screen::SetResolution(w, h);
        // The scene is loaded only on the first pass, after the resolution is set. Later passes
        // resize the open card, so they test the change of layout and not a fresh start.
        if (!EndCardController::Instance()) {
            Load();
            RunFor(2.1f);
        }
        RunFor(1.f);  // the entry animation is over, the layout follows the screen
        EXPECT_EQ(card().currentScreenType(), w < h ? ScreenOrientationType::Portrait : ScreenOrientationType::Landscape);
        EXPECT_EQ(eng::test::OverlappingWidgets(), std::vector<std::string>{}) << w << "x" << h;
        // Beyond not overlapping, the button must be what a tap at its centre reaches.
        EXPECT_TRUE(eng::test::IsHitAt(button(), eng::test::ScreenCenter(button()))) << w << "x" << h;
    }
}

TEST_F(EndCardScene, TurningTheScreenMirrorsTheDescriptionAndMovesTheButton) {
    Load();
    RunFor(2.5f);
    // The starting layout is portrait, with the button centred low. After the turn it sits in the
    // right half, at 0.75 across and 0.3 up, and the description shares that 0.75.
    EXPECT_EQ(card()._buttonRect->anchorMin(), (eng::Vector2{0.5f, 0.22f}));
    eng::Screen::SetResolution(1920, 1080);
    // The layout follows the screen from a frame update, so the new anchors are read only after
    // frames have run.
    RunFrames(2);
    EXPECT_EQ(card()._buttonRect->anchorMin(), (eng::Vector2{0.75f, 0.3f}));
    EXPECT_FLOAT_EQ(card()._descriptionRect->anchorMin().x, 0.75f);
}

// The program itself.
std::string Gorran(const std::string& args) {
    // The redirection puts error output into the same text, so the exact comparison below also
    // fails on any stray message.
    const std::string command = std::string(GORRAN_BINARY) + " endcard " + args + " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // If the program cannot be started the result is empty, which fails the callers' comparisons.
    if (pipe == nullptr) return out;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    pclose(pipe);
    return out;
}

TEST(EndCardProgram, TheHeadlessBotPrintsTheOpeningEachLayoutAndItsTaps) {
    const std::string out = Gorran("--headless");
    EXPECT_EQ(out,
              "end card · portrait 1080x1920 · opened at 2.00 s · CTAButtonOnly\n"
              "layout · portrait 1080x1920 · icon 0.50,0.74 250x250 · description 0.50,0.48 size 64 · button 0.50,0.22 size 72\n"
              "call to action\n"
              "layout · landscape 1920x1080 · icon 0.25,0.50 250x250 · description 0.75,0.64 size 64 · button 0.75,0.30 size 72\n"
              "call to action\n"
              "layout · portrait 1080x1920 · icon 0.50,0.74 250x250 · description 0.50,0.48 size 64 · button 0.50,0.22 size 72\n");
    EXPECT_EQ(Gorran("--headless"), out) << "the same run every time";
    const std::string landscape = Gorran("--headless --landscape");
    // Only the first line is compared, the one that reports the orientation the card opened in.
    EXPECT_EQ(landscape.substr(0, landscape.find('\n')), "end card · landscape 1920x1080 · opened at 2.00 s · CTAButtonOnly");
}

TEST(EndCardProgram, AScreenshotShowsTheCardOpen) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gorran-card-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const bool landscape : {false, true}) {
        const std::string png = (dir / (landscape ? "l.png" : "p.png")).string();
        const std::string out = Gorran(std::string(landscape ? "--landscape " : "") + "--screenshot " + png);
        // Must come before the image is loaded: a build without a window writes no picture, and
        // the test is then skipped instead of failing on a null image.
        if (out.find("no window front-end") != std::string::npos) GTEST_SKIP() << "this build has no window front-end";
        int w = 0, h = 0, n = 0;
        // The last argument forces three channels whatever the file holds, and the offset computed
        // in `at` depends on that.
        stbi_uc* data = stbi_load(png.c_str(), &w, &h, &n, 3);
        ASSERT_NE(data, nullptr) << out;
        EXPECT_EQ(w, landscape ? 1920 : 1080);
        EXPECT_EQ(h, landscape ? 1080 : 1920);
        // The pixel at a point given in layout fractions from the bottom left.
        auto at = [&](float fx, float fy) {
            const int x = static_cast<int>(fx * static_cast<float>(w));
            // Image rows run from the top while layout fractions run from the bottom, hence the
            // flip: 0.95 up a portrait picture is about row 96 of 1920. Keep fx below 1 and fy
            // above 0, since fx = 1 or fy = 0 would land one past the last column or row.
            const int y = static_cast<int>((1.f - fy) * static_cast<float>(h));
            const stbi_uc* px = data + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
            return std::array<int, 3>{px[0], px[1], px[2]};
        };
        // The green button (a little off its centre, beside the label's letters).
        const auto b = landscape ? at(0.75f - 0.05f, 0.3f) : at(0.5f - 0.2f, 0.22f);
        // Wide bounds instead of one exact colour: green must be strong and the other two channels
        // weak.
        EXPECT_TRUE(b[1] > 130 && b[0] < 110 && b[2] < 110) << b[0] << "," << b[1] << "," << b[2];
        // The icon's sky, light blue, on the dark background.
        const auto i = landscape ? at(0.24f, 0.55f) : at(0.5f - 0.08f, 0.74f + 0.03f);
        EXPECT_TRUE(i[2] > 200 && i[0] > 100) << i[0] << "," << i[1] << "," << i[2];
        const auto bg = at(0.05f, 0.95f);
        EXPECT_TRUE(bg[2] > bg[0] && bg[0] < 80) << bg[0] << "," << bg[1] << "," << bg[2];
        // The pixels belong to this pass of the loop, and `at` reads them through `data`, so they
        // are freed only after the last sample.
        stbi_image_free(data);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
