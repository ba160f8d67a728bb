/*
 * Covers what renderers report and how they are drawn: bounds, sprite loading from JSON, material
 * ownership, draw order and the walk handed to a backend. The fixture makes sprites and sprite
 * renderers and reaches the engine's RenderSystem. For the walk, a recording backend writes a line
 * per call into a vector owned by the test, and a frame has to run before that vector is compared.
 * A last test has a system create others while the engine is running a phase.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Json.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

class RenderersTest : public World {
protected:
    RenderSystem& render() { return engine().Get<RenderSystem>(); }

    Sprite* MakeSprite(const char* name, Vector2 size) {
        Sprite* s = CreateAsset<Sprite>();
        s->name = name;
        s->size = size;
        return s;
    }
    SpriteRenderer* MakeSpriteRenderer(const char* name, int order = 0, const char* layer = "Default") {
        auto* r = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        r->sortingOrder = order;
        r->sortingLayerName = layer;
        return r;
    }
};

TEST_F(RenderersTest, SpriteBoundsFollowTheSpriteSizeAndTheTransform) {
    SpriteRenderer* r = MakeSpriteRenderer("Background");
    r->transform().SetPosition({2.f, 1.f, 0.f});
    // Without a sprite the box is empty but still sits at the object's position.
    EXPECT_EQ(r->bounds().size(), Vector3::zero());
    EXPECT_EQ(r->bounds().center, (Vector3{2.f, 1.f, 0.f}));

    r->sprite = MakeSprite("bg_1_1", {19.2f, 10.8f});
    // Scale multiplies the sprite's size per axis: 19.2 x 0.5 = 9.6 and 10.8 x 2 = 21.6.
    r->transform().SetLocalScale({0.5f, 2.f, 1.f});
    const Bounds b = r->bounds();
    EXPECT_FLOAT_EQ(b.size().x, 9.6f);
    EXPECT_FLOAT_EQ(b.size().y, 21.6f);
    EXPECT_EQ(b.center, (Vector3{2.f, 1.f, 0.f}));

    // A quarter turn swaps the box's sides.
    r->transform().SetEulerAngles({0.f, 0.f, 90.f});
    // Compared with a tolerance, because the rotation's float arithmetic is not exact.
    EXPECT_NEAR(r->bounds().size().x, 21.6f, 1e-4f);
    EXPECT_NEAR(r->bounds().size().y, 9.6f, 1e-4f);
}

TEST_F(RenderersTest, SkinnedMeshBoundsScaleWithTheObject) {
    auto* r = GameObject::Create("Player")->AddComponent<SkinnedMeshRenderer>();
    // The box is given as centre and size. A y scale of 1.5 turns the height 2 into 3 and moves
    // the centre from 1 to 1.5; extents are half the size, hence the doubling below.
    r->localBounds = Bounds({0.f, 1.f, 0.f}, {1.f, 2.f, 1.f});
    r->transform().SetLocalScale({1.f, 1.5f, 1.f});
    EXPECT_FLOAT_EQ(r->bounds().extents.y * 2.f, 3.f);
    EXPECT_FLOAT_EQ(r->bounds().center.y, 1.5f);
}

TEST_F(RenderersTest, SpriteFromJsonReadsSizeColourAndRejectsBadValues) {
    Sprite s;
    // The last two hex digits of the colour are alpha, 80 being 128 of 255. The pixel size is the
    // size times pixelsPerUnit: 2 x 50 and 3 x 50.
    from_json(nlohmann::json::parse(R"({"size": [2, 3], "color": "#FF000080", "pixelsPerUnit": 50})"), s);
    EXPECT_EQ(s.size, (Vector2{2.f, 3.f}));
    EXPECT_FLOAT_EQ(s.color.r, 1.f);
    EXPECT_NEAR(s.color.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(s.pixelSize(), (Vector2{100.f, 150.f}));
    // A list that is too short, a text that is no colour, a zero scale and a wrong type must each
    // throw. A fresh sprite is used for every text.
    for (const char* bad : {R"({"size": [1]})", R"({"color": "nope"})", R"({"pixelsPerUnit": 0})", R"({"size": "big"})"}) {
        Sprite t;
        EXPECT_ANY_THROW(from_json(nlohmann::json::parse(bad), t)) << bad;
    }
}

TEST_F(RenderersTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    Material* shared = CreateAsset<Material>();
    shared->name = "Skin";
    shared->color = Color::red();
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call to material() makes the copy and puts it in the renderer's place for the
    // shared one; B still points at the original.
    Material* own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Skin (Instance)");
    EXPECT_EQ(own->color, Color::red());
    own->color = Color::green();
    EXPECT_EQ(shared->color, Color::red());
    EXPECT_EQ(b->sharedMaterial()->color, Color::red());
    // From now on the renderer's shared material is its own copy, and asking again gives the same one.
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(a->material(), own);

    // The copy goes with its renderer.
    Ref<Material> ownRef(own);
    Destroy(&a->gameObject());
    RunFrames(1);
    EXPECT_FALSE(ownRef);
    // The shared asset was only assigned to the renderer, so it outlives it.
    EXPECT_TRUE(Ref<Material>(shared));
}

TEST_F(RenderersTest, RendererWithoutMaterialGetsAWhiteOwnMaterial) {
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->sharedMaterial(), nullptr);
    // With nothing to copy, material() makes a white material and installs it, so the
    // sharedMaterial() below is the one just written to.
    EXPECT_EQ(r->material()->color, Color::white());
    r->material()->SetColor("_Color", Color::blue());
    EXPECT_EQ(r->sharedMaterial()->GetColor("_Color"), Color::blue());
    EXPECT_EQ(r->material()->GetColor("_Emission"), Color::black());
}

TEST_F(RenderersTest, DrawOrderIsSortingLayerThenOrderThenCreation) {
    // The position in this list ranks a layer, so Default is drawn between Background and Units.
    render().SetSortingLayers({"Background", "Default", "Units"});
    SpriteRenderer* unit = MakeSpriteRenderer("Unit", -5, "Units");
    SpriteRenderer* bg = MakeSpriteRenderer("Bg", 100, "Background");
    SpriteRenderer* a = MakeSpriteRenderer("A", 1);
    SpriteRenderer* b = MakeSpriteRenderer("B", 0);
    SpriteRenderer* c = MakeSpriteRenderer("C", 1);
    SpriteRenderer* unknown = MakeSpriteRenderer("Unknown", 2, "NoSuchLayer");
    // Bg comes first despite its order of 100 and Unit last despite -5, because the layer outranks
    // the order. B has 0; A and C tie at 1 and keep creation order. The unlisted layer ranks as
    // Default, so order 2 puts Unknown after C.
    EXPECT_EQ(render().RenderersInDrawOrder(), (std::vector<Renderer*>{bg, b, a, c, unknown, unit}));

    // Disabling the component and deactivating its object both take a renderer out of the list.
    a->SetEnabled(false);
    bg->gameObject().SetActive(false);
    EXPECT_EQ(render().RenderersInDrawOrder(), (std::vector<Renderer*>{b, c, unknown, unit}));
}

// Records the walk the backend is given.
class RecordingBackend : public RenderBackend {
public:
    // Not owned. The vector is a local of the test, so the backend must be detached before that
    // test body ends.
    std::vector<std::string>* out = nullptr;

protected:
    void BeginCamera(const Camera& c) override { out->push_back("camera " + c.gameObject().name); }
    void DrawSprite(const Camera&, const SpriteRenderer& s) override { out->push_back("sprite " + s.gameObject().name); }
    void DrawMesh(const Camera&, const Renderer& r) override { out->push_back("mesh " + r.gameObject().name); }
    void DrawParticles(const Camera&, const ParticleSystem& p) override { out->push_back("particles " + p.gameObject().name); }
    void DrawUI() override { out->push_back("ui"); }
    void EndFrame() override { out->push_back("end"); }
};

TEST_F(RenderersTest, BackendWalksCamerasByDepthAndHonoursTheCullingMask) {
    std::vector<std::string> walk;
    auto backend = std::make_unique<RecordingBackend>();
    // Set before the move, which leaves the local pointer null.
    backend->out = &walk;
    render().SetBackend(std::move(backend));

    auto* world = GameObject::Create("World")->AddComponent<Camera>();
    auto* ui = GameObject::Create("UI")->AddComponent<Camera>();
    ui->depth = 1.f;
    // Bit 5 selects layer 5. The World camera takes every other bit, so each renderer below is
    // drawn by just one of the two cameras.
    ui->cullingMask = 1u << 5;
    world->cullingMask = ~(1u << 5);
    MakeSpriteRenderer("Ground");
    auto* hud = MakeSpriteRenderer("Hud");
    hud->gameObject().layer = 5;
    GameObject::Create("Box")->AddComponent<MeshRenderer>();
    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Three particles still give a single DrawParticles call, since the walk goes by system.
    sparks->Emit(3);

    RunFrames(1);
    // UI has the greater depth and comes second. The ui step follows once after the last camera,
    // not once per camera, and end closes the frame.
    EXPECT_EQ(walk, (std::vector<std::string>{"camera World", "sprite Ground", "mesh Box", "particles Sparks", "camera UI",
                                              "sprite Hud", "ui", "end"}));

    // With no backend a frame still runs but draws nothing, so the cleared vector must stay empty.
    render().SetBackend(nullptr);
    walk.clear();
    RunFrames(1);
    EXPECT_TRUE(walk.empty());
}

// Lets a system create more systems while the engine runs a phase.
template <int N>
struct Extra : Subsystem {};

struct Spawner : Subsystem {
    bool spawned = false;
    void Run(Phase phase) override {
        // Run is called for each phase. The flag is set before the spawning, so that happens once,
        // in the first Render phase.
        if (phase != Phase::Render || spawned) return;
        spawned = true;
        // Forty indices name forty distinct Extra types, so the engine's set of systems grows
        // while it is being walked. A walk that relied on iterators into a growing container would
        // break here.
        Spawn(std::make_integer_sequence<int, 40>{});
    }
    // The fold calls Get once per index, from 0 upwards, and asking for a type is what creates it.
    template <int... N>
    static void Spawn(std::integer_sequence<int, N...>) {
        (Engine::Current().Get<Extra<N>>(), ...);
    }
};

TEST_F(RenderersTest, ASystemMayCreateSystemsDuringAPhase) {
    engine().Get<Spawner>();
    // The second frame runs with the added systems in place from its start.
    RunFrames(2);
    EXPECT_TRUE(engine().Get<Spawner>().spawned);
}

}  // namespace
