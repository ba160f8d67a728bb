/*
 * Plays a small skeleton defined in JSON through real frames and checks when its callbacks arrive,
 * how tracks, queues and loops behave, how bones and skins resolve, and which data files are
 * refused. The base fixture parses the JSON into one data asset and records callbacks as text that
 * starts with the frame number, so a single comparison covers order and timing. An animation set
 * between frames first advances in the next one, so a key at 0.5 s fires in the 30th frame after
 * the call. Derived fixtures add parameters or a temporary asset directory.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// Each animation puts its keys somewhere different: attack in the middle, walk at the very start
// and halfway, swing exactly at the end with its own int, idle nowhere. Changing a time or
// duration here shifts the frame numbers expected throughout the tests.
const char* kKnight = R"({
  "bones": [ {"name": "root"},
             {"name": "arm", "parent": "root", "x": 1, "y": 0, "rotation": 90},
             {"name": "hand", "parent": "arm", "x": 0.5} ],
  "skins": ["default", "Timeline_1_Battle_1"],
  "events": [ {"name": "hit", "int": 7}, "step" ],
  "animations": [
    {"name": "attack", "duration": 1.0, "events": [ {"name": "hit", "time": 0.5} ]},
    {"name": "walk", "duration": 0.25, "events": [ {"name": "step", "time": 0.0}, {"name": "step", "time": 0.125} ]},
    {"name": "swing", "duration": 0.5, "events": [ {"name": "hit", "time": 0.5, "int": 3} ]},
    {"name": "idle", "duration": 2.0}
  ]
})";

class SkeletonTest : public World {
protected:
    // Parses the text directly, so most tests need no files. The name is set by hand because the
    // error messages quote it.
    SkeletonTest() {
        data = CreateAsset<SkeletonData>();
        data->name = "knight";
        from_json(nlohmann::json::parse(kKnight), *data);
    }

    // The data is assigned after AddComponent has returned, so the component has to pick it up on
    // first use and not at creation.
    SkeletonAnimation* Knight(const std::string& name = "knight") {
        GameObject* go = GameObject::Create(name);
        auto* s = go->AddComponent<SkeletonAnimation>();
        s->skeletonData = data;
        return s;
    }

    // Records every callback as "<frame> <what>".
    void Record(TrackEntry* e, const std::string& tag) {
        // A failed assertion leaves only this helper, not the calling test, but it prevents the
        // null dereferences below.
        ASSERT_NE(e, nullptr);
        e->Event.AddListener([this, tag](TrackEntry&, const SkeletonEvent& ev) { Say(tag + " " + ev.data->name); });
        e->Complete.AddListener([this, tag](TrackEntry&) { Say(tag + " complete"); });
        // Start is raised during the next frame's update and not inside SetAnimation, so a
        // listener added after that call still hears it.
        e->Start.AddListener([this, tag](TrackEntry&) { Say(tag + " start"); });
    }
    void Say(const std::string& what) { trace.push_back(std::to_string(Time::frameCount()) + " " + what); }

    SkeletonData* data = nullptr;
    std::vector<std::string> trace;
};

// ---- events -------------------------------------------------------------------------------

struct EventFrameCase {
    // The component and entry scales multiply: 2 x 0.5 plays at normal speed and hits in frame 30.
    float componentScale;
    float entryScale;
    int expectedFrame;  // 60 Hz frames; the animation is set before the first
};

class EventFrames : public SkeletonTest, public ::testing::WithParamInterface<EventFrameCase> {};

TEST_P(EventFrames, TheHitFiresInTheFrameThatReachesIt) {
    SkeletonAnimation* k = Knight();
    k->timeScale = GetParam().componentScale;
    TrackEntry* e = k->SetAnimation(1, "attack", false);
    e->SetTimeScale(GetParam().entryScale);
    Record(e, "attack");
    // Long enough for the slowest case, which reaches its hit in frame 60.
    RunFrames(90);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "1 attack start");
    EXPECT_EQ(trace[1], std::to_string(GetParam().expectedFrame) + " attack hit");
}

// 0.5 s at 1/60 s per frame: frame 30 reaches it (30 x 16667 us >= 0.5 s).
INSTANTIATE_TEST_SUITE_P(TimeScales, EventFrames,
                         ::testing::Values(EventFrameCase{1.f, 1.f, 30}, EventFrameCase{2.f, 1.f, 15},
                                           EventFrameCase{0.5f, 1.f, 60}, EventFrameCase{1.f, 2.f, 15},
                                           EventFrameCase{2.f, 0.5f, 30}),
                         [](const auto& info) {
                             // Both scales go into the name because neither is unique by itself
                             // across the cases.
                             return "Component" + test::NumberName(info.param.componentScale) + "_Entry" +
                                    test::NumberName(info.param.entryScale);
                         });

// Records the frame hooks around the animation update.
class FrameProbe : public Behaviour {
public:
    // Must be set before the first frame, as the hooks use it without a null check.
    std::vector<std::string>* trace = nullptr;

protected:
    void Update() override { trace->push_back(std::to_string(Time::frameCount()) + " update"); }
    void LateUpdate() override { trace->push_back(std::to_string(Time::frameCount()) + " late"); }
};

TEST_F(SkeletonTest, EventsFireBetweenUpdateAndLateUpdate) {
    SkeletonAnimation* k = Knight();
    k->gameObject().AddComponent<FrameProbe>()->trace = &trace;
    RunFrames(1);
    trace.clear();
    // Listens on the state and not on one entry, so it can be attached before the animation is
    // set.
    k->state().Event.AddListener([this](TrackEntry&, const SkeletonEvent& e) { Say(e.data->name); });
    k->SetAnimation(0, "swing", false);
    RunFrames(30);
    // Frame 1 has already run, so the key at 0.5 s falls in frame 1 + 30 = 31.
    const auto hit = std::find(trace.begin(), trace.end(), "31 hit");
    ASSERT_NE(hit, trace.end());
    EXPECT_EQ(*(hit - 1), "31 update");
    EXPECT_EQ(*(hit + 1), "31 late");
}

TEST_F(SkeletonTest, EventsAreKnownByTheIdentityOfTheirData) {
    SkeletonAnimation* k = Knight();
    const EventData* hit = k->data()->FindEvent("hit");
    ASSERT_NE(hit, nullptr);
    int hits = 0, values = 0;
    k->state().Event.AddListener([&](TrackEntry&, const SkeletonEvent& e) {
        // Compares pointers, not names, which works because keys refer to the same EventData that
        // FindEvent returns.
        if (e.data == hit) {
            ++hits;
            values += e.intValue;
        }
    });
    k->SetAnimation(1, "attack", false);
    RunFrames(40);
    k->SetAnimation(1, "swing", false);  // its own key value overrides the event's
    RunFrames(40);
    EXPECT_EQ(hits, 2);
    // attack's key gives no int and takes the event's 7; swing's key supplies 3.
    EXPECT_EQ(values, 7 + 3);
    EXPECT_EQ(k->data()->FindEvent("nothing"), nullptr);
}

TEST_F(SkeletonTest, AReplacedEntryNeverCallsBack) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(1, "attack", false), "first");
    // Stops at 20/60 s, before the first entry's key at 0.5 s, so a later "first hit" would mean
    // the replaced entry was still running.
    RunFrames(20);
    Record(k->SetAnimation(1, "attack", false), "second");  // the same animation restarts
    RunFrames(60);
    // The second entry counts from frame 20: its hit comes at 20 + 30 and its end at 20 + 60.
    EXPECT_EQ(trace, (std::vector<std::string>{"1 first start", "21 second start", "50 second hit", "80 second complete"}));
}

TEST_F(SkeletonTest, ReplacingTheEntryInsideItsOwnEventStopsItAtOnce) {
    SkeletonAnimation* k = Knight();
    TrackEntry* walk = k->SetAnimation(0, "walk", true);
    int steps = 0;
    // Only the first event replaces the entry. Further deliveries would just raise the count,
    // which makes them visible below.
    walk->Event.AddListener([&](TrackEntry&, const SkeletonEvent&) {
        if (++steps == 1) k->SetAnimation(0, "idle", true);
    });
    bool completed = false;
    walk->Complete.AddListener([&](TrackEntry&) { completed = true; });
    engine().Tick(1.f);  // would pass eight keys and four loop ends
    // Just the key at time 0 gets through; the rest of the same tick is dropped along with the
    // entry.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(k->state().GetCurrent(0)->Animation().name, "idle");
}

TEST_F(SkeletonTest, LoopsFireEveryKeyOncePerPassAndCompleteAtEachEnd) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(0, "walk", true), "walk");
    engine().Tick(0.6f);  // one frame over 2.4 loops
    // With 0.25 s per pass, keys fall at 0, 0.125, 0.25, 0.375 and 0.5 s and ends at 0.25 and 0.5
    // s. An end is reported before the next pass's key at the same instant.
    EXPECT_EQ(trace, (std::vector<std::string>{"1 walk start", "1 walk step", "1 walk step", "1 walk complete", "1 walk step",
                                               "1 walk step", "1 walk complete", "1 walk step"}));
    trace.clear();
    // Runs from 0.6 s to 1.6 s, passing the ends at 0.75, 1.0, 1.25 and 1.5 s.
    RunFrames(60);  // one more second at 60 Hz: four loop ends, eight keys, each once
    int steps = 0, completes = 0;
    for (const auto& line : trace) {
        steps += line.ends_with("step");
        completes += line.ends_with("complete");
    }
    EXPECT_EQ(completes, 4);
    EXPECT_EQ(steps, 8);
}

TEST_F(SkeletonTest, AKeyAtTheEndFiresBeforeTheLoopCompletes) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(0, "swing", true), "swing");
    // Lands exactly on the end, where rounding or a wrong boundary test could lose the key or fire
    // it twice.
    engine().Tick(0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 swing start", "1 swing hit", "1 swing complete"}));
    trace.clear();
    engine().Tick(0.5f);
    // The second pass gives one hit again, so the key at the end isn't repeated as the new pass
    // begins.
    EXPECT_EQ(trace, (std::vector<std::string>{"2 swing hit", "2 swing complete"}));
}

TEST_F(SkeletonTest, ANonLoopingEntryCompletesOnceAndHolds) {
    SkeletonAnimation* k = Knight();
    TrackEntry* e = k->SetAnimation(0, "attack", false);
    Record(e, "attack");
    RunFrames(200);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 attack start", "30 attack hit", "60 attack complete"}));
    // After more than three seconds the time stays at the duration, and the finished entry remains
    // the track's current one.
    EXPECT_FLOAT_EQ(e->AnimationTime(), 1.f);
    EXPECT_EQ(k->state().GetCurrent(0), e);
}

TEST_F(SkeletonTest, AQueuedEntryTakesOverWhenTheOneBeforeEnds) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(0, "swing", false), "swing");
    Record(k->AddAnimation(0, "walk", true, 0.f), "walk");
    RunFrames(45);
    // swing ends at 0.5 s (frame 30); walk starts there with the frame's leftover time.
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(trace[1], "30 swing hit");
    EXPECT_EQ(trace[2], "30 swing complete");
    EXPECT_EQ(trace[3], "30 walk start");
    // walk's key at time 0 fires in the very frame in which it takes over.
    EXPECT_EQ(trace[4], "30 walk step");
    EXPECT_EQ(k->state().GetCurrent(0)->Animation().name, "walk");
}

TEST_F(SkeletonTest, TracksPlayTogether) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(1, "attack", false), "attack");
    Record(k->SetAnimation(2, "walk", true), "walk");
    RunFrames(30);
    // Looks for single lines because the order between tracks within a frame isn't part of what is
    // checked.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "30 attack hit"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "15 walk complete"), 1);
}

TEST_F(SkeletonTest, AnUnknownNameLogsAndLeavesTheTrackAsItWas) {
    SkeletonAnimation* k = Knight();
    TrackEntry* attack = k->SetAnimation(1, "attack", false);
    EXPECT_EQ(k->SetAnimation(1, "fly", true), nullptr);
    EXPECT_EQ(k->AddAnimation(1, "fly", true, 0.f), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Animation not found: fly in skeleton 'knight'"));
    // Neither failed call may stop or replace the running entry, whose hit still arrives on time
    // below.
    EXPECT_EQ(k->state().GetCurrent(1), attack);
    Record(attack, "attack");
    RunFrames(30);
    EXPECT_EQ(trace.back(), "30 attack hit");
}

TEST_F(SkeletonTest, ADisabledSkeletonHoldsStill) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(0, "attack", false), "attack");
    RunFrames(10);
    k->SetEnabled(false);
    RunFrames(100);
    k->SetEnabled(true);
    RunFrames(20);
    // Ten frames played, 100 stood still and 20 more played: 30 frames of animation, reached in
    // frame 130.
    EXPECT_EQ(trace.back(), "130 attack hit");
}

TEST_F(SkeletonTest, PausedGameTimeHoldsTheAnimation) {
    SkeletonAnimation* k = Knight();
    Record(k->SetAnimation(0, "attack", false), "attack");
    // Start is still reported in frame 1, since it needs no time to pass, but the key at 0.5 s is
    // never reached.
    Time::SetTimeScale(0.f);
    RunFrames(100);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 attack start"}));
}

TEST_F(SkeletonTest, ACallbackMayDestroyTheSkeletonsObject) {
    SkeletonAnimation* k = Knight();
    TrackEntry* e = k->SetAnimation(0, "walk", true);
    int steps = 0;
    e->Event.AddListener([&](TrackEntry&, const SkeletonEvent&) {
        ++steps;
        // Destroys the component while its own update is still delivering keys. After this, k and
        // e must not be used.
        DestroyImmediate(&k->gameObject());
    });
    engine().Tick(1.f);
    EXPECT_EQ(steps, 1);
    // Later frames must also run without reaching the destroyed skeleton.
    RunFrames(2);
}

TEST_F(SkeletonTest, AThrowingListenerIsLoggedAndTheRestStillRun) {
    SkeletonAnimation* k = Knight();
    TrackEntry* e = k->SetAnimation(0, "attack", false);
    // Throws at the hit in frame 30; the completion in frame 60 must still arrive.
    e->Event.AddListener([](TrackEntry&, const SkeletonEvent&) { throw std::runtime_error("boom"); });
    bool completed = false;
    e->Complete.AddListener([&](TrackEntry&) { completed = true; });
    RunFrames(60);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(Logged(LogLevel::Error, "Exception in listener: boom"));
}

// ---- bones and skins ------------------------------------------------------------------------

TEST_F(SkeletonTest, BonesArePlacedByTheObjectAndMirroredWithIt) {
    SkeletonAnimation* k = Knight();
    k->transform().SetPosition({10.f, 2.f, 0.f});
    Bone* hand = k->FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // arm at (1, 0) turned 90 degrees; hand 0.5 along the arm: up.
    EXPECT_NEAR(hand->WorldPosition().x, 11.f, 1e-5f);
    EXPECT_NEAR(hand->WorldPosition().y, 2.5f, 1e-5f);
    // Mirrors about the object's own x of 10, so the hand moves from 11 to 9. No frame runs in
    // between, so positions are worked out when asked for.
    k->transform().SetLocalScale({-1.f, 1.f, 1.f});
    EXPECT_NEAR(hand->WorldPosition().x, 9.f, 1e-5f);
    hand->parent()->rotation = 0.f;  // code may pose bones
    // With the arm unturned, the hand lies 1 + 0.5 along x, mirrored to 10 - 1.5, at the object's
    // own height.
    EXPECT_NEAR(hand->WorldPosition().x, 8.5f, 1e-5f);
    EXPECT_NEAR(hand->WorldPosition().y, 2.f, 1e-5f);
    // Restores the arm's 90 degrees from the data, undoing the pose set by code.
    k->skeleton()->SetToSetupPose();
    EXPECT_FLOAT_EQ(hand->parent()->rotation, 90.f);
    EXPECT_EQ(k->FindBone("tail"), nullptr);
}

TEST_F(SkeletonTest, SkinsAreSetByName) {
    SkeletonAnimation* k = Knight();
    EXPECT_TRUE(k->SetSkin("Timeline_1_Battle_1"));
    EXPECT_EQ(k->skeleton()->skin(), "Timeline_1_Battle_1");
    EXPECT_FALSE(k->SetSkin("Timeline_9_Battle_9"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Skin not found: Timeline_9_Battle_9 in skeleton 'knight'"));
    // A failed change keeps the skin set before it.
    EXPECT_EQ(k->skeleton()->skin(), "Timeline_1_Battle_1");
}

TEST_F(SkeletonTest, TheAttackWaitIsTheAnimationsDuration) {
    SkeletonAnimation* k = Knight();
    ASSERT_NE(k->FindAnimation("attack"), nullptr);
    EXPECT_FLOAT_EQ(k->FindAnimation("attack")->duration, 1.f);
    EXPECT_EQ(k->FindAnimation("fly"), nullptr);
}

// ---- data from files ------------------------------------------------------------------------

class SkeletonFiles : public SkeletonTest {
protected:
    SkeletonFiles() {
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        dir = std::filesystem::temp_directory_path() / ("gorran-skeleton-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Units");
        engine().assets().SetRoot(dir);
    }
    ~SkeletonFiles() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded. Only the Units subdirectory exists for such paths.
    void Write(const std::string& path, const std::string& text) { std::ofstream(dir / (path + ".json")) << text; }
    std::filesystem::path dir;
};

TEST_F(SkeletonFiles, AComponentLoadsItsDataByPath) {
    Write("Units/Knight", kKnight);
    GameObject* go = GameObject::Create("k");
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonDataPath = "Units/Knight";
    s->animationName = "walk";
    s->loop = true;
    s->initialSkinName = "Timeline_1_Battle_1";
    // The first call to data() comes after all the fields are set. Skin and animation are in place
    // right after it, with no frame run.
    ASSERT_NE(s->data(), nullptr);
    EXPECT_EQ(s->skeleton()->skin(), "Timeline_1_Battle_1");
    EXPECT_EQ(s->state().GetCurrent(0)->Animation().name, "walk");
    EXPECT_EQ(Resources::Load<SkeletonData>("Units/Knight").Get(), s->data()) << "one data, so one EventData per name";
}

struct BadFile {
    const char* name;
    const char* text;
    // A piece of the expected message, usually the JSON path of the offending member, so the rest
    // of the wording may change.
    const char* messagePart;
};

class BadSkeletonFiles : public SkeletonFiles, public ::testing::WithParamInterface<BadFile> {};

// Tests two stages: loading the file fails with exactly one error, then a component given the same
// path returns null and logs its own message.
TEST_P(BadSkeletonFiles, AreRefusedWithAnErrorNamingTheMember) {
    Write("Units/Bad", GetParam().text);
    EXPECT_FALSE(Resources::Load<SkeletonData>("Units/Bad"));
    const auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().messagePart), std::string::npos) << errors[0];

    GameObject* go = GameObject::Create("k");
    auto* s = go->AddComponent<SkeletonAnimation>();
    s->skeletonDataPath = "Units/Bad";
    EXPECT_EQ(s->SetAnimation(0, "attack", false), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "SkeletonAnimation 'k': no skeleton data at \"Units/Bad\""));
    // A component left without data must also get through ordinary frames.
    RunFrames(2);
}

// Each text breaks one rule, and its name becomes the test's name, so names must be unique and
// valid in an identifier. An event at 2 in an animation lasting 1 is refused, while one exactly at
// the end, as in swing, is accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSkeletonFiles,
    ::testing::Values(BadFile{"UnknownParent", R"({"bones": [{"name": "arm", "parent": "root"}]})", "/bones/0/parent"},
                      BadFile{"NoDuration", R"({"animations": [{"name": "a"}]})", "/animations/0: missing field 'duration'"},
                      BadFile{"NegativeDuration", R"({"animations": [{"name": "a", "duration": -1}]})",
                              "/animations/0/duration"},
                      BadFile{"EventAfterTheEnd",
                              R"({"animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
                              "/animations/0/events/0/time"},
                      BadFile{"TwoAnimationsOfOneName",
                              R"({"animations": [{"name": "a", "duration": 1}, {"name": "a", "duration": 2}]})",
                              "a second animation named \"a\""},
                      BadFile{"DurationNotANumber", R"({"animations": [{"name": "a", "duration": "long"}]})", "duration"},
                      BadFile{"NotAnObject", R"([1, 2])", "type must be an object, but is array"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
