/*
 * Builds the lane runner's scene objects in code and registers the templates that some of them are
 * made from. The managers are built first, then the player and the camera, because the effects
 * need pointers to both and the confetti that the camera carries. The parts are joined by shared
 * event objects: the game manager, input manager, player and HUD hold the same play event, and the
 * game manager and HUD the same win and lose events. Templates must be registered before the world
 * is built, since the level is instantiated while the managers are being made.
 */
#include "content/scenes/RunnerWorld.h"

#include <string>

#include "content/scenes/RunnerHud.h"
#include "content/scenes/RunnerLevel.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "runner/effects/CheerPhraseController.h"
#include "runner/effects/CoinEffectManager.h"
#include "runner/effects/CollectableParticleManager.h"
#include "runner/effects/OutroAnimationController.h"
#include "runner/effects/PlayerSkinController.h"
#include "runner/gameplay/SequenceManager.h"
#include "runner/runner/AudioManager.h"
#include "runner/runner/CameraManager.h"
#include "runner/runner/GameManager.h"
#include "runner/runner/InputManager.h"
#include "runner/runner/PlayerController.h"
#include "runner/runner/SaveManager.h"
#include "runner/runner/Spawnable.h"

namespace content::runner {
namespace {

using eng::Vector3;
using Lanekit::Runner::SoundID;
using ui::Rgb;

// Makes a new material on each call, even for a colour used before. Ownership moves to the asset
// store through AdoptAsset, so the returned pointer is only borrowed and must not be deleted.
eng::Material* NewMaterial(const char* name, eng::Color colour) {
    auto material = std::make_unique<eng::Material>();
    material->name = name;
    material->color = colour;
    return static_cast<eng::Material*>(eng::detail::AdoptAsset(std::move(material)));
}

// The size goes into the mesh's local bounds, not into the transform's scale, so children of the
// object are not stretched by it. No collider is added: a solid that must be hit needs its own.
eng::MeshRenderer* Solid(eng::GameObject& parent, std::string name, Vector3 centre, Vector3 size, eng::Material* material,
                         eng::MeshShape shape = eng::MeshShape::Box) {
    eng::GameObject* obj = eng::GameObject::Create(std::move(name), &parent.transform());
    obj->transform().SetLocalPosition(centre);
    auto* mesh = obj->AddComponent<eng::MeshRenderer>();
    mesh->shape = shape;
    mesh->localBounds = eng::Bounds({}, size);
    mesh->SetSharedMaterial(material);
    return mesh;
}

// A one-shot effect: with a rate of 0 and no loop, the only particles are the count released at
// time 0. It does not play on awake, so whoever instantiates it has to start it.
eng::ParticleSystem* Burst(eng::GameObject& obj, eng::Color colour, int count, float size) {
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.2f;
    ps->main.startLifetime = 0.5f;
    ps->main.startSpeed = 3.f;
    ps->main.startSize = size;
    ps->main.startColor = colour;
    ps->main.playOnAwake = false;
    ps->emission.rateOverTime = 0.f;
    ps->emission.bursts = {eng::ParticleSystem::Burst{0.f, count}};
    return ps;
}

// Each source sits on a child object of its own and stays silent until it is told to play,
// whatever the clip or loop setting.
eng::AudioSource* Source(eng::GameObject& parent, const char* name, bool loop) {
    eng::GameObject* obj = eng::GameObject::Create(name, &parent.transform());
    auto* source = obj->AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

// The runner ships every one of its clips: a missing one is named.
eng::Ref<eng::AudioClip> Clip(const char* name) {
    return eng::Resources::LoadRequired<eng::AudioClip>(std::string("Audio/Runner/") + name);
}

// Saved values first: the audio manager reads its settings from the save manager when it is
// enabled, so the save manager must be registered by then.
void BuildManagers(const Events& events) {
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    eng::GameObject::Create("SaveManager", &managers->transform())->AddComponent<Lanekit::Runner::SaveManager>();

    eng::GameObject* audioObj = eng::GameObject::Create("AudioManager", &managers->transform());
    auto* audio = audioObj->AddComponent<Lanekit::Runner::AudioManager>();
    // Music and effects have separate sources, so the looping track and a short sound can play at
    // the same time and be controlled apart.
    audio->m_MusicSource = Source(*audioObj, "Music", true);
    audio->m_EffectSource = Source(*audioObj, "Effects", false);
    audio->m_Sounds = {{SoundID::CoinSound, Clip("Coin")},
                       {SoundID::KeySound, Clip("Key")},
                       {SoundID::ButtonSound, Clip("Button")},
                       {SoundID::MenuMusic, Clip("MenuMusic")},
                       {SoundID::EndSound, Clip("End")}};

    auto* boot = eng::GameObject::Create("BootLoader", &managers->transform())->AddComponent<Lanekit::Gameplay::BootLoader>();
    // Only the template's name is stored here; the sequence manager itself is not created by this
    // function.
    boot->m_SequenceManagerTemplate = eng::TemplateRef{kSequenceManagerTemplate};

    auto* game = eng::GameObject::Create("GameManager", &managers->transform())->AddComponent<Lanekit::Runner::GameManager>();
    game->playEvent = events.play;
    game->winEvent = events.win;
    game->loseEvent = events.lose;

    auto* input = eng::GameObject::Create("InputManager", &managers->transform())->AddComponent<Lanekit::Runner::InputManager>();
    input->playEvent = events.play;

    // The level manager is a root object of its own rather than a child of Managers, and the level
    // hangs below it.
    eng::GameObject* levelsObj = eng::GameObject::Create("LevelManager");
    auto* levels = levelsObj->AddComponent<Lanekit::Runner::LevelManager>();
    levels->levelTemplate = eng::TemplateRef{kLevelTemplate};
    // The template reference is set on the line before because the level is made through it. The
    // level manager keeps the instance as its current level, so a level already stands before the
    // player is built.
    levels->currentLevel = eng::Instantiate(levels->levelTemplate, &levelsObj->transform());
}

Lanekit::Runner::PlayerController* BuildPlayer(const Events& events) {
    eng::GameObject* obj = eng::GameObject::Create("Player");
    // The tag comes from the constant in Spawnable, not from a second literal, so the two can't
    // drift apart.
    obj->tag = Lanekit::Runner::Spawnable::k_PlayerTag;
    auto* body = obj->AddComponent<eng::Rigidbody>();
    // Kinematic: forces and collisions don't push the body, so the player's position is left to
    // code.
    body->isKinematic = true;
    auto* box = obj->AddComponent<eng::BoxCollider>();
    // With its centre at 0.8 and a height of 1.6 the box runs from y 0 to 1.6, so the object's
    // origin is at the player's feet.
    box->center = {0.f, 0.8f, 0.f};
    box->size = {Track::kPlayerHalfWidth * 2.f, 1.6f, Track::kPlayerDepth};
    auto* animator = obj->AddComponent<eng::Animator>();

    eng::GameObject* model = eng::GameObject::Create("Body", &obj->transform());
    // The body is 1.2 tall and centred at 0.6, so it also stands on y 0. The head, 0.44 across at
    // 1.45, begins at 1.23, just above it.
    model->transform().SetLocalPosition({0.f, 0.6f, 0.f});
    auto* skinned = model->AddComponent<eng::SkinnedMeshRenderer>();
    skinned->localBounds = eng::Bounds({}, {0.6f, 1.2f, 0.45f});
    // A material made for this renderer alone, so recolouring the body for a skin leaves
    // everything else painted in the same blue as it was.
    skinned->SetSharedMaterial(NewMaterial("Player Skin", Rgb(0x3A7BD5)));
    Solid(*obj, "Head", {0.f, 1.45f, 0.f}, {0.44f, 0.44f, 0.44f}, Paint(Rgb(0xF1C9A5)), eng::MeshShape::Sphere);

    // The skin controller and the player controller below are given the same renderer; replacing
    // the body means updating both.
    auto* skin = obj->AddComponent<PlayerSkinController>();
    skin->m_Renderer = skinned;
    skin->changeSkinEvent = events.changeSkin;

    auto* player = obj->AddComponent<Lanekit::Runner::PlayerController>();
    player->playGameEvent = events.play;
    player->m_Animator = animator;
    player->m_SkinnedMeshRenderer = skinned;
    return player;
}

// Returns the camera's object and appends four confetti emitters to the caller's list, which is
// how they reach the outro controller.
eng::GameObject* BuildCamera(std::vector<eng::Ref<eng::ParticleSystem>>& confetti) {
    eng::GameObject* obj = eng::GameObject::Create("Main Camera");
    obj->tag = eng::Camera::kMainCameraTag;
    auto* camera = obj->AddComponent<eng::Camera>();
    camera->fieldOfView = 60.f;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 250.f;
    camera->backgroundColor = Rgb(0x8EC5FF);
    obj->AddComponent<eng::Animator>();
    auto* follow = obj->AddComponent<Lanekit::Runner::CameraManager>();
    follow->m_CameraAnglePreset = Lanekit::Runner::CameraManager::CameraAnglePreset::Behind;
    // Put in place at once, so that the first frame already shows the player from behind.
    obj->transform().SetPosition({0.f, 5.f, -9.f});
    // Has to follow SetPosition, since the direction is worked out from where the camera stands.
    // From height 5 at z -9 to height 2 at z 6 it drops 3 over 15, a downward tilt of about 11
    // degrees.
    obj->transform().LookAt({0.f, 2.f, 6.f});

    const eng::Color colours[] = {Rgb(0xFF5252), Rgb(0xFFD740), Rgb(0x69F0AE), Rgb(0x40C4FF)};
    int i = 0;
    // The emitters are children of the camera, 7 ahead of it and 1.2 up, so they keep their place
    // in the picture as the camera moves.
    for (float x : {-2.2f, -0.8f, 0.8f, 2.2f}) {
        eng::GameObject* c = eng::GameObject::Create("Confetti", &obj->transform());
        c->transform().SetLocalPosition({x, 1.2f, 7.f});
        auto* ps = c->AddComponent<eng::ParticleSystem>();
        ps->main.loop = true;
        ps->main.startLifetime = 1.2f;
        ps->main.startSize = 0.5f;
        // The index wraps at 4: with the four places here each emitter gets its own colour, and a
        // fifth would take the first colour again.
        ps->main.startColor = colours[i++ % 4];
        ps->emission.rateOverTime = 20.f;
        // These emitters loop, so the whole object is switched off to keep them quiet until the
        // confetti is wanted.
        c->SetActive(false);
        confetti.emplace_back(ps);
    }
    return obj;
}

}  // namespace

void BuildRunnerWorld(const Events& events, const RunMenuParts& menus) {
    BuildManagers(events);
    Lanekit::Runner::PlayerController* player = BuildPlayer(events);
    std::vector<eng::Ref<eng::ParticleSystem>> confetti;
    // Fills the confetti list as well as making the camera, so it must come before the outro
    // controller is set up.
    eng::GameObject* camera = BuildCamera(confetti);

    eng::GameObject* effects = eng::GameObject::Create("Effects");
    // The coin flights ride with the camera: a coin that has reached the counter stays behind
    // it while the camera runs on, instead of trailing after it down the track.
    auto* coins = eng::GameObject::Create("CoinEffectManager", &camera->transform())->AddComponent<CoinEffectManager>();
    coins->coinEffectTemplate = eng::TemplateRef{kCoinEffectTemplate};
    coins->coinCounter = menus.coinCounter;
    coins->player = player;
    coins->speed = 6.f;
    coins->effectPoolCount = 10;
    auto* bursts =
        eng::GameObject::Create("CollectableParticleManager", &effects->transform())->AddComponent<CollectableParticleManager>();
    bursts->coinParticleTemplate = eng::TemplateRef{kCoinBurstTemplate};
    bursts->keyParticleTemplate = eng::TemplateRef{kKeyBurstTemplate};
    bursts->coinParticlesCount = 8;
    bursts->keyParticleCount = 2;
    auto* outro = eng::GameObject::Create("OutroAnimationController", &effects->transform())->AddComponent<OutroAnimationController>();
    // The list is moved away here; nothing after this line may count on its contents.
    outro->confettiParticles = std::move(confetti);

    // The HUD's component lives on an object outside the menus and works on their widgets through
    // the references copied below.
    eng::GameObject* hudObj = eng::GameObject::Create("RunHud");
    auto* hud = hudObj->AddComponent<RunHud>();
    hud->playEvent = events.play;
    hud->winEvent = events.win;
    hud->loseEvent = events.lose;
    hud->status = menus.status;
    hud->progress = menus.progress;
    hud->winResult = menus.winResult;
    hud->loseResult = menus.loseResult;
    // The cheer text is optional. Without it no phrase controller or animator is made, and the
    // HUD's cheer reference keeps its default.
    if (menus.cheer) {
        auto* cheer = hudObj->AddComponent<CheerPhraseController>();
        cheer->cheerText = menus.cheer;
        cheer->cheerPhraseColour = Rgb(0xFFD740);
        // The animator goes on the text's own object, in the menu, because that is what has to
        // move; the controller stays on RunHud.
        cheer->cheerTextAnimator = menus.cheer->gameObject().AddComponent<eng::Animator>();
        hud->cheer = cheer;
    }
}

// Each lambda captures nothing and builds a new object per call, so copies share no state through
// it. Registering creates no object in the scene.
void RegisterWorldTemplates() {
    eng::Templates::Register(kSequenceManagerTemplate, [] {
        eng::GameObject* obj = eng::GameObject::Create("SequenceManager");
        obj->AddComponent<Lanekit::Gameplay::SequenceManager>();
        return obj;
    });
    // A coin in flight is only a mesh and its mover. It has no collider or rigidbody, so it can't
    // touch the player or the track on its way to the counter.
    eng::Templates::Register(kCoinEffectTemplate, [] {
        eng::GameObject* obj = eng::GameObject::Create("CoinEffect");
        auto* mesh = obj->AddComponent<eng::MeshRenderer>();
        mesh->shape = eng::MeshShape::Sphere;
        mesh->localBounds = eng::Bounds({}, {0.14f, 0.14f, 0.14f});
        mesh->SetSharedMaterial(Paint(Rgb(0xFFD54F)));
        obj->AddComponent<CoinEffectMove>();
        return obj;
    });
    // The coin and key bursts differ only in name, colour, count and particle size; their timing
    // comes from Burst, so a change there alters both.
    eng::Templates::Register(kCoinBurstTemplate, [] {
        eng::GameObject* obj = eng::GameObject::Create("CoinBurst");
        Burst(*obj, Rgb(0xFFE082), 10, 0.18f);
        return obj;
    });
    eng::Templates::Register(kKeyBurstTemplate, [] {
        eng::GameObject* obj = eng::GameObject::Create("KeyBurst");
        Burst(*obj, Rgb(0xE0E0E0), 14, 0.22f);
        return obj;
    });
    // The level's templates are registered by the same call, so one call covers what the world's
    // builders instantiate.
    RegisterLevelTemplates();
}

}  // namespace content::runner
