// What the window draws of the game's placeholder art, read back from rendered frames: units as
// figures in their side's colours and their kind's shape, their clips as motion, the shapes of
// the sprite vocabulary, and no debug text.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/window/Figure.h"
#include "app/window/Painter.h"
#include "app/window/Picture.h"
#include "app/window/SdlBackend.h"
#include "app/window/Window.h"
#include "battle/HealthBar.h"
#include "content/Content.h"
#include "content/templates/BattleTemplates.h"
#include "engine/app/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseName.h"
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

// Pixels that differ from the background: what was drawn.
struct Mask {
    int width = 0, height = 0;
    std::vector<bool> on;
    [[nodiscard]] int Count() const { return static_cast<int>(std::count(on.begin(), on.end(), true)); }
    [[nodiscard]] bool At(int x, int y) const { return on[static_cast<size_t>(y * width + x)]; }
    // The rightmost column drawn (-1 when nothing is).
    [[nodiscard]] int Right() const {
        for (int x = width - 1; x >= 0; --x) {
            for (int y = 0; y < height; ++y) {
                if (At(x, y)) return x;
            }
        }
        return -1;
    }
};

Mask Drawn(const Picture& p, int x0 = 0, int y0 = 0, int w = kSize, int h = kSize) {
    Mask m{w, h, std::vector<bool>(static_cast<size_t>(w * h))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color32 c = p.At(x0 + x, y0 + y);
            m.on[static_cast<size_t>(y * w + x)] = std::abs(c.r - 26) + std::abs(c.g - 26) + std::abs(c.b - 26) > 24;
        }
    }
    return m;
}

// Pixels in one mask and not the other, as a share of those in either.
float Difference(const Mask& a, const Mask& b) {
    int either = 0, one = 0;
    for (size_t i = 0; i < a.on.size(); ++i) {
        either += a.on[i] || b.on[i];
        one += a.on[i] != b.on[i];
    }
    return either > 0 ? static_cast<float>(one) / static_cast<float>(either) : 0.f;
}

// The mean hue (degrees) of the strongly coloured pixels of a region.
float MeanHue(const Picture& p, int x0, int x1) {
    float sx = 0.f, sy = 0.f;
    for (int y = 0; y < p.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color32 c = p.At(x, y);
            const float r = c.r / 255.f, g = c.g / 255.f, b = c.b / 255.f;
            const float hi = std::max({r, g, b}), lo = std::min({r, g, b});
            if (hi - lo < 0.3f) continue;  // greys: skin, metal, the background
            float h = 0.f;
            if (hi == r) h = 60.f * std::fmod((g - b) / (hi - lo), 6.f);
            else if (hi == g) h = 60.f * ((b - r) / (hi - lo) + 2.f);
            else h = 60.f * ((r - g) / (hi - lo) + 4.f);
            const float a = h * 3.14159265f / 180.f;
            sx += std::cos(a);
            sy += std::sin(a);
        }
    }
    const float h = std::atan2(sy, sx) * 180.f / 3.14159265f;
    return h < 0.f ? h + 360.f : h;
}

float HueDistance(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.f);
    return std::min(d, 360.f - d);
}

// The sum of every pixel's distance from the background: how much of a thing shows.
long Ink(const Picture& p) {
    long sum = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Color32 c = p.At(x, y);
            sum += std::abs(c.r - 26) + std::abs(c.g - 26) + std::abs(c.b - 26);
        }
    }
    return sum;
}

// A 200 x 200 screen through an orthographic camera 2 world units high (100 pixels to the
// unit, the origin in the middle), the game's layer names, and figures built as the unit
// templates build them: a skeleton and a sprite of shape "figure" on one object.
class PlaceholderArtTest : public eng::test::World {
protected:
    PlaceholderArtTest() {
        content::RegisterContent();
        eng::Screen::SetResolution(kSize, kSize);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = eng::Camera::kMainCameraTag;
        cam->transform().SetPosition({0.f, 0.f, -10.f});
        auto* camera = cam->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.f;
        camera->backgroundColor = kBackground;
        figure_ = eng::CreateAsset<eng::Sprite>();
        figure_->name = "Figure";
        figure_->shape = eng::SpriteShape::Figure;
    }

