/*
 * Exercises the registry that holds one object per type for the current engine. Find reads a
 * type's slot and, depending on the Absent policy, searches the scene, logs or creates; Register
 * fills the slot under a Duplicate policy and a Lifetime. Find with Absent::ReadNull serves
 * throughout as the probe, because it reads the slot without searching or creating. Most tests run
 * in the World fixture and clear or inspect its log, while the engine test builds two engines of
 * its own in turn.
 */
#include "engine/core/Registry.h"

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace probe {
class Lamp : public Behaviour {};
}  // namespace probe

namespace {

using probe::Lamp;

// Looks itself up from its own creation hook, before the lookup that made it has returned.
class Echo : public Behaviour {
public:
    Echo* seenInAwake = nullptr;

protected:
    // If the object under construction could not be found here, this lookup would create another
    // Echo, whose hook would look again in the same way.
    void Awake() override { seenInAwake = Registry::Current().Find<Echo>(Absent::CreateWithWarning); }
};

// Made on demand; its creation hook makes another type on demand, whose slot is new to the engine.
class Helper : public Behaviour {};
class Maker : public Behaviour {
public:
    Helper* helper = nullptr;

protected:
    void Awake() override { helper = Registry::Current().Find<Helper>(Absent::CreateSilently); }
};

// A plain struct with no Behaviour base, kept through Registry::Plain and starting at zero.
struct Tally {
    int count = 0;
};

Lamp* MakeLamp(const char* name) { return GameObject::Create(name)->AddComponent<Lamp>(); }

using RegistryTest = World;

TEST_F(RegistryTest, EachAbsentPolicyDoesWhatItNamesWhenTheSceneHasNone) {
    struct Case {
        Absent absent;
        bool creates;
        LogLevel level;
        std::string line;  // "" for none
    };
    const Case cases[] = {
        {Absent::ReadNull, false, LogLevel::Info, ""},
        {Absent::Report, false, LogLevel::Info, "Turn on the probe::Lamp!"},
        {Absent::CreateWithWarning, true, LogLevel::Warning, "There is no object of type Lamp in the scene, create new one"},
        {Absent::CreateSilently, true, LogLevel::Info, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.absent));
        // Lamps made by an earlier case must be gone at once, since no frame runs between cases
        // and a leftover would be found instead of the policy being applied.
        for (Lamp* lamp : FindObjectsOfType<Lamp>(true)) DestroyImmediate(&lamp->gameObject());
        // Cleared after the clean-up, so the comparison below sees just what Find wrote.
        ClearLog();
        Lamp* got = Registry::Current().Find<Lamp>(c.absent);
        EXPECT_EQ(got != nullptr, c.creates);
        if (got != nullptr) {
            EXPECT_EQ(got->gameObject().name, "Lamp") << "made on an object named after the class";
            EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), got) << "what is made is registered";
        }
        if (c.line.empty()) EXPECT_TRUE(log().empty());
        else EXPECT_EQ(log(), (std::vector<test::LogLine>{{c.level, c.line}}));
    }
}

// Report logs on a miss and repeats itself: two misses give two lines. Once a lamp exists, Find
// searches the scene, takes the first one and stores it in the slot.
TEST_F(RegistryTest, ReportsAtEveryReadUntilOneIsAddedAndThenKeepsIt) {
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::Report), nullptr);
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::Report), nullptr);
    EXPECT_EQ(Lines(LogLevel::Info).size(), 2u);

    Lamp* first = MakeLamp("first");
    Lamp* second = MakeLamp("second");
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::Report), first);
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), first) << "a found object is registered";

    // No frame runs after this, so the object is merely marked, yet the slot must already read as
    // empty.
    Destroy(&first->gameObject());
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), nullptr) << "a destroyed object reads null at once";
    // The slot is empty again, so Report falls back to the search and skips the destroyed lamp.
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::Report), second);
    // Still the two lines from the start: the lookups that found a lamp logged nothing.
    EXPECT_EQ(Lines(LogLevel::Info).size(), 2u);
}

