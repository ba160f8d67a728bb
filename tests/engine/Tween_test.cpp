/*
 * Drives tweens and sequences frame by frame through a test world and checks the values they
 * write, how often their callbacks run and on which frame. A test creates a tween from a getter, a
 * setter, an end value and a duration, chains its settings, then runs a counted number of frames,
 * because the settings are meant to be in place before the first step. Handles, ids and target
 * addresses are the ways back to a running tween. Three parameterised suites cover loop types,
 * kills with and without completion, and kills made from inside a setter; the last tests cover the
 * UI shortcuts.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

// At 60 Hz a frame is 16667 us, so a tween of d seconds ends at frame ceil(d / 0.016667):
// 0.25 s at frame 15, 0.5 s at frame 30, 1 s at frame 60.
class TweenTest : public World {
protected:
    // The usual tweened variable. It lives in the fixture, so tweens still running when a test
    // body returns do not point at a dead local.
    float value = 0.f;
    // The start value is not passed in: the tween reads it through the getter when it starts, so a
    // test may still change `value` before that.
    TweenHandle FloatTo(float end, float seconds) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
    TweenManager& tweens() { return engine().Get<TweenManager>(); }
    GameObject* MakeObject(const char* name) { return GameObject::Create(name); }
};

TEST_F(TweenTest, AFloatTweenLandsExactlyOnItsEndAndCompletesOnce) {
    value = 0.1f;
    int completes = 0;
    int kills = 0;
    TweenHandle h = FloatTo(0.7f, 1.f).SetEase(EaseType::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    RunFrames(30);
    // 30 frames are 500,010 us of a 1,000,000 us tween, so linear progress is 0.50001 and the
    // value about 0.400006.
    EXPECT_NEAR(value, 0.1f + 0.6f * 0.50001f, 1e-5f);
    // Frame 59 is at 983,353 us, still short of the end; frame 60 is at 1,000,020 us, 20 us past
    // it, and must land on the end instead of overshooting.
    RunFrames(29);
    EXPECT_LT(value, 0.7f);
    EXPECT_EQ(completes, 0);
    RunFrames(1);
    EXPECT_EQ(value, 0.7f) << "the end value to the bit";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1) << "auto-kill after completing";
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(static_cast<bool>(h)) << "the handle still names the finished tween";
    RunFrames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    FloatTo(1.f, 1.f);
    RunFor(0.5f);  // 30 frames: t = 0.50001
    // OutQuad is t * (2 - t): 0.50001 * 1.49999 gives 0.75, where a linear tween would stand at
    // 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, ATweenTakesItsFirstStepInTheFrameAfterItWasCreated) {
    std::vector<int> startFrames;
    TweenHandle first = FloatTo(1.f, 0.25f).OnComplete([&] {
        // Created during a callback: steps from the next frame.
        FloatTo(2.f, 0.25f).OnStart([&] { startFrames.push_back(Time::frameCount()); });
    });
    first.OnStart([&] { startFrames.push_back(Time::frameCount()); });
    RunFrames(15);
    ASSERT_EQ(startFrames, (std::vector<int>{1}));
    // The second tween was born in this same frame 15 but has not written anything yet, so the
    // first one's end value stands.
    EXPECT_EQ(value, 1.f);
    RunFrames(1);
    EXPECT_EQ(startFrames, (std::vector<int>{1, 16}));
    const float t = 0.016667f / 0.25f;
    // The second tween runs from 1 to 2, a distance of 1, so the eased progress is added directly:
    // t is 0.066668 and the value about 1.1289.
    EXPECT_NEAR(value, 1.f + t * (2.f - t), 1e-6f) << "OutQuad, one frame in";
}

// Starts a tween from its first Update.
class Starter : public Behaviour {
public:
    // Points at a vector owned by the test and must be set before the tween's OnStart runs, since
    // that callback writes through it unchecked.
    std::vector<int>* starts = nullptr;
    float value = 0.f;

protected:
    void Update() override {
        // Update runs each frame; without this flag a new tween would be created every time.
        if (started_) return;
        started_ = true;
        Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f).OnStart([this] {
            starts->push_back(Time::frameCount());
        });
    }

private:
    bool started_ = false;
};

TEST_F(TweenTest, ATweenCreatedInAnUpdateStartsInTheNextFrame) {
    std::vector<int> starts;
    GameObject::Create("starter")->AddComponent<Starter>()->starts = &starts;
    RunFrames(1);
    EXPECT_TRUE(starts.empty()) << "this frame's tween step comes after the Update, but the tween waits";
    RunFrames(1);
    EXPECT_EQ(starts, (std::vector<int>{2}));
}

struct LoopCase {
    LoopType type;
    // The value at frame 36. With 0 to 10 in 0.5 s a loop is a fifth done, so Restart gives 2,
    // Yoyo 10 - 2 = 8 and Incremental 10 + 2 = 12.
    float at36;   // 0.2 into the second loop
    // Yoyo finishes its second loop back at the start, 0; Incremental has added the distance
    // twice, 20.
    float atEnd;  // after both loops
};

// Supplies the suffix of the parameterised test names, which GoogleTest requires to be unique and
// made of letters, digits or underscores.
std::string LoopName(LoopType type) {
    switch (type) {
        case LoopType::Restart: return "Restart";
        case LoopType::Yoyo: return "Yoyo";
        case LoopType::Incremental: return "Incremental";
    }
    return "?";
}

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, SecondLoopAndEndFollowTheLoopType) {
    const LoopCase& c = GetParam();
    int steps = 0;
    int completes = 0;
    FloatTo(10.f, 0.5f)
        .SetEase(EaseType::Linear)
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    RunFrames(30);
    EXPECT_EQ(steps, 1);
    RunFrames(6);  // 600012 us: 100012 into the second loop
    EXPECT_NEAR(value, c.at36, 1e-3f);
    RunFrames(24);
    // Compared to the bit, so the last loop must set its end value itself and not leave an
    // interpolated one.
    EXPECT_EQ(value, c.atEnd);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2.f, 10.f}, LoopCase{LoopType::Yoyo, 8.f, 0.f},
                                           LoopCase{LoopType::Incremental, 12.f, 20.f}),
                         [](const auto& info) { return LoopName(info.param.type); });

TEST_F(TweenTest, AYoyoPulseOfTwoLoopsGoesOutAndBack) {
    GameObject* banner = MakeObject("banner");
    DOScale(banner->transform(), 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo);
    RunFrames(12);  // 0.2 s and 4 us: just turned back
    EXPECT_NEAR(banner->transform().localScale().x, 1.1f, 1e-4f);
    RunFrames(12);
    // The end of an even number of yoyo loops is the start value, again exact: frame 24 is at
    // 400,008 us, 8 us past both loops.
    EXPECT_EQ(banner->transform().localScale(), Vector3::one());
    EXPECT_FALSE(Tween::IsTweening(&banner->transform()));
}

// The food bar: an endless fill that restarts, one food per fill.
TEST_F(TweenTest, AnEndlessLoopCallsStepCompleteOncePerLoop) {
    int food = 0;
    float fill = 0.f;
    TweenHandle bar = Tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.f, 0.5f)
                          .SetEase(EaseType::Linear)
                          .SetLoops(-1)
                          .OnStepComplete([&] {
                              EXPECT_EQ(fill, 1.f) << "the loop's end value is set before its callback";
                              // Changes the tweened variable from within the callback; the next
                              // loop overwrites it, since it runs from the start value the tween
                              // took at the beginning.
                              fill = 0.f;
                              ++food;
                          });
    RunFrames(29);
    EXPECT_EQ(food, 0);
    RunFrames(1);
    EXPECT_EQ(food, 1);
    // Frame 30 is 10 us into the second loop, so the fill is already 0.00002 and not exactly 0.
    EXPECT_LT(fill, 0.001f) << "the next loop starts from the start value";
    RunFrames(270);  // 5.0001 s in all
    EXPECT_EQ(food, 10);
    engine().Tick(1.2f);  // one long frame passes two loop ends
    // 5.0001 s plus 1.2 s is 6.2001 s, which passes the loop ends at 5.5 and 6.0. The callback
    // runs for each of them, with the fill at 1 both times.
    EXPECT_EQ(food, 12);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_TRUE(bar.IsPlaying());
    EXPECT_EQ(bar.CompletedLoops(), 12);
}

TEST_F(TweenTest, AnEndlessSequenceWithOneFillRestartsItFromItsStartValue) {
    int food = 0;
    float fill = 0.f;
    // The loops belong to the sequence, not to the fill inside it, so each new loop has to rewind
    // the nested tween as well.
    Tween::Sequence()
        .Append(Tween::To([&] { return fill; }, [&](float v) { fill = v; }, 1.f, 0.5f).SetEase(EaseType::Linear))
        .SetLoops(-1)
        .OnStepComplete([&] { ++food; });
    RunFrames(30);
    EXPECT_EQ(food, 1);
    EXPECT_LT(fill, 0.001f);
    RunFrames(15);
    // Frame 45 is at 750,015 us, a quarter second into the second loop and so half of the fill.
    EXPECT_NEAR(fill, 0.5f, 0.001f);
    RunFrames(15);
    EXPECT_EQ(food, 2);
}

struct KillCase {
    bool complete;
    // Compared only when `complete` is true; otherwise the test expects the value the tween had
    // just before the kill.
    float value;
    int completes;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, KillStopsAtOnceAndCompletesOnlyWhenAsked) {
    int completes = 0;
    int kills = 0;
    TweenHandle h = FloatTo(8.f, 1.f).SetEase(EaseType::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    RunFrames(15);
    const float before = value;
    // A quarter of the way the value is about 2. A plain kill leaves it there, while a completing
    // kill moves it to 8 and runs OnComplete before the call returns.
    h.Kill(GetParam().complete);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, GetParam().completes);
    if (GetParam().complete) {
        EXPECT_EQ(value, GetParam().value);
    } else {
        EXPECT_EQ(value, before);
    }
    // Runs well past the tween's natural end at frame 60, to show that neither the setter nor a
    // callback is reached later.
    RunFrames(60);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, GetParam().completes);
    EXPECT_EQ(value, GetParam().complete ? 8.f : before);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKill,
                         ::testing::Values(KillCase{false, 0.f, 0}, KillCase{true, 8.f, 1}),
                         [](const auto& info) { return std::string(info.param.complete ? "Complete" : "NoComplete"); });

TEST_F(TweenTest, KillByTargetOrIdLeavesOtherTweensAlone) {
    GameObject* panel = MakeObject("panel");
    GameObject* other = MakeObject("other");
    DOLocalMove(panel->transform(), {0.f, 10.f, 0.f}, 1.f);
    DOScale(panel->transform(), 2.f, 1.f);
    DOLocalMove(other->transform(), {5.f, 0.f, 0.f}, 1.f);
    float a = 0.f;
    float b = 0.f;
    Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1.f).SetId("MyUIFadeOut");
    Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f).SetId(7);
    // A literal 0 could also be taken for a null pointer, so this tween checks that 0 works as an
    // integer id. It shares `b` with the tween of id 7, which alone brings `b` to 1 after this one
    // is killed.
    Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1.f).SetId(0);
    RunFrames(10);
    EXPECT_EQ(Tween::Kill(0), 1) << "the id 0, not a null target";
    // The shortcuts use the transform's address as the target, so one call finds both the move and
    // the scale.
    EXPECT_EQ(Tween::Kill(&panel->transform()), 2);
    // The second argument asks for completion, which is why `a` stands at 1 without another frame.
    EXPECT_EQ(Tween::Kill("MyUIFadeOut", true), 1);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(Tween::Kill("nothing"), 0);
    EXPECT_EQ(Tween::Kill(nullptr), 0) << "no target matches nothing";
    EXPECT_TRUE(Tween::IsTweening(7));
    EXPECT_TRUE(Tween::IsTweening(&other->transform()));
    EXPECT_FALSE(Tween::IsTweening(&panel->transform()));
    const Vector3 held = panel->transform().localPosition();
    RunFrames(60);
    EXPECT_EQ(panel->transform().localPosition(), held);
    EXPECT_EQ(other->transform().localPosition(), (Vector3{5.f, 0.f, 0.f}));
    EXPECT_EQ(b, 1.f);
}

TEST_F(TweenTest, IsTweeningIsTrueDuringTheDelayAndTheStartValueIsTakenAfterIt) {
    value = 1.f;
    FloatTo(0.f, 0.5f).SetDelay(1.f).SetEase(EaseType::Linear).SetId("MyUIFadeOut");
    EXPECT_TRUE(Tween::IsTweening("MyUIFadeOut")) << "from the moment it is created";
    RunFrames(30);
    EXPECT_TRUE(Tween::IsTweening("MyUIFadeOut"));
    EXPECT_EQ(value, 1.f) << "nothing moves during the delay";
    value = 0.5f;  // changed during the delay: the tween starts from here
    RunFrames(45);  // 1.25 s: half of the tween
    // 75 frames are 1.250025 s; less the delay, half of the tween has run from 0.5 to 0. Had it
    // taken its start at creation, from 1, the value would be 0.5.
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening("MyUIFadeOut"));
    RunFrames(15);
    EXPECT_EQ(value, 0.f);
    EXPECT_FALSE(Tween::IsTweening("MyUIFadeOut"));
}

TEST_F(TweenTest, ADestroyedTargetKillsItsTweenQuietly) {
    GameObject* coin = MakeObject("coin");
    GameObject* gem = MakeObject("gem");
    int calls = 0;
    // One counter serves four callbacks, so a single zero proves that none of them ran.
    auto count = [&] { ++calls; };
    DOMove(coin->transform(), {1.f, 1.f, 0.f}, 1.f).OnComplete(count).OnKill(count).OnUpdate([] {});
    DOMove(gem->transform(), {1.f, 1.f, 0.f}, 1.f).OnComplete(count).OnKill(count);
    RunFrames(10);
    // The two tweens lose their targets in different ways: one through Destroy, the other through
    // DestroyImmediate, with its memory gone before the next step.
    Destroy(coin);
    DestroyImmediate(gem);  // freed at once: the setter must not reach it
    RunFrames(60);
    EXPECT_EQ(calls, 0) << "neither completion nor kill callbacks";
    EXPECT_EQ(tweens().ActiveCount(), 0);
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(TweenTest, ATargetDestroyedByOwnCallbackStopsTheTween) {
    GameObject* coin = MakeObject("coin");
    int updates = 0;
    DOMove(coin->transform(), {1.f, 0.f, 0.f}, 1.f).SetLoops(3).OnStepComplete([&] { DestroyImmediate(coin); }).OnUpdate([&] {
        ++updates;
    });
    RunFrames(200);
    // Updates ran in frames 1 to 59. In frame 60 the loop end comes before OnUpdate and destroys
    // the target, so the sixtieth update and the two remaining loops are dropped.
    EXPECT_EQ(updates, 59) << "no update after the target went in the 60th frame's loop end";
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TweensRunOnInactiveObjects) {
    GameObject* go = MakeObject("hidden");
    go->SetActive(false);
    DOScale(go->transform(), 3.f, 0.5f);
    RunFrames(30);
    EXPECT_EQ(go->transform().localScale(), (Vector3{3.f, 3.f, 3.f}));
}

TEST_F(TweenTest, OfTwoTweensOnOnePropertyTheLaterOneWins) {
    FloatTo(10.f, 1.f);
    FloatTo(-10.f, 1.f).SetEase(EaseType::Linear);
    RunFrames(30);
    // Both tweens write the same variable each frame and the one created last writes last. Halfway
    // it stands near -5, while the first tween alone would give 7.5.
    EXPECT_LT(value, -4.f);
    RunFrames(30);
    EXPECT_EQ(value, -10.f);
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    int kills = 0;
    int updates = 0;
    // Declared before it is assigned so that the callback can capture it by reference. The tween
    // takes its first step only in a later frame, when the handle is set.
    TweenHandle self;
    self = FloatTo(1.f, 1.f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    }).OnKill([&] { ++kills; });
    TweenHandle looper;
    int steps = 0;
    float other = 0.f;
    looper = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.1f).SetLoops(-1).OnStepComplete([&] {
        ++steps;
        // The loop ends at frame 6, since 6 * 16,667 is 100,002 us. The kill comes from within the
        // callback of the tween being stepped, so its record must stay usable until that step
        // returns.
        looper.Kill(true);  // endless: completing is not possible, so it only dies
        FloatTo(5.f, 0.1f);  // and a new tween may be born in its place
    });
    RunFrames(20);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(steps, 1);
    // The first tween stopped writing `value` at frame 3, so the one born in frame 6 has it to
    // itself and lands on 5 at frame 12.
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

// Three running tweens; on frame 3 the middle one's setter kills one of them (its own setter is
// the step that is running). The killed one takes no further step, not even later in that
// frame, and hears its kill once; the others step on; a tween created in the setter starts next
// frame on a record of its own.
struct SetterKill {
    // Used as the suffix of the test's name.
    const char* name;
    int victim;                 // 0, 1 (the middle one itself) or 2
    // Tweens step in creation order. When the middle one kills in frame 3, tween 0 has made its
    // third step and tween 1 is making it, so they keep 3; tween 2 has not had its turn and stays
    // at 2.
    std::vector<int> stepsAt3;  // steps of each tween after frame 3
};

class KilledFromASetter : public TweenTest, public ::testing::WithParamInterface<SetterKill> {};

TEST_P(KilledFromASetter, TakesNoFurtherStep) {
    std::vector<int> steps(3, 0);
    std::vector<int> kills(3, 0);
    std::vector<TweenHandle> h(3);
    TweenHandle born;
    float bornValue = 0.f;
    for (int i = 0; i < 3; ++i) {
        h[static_cast<size_t>(i)] = Tween::To([] { return 0.f; },
                                              [&, i](float) {
                                                  ++steps[static_cast<size_t>(i)];
                                                  if (i == 1 && Time::frameCount() == 3) {
                                                      h[static_cast<size_t>(GetParam().victim)].Kill();
                                                      born = Tween::To([] { return 0.f; }, [&](float v) { bornValue = v; }, 1.f, 1.f);
                                                  }
                                              },
                                              1.f, 1.f)
                                        .OnKill([&, i] { ++kills[static_cast<size_t>(i)]; });
    }
    RunFrames(3);
    EXPECT_EQ(steps, GetParam().stepsAt3);
    // The victim's record may not be handed out again while the step is still running; otherwise
    // the new tween could be stepped, or hear callbacks, in the victim's place.
    EXPECT_NE(detail::TweenAccess::Index(born), detail::TweenAccess::Index(h[static_cast<size_t>(GetParam().victim)]));
    EXPECT_EQ(bornValue, 0.f) << "created during the step: first step next frame";
    RunFrames(2);
    for (int i = 0; i < 3; ++i) {
        const bool victim = i == GetParam().victim;
        // Two more frames give two more steps to the survivors and none to the victim.
        EXPECT_EQ(steps[static_cast<size_t>(i)], GetParam().stepsAt3[static_cast<size_t>(i)] + (victim ? 0 : 2)) << i;
        EXPECT_EQ(kills[static_cast<size_t>(i)], victim ? 1 : 0) << i;
    }
    EXPECT_GT(bornValue, 0.f);
    EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(Tween, KilledFromASetter,
                         ::testing::Values(SetterKill{"TheOneBefore", 0, {3, 3, 3}}, SetterKill{"Itself", 1, {3, 3, 3}},
                                           SetterKill{"TheOneAfter", 2, {3, 3, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ARecycledRecordIsNotReachedThroughAnOldHandle) {
    TweenHandle old = FloatTo(1.f, 0.1f);
    RunFrames(10);
    ASSERT_FALSE(old.IsActive());
    float other = 0.f;
    TweenHandle fresh = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f);
    // Old and new handle share an index, so the index alone cannot tell them apart; the calls
    // below have to be turned away by whatever else the handle carries.
    EXPECT_EQ(detail::TweenAccess::Index(fresh), detail::TweenAccess::Index(old)) << "the pool reuses the slot";
    old.Kill();
    old.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    Time::SetTimeScale(0.f);
    float scaled = 0.f;
    float unscaled = 0.f;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f);
    // With `true` the tween follows real time, so it finishes during the 30 frames in which game
    // time stands still.
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f).SetUpdate(true);
    bool called = false;
    bool calledScaled = false;
    Tween::DelayedCall(0.5f, [&] { called = true; });
    // The last argument makes this call follow game time, so it waits while the scale is 0.
    Tween::DelayedCall(0.5f, [&] { calledScaled = true; }, false);
    RunFrames(30);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_EQ(unscaled, 1.f);
    EXPECT_TRUE(called) << "a delayed call ignores the time scale by default";
    EXPECT_FALSE(calledScaled);
    Time::SetTimeScale(2.f);
    // At scale 2 a frame counts double, so 15 frames cover the half second that the waiting tween
    // and call need.
    RunFrames(15);
    EXPECT_EQ(scaled, 1.f);
    EXPECT_TRUE(calledScaled);
}

TEST_F(TweenTest, ATweenOwnTimeScaleSpeedsItUp) {
    FloatTo(1.f, 1.f).SetTimeScale(2.f);
    // The tween's own factor doubles its progress: 30 frames give it 1.00002 s and it ends there,
    // although the game clock shows half a second.
    RunFrames(30);
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTest, ASequencePlacesTweensIntervalsAndCallbacksOnTheirFrames) {
    float x = 0.f;
    float y = 0.f;
    std::vector<std::pair<std::string, int>> events;
    auto at = [&](const char* what) { events.emplace_back(what, Time::frameCount()); };
    // The timeline: x from 0 to 0.25 s, a pause to 0.5, the callback at 0.5, then y from 0.5 to 1.
    // Join starts its tween together with the one appended before it, so `value` runs from 0.5 to
    // 0.75.
    Tween::Sequence()
        .InsertCallback(0.f, [&] { at("begin"); })
        .Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 1.f, 0.25f).OnComplete([&] { at("x"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { at("callback"); })
        .Append(Tween::To([&] { return y; }, [&](float v) { y = v; }, 1.f, 0.5f).SetEase(EaseType::Linear))
        .Join(Tween::To([&] { return value; }, [&](float v) { value = v; }, 3.f, 0.25f))
        .OnComplete([&] { at("done"); });
    RunFrames(29);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 0.f) << "not reached yet";
    RunFrames(1);
    EXPECT_NEAR(y, 0.f, 1e-4f) << "10 us in";
    EXPECT_GT(y, 0.f);
    RunFrames(15);
    EXPECT_NEAR(y, 0.5f, 1e-3f);
    EXPECT_EQ(value, 3.f) << "the joined tween ran beside it";
    RunFrames(15);
    EXPECT_EQ(y, 1.f);
    // Places map to the first frame at or past them: 0.25 s to frame 15, 0.5 to frame 30, 1.0 to
    // frame 60. The start callback at 0 runs in frame 1, the first step.
    EXPECT_EQ(events, (std::vector<std::pair<std::string, int>>{{"begin", 1}, {"x", 15}, {"callback", 30}, {"done", 60}}));
}

TEST_F(TweenTest, ASequenceTakesANestedTweensStartValueWhenItReachesIt) {
    GameObject* coin = MakeObject("coin");
    Vector3 endpoint{4.f, 4.f, 0.f};
    bool landed = false;
    Tween::Sequence()
        .Append(DOMove(coin->transform(), {1.f, 0.f, 0.f}, 0.5f))
        .AppendInterval(0.05f)
        .Append(DOMove(coin->transform(), endpoint, 0.1f).SetEase(EaseType::InQuad))
        .OnComplete([&] { landed = true; });
    RunFrames(32);
    // Frame 32 is at 533,344 us, inside the pause, so the coin rests on the first move's end.
    EXPECT_EQ(coin->transform().position(), (Vector3{1.f, 0.f, 0.f}));
    RunFrames(2);  // 0.566678 s: the second move began from where the first ended
    // The second move covers 0.55 to 0.65 s. At 566,678 us it is 0.16678 done, and InQuad squares
    // that to about 0.0278; x then covers 3 units from 1, and y covers 4 from 0.
    const float p = 0.16678f * 0.16678f;
    EXPECT_NEAR(coin->transform().position().x, 1.f + 3.f * p, 1e-4f);
    EXPECT_NEAR(coin->transform().position().y, 4.f * p, 1e-4f);
    // Frame 38 is at 633,346 us, before the end at 0.65 s; frame 39 is at 650,013 us, just past
    // it.
    RunFrames(4);
    EXPECT_FALSE(landed);
    RunFrames(1);  // 0.65 s
    EXPECT_TRUE(landed);
    EXPECT_EQ(coin->transform().position(), endpoint);
}

// The notice badge: shake, rest, repeat.
TEST_F(TweenTest, AnEndlessShakeSequenceRepeatsAfterItsPause) {
    GameObject* badge = MakeObject("badge");
    // A start away from the origin shows that the shake is an offset from where the object stands
    // and returns there, not to zero.
    badge->transform().SetLocalPosition({3.f, 4.f, 0.f});
    int loops = 0;
    bool moved = false;
    Tween::Sequence()
        .Append(DOShakePosition(badge->transform(), 0.6f, {10.f, 10.f, 0.f}, 20, 90.f, false, true).OnUpdate([&] {
            moved = moved || !(badge->transform().localPosition() == Vector3{3.f, 4.f, 0.f});
        }))
        .AppendInterval(2.f)
        .SetLoops(-1)
        .OnStepComplete([&] { ++loops; });
    RunFrames(36);  // 0.6 s
    EXPECT_TRUE(moved);
    EXPECT_EQ(badge->transform().localPosition(), (Vector3{3.f, 4.f, 0.f})) << "a shake ends on its start";
    RunFrames(120);  // 2.6 s
    EXPECT_EQ(loops, 1);
    // Cleared so that the check below can only be met by movement in the second loop.
    moved = false;
    RunFrames(10);
    EXPECT_TRUE(moved) << "the second loop shakes again";
    const Vector3 p = badge->transform().localPosition();
    EXPECT_LE(std::abs(p.x - 3.f), 10.f);
    EXPECT_LE(std::abs(p.y - 4.f), 10.f);
    EXPECT_EQ(p.z, 0.f);
    // Brings the total to 312 frames, 5,200,104 us, just past the end of two loops of 2.6 s.
    RunFrames(146);
    EXPECT_EQ(loops, 2);
}

TEST_F(TweenTest, ANestedTweenCannotBeControlledOnItsOwn) {
    TweenHandle inner = FloatTo(1.f, 0.5f);
    Sequence seq = Tween::Sequence().Append(inner);
    // Refused with a warning: the nested tween goes on and still reaches 1 at frame 30, where the
    // sequence ends and takes it along.
    inner.Kill();
    EXPECT_TRUE(Logged(LogLevel::Warning, "Tween Kill ignored: the tween belongs to a sequence, which drives it"));
    RunFrames(30);
    EXPECT_EQ(value, 1.f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(inner.IsActive()) << "it went with its sequence";
}

TEST_F(TweenTest, ASequenceIsLockedOnceItStarted) {
    Sequence seq = Tween::Sequence().AppendInterval(1.f);
    RunFrames(1);
    // One frame is enough to lock the timeline. The refused tween leaves the duration at the 1 s
    // of the interval.
    seq.Append(FloatTo(1.f, 0.1f));
    EXPECT_TRUE(Logged(LogLevel::Error, "Sequence: nothing can be added once the sequence has started or joined another sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
}

TEST_F(TweenTest, KillingASequenceEndsItsNestedTweensWithoutTheirCallbacks) {
    int calls = 0;
    Sequence seq = Tween::Sequence()
                       .Append(FloatTo(1.f, 1.f).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; }))
                       .AppendCallback([&] { ++calls; });
    RunFrames(10);
    seq.Kill();
    RunFrames(60);
    // Covers the nested tween's completion and kill callbacks as well as the sequence's own
    // callback at 1 s, which was not reached in 10 frames.
    EXPECT_EQ(calls, 0);
    EXPECT_LT(value, 1.f);
}

TEST_F(TweenTest, AYoyoSequencePlaysItsTimelineBackwards) {
    std::vector<int> callbacks;
    Tween::Sequence()
        .Append(FloatTo(4.f, 0.5f).SetEase(EaseType::Linear))
        .InsertCallback(0.25f, [&] { callbacks.push_back(Time::frameCount()); })
        .SetLoops(2, LoopType::Yoyo);
    RunFrames(30);
    // Near and not equal, because frame 30 is already 10 us into the way back.
    EXPECT_NEAR(value, 4.f, 1e-3f) << "at the turn";
    RunFrames(15);
    EXPECT_NEAR(value, 2.f, 0.01f);
    RunFrames(15);
    EXPECT_EQ(value, 0.f);
    // The callback sits at 0.25 s. It is crossed at frame 15 going forward, and at frame 45 going
    // back, which is 0.5 + 0.25 = 0.75 s of running time.
    EXPECT_EQ(callbacks, (std::vector<int>{15, 45})) << "passed once each way";
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsEveryCallbackOnTheWay) {
    int steps = 0;
    int completes = 0;
    // After one frame the tween is still inside its 5 s delay, so completing has to skip the delay
    // as well as all three loops.
    FloatTo(3.f, 1.f).SetLoops(3).SetDelay(5.f).SetId(42).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    RunFrames(1);
    EXPECT_EQ(Tween::Complete(42), 1);
    EXPECT_EQ(value, 3.f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(Tween::IsTweening(42));
    FloatTo(9.f, 1.f).SetLoops(-1).SetId(43);
    // The return value counts the tweens that matched the id, not those that were completed, so it
    // is 1 even though this one goes on.
    EXPECT_EQ(Tween::Complete(43), 1);
    EXPECT_TRUE(Tween::IsTweening(43)) << "an endless tween cannot be completed";
}

TEST_F(TweenTest, PauseRestartAndAutoKillOff) {
    TweenHandle h = FloatTo(2.f, 0.5f).SetEase(EaseType::Linear).SetAutoKill(false);
    RunFrames(15);
    h.Pause();
    const float paused = value;
    RunFrames(30);
    EXPECT_EQ(value, paused);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    // Paused frames do not count: 15 before and 15 after the pause make the 30 frames the tween
    // needs.
    RunFrames(15);
    EXPECT_EQ(value, 2.f);
    EXPECT_TRUE(h.IsActive()) << "kept alive after completing";
    EXPECT_TRUE(h.IsComplete());
    // The start value is written during the call itself, with no frame in between.
    h.Restart();
    EXPECT_EQ(value, 0.f) << "back to the start value it took";
    RunFrames(30);
    EXPECT_EQ(value, 2.f);
    // With auto-kill off, completing does not release the tween, so it has to be killed by hand.
    h.Kill();
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, AnIntTweenCountsUpExactlyToLargeValues) {
    int counter = -1;
    std::string text;
    // The end value fits a 32-bit int but not a float, whose neighbours are 128 apart at this
    // size. Reaching it exactly means the end is not rounded through a float.
    Tween::To([&] { return 0; }, [&](int v) { counter = v; }, 2'000'000'011, 0.25f)
        .SetUpdate(true)
        .OnUpdate([&] { text = std::to_string(counter); });
    RunFrames(7);
    EXPECT_GT(counter, 0);
    EXPECT_LT(counter, 2'000'000'011);
    RunFrames(8);
    EXPECT_EQ(counter, 2'000'000'011);
    EXPECT_EQ(text, "2000000011") << "the last update sees the end value";
}

TEST_F(TweenTest, RelativeTweensAddToTheStartValue) {
    GameObject* notice = MakeObject("notice");
    notice->transform().SetLocalPosition({0.f, 30.f, 0.f});
    // The 250 is a distance here, so y goes from 30 to 280; without SetRelative it would end at
    // 250.
    DOLocalMoveY(notice->transform(), 250.f, 1.f).SetRelative().SetEase(EaseType::OutSine);
    RunFrames(60);
    EXPECT_EQ(notice->transform().localPosition(), (Vector3{0.f, 280.f, 0.f}));
}

TEST_F(TweenTest, AJumpHopsAndLandsExactlyOnItsEndPoint) {
    GameObject* coin = MakeObject("coin");
    coin->transform().SetPosition({2.f, 0.1f, 0.f});
    const Vector3 end{2.f - 0.73f, 0.61f, 0.f};
    float highest = -1.f;
    // Two hops of height 0.5 in one second, laid over the straight line from start to end, so a
    // hop peaks at a quarter and at three quarters of the time.
    DOJump(coin->transform(), end, 0.5f, 2, 1.f).SetEase(EaseType::Linear).OnUpdate([&] {
        highest = std::max(highest, coin->transform().position().y);
    });
    RunFrames(15);  // a quarter: the top of the first hop
    EXPECT_NEAR(coin->transform().position().y, 0.1f + 0.51f * 0.25f + 0.5f, 0.01f);
    RunFrames(15);  // halfway: between the hops, on the straight line
    EXPECT_NEAR(coin->transform().position().y, 0.1f + 0.51f * 0.5f, 0.01f);
    RunFrames(30);
    EXPECT_EQ(coin->transform().position(), end);
    // Only the second hop gets this high: its top is near 0.1 + 0.51 * 0.75 + 0.5 = 0.98, while
    // the first reaches about 0.73.
    EXPECT_GT(highest, 0.61f + 0.3f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrGoBeyond360) {
    GameObject* wheel = MakeObject("wheel");
    GameObject* missile = MakeObject("missile");
    DOLocalRotate(wheel->transform(), {0.f, 0.f, 270.f}, 1.f).SetEase(EaseType::Linear);
    DOLocalRotate(missile->transform(), {0.f, 0.f, 450.f}, 1.f, RotateMode::FastBeyond360).SetEase(EaseType::Linear);
    RunFrames(30);
    // From 0 to 270 the short way is -90, so halfway the angle is -45, which reads as 315.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 315.f, 0.1f) << "-90 the short way, half done";
    EXPECT_NEAR(missile->transform().localEulerAngles().z, 225.f, 0.1f) << "450 as given, half done";
    RunFrames(30);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 270.f, 0.01f);
    // A full 450 degree turn leaves the object at 450 - 360 = 90.
    EXPECT_NEAR(missile->transform().localEulerAngles().z, 90.f, 0.01f);
}

TEST_F(TweenTest, APunchSpringsBackToItsStart) {
    GameObject* button = MakeObject("button");
    float largest = 1.f;
    DOPunchScale(button->transform(), {0.2f, 0.2f, 0.f}, 0.5f, 6, 0.5f).OnUpdate([&] {
        largest = std::max(largest, button->transform().localScale().x);
    });
    RunFrames(30);
    EXPECT_GT(largest, 1.15f);
    // The punch may not exceed its strength of 0.2 over the starting scale of 1; the bound above
    // shows that it comes close to it.
    EXPECT_LE(largest, 1.2f);
    EXPECT_EQ(button->transform().localScale(), Vector3::one());
}

TEST_F(TweenTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject* panel = MakeObject("panel");
    DOScale(panel->transform(), 2.f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    FloatTo(1.f, 0.2f);
    RunFrames(12);
    // The second tween ends at frame 12, six frames after the first one threw, so the exception
    // did not stop the stepping of others.
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(Logged(LogLevel::Error, "Exception in tween OnComplete of 'panel': boom"));
}

TEST_F(TweenTest, ASetterThatThrowsEndsItsTweenAfterOneLogLine) {
    Tween::To([] { return 0.f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.f, 1.f);
    FloatTo(1.f, 0.5f);
    RunFrames(40);
    // Exactly one line in 40 frames: the tween is dropped at the first throw and does not fail
    // again each frame. It has no target, so the message names none.
    EXPECT_EQ(Lines(LogLevel::Error), (std::vector<std::string>{"Exception in tween: bad setter"}));
    EXPECT_EQ(value, 1.f);
}

TEST_F(TweenTest, KillAllAndTheEngineShutdownCallNothingAfterwards) {
    int kills = 0;
    FloatTo(1.f, 1.f).OnKill([&] { ++kills; });
    FloatTo(1.f, 1.f).OnKill([&] { ++kills; }).SetDelay(2.f);
    RunFrames(2);
    // The count includes the second tween, which is still waiting out its delay.
    EXPECT_EQ(Tween::KillAll(), 2);
    EXPECT_EQ(kills, 2);
    // `kills` is a local that is gone by the time the fixture is torn down, so a kill callback at
    // engine shutdown would write to dead memory. Shutdown must drop the tween silently.
    FloatTo(1.f, 1.f).OnKill([&] { ++kills; });  // left for the engine's end
}

// ---- UI shortcuts, on stand-ins with the widgets' accessors -----------------------------------

class FakeRect : public Component {
public:
    // The shortcuts reach the widget through these accessors, so their names and signatures have
    // to match those of the engine's RectTransform.
    [[nodiscard]] Vector2 anchoredPosition() const { return pos_; }
    void SetAnchoredPosition(Vector2 p) { pos_ = p; }
    [[nodiscard]] Vector2 sizeDelta() const { return size_; }
    void SetSizeDelta(Vector2 s) { size_ = s; }

private:
    Vector2 pos_{};
    Vector2 size_{100.f, 100.f};
};

class FakeImage : public Component {
public:
    [[nodiscard]] const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    [[nodiscard]] float fillAmount() const { return fill_; }
    // Limits what is stored, so a fill of 3 is read back as 1.
    void SetFillAmount(float f) { fill_ = Mathf::Clamp01(f); }

private:
    Color color_ = Color::white();
    float fill_ = 0.f;
};

class FakeGroup : public Component {
public:
    [[nodiscard]] float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1.f;
};

TEST_F(TweenTest, UiShortcutsMoveFadeAndFillWidgets) {
    GameObject* go = MakeObject("card");
    auto* rect = go->AddComponent<FakeRect>();
    auto* image = go->AddComponent<FakeImage>();
    auto* group = go->AddComponent<FakeGroup>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.f});
    DOAnchorPos(*rect, {0.f, 600.f}, 0.5f);
    // Both tweens write the position, but this one steps later and changes x alone. The result
    // takes x = 30 from here and y = 600 from the tween before.
    DOAnchorPosX(*rect, 30.f, 0.5f);  // later: x is its
    DOSizeDelta(*rect, {10.f, 20.f}, 0.5f);
    DOFade(*image, 0.f, 0.5f);
    DOFade(*group, 0.25f, 0.5f).SetId("MyUIFadeOut");
    DOFillAmount(*image, 3.f, 0.5f);
    RunFrames(30);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{30.f, 600.f}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{10.f, 20.f}));
    EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 0.f})) << "only the alpha fades";
    EXPECT_EQ(group->alpha(), 0.25f);
    EXPECT_EQ(image->fillAmount(), 1.f) << "the end is kept within [0, 1]";
    DOAnchorPosY(*rect, 0.f, 1.f);
    // The earlier tweens on this widget ended at frame 30, so only the one just created is left to
    // be found.
    EXPECT_EQ(Tween::Kill(rect), 1);

    GameObject* badge = MakeObject("badge");
    // Two widgets of one type on the same object: the tweens have to tell them apart by component,
    // not by object.
    auto* shaken = badge->AddComponent<FakeRect>();
    auto* punched = badge->AddComponent<FakeRect>();
    shaken->SetAnchoredPosition({5.f, 5.f});
    punched->SetAnchoredPosition({-5.f, 0.f});
    Vector2 farthest{};
    DOShakeAnchorPos(*shaken, 0.6f, {10.f, 10.f}, 20).OnUpdate([&] {
        // Measured from the resting place, so the limits below apply to the shake itself.
        const Vector2 d = shaken->anchoredPosition() - Vector2{5.f, 5.f};
        if (d.sqrMagnitude() > farthest.sqrMagnitude()) farthest = d;
    });
    DOPunchAnchorPos(*punched, {0.f, 30.f}, 0.5f);
    RunFrames(15);
    EXPECT_NE(punched->anchoredPosition(), (Vector2{-5.f, 0.f}));
    // Frame 45 lies past both ends, the punch's at frame 30 and the shake's at frame 36.
    RunFrames(30);
    EXPECT_EQ(shaken->anchoredPosition(), (Vector2{5.f, 5.f}));
    EXPECT_EQ(punched->anchoredPosition(), (Vector2{-5.f, 0.f}));
    EXPECT_GT(farthest.magnitude(), 3.f);
    EXPECT_LE(std::abs(farthest.x), 10.f);
    EXPECT_LE(std::abs(farthest.y), 10.f);
}

TEST_F(TweenTest, UiShortcutsDriveTheEngineWidgets) {
    GameObject* card = GameObject::Create<RectTransform>("card");
    // The cast holds because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<RectTransform&>(card->transform());
    auto* image = card->AddComponent<Image>();
    auto* group = card->AddComponent<CanvasGroup>();
    GameObject* label = GameObject::Create<RectTransform>("label", &rect);
    auto* text = label->AddComponent<Text>();
    image->SetFillAmount(0.f);
    // OutBack runs past its end and comes back, yet the last frame must still land exactly on it.
    DOAnchorPos(rect, {0.f, -2200.f}, 1.f).SetEase(EaseType::OutBack);
    DOFillAmount(*image, 1.f, 1.f).SetEase(EaseType::Linear);
    DOFade(*group, 0.f, 1.f).SetId("MyUIFadeOut");
    DOColor(*text, Color::red(), 1.f);
    RunFrames(30);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-3f);
    EXPECT_TRUE(Tween::IsTweening("MyUIFadeOut"));
    RunFrames(30);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{0.f, -2200.f}));
    EXPECT_EQ(image->fillAmount(), 1.f);
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(text->color(), Color::red());
    EXPECT_FALSE(Tween::IsTweening("MyUIFadeOut"));
}

TEST_F(TweenTest, AToastSlideIsKilledByTargetButItsStayIsNot) {
    GameObject* go = MakeObject("toast");
    auto* panel = go->AddComponent<FakeRect>();
    const Vector2 hidden{0.f, 1000.f};
    int hides = 0;
    auto show = [&] {
        // Must come before the position is reset; a slide still running would overwrite the hidden
        // position in the next frame.
        Tween::Kill(panel);
        panel->SetAnchoredPosition(hidden);
        DOAnchorPos(*panel, Vector2::zero(), 0.4f).SetEase(EaseType::OutCubic).OnComplete([&] {
            // This call is not tied to the panel, so the kill above does not reach it. The first
            // show slides until 0.4 s and hides at 1.9; the second, shown at 1.0, hides at 2.9.
            Tween::DelayedCall(1.5f, [&] {
                panel->SetAnchoredPosition(hidden);
                ++hides;
            });
        });
    };
    show();
    RunFor(1.f);
    show();
    RunFor(0.9f);  // 1.9 s: the first toast's stay ends and hides the second one
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(panel->anchoredPosition(), hidden);
    RunFor(1.f);
    EXPECT_EQ(hides, 2);
}

}  // namespace