    // A unit of `kind` (a skeleton of content/resources/Skeletons/Units) standing at `at`, on
    // a side's layer, its clips held still until the test moves them.
    eng::SkeletonAnimation* Unit(const std::string& skeleton, Vector2 at, const char* layer, float scale = 0.7f) {
        GameObject* go = GameObject::Create(skeleton);
        go->transform().SetPosition({at.x, at.y, 0.f});
        go->transform().SetLocalScale({scale, scale, 1.f});
        go->layer = eng::LayerMask::NameToLayer(layer);
        auto* s = go->AddComponent<eng::SkeletonAnimation>();
        s->skeletonData = eng::Resources::Load<eng::SkeletonData>(skeleton);
        EXPECT_TRUE(s->skeletonData) << skeleton;
        s->timeScale = 0.f;  // the test sets each clip's time
        go->AddComponent<eng::SpriteRenderer>()->sprite = figure_;
        return s;
    }
    // Plays `clip` on `track` and holds it `seconds` in.
    static void Pose(eng::SkeletonAnimation& s, int track, const char* clip, bool loop, float seconds) {
        ASSERT_NE(s.SetAnimation(track, clip, loop), nullptr) << clip;
        s.state().Update(seconds);
    }

    Picture Capture() {
        Picture p;
        std::string error;
        EXPECT_TRUE(CaptureFrame(engine(), 1, p, error)) << error;
        return p;
    }

    eng::Sprite* figure_ = nullptr;
};

TEST_F(PlaceholderArtTest, AnAllyAndAnEnemyOfOneKindDifferInHue) {
    Unit("Skeletons/Units/Melee", {-0.5f, 0.f}, "Ally");
    eng::SkeletonAnimation* enemy = Unit("Skeletons/Units/Melee", {0.5f, 0.f}, "Enemy");
    enemy->transform().SetLocalScale({-0.7f, 0.7f, 1.f});  // the enemy faces the other way, as in a battle
    const Picture p = Capture();
    const float ally = MeanHue(p, 0, 100), foe = MeanHue(p, 100, 200);
    EXPECT_GT(HueDistance(ally, foe), 90.f) << "ally " << ally << ", enemy " << foe;
    // The player's side is blue, the enemy's red, as the palette says.
    EXPECT_LT(HueDistance(ally, 218.f), 30.f) << ally;
    EXPECT_LT(HueDistance(foe, 4.f), 30.f) << foe;
}

TEST_F(PlaceholderArtTest, FacingEachOtherTheirFrontsPointInward) {
    // The eye and the weapon sit on the front: the ally's mass leans right of its centre, the
    // mirrored enemy's left of its own.
    Unit("Skeletons/Units/Melee", {-0.5f, 0.f}, "Ally");
    eng::SkeletonAnimation* enemy = Unit("Skeletons/Units/Melee", {0.5f, 0.f}, "Enemy");
    enemy->transform().SetLocalScale({-0.7f, 0.7f, 1.f});
    const Picture p = Capture();
    auto centreX = [&](int x0) {
        const Mask m = Drawn(p, x0, 0, 100, kSize);
        float sum = 0.f;
        int n = 0;
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < m.width; ++x) {
                if (m.At(x, y)) {
                    sum += static_cast<float>(x);
                    ++n;
                }
            }
        }
        return n > 0 ? sum / static_cast<float>(n) : 50.f;
    };
    EXPECT_GT(centreX(0), 50.f);
    EXPECT_LT(centreX(100), 50.f);
}

TEST_F(PlaceholderArtTest, EveryTwoUnitKindsDifferInSilhouette) {
    const std::vector<std::string> kinds{"Melee", "Archer", "Elite", "Fire", "Cannon", "Helicopter"};
    std::vector<Mask> masks;
    for (const std::string& kind : kinds) {
        eng::SkeletonAnimation* s = Unit("Skeletons/Units/" + kind, {0.f, 0.f}, "Ally");
        masks.push_back(Drawn(Capture()));
        EXPECT_GT(masks.back().Count(), 400) << kind;
        eng::DestroyImmediate(&s->gameObject());
    }
    for (size_t a = 0; a < kinds.size(); ++a) {
        for (size_t b = a + 1; b < kinds.size(); ++b) {
            // Two people apart by their weapons and gear differ by a tenth of their outline.
            EXPECT_GT(Difference(masks[a], masks[b]), 0.08f) << kinds[a] << " and " << kinds[b];
        }
    }
}

