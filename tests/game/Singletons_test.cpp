/*
 * Pins down how the singleton templates find, create, cache and let go of their instances, along
 * with the small helpers beside them. The scene-bound kinds look for a live, active component
 * first, and otherwise create an object named after the type and log a warning. So tests compare
 * both the returned pointer and the log: no warning means found, one means created. A component
 * added before the first instance() call takes the finding path, an empty scene the creating one.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/VosselCore/DisableWarning.h"
#include "game/VosselCore/EventManager.h"
#include "game/VosselCore/SceneObjectUtility.h"
#include "game/VosselCore/SceneSingleton.h"
#include "game/VosselCore/Singleton.h"
#include "game/VosselCore/TravellerSingleton.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

class Hud : public VosselCore::SceneSingleton<Hud> {
public:
    int value = 0;
};

class Jukebox : public VosselCore::TravellerSingleton<Jukebox> {
public:
    int track = 0;
};

// Reads its own instance from its creation hook, as a subclass's Awake may.
class SelfReader : public VosselCore::SceneSingleton<SelfReader> {
public:
    // Null until Awake has run, so a match with the finished object proves both that the hook ran
    // and what it saw.
    SelfReader* seenInAwake = nullptr;

protected:
    // When SelfReader::instance() does the creating, this call re-enters it before the outer one
    // has returned. The lookup must already find the half-made object, or it would create another,
    // whose Awake would ask again.
    void Awake() override { seenInAwake = instance(); }
};

struct Profile : VosselCore::Singleton<Profile> {
    int coins = 0;
};

template <class T>
struct Box {};

// Compared as a whole list of one element, so a changed word, a missing warning and a second
// warning all fail.
const std::string kHudWarning = "There is no object of type Hud in the scene, create new one";

using SingletonTest = World;

TEST_F(SingletonTest, SceneSingletonFindsTheActiveObjectWithoutWarning) {
    auto* hud = GameObject::Create("canvas")->AddComponent<Hud>();
    EXPECT_EQ(Hud::instance(), hud);
    EXPECT_EQ(Hud::instance(), hud);
    EXPECT_TRUE(log().empty());
}

TEST_F(SingletonTest, SceneSingletonCreatesAnObjectNamedAfterTheTypeWithAWarning) {
    Hud* made = Hud::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "Hud");
    EXPECT_TRUE(made->gameObject().activeInHierarchy());
    EXPECT_EQ(Hud::instance(), made) << "created once, then cached";
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{kHudWarning});
}

TEST_F(SingletonTest, SceneSingletonIgnoresAnInactiveObjectAndCreatesASecondOne) {
    GameObject* hidden = GameObject::Create("hidden");
    auto* inactive = hidden->AddComponent<Hud>();
    // Hidden before the first instance() call, so nothing is cached yet and the search itself has
    // to pass it over.
    hidden->SetActive(false);
    Hud* made = Hud::instance();
    EXPECT_NE(made, inactive);
    EXPECT_EQ(made->gameObject().name, "Hud");
    EXPECT_EQ(FindObjectsOfType<Hud>(true).size(), 2u);
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{kHudWarning});
}

TEST_F(SingletonTest, SceneSingletonNeverReturnsADestroyedObject) {
    auto* first = GameObject::Create("first")->AddComponent<Hud>();
    auto* second = GameObject::Create("second")->AddComponent<Hud>();
    EXPECT_EQ(Hud::instance(), first);
    // The cached instance is first. No frame runs before the next call, so the cache has to notice
    // the destruction by itself.
    Destroy(&first->gameObject());
    EXPECT_EQ(Hud::instance(), second) << "found again at once, before the end of the frame";
    RunFrames(1);
    Destroy(&second->gameObject());
    RunFrames(1);
    Hud* made = Hud::instance();
    EXPECT_NE(made, nullptr);
    EXPECT_TRUE(made->IsAlive());
    // Moving from first to second was a find; only the last call had to create, hence a single
    // warning.
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{kHudWarning});
}

TEST_F(SingletonTest, SceneSingletonIsFoundAgainAfterASceneLoad) {
    SceneManager::Register("SingletonScene", [] { GameObject::Create("hud")->AddComponent<Hud>()->value = 7; });
    SceneManager::LoadScene("SingletonScene");
    RunFrames(1);
    Hud* before = Hud::instance();
    // A stale pointer would give this 8 back, while the reloaded scene's own object holds 7.
    before->value = 8;
    SceneManager::LoadScene("SingletonScene");
    RunFrames(1);
    EXPECT_EQ(Hud::instance()->value, 7) << "the new scene's object, not the destroyed one";
    EXPECT_TRUE(log().empty());
}

TEST_F(SingletonTest, SceneSingletonReadFromItsOwnAwakeFindsItself) {
    SelfReader* made = SelfReader::instance();
    EXPECT_EQ(made->seenInAwake, made);
    // One object and, below, one warning: the nested call in Awake created nothing of its own.
    EXPECT_EQ(FindObjectsOfType<SelfReader>(true).size(), 1u);
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(SingletonTest, TravellerSingletonCreatedOnDemandSurvivesSceneLoads) {
    // This scene holds no Jukebox, so one found after the load without a further warning came
    // across from before it.
    SceneManager::Register("TravellerScene", [] { GameObject::Create("stuff"); });
    Jukebox* box = Jukebox::instance();
    EXPECT_EQ(Lines(LogLevel::Warning),
              std::vector<std::string>{"There is no object of type Jukebox in the scene, create new one"});
    box->track = 3;
    SceneManager::LoadScene("TravellerScene");
    RunFrames(1);
    EXPECT_TRUE(Ref<Jukebox>(box));
    EXPECT_EQ(Jukebox::instance(), box);
    EXPECT_EQ(box->track, 3);
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(SingletonTest, EveryTravellerMarksItselfToSurviveAndTheCachedOneIsKept) {
    SceneManager::Register("TravellerScene2", [] {});
    auto* first = GameObject::Create("first")->AddComponent<Jukebox>();
    auto* second = GameObject::Create("second")->AddComponent<Jukebox>();
    // Only first is ever handed out before the load; second has to survive without having been
    // asked for.
    EXPECT_EQ(Jukebox::instance(), first);
    SceneManager::LoadScene("TravellerScene2");
    RunFrames(1);
    EXPECT_TRUE(Ref<Jukebox>(first));
    EXPECT_TRUE(Ref<Jukebox>(second)) << "no duplicate check";
    EXPECT_EQ(Jukebox::instance(), first);
    Destroy(&first->gameObject());
    EXPECT_EQ(Jukebox::instance(), second);
}

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndKept) {
    Profile& p = Profile::instance();
    p.coins = 40;
    EXPECT_EQ(&Profile::instance(), &p);
    EXPECT_EQ(Profile::instance().coins, 40);
}

// Two engines one after the other in one test, so that what is checked does not hang on which
// test ran before.
TEST(PlainSingleton, StartsFreshWithEachEngine) {
    {
        // Lives only to the closing brace, so it is gone before the second engine is built.
        eng::Engine first;
        Profile::instance().coins = 40;
        EXPECT_EQ(Profile::instance().coins, 40);
    }
    eng::Engine second;
    EXPECT_EQ(Profile::instance().coins, 0) << "the first engine's object went with it";
}

TEST(ShortTypeName, DropsNamespacesButKeepsTemplateArguments) {
    using VosselCore::detail::ShortTypeName;
    EXPECT_EQ(ShortTypeName(typeid(Hud)), "Hud");
    EXPECT_EQ(ShortTypeName(typeid(VosselCore::DisableWarning)), "DisableWarning");
    EXPECT_EQ(ShortTypeName(typeid(eng::GameObject)), "GameObject");
    // Only the qualifier in front of the outer name goes. Cutting at the last "::" of the whole
    // string would leave "DisableWarning>", so the search for it has to stop at the "<".
    EXPECT_EQ(ShortTypeName(typeid(Box<VosselCore::DisableWarning>)), "Box<VosselCore::DisableWarning>");
    EXPECT_EQ(ShortTypeName(typeid(int)), "int");
}

TEST_F(SingletonTest, GetOrAddComponentAddsOnlyWhenMissing) {
    GameObject* go = GameObject::Create("go");
    auto* added = VosselCore::SceneObjectUtility::GetOrAddComponent<Hud>(*go);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(VosselCore::SceneObjectUtility::GetOrAddComponent<Hud>(*go), added);
    EXPECT_EQ(go->GetComponents<Hud>().size(), 1u);
    // Destroys the component, not its object, and no frame follows, so the next lookup meets a
    // GameObject that is still in use.
    Destroy(added);
    auto* again = VosselCore::SceneObjectUtility::GetOrAddComponent<Hud>(*go);
    EXPECT_NE(again, added) << "a destroyed component counts as none";
    EXPECT_TRUE(again->IsAlive());
}

TEST_F(SingletonTest, EventManagerBuyEventIsAPlainCallbackList) {
    std::vector<std::string> bought;
    // The event is reached through its class and is not owned by the test, while the lambda holds
    // bought by reference, so the listener has to be removed before bought goes out of scope.
    auto id = VosselCore::EventManager::IAP_BuyEvent.AddListener([&](std::string sku) { bought.push_back(sku); });
    VosselCore::EventManager::IAP_BuyEvent.Invoke("coins_100");
    VosselCore::EventManager::IAP_BuyEvent.RemoveListener(id);
    VosselCore::EventManager::IAP_BuyEvent.Invoke("coins_200");
    EXPECT_EQ(bought, std::vector<std::string>{"coins_100"});
}

TEST_F(SingletonTest, TheDisableWarningMarkerChangesNothing) {
    auto* marker = GameObject::Create("marker")->AddComponent<VosselCore::DisableWarning>();
    RunFrames(1);
    EXPECT_TRUE(Ref<VosselCore::DisableWarning>(marker));
    EXPECT_TRUE(log().empty());
    // Despite its name it silences nothing: a scene singleton made on demand still says so.
    (void)Hud::instance();
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{kHudWarning});
}

}  // namespace
