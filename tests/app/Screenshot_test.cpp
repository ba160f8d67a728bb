#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "app/window/Painter.h"
#include "app/window/Picture.h"
#include "app/window/Window.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

namespace gorran::window {
namespace {

using eng::Color;
using eng::Color32;
using eng::GameObject;
using eng::Vector2;

constexpr int kSize = 200;
const Color kBackground{0.1f, 0.1f, 0.1f, 1.f};

bool Near(Color32 c, int r, int g, int b, int tolerance = 3) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A fixed scene on a 200 x 200 screen: an orthographic camera 2 world units high (100 pixels
// to the unit, the origin at the centre) over a dark background, and an overlay canvas at
// scale 1, so that layout units are screen pixels.
class ScreenshotTest : public eng::test::World {
protected:
    ScreenshotTest() {
        eng::Screen::SetResolution(kSize, kSize);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = eng::Camera::kMainCameraTag;
        cam->transform().SetPosition({0.f, 0.f, -10.f});
        camera_ = cam->AddComponent<eng::Camera>();
        camera_->orthographic = true;
        camera_->orthographicSize = 1.f;
        camera_->backgroundColor = kBackground;
        canvas_ = eng::test::MakeCanvas();
    }

    // A rectangle centred at `centre` (screen pixels) of `size`, under `parent` (the canvas).
    GameObject* Rect(const char* name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* p = parent != nullptr ? parent : canvas_;
        GameObject* go = eng::test::MakeRect(name, p, {0.f, 0.f}, {}, size);
        // Children of a rectangle are placed in its own frame: convert from screen pixels.
        const Vector2 origin = parent != nullptr ? eng::test::Rt(parent).screenRect().min() : Vector2{};
        eng::test::Rt(go).SetAnchoredPosition(centre - origin);
        return go;
    }
    eng::Image* Img(const char* name, Vector2 centre, Vector2 size, Color c, GameObject* parent = nullptr) {
        auto* image = Rect(name, centre, size, parent)->AddComponent<eng::Image>();
        image->SetColor(c);
        return image;
    }
    eng::Sprite* MakeSprite(const char* name, Vector2 size, Color c) {
        auto* s = eng::CreateAsset<eng::Sprite>();
        s->name = name;
        s->size = size;
        s->color = c;
        return s;
    }
    eng::SpriteRenderer* MakeSpriteAt(const char* name, Vector2 world, eng::Sprite* sprite) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({world.x, world.y, 0.f});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }

    Picture Capture() {
        Picture p;
        std::string error;
        EXPECT_TRUE(CaptureFrame(engine(), 1, p, error)) << error;
        EXPECT_EQ(p.width, kSize);
        EXPECT_EQ(p.height, kSize);
        return p;
    }

    eng::Camera* camera_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(ScreenshotTest, TheCameraBackgroundFillsTheFrame) {
    const Picture p = Capture();
    EXPECT_TRUE(Near(p.At(0, 0), 26, 26, 26)) << Show(p.At(0, 0));
    EXPECT_TRUE(Near(p.At(199, 199), 26, 26, 26));
    EXPECT_EQ(p.At(100, 100).a, 255);
}

TEST_F(ScreenshotTest, AHalfFilledImageShowsItsFirstHalfOnly) {
    eng::Image* bar = Img("Bar", {100.f, 100.f}, {100.f, 20.f}, Color::red());
    bar->SetType(eng::Image::Type::Filled);
    bar->SetFillMethod(eng::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(eng::Image::Left);
    bar->SetFillAmount(0.5f);
    const Picture p = Capture();
    // The bar spans x 50..150; the fill reaches x 100.
    EXPECT_TRUE(Near(p.AtScreen(60.f, 100.f), 255, 0, 0)) << Show(p.AtScreen(60.f, 100.f));
    EXPECT_TRUE(Near(p.AtScreen(98.f, 95.f), 255, 0, 0));
    EXPECT_TRUE(Near(p.AtScreen(102.f, 100.f), 26, 26, 26)) << Show(p.AtScreen(102.f, 100.f));
    EXPECT_TRUE(Near(p.AtScreen(140.f, 100.f), 26, 26, 26));
    EXPECT_TRUE(Near(p.AtScreen(60.f, 112.f), 26, 26, 26));  // above the bar
}

TEST_F(ScreenshotTest, ATextIsDrawnInsideItsRectangleOnTheSideItIsAligned) {
    if (FontPath(FontFace::Regular).empty()) {
        GTEST_SKIP() << "no DejaVu Sans font (fonts-dejavu-core, or GORRAN_FONT_DIR): texts are not drawn";
    }
    auto ink = [](const Picture& p, const eng::Rect& inside, int& outside) {
        int count = 0;
        float sumX = 0.f;
        outside = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (p.At(x, y).g < 128) continue;  // the text is white on the dark background
                const Vector2 s{static_cast<float>(x) + 0.5f, static_cast<float>(p.height - y) - 0.5f};
                if (inside.Contains(s)) {
                    ++count;
                    sumX += s.x;
                } else {
                    ++outside;
                }
            }
        }
        return count > 0 ? std::make_pair(count, sumX / static_cast<float>(count)) : std::make_pair(0, 0.f);
    };
    GameObject* go = Rect("Label", {100.f, 120.f}, {160.f, 40.f});
    auto* text = go->AddComponent<eng::Text>();
    text->SetText("Fight");
    text->SetFontSize(24);
    text->SetColor(Color::white());
    const eng::Rect rect{20.f, 100.f, 160.f, 40.f};

    text->SetAlignment(eng::TextAnchor::MiddleLeft);
    int outside = 0;
    const auto [leftInk, leftX] = ink(Capture(), rect, outside);
    EXPECT_GT(leftInk, 60);  // a word in a 24-pixel font, not a stray pixel
    EXPECT_EQ(outside, 0);
    EXPECT_LT(leftX, 80.f);

    text->SetAlignment(eng::TextAnchor::MiddleRight);
    const auto [rightInk, rightX] = ink(Capture(), rect, outside);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(rightX, 120.f);
    EXPECT_NEAR(rightInk, leftInk, leftInk / 10);
}

TEST_F(ScreenshotTest, AFlippedSpriteShowsItsNotchOnTheOtherSide) {
    // Two green 0.6-unit boxes: one at x -0.5 (screen 50), one flipped at x +0.5 (screen 150).
    eng::Sprite* sprite = MakeSprite("Unit", {0.6f, 0.6f}, Color::green());
    MakeSpriteAt("Plain", {-0.5f, 0.f}, sprite);
    MakeSpriteAt("Flipped", {0.5f, 0.f}, sprite)->flipX = true;
    const Picture p = Capture();
    // Each box spans 60 pixels around its centre (y 70..130); the notch darkens a top corner.
    EXPECT_TRUE(Near(p.AtScreen(50.f, 80.f), 0, 255, 0)) << Show(p.AtScreen(50.f, 80.f));
    EXPECT_TRUE(Near(p.AtScreen(77.f, 127.f), 0, 128, 0, 4)) << Show(p.AtScreen(77.f, 127.f));  // top-right: notch
    EXPECT_TRUE(Near(p.AtScreen(23.f, 127.f), 0, 255, 0)) << Show(p.AtScreen(23.f, 127.f));
    EXPECT_TRUE(Near(p.AtScreen(123.f, 127.f), 0, 128, 0, 4)) << Show(p.AtScreen(123.f, 127.f));  // flipped: top-left
    EXPECT_TRUE(Near(p.AtScreen(177.f, 127.f), 0, 255, 0)) << Show(p.AtScreen(177.f, 127.f));
    EXPECT_TRUE(Near(p.AtScreen(100.f, 100.f), 26, 26, 26));  // between them
}

TEST_F(ScreenshotTest, SpritesDrawInSortingOrderWhateverTheirCreationOrder) {
    eng::SpriteRenderer* front = MakeSpriteAt("Front", {0.f, 0.f}, MakeSprite("Front", {1.f, 1.f}, Color::blue()));
    eng::SpriteRenderer* back = MakeSpriteAt("Back", {0.f, 0.f}, MakeSprite("Back", {1.f, 1.f}, Color::red()));
    front->sortingOrder = 2;
    back->sortingOrder = 1;
    EXPECT_TRUE(Near(Capture().AtScreen(70.f, 70.f), 0, 0, 255));
    front->sortingOrder = 0;
    EXPECT_TRUE(Near(Capture().AtScreen(70.f, 70.f), 255, 0, 0));
}

TEST_F(ScreenshotTest, AMaskClipsItsChildToItsRectangle) {
    // A 40 x 40 window at the centre holding a 120 x 120 blue child.
    eng::Image* frame = Img("Window", {100.f, 100.f}, {40.f, 40.f}, Color::white());
    frame->gameObject().AddComponent<eng::Mask>()->SetShowMaskGraphic(false);
    Img("Content", {100.f, 100.f}, {120.f, 120.f}, Color::blue(), &frame->gameObject());
    const Picture p = Capture();
    EXPECT_TRUE(Near(p.AtScreen(100.f, 100.f), 0, 0, 255)) << Show(p.AtScreen(100.f, 100.f));
    EXPECT_TRUE(Near(p.AtScreen(82.f, 118.f), 0, 0, 255));
    // Inside the child but outside the mask: nothing drawn.
    EXPECT_TRUE(Near(p.AtScreen(78.f, 100.f), 26, 26, 26)) << Show(p.AtScreen(78.f, 100.f));
    EXPECT_TRUE(Near(p.AtScreen(150.f, 150.f), 26, 26, 26));
}

TEST_F(ScreenshotTest, AFadedGroupDrawsItsImagesAtItsAlpha) {
    eng::Image* panel = Img("Panel", {100.f, 100.f}, {100.f, 100.f}, Color::white());
    panel->gameObject().AddComponent<eng::CanvasGroup>()->SetAlpha(0.5f);
    Img("Inner", {100.f, 100.f}, {20.f, 20.f}, Color::red(), &panel->gameObject());
    const Picture p = Capture();
    // White at half over 26: 140; red at half over that: (198, 70, 70).
    EXPECT_TRUE(Near(p.AtScreen(70.f, 70.f), 140, 140, 140, 3)) << Show(p.AtScreen(70.f, 70.f));
    EXPECT_TRUE(Near(p.AtScreen(100.f, 100.f), 198, 70, 70, 3)) << Show(p.AtScreen(100.f, 100.f));
    // An invisible group draws nothing at all.
    panel->gameObject().GetComponent<eng::CanvasGroup>()->SetAlpha(0.f);
    EXPECT_TRUE(Near(Capture().AtScreen(100.f, 100.f), 26, 26, 26));
}

TEST_F(ScreenshotTest, TheUiIsDrawnOverTheWorld) {
    MakeSpriteAt("Ground", {0.f, 0.f}, MakeSprite("Ground", {2.f, 2.f}, Color::green()));
    Img("Button", {100.f, 100.f}, {40.f, 40.f}, Color::blue());
    const Picture p = Capture();
    EXPECT_TRUE(Near(p.AtScreen(100.f, 100.f), 0, 0, 255));
    EXPECT_TRUE(Near(p.AtScreen(40.f, 40.f), 0, 255, 0));
}

TEST_F(ScreenshotTest, AWorldSpaceCanvasIsDrawnWhereTheCameraSeesIt) {
    // A unit's health bar: a 100 x 10 canvas scaled to 0.01, so 1 x 0.1 world units,
    // centred on the point (0.5, 0.5): screen x 100..200, y 145..155; three quarters full.
    GameObject* bar = GameObject::Create<eng::RectTransform>("HealthBar");
    // An overlay canvas drives its rectangle from the screen at once: placed after the switch.
    bar->AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    auto& rt = eng::test::Rt(bar);
    rt.SetSizeDelta({100.f, 10.f});
    rt.SetLocalScale({0.01f, 0.01f, 1.f});
    rt.SetRotation({});
    rt.SetPosition({0.5f, 0.5f, 0.f});
    auto* fill = eng::test::MakeFill("Current", bar)->AddComponent<eng::Image>();
    fill->SetColor(Color::green());
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.75f);
    const Picture p = Capture();
    EXPECT_TRUE(Near(p.AtScreen(105.f, 150.f), 0, 255, 0)) << Show(p.AtScreen(105.f, 150.f));
    EXPECT_TRUE(Near(p.AtScreen(170.f, 152.f), 0, 255, 0)) << Show(p.AtScreen(170.f, 152.f));
    EXPECT_TRUE(Near(p.AtScreen(180.f, 150.f), 26, 26, 26)) << Show(p.AtScreen(180.f, 150.f));
    EXPECT_TRUE(Near(p.AtScreen(150.f, 160.f), 26, 26, 26));
    // The camera moves right by half a unit: the bar moves left by 50 pixels.
    camera_->transform().SetPosition({0.5f, 0.f, -10.f});
    EXPECT_TRUE(Near(Capture().AtScreen(55.f, 150.f), 0, 255, 0));
}

TEST_F(ScreenshotTest, ARawImageShowsItsTextureTheRightWayUp) {
    // Two by two: red over blue in the top row, green over white below (rows run from the top).
    auto* texture = eng::CreateAsset<eng::Texture2D>();
    texture->Resize(2, 2);
    texture->SetPixel(0, 0, {255, 0, 0});
    texture->SetPixel(1, 0, {0, 0, 255});
    texture->SetPixel(0, 1, {0, 255, 0});
    texture->SetPixel(1, 1, {255, 255, 255});
    auto* raw = Rect("Picture", {100.f, 100.f}, {100.f, 100.f})->AddComponent<eng::RawImage>();
    raw->SetTexture(texture);
    const Picture p = Capture();
    EXPECT_TRUE(Near(p.AtScreen(60.f, 140.f), 255, 0, 0, 8)) << Show(p.AtScreen(60.f, 140.f));
    EXPECT_TRUE(Near(p.AtScreen(140.f, 140.f), 0, 0, 255, 8)) << Show(p.AtScreen(140.f, 140.f));
    EXPECT_TRUE(Near(p.AtScreen(60.f, 60.f), 0, 255, 0, 8)) << Show(p.AtScreen(60.f, 60.f));
    EXPECT_TRUE(Near(p.AtScreen(140.f, 60.f), 255, 255, 255, 8)) << Show(p.AtScreen(140.f, 60.f));
    // The right half of the texture only, stretched: blue over white.
    raw->SetUvRect({0.5f, 0.f, 0.5f, 1.f});
    EXPECT_TRUE(Near(Capture().AtScreen(60.f, 140.f), 0, 0, 255, 8));
}

TEST_F(ScreenshotTest, AParticleSystemShowsAFewDotsInItsColour) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->main.startColor = Color::yellow();
    ps->main.startSize = 0.5f;
    ps->Emit(20);
    const Picture p = Capture();
    int yellow = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) yellow += Near(p.At(x, y), 255, 235, 4, 6) ? 1 : 0;
    }
    EXPECT_GT(yellow, 10);
    EXPECT_LT(yellow, 2000);  // dots, not a blob
}