TEST_F(PlaceholderArtTest, AWalkingFigureMovesWhileItsTransformStays) {
    eng::SkeletonAnimation* s = Unit("Skeletons/Units/Melee", {0.f, 0.f}, "Ally");
    const float clip = s->FindAnimation("walk")->duration;
    Pose(*s, 1, "walk", true, 0.f);
    const eng::Vector3 at = s->transform().position();
    const Mask standing = Drawn(Capture());
    s->state().Update(clip / 4.f);  // mid-stride
    const Mask striding = Drawn(Capture());
    s->state().Update(clip * 3.f / 4.f);  // a whole loop: the first pose again
    const Mask again = Drawn(Capture());
    EXPECT_EQ(s->transform().position(), at);
    EXPECT_GT(Difference(standing, striding), 0.05f);
    EXPECT_LT(Difference(standing, again), 0.02f);
}

TEST_F(PlaceholderArtTest, AnAttackReachesFarthestAtItsHitEvent) {
    eng::SkeletonAnimation* s = Unit("Skeletons/Units/Melee", {-0.3f, 0.f}, "Ally");
    const eng::Animation* attack = s->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_FALSE(attack->events.empty());
    const float hit = attack->events.front().time;
    auto reachAt = [&](float t) {
        Pose(*s, 1, "attack", false, t);
        return Drawn(Capture()).Right();
    };
    const int before = reachAt(hit * 0.3f), strike = reachAt(hit), after = reachAt(hit + (attack->duration - hit) * 0.7f);
    EXPECT_GT(strike, before + 3);
    EXPECT_GT(strike, after + 3);
}

// The curve behind the lunge, for every unit kind's attack: it peaks at the clip's first event.
class StrikeCurveTest : public eng::test::World {};

TEST_F(StrikeCurveTest, PeaksAtTheHitEventOfEveryKindsAttack) {
    for (const char* kind : {"Melee", "Archer", "Elite", "Fire", "Cannon", "Helicopter"}) {
        const eng::Ref<eng::SkeletonData> data = eng::Resources::Load<eng::SkeletonData>(std::string("Skeletons/Units/") + kind);
        ASSERT_TRUE(data) << kind;
        const eng::Animation* attack = data->FindAnimation("attack");
        ASSERT_NE(attack, nullptr) << kind;
        ASSERT_FALSE(attack->events.empty()) << kind;
        const float hit = attack->events.front().time;
        EXPECT_FLOAT_EQ(StrikeCurve(*attack, hit), 1.f) << kind;
        EXPECT_LT(StrikeCurve(*attack, hit - 0.05f), 1.f) << kind;
        EXPECT_LT(StrikeCurve(*attack, hit + 0.05f), 1.f) << kind;
        EXPECT_FLOAT_EQ(StrikeCurve(*attack, 0.f), 0.f) << kind;
        EXPECT_FLOAT_EQ(StrikeCurve(*attack, attack->duration), 0.f) << kind;
    }
}

TEST_F(PlaceholderArtTest, AHitFlashesTheFigureAndFadesOverTheClip) {
    eng::SkeletonAnimation* s = Unit("Skeletons/Units/Melee", {0.f, 0.f}, "Ally");
    const float clip = s->FindAnimation("hit")->duration;
    Pose(*s, 0, "hit", false, 0.f);
    const long struck = Ink(Capture());
    s->state().Update(clip);
    const long after = Ink(Capture());
    // White is farther from the dark background than the figure's own colours.
    EXPECT_GT(struck, after + after / 5);
}

TEST_F(PlaceholderArtTest, ADyingUnitFallsAndItsAlphaFallsToZero) {
    // A corpse as the templates make it: the death skeleton under a figure with no bones of its own.
    eng::SkeletonAnimation* s = Unit("Skeletons/Fx/Death", {0.f, 0.f}, "Ally");
    const float clip = s->FindAnimation("die")->duration;
    Pose(*s, 0, "die", false, 0.f);
    const Picture upright = Capture();
    s->state().Update(clip * 0.5f);
    const Picture falling = Capture();
    s->state().Update(clip * 0.5f);
    const Picture gone = Capture();
    EXPECT_GT(Ink(upright), Ink(falling));
    EXPECT_EQ(Drawn(gone).Count(), 0);
    // Halfway, it lies wider than it stands tall.
    const Mask m = Drawn(falling);
    int x0 = kSize, x1 = -1, y0 = kSize, y1 = -1;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!m.At(x, y)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    EXPECT_GT(x1 - x0, y1 - y0);
}

