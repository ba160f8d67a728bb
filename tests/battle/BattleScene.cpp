/*
 * Builds a small battle scene in code for tests to run the game in. The BattleWorld constructor
 * registers templates, makes the shared assets and registers a scene function, but the scene's
 * objects appear only once LoadMain loads it. Templates are looked up by name, so the test's own
 * enemies and plain bases can stand in for the content's. The remaining methods count log lines
 * and make one-wave levels for tests to play.
 */
#include "tests/battle/BattleScene.h"

#include "battle/BattleEvents.h"
#include "battle/ResourcePaths.h"
#include "content/scenes/BattleMenus.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "battle/FixedWidthCamera.h"
#include "services/ServiceObjects.h"
#include "services/FerrowBridge.h"

namespace battle_test {
namespace {

// Creates the object with a RectTransform as its transform, which the cast for the notification
// below relies on. A null parent puts it at the root.
eng::GameObject* Ui(const char* name, eng::Transform* parent) {
    return eng::GameObject::Create<eng::RectTransform>(name, parent);
}

// A base without collider, animations or smoke: nothing for the units' scans to find.
eng::GameObject* BuildPlainBase(const std::string& name) {
    eng::GameObject* root = eng::GameObject::Create(name);
    auto* base = root->AddComponent<Base>();
    base->healthBarTemplate.name = std::string(kHealthBar);
    base->sprite = eng::GameObject::Create("Sprite", &root->transform());
    eng::GameObject* fx = eng::GameObject::Create("DamageFx", &root->transform());
    // Starts hidden, so that a test seeing it active knows a hit turned it on.
    fx->SetActive(false);
    base->damageFx = fx;
    return root;
}

eng::GameObject* BuildWarrior(const char* name, float health) {
    eng::GameObject* root = eng::GameObject::Create(name);
    auto* w = root->AddComponent<Dummy>();
    w->faction = Faction::Red;
    // Each built enemy gets a UnitData of its own, so changing one's stats leaves the others
    // alone.
    auto* stat = eng::CreateAsset<UnitData>();
    stat->health = health;
    w->baseStat = stat;
    return root;
}

// The content's templates; the test's own stand-still enemies; and, unless the content's bases
// are asked for, plain bases under the bases' names.
void RegisterTemplates(BattleWorld::Bases bases) {
    // The content registers first and the test's templates follow, so for a shared name the test's
    // is the later registration. Swapping the order would let the content's come last.
    RegisterBattleTemplates();
    eng::Templates::Register(kZombie, [] { return BuildWarrior("Zombie", 10.f); });
    eng::Templates::Register(kGrunt, [] { return BuildWarrior("Grunt", 10.f); });
    // Leaves after the two enemies are registered, so those are the test's own in either mode.
    if (bases == BattleWorld::Bases::Content) return;
    for (int t = 1; t <= 4; ++t) {
        for (int b = 1; b <= 6; ++b) {
            const std::string name = ResourcePaths::BaseTemplate(t, b);
            // Captures the name by value because the builder runs later, when the loop's string is
            // gone. The loops cover 4 times 6, or 24 names.
            eng::Templates::Register(name, [name] { return BuildPlainBase(name); });
        }
    }
}

// The caller passes a function that adds the concrete popup, while the shared set-up here needs
// just the ResultPopup part. The object is returned rather than the popup, so the caller can fetch
// the concrete type with GetComponent.
eng::GameObject* Popup(const char* name, eng::Transform* parent, ResultPopup* (*add)(eng::GameObject&)) {
    eng::GameObject* go = Ui(name, parent);
    ResultPopup* popup = add(*go);
    popup->coinCollected = Ui("Coins", &go->transform())->AddComponent<eng::Text>();
    go->SetActive(false);
    return go;
}

}  // namespace

BattleWorld::BattleWorld(Bases bases) {
    RegisterTemplates(bases);
    for (int i = 0; i < 24; ++i) {
        eng::Sprite* s = eng::CreateAsset<eng::Sprite>();
        s->name = "bg" + std::to_string(i);
        s->size = {10.f, 20.f};
        backgrounds.emplace_back(s);
    }
    zombieBackground = eng::CreateAsset<eng::Sprite>();
    // Has the same one-to-two shape as the ordinary backgrounds but is a quarter wider, 12.5
    // against 10, so the two can be told apart by size.
    zombieBackground->size = {12.5f, 25.f};
    dungeonData = eng::CreateAsset<DungeonData>();
    dungeonData->id = 0;
    dungeonData->baseReward = 20;
    dungeonData->rewardMultiplier = 10;

    // Runs on loading, not here. The captures are copies and leave out this, so the function does
    // not depend on the BattleWorld's members still existing, and repeated loads share the same
    // assets while making fresh objects.
    eng::SceneManager::Register(kScene, [backgrounds = backgrounds, zombieBackground = zombieBackground,
                                         dungeonData = dungeonData] {
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->tag = eng::Camera::kMainCameraTag;
        cam->AddComponent<eng::Camera>()->orthographic = true;
        cam->AddComponent<FixedWidthCamera>();

        eng::GameObject* bgRoot = eng::GameObject::Create("Background");
        auto* bg = bgRoot->AddComponent<BackgroundController>();
        bg->backgrounds = backgrounds;
        bg->normalBg = eng::GameObject::Create("Normal", &bgRoot->transform())->AddComponent<eng::SpriteRenderer>();
        eng::GameObject* zombie = eng::GameObject::Create("Zombie", &bgRoot->transform());
        bg->zombieBg = zombie->AddComponent<eng::SpriteRenderer>();
        bg->zombieBg->sprite = zombieBackground;
        zombie->SetActive(false);

        auto* coins = eng::GameObject::Create("TotalCoin")->AddComponent<TotalCoin>();
        coins->coin.name = std::string(kCoin);
        eng::GameObject::Create("TotalBoosts")->AddComponent<TotalBoosts>();
        BuildServiceObjects();
        eng::GameObject::Create("DateTime")->AddComponent<DateTimeController>();

        eng::GameObject* canvas = Ui("Canvas", nullptr);
        canvas->AddComponent<eng::Canvas>();
        auto* ui = canvas->AddComponent<UIManager>();
        // A screen's number in its name equals its index in the list, from Screen0 to Screen8.
        for (int i = 0; i < 9; ++i) {
            eng::GameObject* screen = Ui(("Screen" + std::to_string(i)).c_str(), &canvas->transform());
            ui->screens.emplace_back(screen->AddComponent<UIScreen>());
        }
        ui->winPopup = Popup("WinPopup", &canvas->transform(), [](eng::GameObject& go) -> ResultPopup* {
                           return go.AddComponent<WinPopup>();
                       })->GetComponent<WinPopup>();
        ui->losePopup = Popup("LosePopup", &canvas->transform(), [](eng::GameObject& go) -> ResultPopup* {
                            return go.AddComponent<LosePopup>();
                        })->GetComponent<LosePopup>();
        eng::GameObject* toast = Ui("Toast", &canvas->transform());
        auto* notification = toast->AddComponent<Notification>();
        // Valid because Ui made this object with a RectTransform; an object from a plain Create
        // call would not give that guarantee.
        notification->noticeTransform = static_cast<eng::RectTransform*>(&toast->transform());
        notification->messageText = Ui("Message", &toast->transform())->AddComponent<eng::Text>();
        ui->notification = notification;

        auto* detail = Ui("DungeonDetail", &canvas->transform())->AddComponent<DungeonDetail>();
        detail->dungeonData = dungeonData;

        // Comes last, when the camera, backgrounds, coins and menus it shares the scene with have
        // been created. The events component must exist before it can be handed over for
        // connecting to the menus.
        eng::GameObject* controller = eng::GameObject::Create("GameController");
        controller->AddComponent<GameController>();
        content::ConnectBattleToMenus(*controller->AddComponent<BattleEvents>());
    });

    // These three are made once per world, outside the scene function, so loading the scene again
    // does not create a second set.
    eng::GameObject::Create("Persistent")->AddComponent<PlayerPersistentData>();
    eng::GameObject::Create("LevelCount")->AddComponent<LevelCount>();
    eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
}

// The clock is static state that outlives this object, so a time set by one test would otherwise
// carry over into the next.
BattleWorld::~BattleWorld() { eng::DateTime::ResetClockForTesting(); }

void BattleWorld::LoadMain() {
    eng::SceneManager::LoadScene(kScene);
    // The load lands at the end of this frame; the scene's first frames run in the next, and
    // the bases the controller makes there start one frame later.
    RunFrames(3);
}

int BattleWorld::Count(const std::string& text) const {
    int n = 0;
    // The comparison yields 0 or 1, which is added to the total. The whole text must match at Info
    // level: "die" does not count "die again", nor a warning that reads "die".
    for (const auto& line : log()) n += line.level == eng::LogLevel::Info && line.text == text;
    return n;
}

int BattleWorld::CountPrefix(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so the result
    // is 0 for a match. Unlike Count this takes lines of any level, and an empty prefix matches
    // every line.
    for (const auto& line : log()) n += line.text.rfind(prefix, 0) == 0;
    return n;
}

namespace {
// Replaces whatever waves the level had with one wave holding one sub-wave. Each pair becomes an
// entry in the given order, and repeated names stay separate: Zombie 2 and Grunt 1 give two
// entries. An empty list still leaves the wave, with no enemies in it.
void FillLevel(EnemySpawner& level, const std::vector<std::pair<std::string, int>>& types) {
    level.waves.assign(1, {});
    level.waves[0].subWaves.assign(1, {});
    for (const auto& [name, n] : types) level.waves[0].subWaves[0].enemyTypes.push_back({eng::TemplateRef{name}, n});
}
}  // namespace

EnemySpawner* BattleWorld::MakeLevel(const std::vector<std::pair<std::string, int>>& types) {
    auto* level = eng::CreateAsset<EnemySpawner>();
    FillLevel(*level, types);
    return level;
}

EnemySpawner* BattleWorld::StoreLevel(const std::string& path, const std::vector<std::pair<std::string, int>>& types) {
    // Filled before the move, since the pointer is empty once ownership passes to the current
    // engine's asset store. The cast back is sound because the stored object is an EnemySpawner,
    // filed under that same type and the given path.
    auto level = std::make_unique<EnemySpawner>();
    FillLevel(*level, types);
    return static_cast<EnemySpawner*>(
        eng::Engine::Current().assets().Store(typeid(EnemySpawner), path, std::move(level)));
}

}  // namespace battle_test