// Models through a perspective camera at (0, 0, -10) looking along +z, 60 degrees high.
class SolidsTest : public ScreenshotTest {
protected:
    SolidsTest() {
        camera_->orthographic = false;
        camera_->fieldOfView = 60.f;
        camera_->nearClipPlane = 0.3f;
        camera_->farClipPlane = 100.f;
    }
    eng::MeshRenderer* Model(const char* name, eng::Vector3 at, float size, Color c, eng::MeshShape shape = eng::MeshShape::Box) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* mesh = go->AddComponent<eng::MeshRenderer>();
        mesh->shape = shape;
        mesh->localBounds = eng::Bounds({}, {size, size, size});
        mesh->material()->color = c;
        return mesh;
    }
    // Mostly red, green or blue (the faces are shaded, so only the balance is checked).
    static bool Reddish(Color32 c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }
    static bool Greenish(Color32 c) { return c.g > 60 && c.g > 2 * c.r && c.g > 2 * c.b; }
    static bool Bluish(Color32 c) { return c.b > 60 && c.b > 2 * c.r && c.b > 2 * c.g; }
};

// The nearer box hides the farther one where they cross on screen, whatever their creation
// order; around it the farther, larger box shows.
TEST_F(SolidsTest, NearerModelsAreDrawnInFrontOfFartherOnes) {
    Model("Near", {0.f, 0.f, 0.f}, 2.f, Color::red());
    Model("Far", {0.f, 0.f, 5.f}, 6.f, Color::green());
    const Picture p = Capture();
    // At 10 units the near box's front spans about +-17 pixels; the far box at 15 about +-35.
    EXPECT_TRUE(Reddish(p.AtScreen(100.f, 100.f))) << Show(p.AtScreen(100.f, 100.f));
    EXPECT_TRUE(Reddish(p.AtScreen(112.f, 90.f))) << Show(p.AtScreen(112.f, 90.f));
    EXPECT_TRUE(Greenish(p.AtScreen(126.f, 100.f))) << Show(p.AtScreen(126.f, 100.f));
    EXPECT_TRUE(Near(p.AtScreen(150.f, 100.f), 26, 26, 26)) << Show(p.AtScreen(150.f, 100.f));
}