TEST_F(PlaceholderArtTest, NoAnimationOrSpriteNameIsDrawn) {
    if (FontPath(FontFace::Regular).empty()) GTEST_SKIP() << "no DejaVu Sans font: no text could be drawn anyway";
    // Two skeletons alike but for their clips' names, under two sprites alike but for theirs:
    // names that mean no motion, so that any difference would be their text.
    auto skeleton = [](const char* clip) {
        auto* data = eng::CreateAsset<eng::SkeletonData>();
        from_json(nlohmann::json::parse(std::string(R"({"bones": [{"name": "root"}, {"name": "torso", "parent": "root"}],
                                                        "animations": [{"name": ")") + clip + R"(", "duration": 1}]})"),
                  *data);
        return data;
    };
    auto figureNamed = [](const char* name) {
        auto* s = eng::CreateAsset<eng::Sprite>();
        s->name = name;
        s->shape = eng::SpriteShape::Figure;
        return s;
    };
    auto boxNamed = [](const char* name) {
        auto* s = eng::CreateAsset<eng::Sprite>();
        s->name = name;
        s->size = {1.2f, 0.5f};
        s->color = {0.3f, 0.5f, 0.3f, 1.f};
        return s;
    };
    GameObject* unit = GameObject::Create("Unit");
    auto* anim = unit->AddComponent<eng::SkeletonAnimation>();
    unit->transform().SetLocalScale({0.8f, 0.8f, 1.f});
    auto* unitSprite = unit->AddComponent<eng::SpriteRenderer>();
    GameObject* base = GameObject::Create("Base");
    base->transform().SetPosition({0.f, -0.6f, 0.f});
    auto* baseSprite = base->AddComponent<eng::SpriteRenderer>();

    auto render = [&](const char* clip, const char* unitName, const char* baseName) {
        anim->skeletonData = skeleton(clip);
        anim->SetAnimation(0, clip, false);
        unitSprite->sprite = figureNamed(unitName);
        baseSprite->sprite = boxNamed(baseName);
        return Capture();
    };
    const Picture a = render("walkingwithawideclipname", "Timeline1Battle1", "Timeline1Battle1");
    const Picture b = render("w", "x", "y");
    EXPECT_EQ(a.rgba, b.rgba);
}

// A palette that does not read is said in the log with its file and field, once; the figures
// then keep their sprite's own colour instead of a side's.
TEST_F(PlaceholderArtTest, AMalformedPaletteIsReportedOnceAndFiguresKeepTheirOwnColour) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("gorran-palette-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "Palette.json") << R"({"sides": [{"name": "ally", "layers": ["Ally"], "body": "bluish"}]})";
    engine().assets().SetRoot(root);
    auto* data = eng::CreateAsset<eng::SkeletonData>();
    from_json(nlohmann::json::parse(R"({"bones": [{"name": "root"}, {"name": "torso", "parent": "root", "y": 0.1},
                                                  {"name": "head", "parent": "root", "y": 0.33}]})"),
              *data);
    GameObject* go = GameObject::Create("Unit");
    go->layer = eng::LayerMask::NameToLayer("Ally");
    go->AddComponent<eng::SkeletonAnimation>()->skeletonData = data;
    auto* green = eng::CreateAsset<eng::Sprite>();
    green->shape = eng::SpriteShape::Figure;
    green->color = {0.1f, 0.8f, 0.2f, 1.f};
    go->AddComponent<eng::SpriteRenderer>()->sprite = green;
    // One backend through several frames, as the window draws.
    std::string error;
    std::unique_ptr<SdlBackend> offscreen = SdlBackend::CreateOffscreen(kSize, kSize, error);
    ASSERT_TRUE(offscreen) << error;
    SdlBackend* backend = offscreen.get();
    engine().Get<eng::RenderSystem>().SetBackend(std::move(offscreen));
    RunFrames(3);
    const Picture first = backend->ReadPixels();
    engine().Get<eng::RenderSystem>().SetBackend(nullptr);
    std::filesystem::remove_all(root);
    const std::vector<std::string> errors = Lines(eng::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Palette.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("/sides/0/body"), std::string::npos) << errors[0];
    EXPECT_LT(HueDistance(MeanHue(first, 0, kSize), 130.f), 30.f) << MeanHue(first, 0, kSize);
}

