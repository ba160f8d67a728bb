/*
 * Pins down what a Ref does once its object is gone. Dereferencing throws DeadRefError; inside a
 * frame hook the engine logs it and goes on with the other behaviours. The parameterised tests run
 * both operators through the same checks, and a fixture test shows that Get and the null
 * comparisons stay quiet.
 */
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// The two ways of reaching through a handle.
struct Dereference {
    const char* name;
    std::string (*read)(const Ref<GameObject>&);
};

const Dereference kDereferences[] = {
    {"Arrow", [](const Ref<GameObject>& r) { return r->name; }},
    {"Star", [](const Ref<GameObject>& r) { return (*r).name; }},
};

// Reads its target's name every frame, then counts the frame.
class Reader : public Behaviour {
public:
    Ref<GameObject> target;
    // Null until the test sets it, which must happen before the first frame calls Update.
    std::string (*read)(const Ref<GameObject>&) = nullptr;
    std::string seen;
    int frames = 0;

protected:
    void Update() override {
        // Counted before the read, which may throw, so the count rises even in a frame that fails.
        ++frames;
        seen = read(target);
    }
};

class Counter : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class RefDereference : public World, public ::testing::WithParamInterface<Dereference> {};

TEST_P(RefDereference, OfADestroyedObjectLogsAnErrorAndTheNextFrameRuns) {
    GameObject* target = GameObject::Create("target");
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    reader->target = target;
    reader->read = GetParam().read;
    // Created after the reader, so its count shows whether the frame carried on past the throwing
    // hook.
    auto* after = GameObject::Create("after")->AddComponent<Counter>();
    RunFrames(1);
    ASSERT_EQ(reader->seen, "target");

    // The first frame reaches it marked (its memory still held), the second after it was freed.
    Destroy(target);
    RunFrames(2);

    // The marked object and the freed one must give the same text, one line per frame.
    const std::string line = "Exception in Update of 'reader': Ref<eng::GameObject> dereferenced after its object was destroyed";
    EXPECT_EQ(Lines(LogLevel::Error), (std::vector<std::string>{line, line}));
    EXPECT_EQ(reader->frames, 3) << "the hook runs again next frame";
    EXPECT_EQ(after->updates, 3) << "the frame goes on past the failing hook";
    // The throw skips the assignment in Update, so the last good name stays.
    EXPECT_EQ(reader->seen, "target");
}

TEST_P(RefDereference, OfANullRefThrowsDeadRefErrorNamingTheType) {
    const Ref<GameObject> none;
    try {
        GetParam().read(none);
        ADD_FAILURE() << "no exception";
    } catch (const DeadRefError& e) {
        EXPECT_STREQ(e.what(), "null Ref<eng::GameObject> dereferenced");
    }
}

// The name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Ref, RefDereference, ::testing::ValuesIn(kDereferences),
                         [](const auto& info) { return std::string(info.param.name); });

using RefTest = World;

TEST_F(RefTest, GetAndTheBoolTestStillReadNullWithoutThrowing) {
    Ref<GameObject> ref(GameObject::Create("a"));
    DestroyImmediate(ref.Get());
    EXPECT_NO_THROW({
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_FALSE(ref);
        EXPECT_TRUE(ref == nullptr);
    });
    // A frame is run so that an error logged late would be seen too.
    RunFrames(1);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

}  // namespace