TEST_F(SolidsTest, TheSameModelLooksSmallerFartherAway) {
    Model("Near", {-2.f, 0.f, 0.f}, 1.f, Color::red());
    Model("Far", {4.f, 0.f, 10.f}, 1.f, Color::red());
    const Picture p = Capture();
    // Near: 1 unit at 10 is about 17 pixels; far: at 20, about 9.
    std::vector<int> runs;  // the red stretches along the middle row, left to right
    int run = 0;
    for (int x = 0; x <= p.width; ++x) {
        if (x < p.width && Reddish(p.At(x, 100))) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_GT(runs[0], runs[1] + 4) << runs[0] << " against " << runs[1];
}

TEST_F(SolidsTest, ABallIsARoundDiscAndWhatIsBehindTheCameraIsNotDrawn) {
    Model("Ball", {0.f, 0.f, 0.f}, 3.f, Color::blue(), eng::MeshShape::Sphere);
    Model("Behind", {0.f, 0.f, -20.f}, 30.f, Color::red());
    const Picture p = Capture();
    EXPECT_TRUE(Bluish(p.AtScreen(100.f, 100.f))) << Show(p.AtScreen(100.f, 100.f));
    // Radius about 26 pixels: the disc's rim, not its bounding square's corner.
    EXPECT_TRUE(Bluish(p.AtScreen(100.f, 122.f))) << Show(p.AtScreen(100.f, 122.f));
    EXPECT_TRUE(Near(p.AtScreen(121.f, 121.f), 26, 26, 26)) << Show(p.AtScreen(121.f, 121.f));
    for (int x = 0; x < p.width; x += 10) EXPECT_FALSE(Reddish(p.At(x, 10))) << x;
}

TEST_F(ScreenshotTest, AFrameIsWrittenAsAPngThatReadsBackTheSame) {
    Img("Button", {50.f, 150.f}, {40.f, 20.f}, Color::blue());
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gorran-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "frame.png").string();
    std::string error;
    ASSERT_TRUE(RenderScreenshot(engine(), 3, file, &error)) << error;
    EXPECT_EQ(engine().clock().frameCount, 3);

    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(file.c_str(), &w, &h, &n, 3);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, kSize);
    EXPECT_EQ(h, kSize);
    auto at = [&](int x, int y) {
        const stbi_uc* px = data + (static_cast<size_t>(y) * w + x) * 3;
        return Color32(px[0], px[1], px[2]);
    };
    EXPECT_TRUE(Near(at(50, 200 - 150), 0, 0, 255)) << Show(at(50, 50));
    EXPECT_TRUE(Near(at(150, 150), 26, 26, 26));
    stbi_image_free(data);

    // An unwritable place fails with the reason and leaves nothing behind.
    const std::string bad = (dir / "missing" / "frame.png").string();
    EXPECT_FALSE(RenderScreenshot(engine(), 1, bad, &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(bad + ".part"));
    std::filesystem::remove_all(dir);
}

