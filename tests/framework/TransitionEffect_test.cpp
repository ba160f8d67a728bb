// Fades, scales and slides of UI rectangles: their timing, their start states and their tweens.
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/effect/EffectUI_Fade.h"
#include "framework/effect/EffectUI_Scale.h"
#include "framework/effect/EffectUI_Slide.h"
#include "game/SoundManager.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"

namespace casual_test {
namespace {

using namespace UI::Effect;

class Effects : public CasualWorld {
protected:
    // The cast is unchecked. It holds because the object is created with a RectTransform as its
    // transform.
    eng::RectTransform* Rect(const std::string& name) {
        return &static_cast<eng::RectTransform&>(eng::GameObject::Create<eng::RectTransform>(name)->transform());
    }
    // Puts each effect on an object of its own, apart from the rectangles it moves, so a test has
    // to fill in the targets itself.
    template <class E>
    E* Effect() {
        return eng::GameObject::Create("Effects")->AddComponent<E>();
    }
};

// The cases below fill this by position, so the order of the fields matters.
struct Timing {
    float duration, startDelay, between;
    int targets;
    float total;
};

class TotalTime : public Effects, public ::testing::WithParamInterface<Timing> {};

// The total is startDelay + duration + between * (targets - 1), as the first target waits for the
// start delay alone. With three targets that is 0.5 + 0.3 + 0.1 * 2 = 1.0; with none the last
// factor is -1, giving 0.3 - 0.2 = 0.1.
TEST_P(TotalTime, IsTheDurationAfterTheStartAndEveryTargetsDelay) {
    auto* e = Effect<EffectUI_Scale>();
    e->duration = GetParam().duration;
    e->startDelay = GetParam().startDelay;
    e->delayBetweenEachTarget = GetParam().between;
    for (int i = 0; i < GetParam().targets; ++i) e->targets.emplace_back(Rect("t"));
    EXPECT_FLOAT_EQ(e->TotalDuration(), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalTime,
                         ::testing::Values(Timing{0.3f, 0.f, 0.f, 1, 0.3f}, Timing{0.3f, 0.5f, 0.1f, 1, 0.8f},
                                           Timing{0.3f, 0.5f, 0.1f, 3, 1.0f}, Timing{0.3f, 0.f, 0.2f, 0, 0.1f}),
                         [](const auto& info) {
                             const Timing& t = info.param;
                             return "Duration" + eng::test::NumberName(t.duration) + "_Start" + eng::test::NumberName(t.startDelay) +
                                    "_Between" + eng::test::NumberName(t.between) + "_Targets" + std::to_string(t.targets);
                         });

TEST_F(Effects, AFadeGathersItsGroupsOnceAndFadesFromWhereItLeftThem) {
    auto* e = Effect<EffectUI_Fade>();
    eng::RectTransform* a = Rect("a");
    e->targets = {a, a, Rect("b")};  // two targets on one object share its group
    e->startValue = 0.2f;
    e->endValue = 1.f;
    e->duration = 0.5f;
    e->delayBetweenEachTarget = 0.25f;
    // Prepare fills canvasGroups with one entry per target, repeats included, so that both lists
    // share their indices. It sets the start alpha only when it gathers the groups.
    e->Prepare();
    ASSERT_EQ(e->canvasGroups.size(), 3u);
    EXPECT_EQ(e->canvasGroups[0].Get(), e->canvasGroups[1].Get());
    EXPECT_FLOAT_EQ(e->canvasGroups[0]->alpha(), 0.2f);
    e->Play();
    EXPECT_TRUE(eng::Tween::IsTweening(EffectUI_Fade::kFadeTweenId));
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(e->canvasGroups[0]->alpha(), 1.f);  // both tweens on it start at once
    EXPECT_LT(e->canvasGroups[2]->alpha(), 1.f);        // the third waits 0.5 s
    // The third tween starts at 0.5 s and lasts 0.5 s, so 1.1 s in all is past its end. The id is
    // shared by the tweens of the fade and is free only when the last one is done.
    RunFor(0.6f);
    EXPECT_FALSE(eng::Tween::IsTweening(EffectUI_Fade::kFadeTweenId));
    // Played again without emptying the groups: no reset to the start value.
    e->endValue = 0.f;
    e->Play();
    EXPECT_FLOAT_EQ(e->canvasGroups[2]->alpha(), 1.f);
    // Emptying the list is what makes the next Prepare gather again and put the start value back.
    e->canvasGroups.clear();
    e->Prepare();
    EXPECT_FLOAT_EQ(e->canvasGroups[2]->alpha(), 0.2f);
}

// A lookup of a missing singleton writes a log line, so the empty log shows that the effect checks
// for a desk without causing that line.
TEST_F(Effects, AFadeAsksTheSoundDeskForTheCardSoundOnlyWhenThereIsOne) {
    auto* e = Effect<EffectUI_Fade>();
    e->targets = {Rect("a")};
    e->Play();
    EXPECT_TRUE(log().empty());  // no desk: no "Turn on" line either
    auto* desk = eng::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    e->Play();
    ASSERT_FALSE(desk->requests().empty());
    EXPECT_EQ(desk->requests().back().sound, SoundName::UI_PullCard);
}

TEST_F(Effects, AScaleSetsItsStartOnEveryPrepareAndEndsAtItsEnd) {
    auto* e = Effect<EffectUI_Scale>();
    eng::RectTransform* t = Rect("t");
    e->targets = {t};
    e->startValue = {0.5f, 0.5f, 1.f};
    e->endValue = {1.f, 1.f, 1.f};
    e->Play();
    // No frame has run yet: Play itself has to set the start scale, or the target would show its
    // old size for a moment.
    EXPECT_EQ(t->localScale(), (eng::Vector3{0.5f, 0.5f, 1.f}));
    // The duration is left at its default, which 0.35 s has to outlast.
    RunFor(0.35f);
    EXPECT_EQ(t->localScale(), (eng::Vector3{1.f, 1.f, 1.f}));
    // Unlike the fade, a scale gathers nothing first, so a repeated Prepare goes back to the start
    // value.
    e->Prepare();
    EXPECT_EQ(t->localScale(), (eng::Vector3{0.5f, 0.5f, 1.f}));
}

TEST_F(Effects, ASlideMovesOnlyTheTargetsThatHavePoints) {
    auto* e = Effect<EffectUI_Slide>();
    eng::RectTransform* first = Rect("first");
    eng::RectTransform* second = Rect("second");
    second->SetAnchoredPosition({7.f, 7.f});
    // Two targets but one pair of points: the second target has no entry at its index and must
    // stay at (7, 7).
    e->targets = {first, second};
    e->startPoints = {{-100.f, 0.f}};
    e->endPoints = {{100.f, 50.f}};
    e->Play();
    EXPECT_EQ(first->anchoredPosition(), (eng::Vector2{-100.f, 0.f}));
    RunFor(0.35f);
    EXPECT_EQ(first->anchoredPosition(), (eng::Vector2{100.f, 50.f}));
    EXPECT_EQ(second->anchoredPosition(), (eng::Vector2{7.f, 7.f}));
    // The start point is still there, but without an end point no tween may begin.
    e->endPoints.clear();
    e->Play();
    EXPECT_FALSE(eng::Tween::IsTweening(first));
}

TEST_F(Effects, EmptyTargetListsDoNothing) {
    auto* fade = Effect<EffectUI_Fade>();
    fade->Play();
    EXPECT_TRUE(fade->canvasGroups.empty());
    auto* scale = Effect<EffectUI_Scale>();
    scale->Play();
    auto* slide = Effect<EffectUI_Slide>();
    // Points without targets must be harmless too, since it is the targets that get moved.
    slide->endPoints = {{1.f, 1.f}};
    slide->Play();
    RunFrames(2);
    EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace casual_test