TEST_F(RegistryTest, ReadNullNeverSearchesTheScene) {
    MakeLamp("unregistered");
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), nullptr);
}

TEST_F(RegistryTest, ACreationHookThatLooksItselfUpFindsTheObjectBeingMade) {
    // The warning policy makes a second creation visible as a second log line, which the last
    // check counts.
    Echo* made = Registry::Current().Find<Echo>(Absent::CreateWithWarning);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(FindObjectsOfType<Echo>().size(), 1u) << "the hook's lookup made no second one";
    EXPECT_EQ(Lines(LogLevel::Warning).size(), 1u);
}

// The hook's lookup grows the engine's slots while the first lookup is still making its object:
// what it made is registered all the same.
TEST_F(RegistryTest, ACreationHookThatMakesAnotherTypeLeavesBothRegistered) {
    Maker* maker = Registry::Current().Find<Maker>(Absent::CreateSilently);
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(maker->helper, nullptr);
    // Both slots are read without a search, so each must have been written, although the inner
    // lookup finished before the outer one.
    EXPECT_EQ(Registry::Current().Find<Maker>(Absent::ReadNull), maker);
    EXPECT_EQ(Registry::Current().Find<Helper>(Absent::ReadNull), maker->helper);
}

// Replace hands the slot to the newcomer, Refuse turns it away but leaves it alive, and Drop turns
// it away and destroys its object.
TEST_F(RegistryTest, EachDuplicatePolicyDecidesWhoHoldsTheSlot) {
    struct Case {
        Duplicate duplicate;
        bool accepted;
        bool newcomerHolds;
        bool newcomerDestroyed;
    };
    const Case cases[] = {
        {Duplicate::Replace, true, true, false},
        {Duplicate::Refuse, false, false, false},
        {Duplicate::Drop, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.duplicate));
        Lamp* first = MakeLamp("first");
        Lamp* newcomer = MakeLamp("newcomer");
        Registry::Current().Register<Lamp>(first);
        // Taken before Register, because Drop may destroy the newcomer; from then on its raw
        // pointer may be compared but not followed.
        Ref<GameObject> newcomerObject = &newcomer->gameObject();

        EXPECT_EQ(Registry::Current().Register<Lamp>(newcomer, c.duplicate), c.accepted);
        EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), c.newcomerHolds ? newcomer : first);
        EXPECT_EQ(!newcomerObject, c.newcomerDestroyed);
        // After Replace the newcomer holds the slot, so this call takes it back; under the other
        // two policies the first lamp still holds it and is accepted again.
        EXPECT_TRUE(Registry::Current().Register<Lamp>(first, c.duplicate)) << "the holder registers again freely";
        // Both lamps go before the next case, the newcomer only if the policy left it alive.
        DestroyImmediate(&first->gameObject());
        if (newcomerObject) DestroyImmediate(newcomerObject.Get());
    }
}

TEST_F(RegistryTest, ADestroyedHolderLetsTheNextOneIn) {
    Lamp* first = MakeLamp("first");
    Lamp* second = MakeLamp("second");
    ASSERT_TRUE(Registry::Current().Register<Lamp>(first, Duplicate::Drop));
    // The holder is marked but no frame has run; Drop must already treat the slot as free and not
    // destroy the second lamp.
    Destroy(&first->gameObject());
    EXPECT_TRUE(Registry::Current().Register<Lamp>(second, Duplicate::Drop));
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), second);
}

TEST_F(RegistryTest, UnregisterEmptiesTheSlotOnlyForItsHolder) {
    Lamp* held = MakeLamp("held");
    Lamp* other = MakeLamp("other");
    Registry::Current().Register<Lamp>(held);
    // The other lamp does not hold the slot, so this call must change nothing.
    Registry::Current().Unregister<Lamp>(other);
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), held);
    Registry::Current().Unregister<Lamp>(held);
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), nullptr);
}