// What lies at the target decides: a regular file is replaced, anything else is left as it is.
TEST_F(ScreenshotTest, ATargetThatIsNotARegularFileIsRefusedAndLeftAsItIs) {
    namespace fs = std::filesystem;
    Img("Button", {50.f, 150.f}, {40.f, 20.f}, Color::blue());
    const fs::path dir = fs::temp_directory_path() / ("gorran-shot-target-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string victim = (dir / "victim.txt").string();
    std::FILE* f = std::fopen(victim.c_str(), "w");
    std::fputs("keep me", f);
    std::fclose(f);
    struct Case {
        const char* name;
        void (*make)(const fs::path& at, const fs::path& victim);
        fs::file_type stays;
    };
    const Case cases[] = {
        {"pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"directory", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, fs::file_type::directory},
        {"link", [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); }, fs::file_type::symlink},
        {"device link", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/null", at); },
         fs::file_type::symlink},
    };
    for (const Case& c : cases) {
        const fs::path target = dir / (std::string(c.name) + ".png");
        c.make(target, victim);
        std::string error;
        EXPECT_FALSE(RenderScreenshot(engine(), 1, target.string(), &error)) << c.name;
        EXPECT_NE(error.find("is left as it is"), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(fs::symlink_status(target).type(), c.stays) << c.name;
    }
    // A regular file is replaced by the picture.
    const std::string old = (dir / "old.png").string();
    fs::copy_file(victim, old);
    std::string error;
    EXPECT_TRUE(RenderScreenshot(engine(), 1, old, &error)) << error;
    EXPECT_GT(fs::file_size(old), 100u);

    // A link planted at the first temporary name is not written through: the victim keeps its
    // bytes and the picture still arrives.
    const std::string fresh = (dir / "fresh.png").string();
    fs::create_symlink(victim, fresh + "." + std::to_string(::getpid()) + "-0.part");
    EXPECT_TRUE(RenderScreenshot(engine(), 1, fresh, &error)) << error;
    EXPECT_EQ(fs::file_size(victim), 7u);
    EXPECT_EQ(fs::symlink_status(fresh).type(), fs::file_type::regular);
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(fresh.c_str(), &w, &h, &n, 3);
    EXPECT_NE(data, nullptr);
    stbi_image_free(data);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gorran::window