// A world-space canvas at the screen's edge (a base's health above a base half off the screen)
// is moved in whole: its number reads as it would in the middle.
TEST_F(PlaceholderArtTest, AWorldBarAtTheEdgeKeepsItsNumberOnTheScreen) {
    if (FontPath(FontFace::Regular).empty()) GTEST_SKIP() << "no DejaVu Sans font: texts are not drawn";
    GameObject* bar = GameObject::Create<eng::RectTransform>("HealthBar");
    // An overlay canvas drives its rectangle from the screen at once: sized after the switch.
    bar->AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    auto* rect = static_cast<eng::RectTransform*>(&bar->transform());
    rect->SetSizeDelta({80.f, 24.f});
    rect->SetLocalScale({0.01f, 0.01f, 1.f});
    GameObject* number = eng::test::MakeRect("HealthPoint", bar, {0.5f, 0.5f}, {}, {80.f, 24.f});
    auto* text = number->AddComponent<eng::Text>();
    text->SetText("4920");
    text->SetFontSize(20);
    text->SetColor(Color::white());
    text->SetAlignment(eng::TextAnchor::MiddleCenter);

    bar->transform().SetPosition({0.f, 0.f, 0.f});
    const int middle = Drawn(Capture()).Count();
    ASSERT_GT(middle, 40);
    for (const float x : {-1.f, 1.f}) {  // centred on the left edge, then on the right
        bar->transform().SetPosition({x, 0.f, 0.f});
        const int edge = Drawn(Capture()).Count();
        EXPECT_NEAR(edge, middle, middle / 20) << "at x " << x;
    }
}

// A base's health number is read on the dark battlefield: the pixels its text adds are light,
// not a dark text lost on a dark ground.
TEST_F(PlaceholderArtTest, ABasesHealthNumberIsLightOnTheDarkField) {
    if (FontPath(FontFace::Regular).empty()) GTEST_SKIP() << "no DejaVu Sans font: texts are not drawn";
    GameObject* bar = eng::Instantiate(kBaseHealthBarTemplate);
    ASSERT_NE(bar, nullptr);
    auto* health = bar->GetComponent<HealthBar>();
    ASSERT_NE(health, nullptr);
    ASSERT_TRUE(health->healthPoint);
    health->SetHealthBar(Faction::Blue);
    bar->SetActive(true);
    bar->transform().SetPosition({0.f, -0.2f, 0.f});
    health->HealthChange(4920.f, 4920.f);
    const Picture with = Capture();
    health->healthPoint->SetText("");
    const Picture without = Capture();
    ASSERT_EQ(with.width, without.width);
    int changed = 0, light = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const Color32 a = with.At(x, y), b = without.At(x, y);
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            ++changed;
            if (std::min({a.r, a.g, a.b}) > 180) ++light;
        }
    }
    ASSERT_GT(changed, 40) << "the number drew nothing";
    EXPECT_GT(light, changed / 4) << light << " light of " << changed << " pixels of the number";
}

// ---- the shapes of the vocabulary ------------------------------------------------------------

class ShapeTest : public PlaceholderArtTest {
protected:
    // The shape alone in a 100 x 100 box at the screen's middle, as a menu image.
    Mask Draw(eng::SpriteShape shape) {
        if (canvas_ == nullptr) {
            canvas_ = eng::test::MakeCanvas();
            image_ = eng::test::MakeRect("Icon", canvas_, {0.f, 0.f}, {}, {100.f, 100.f})->AddComponent<eng::Image>();
            eng::test::Rt(&image_->gameObject()).SetAnchoredPosition({100.f, 100.f});
        }
        auto* sprite = eng::CreateAsset<eng::Sprite>();
        sprite->shape = shape;
        sprite->color = {0.9f, 0.6f, 0.2f, 1.f};
        sprite->segments = {Color::red(), Color::green(), Color::blue()};
        image_->SetSprite(sprite);
        return Drawn(Capture());
    }
    GameObject* canvas_ = nullptr;
    eng::Image* image_ = nullptr;
};