TEST_F(RegistryTest, ARunLongRegistrationSurvivesASceneLoadAndASceneOneDoesNot) {
    struct Kept : Behaviour {};
    // The builder runs at each load. On the second one the Kept from the first still holds its
    // slot, so the new copy is dropped with its object, while the scene-long Lamp slot is free and
    // accepts the new lamp.
    SceneManager::Register("RegistryTest.Scene", [] {
        Registry::Current().Register<Kept>(GameObject::Create("kept")->AddComponent<Kept>(), Duplicate::Drop,
                                           Lifetime::Run);
        Registry::Current().Register<Lamp>(MakeLamp("lamp"), Duplicate::Drop, Lifetime::Scene);
    });
    SceneManager::LoadScene("RegistryTest.Scene");
    RunFrames(1);
    // Kept as a Ref across the reload, so it would read null rather than dangle if the object were
    // destroyed.
    Ref<Kept> kept = Registry::Current().Find<Kept>(Absent::ReadNull);
    ASSERT_TRUE(kept);
    ASSERT_NE(Registry::Current().Find<Lamp>(Absent::ReadNull), nullptr);

    SceneManager::LoadScene("RegistryTest.Scene");  // the reloaded scene's copy of Kept is dropped
    RunFrames(1);
    EXPECT_EQ(Registry::Current().Find<Kept>(Absent::ReadNull), kept.Get());
    EXPECT_EQ(FindObjectsOfType<Kept>().size(), 1u);
    Lamp* lamp = Registry::Current().Find<Lamp>(Absent::ReadNull);
    ASSERT_NE(lamp, nullptr) << "the new scene registered its own";
    EXPECT_EQ(FindObjectsOfType<Lamp>().size(), 1u);
}

TEST_F(RegistryTest, SlotsAreKeptPerTypeNotPerBase) {
    // Red and Blue share only the Behaviour base, so a slot chosen by base would return the red
    // object for Blue.
    struct Red : Behaviour {};
    struct Blue : Behaviour {};
    Red* red = GameObject::Create("red")->AddComponent<Red>();
    Registry::Current().Register<Red>(red);
    EXPECT_EQ(Registry::Current().Find<Blue>(Absent::ReadNull), nullptr);
    EXPECT_EQ(Registry::Current().Find<Red>(Absent::ReadNull), red);
}

// Uses no World fixture because it makes its own engines: the inner block ends the first one
// before the second is built. Both the Behaviour slot and the plain Tally must start afresh, so
// the count of 5 reads 0 again.
TEST(RegistryEngines, NothingRegisteredInOneEngineIsSeenByTheNext) {
    {
        Engine first;
        Registry::Current().Register<Lamp>(MakeLamp("first engine's"));
        Registry::Plain<Tally>().count = 5;
        ASSERT_NE(Registry::Current().Find<Lamp>(Absent::ReadNull), nullptr);
    }
    Engine second;
    EXPECT_EQ(Registry::Current().Find<Lamp>(Absent::ReadNull), nullptr);
    EXPECT_EQ(Registry::Plain<Tally>().count, 0) << "a plain object lives as long as its engine";
    Registry::Plain<Tally>().count = 2;
    EXPECT_EQ(Registry::Plain<Tally>().count, 2) << "and is the same object for the engine's life";
}

TEST(ShortTypeName, DropsNamespacesButKeepsTemplateArgumentsAndFullNameKeepsThem) {
    EXPECT_EQ(ShortTypeName(typeid(probe::Lamp)), "Lamp");
    EXPECT_EQ(FullTypeName(typeid(probe::Lamp)), "probe::Lamp");
    // Only the outer std:: is dropped. The default allocator and the spacing come from how the
    // toolchain spells the type, so the expected text depends on it.
    EXPECT_EQ(ShortTypeName(typeid(std::vector<probe::Lamp>)), "vector<probe::Lamp, std::allocator<probe::Lamp> >");
}

}  // namespace