TEST_F(ShapeTest, EveryShapeStaysInItsBoxAndLooksLikeNoOther) {
    using S = eng::SpriteShape;
    // The landscapes are a box each, told apart by their colours, not their outline.
    const std::vector<S> shapes{S::Rect,  S::Rounded, S::Circle, S::Diamond, S::Tower, S::Wall,   S::Figure, S::Coin,
                                S::Gem,   S::Drop,    S::Heart,  S::Arrow,   S::Star,  S::Shell,  S::Bullet, S::Flame,
                                S::Burst, S::Smoke,   S::Wheel,  S::Card,    S::Shield, S::Sword, S::Key,    S::Lock,
                                S::Food,  S::Missile, S::Pointer};
    std::vector<Mask> masks;
    for (S shape : shapes) {
        masks.push_back(Draw(shape));
        const Mask& m = masks.back();
        EXPECT_GT(m.Count(), 300) << eng::SpriteShapeName(shape);
        int outside = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) outside += m.At(x, y) && (x < 48 || x > 151 || y < 48 || y > 151);
        }
        EXPECT_EQ(outside, 0) << eng::SpriteShapeName(shape);
    }
    // Boxes are told apart by their corners and borders, a coin from a disc by its rim: their
    // outlines are alike on purpose.
    auto alike = [](S a, S b) {
        auto box = [](S s) { return s == S::Rect || s == S::Rounded || s == S::Card; };
        auto disc = [](S s) { return s == S::Circle || s == S::Coin; };
        return (box(a) && box(b)) || (disc(a) && disc(b));
    };
    for (size_t a = 0; a < shapes.size(); ++a) {
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            if (alike(shapes[a], shapes[b])) continue;
            EXPECT_GT(Difference(masks[a], masks[b]), 0.04f)
                << eng::SpriteShapeName(shapes[a]) << " and " << eng::SpriteShapeName(shapes[b]);
        }
    }
}

TEST_F(ShapeTest, TheWheelIsARoundDiscOfItsSegmentsInTurn) {
    (void)Draw(eng::SpriteShape::Wheel);
    const Picture p = Capture();
    // The corners of its box stay clear; the segments go round from the top, anticlockwise.
    EXPECT_EQ(p.AtScreen(53.f, 53.f).r, 26);
    EXPECT_EQ(p.AtScreen(147.f, 147.f).r, 26);
    const Color32 top = p.AtScreen(100.f, 135.f);
    const Color32 lowerLeft = p.AtScreen(80.f, 80.f);
    const Color32 lowerRight = p.AtScreen(120.f, 80.f);
    EXPECT_GT(top.r, 200);
    EXPECT_GT(lowerLeft.g, 200);
    EXPECT_GT(lowerRight.b, 200);
}

// ---- the content ---------------------------------------------------------------------------

// Every sprite of the content says what it is: it names its shape, and it loads.
class ContentSprites : public eng::test::World {};

TEST_F(ContentSprites, EverySpriteNamesItsShapeAndLoads) {
    const std::filesystem::path resources = eng::Resources::Root();
    int count = 0;
    for (const char* folder : {"Sprites", "Icons"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / folder)) {
            if (entry.path().extension() != ".json") continue;
            ++count;
            std::string path = std::filesystem::relative(entry.path(), resources).replace_extension().generic_string();
            const eng::Ref<eng::Sprite> sprite = eng::Resources::Load<eng::Sprite>(path);
            ASSERT_TRUE(sprite) << path;
            std::ifstream in(entry.path());
            EXPECT_TRUE(nlohmann::json::parse(in).contains("shape")) << path;
            if (sprite->shape == eng::SpriteShape::Figure && !sprite->skeleton.empty()) {
                EXPECT_TRUE(eng::Resources::Load<eng::SkeletonData>(sprite->skeleton)) << path;
            }
        }
    }
    EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace gorran::window
