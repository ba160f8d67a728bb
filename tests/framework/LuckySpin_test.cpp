// The lucky wheel: the seeded angle, where the wheel comes to rest, what it pays, and a wheel
// that is not ready.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "framework/spin/LuckySpin.h"
#include "tests/framework/CasualWorld.h"
#include "tests/support/CaseName.h"

namespace casual_test {
namespace {

using LuckySpin::LuckySpinItem;
using LuckySpin::LuckySpinUI;
using eng::LogLevel;
using UI::eMenuName;

// Pays whatever the popup would show at once (the rewards hide their popup), so a spin's result
// is read from the balance.
class Wheel : public CasualWorld {
protected:
    LuckySpinUI* Build(int segments, int rewards, int takeIndex, eng::AnimationCurve curve = eng::AnimationCurve::Linear(0, 0, 1, 1)) {
        AddMenu<TestMenu>("MainMenu")->which = eMenuName::MainMenu;
        auto* menu = AddMenu<LuckySpinUI>("LuckySpin");
        eng::GameObject* wheelObj = eng::GameObject::Create<eng::RectTransform>("Wheel", &menu->screenContent->transform());
        auto* wheel = wheelObj->AddComponent<LuckySpin::LuckySpin>();
        std::vector<UI::UIItemRef> items;
        for (int k = 0; k < segments; ++k) {
            auto* item = eng::GameObject::Create<eng::RectTransform>("Segment", &wheelObj->transform())->AddComponent<LuckySpinItem>();
            item->icon = item->gameObject().AddComponent<eng::Image>();
            items.emplace_back(item);
        }
        wheel->SetItems(std::move(items));
        wheel->rewardTakeIndex = takeIndex;
        wheel->timeSpin = 2.f;
        wheel->curve = std::move(curve);
        menu->spin = wheel;
        menu->spinButton = eng::GameObject::Create<eng::RectTransform>("Spin", &menu->screenContent->transform())->AddComponent<eng::Button>();
        for (int k = 0; k < rewards; ++k) registry().spinRewards.emplace_back(CoinReward(10 * (k + 1), "", false, true));
        RunFrames(1);
        return menu;
    }
};

TEST_F(Wheel, EachOpeningDrawsItsAngleTurnsFirstThenTheOffset) {
    LuckySpinUI* menu = Build(8, 8, 3);
    for (int seed : {1, 2, 3, 99}) {
        eng::Random::InitState(seed);
        const int turns = eng::Random::Range(10, 15);
        const int offset = eng::Random::Range(20, 40);
        eng::Random::InitState(seed);
        controller().ShowSpinUI();
        EXPECT_EQ(menu->spin->lastDraw().turns, turns);
        EXPECT_EQ(menu->spin->lastDraw().offset, offset);
        EXPECT_FLOAT_EQ(menu->spin->finalAngle, -static_cast<float>(turns * 360 - offset - 45 * 3));
        EXPECT_EQ(menu->spin->transform().localEulerAngles().z, 0.f);
    }
    // The example of eight segments paying the fourth: 12 turns and an offset of 25.
    EXPECT_EQ(12 * 360 - 25 - 45 * 3, 4160);
}

struct Rest {
    int segments;
    int take;
    int seed;
};

class RestsOnThePaidSegment : public Wheel, public ::testing::WithParamInterface<Rest> {};

// Segment k spans the sector from k sectors clockwise of the top to k + 1: the pointer at the top
// must stand in the sector of the segment that pays.
TEST_P(RestsOnThePaidSegment, AndPaysIt) {
    const Rest& r = GetParam();
    eng::Random::InitState(r.seed);
    LuckySpinUI* menu = Build(r.segments, r.segments, r.take);
    controller().ShowSpinUI();
    ASSERT_TRUE(menu->spinButton->interactable());
    menu->OnClick_Spin();
    EXPECT_FALSE(menu->spinButton->interactable());  // one spin per opening
    RunFor(2.5f);
    const float rest = menu->spin->transform().localEulerAngles().z;  // 0..360, counter-clockwise
    const float sector = 360.f / static_cast<float>(r.segments);
    // The wheel-local angle under the pointer, measured clockwise from the top.
    const float clockwise = std::fmod(rest, 360.f);
    const int under = static_cast<int>(clockwise / sector);
    EXPECT_EQ(under, r.take) << "rest " << rest;
    EXPECT_EQ(profile().Coin(), 10 * (r.take + 1));
}

INSTANTIATE_TEST_SUITE_P(Wheels, RestsOnThePaidSegment,
                         ::testing::Values(Rest{8, 3, 1}, Rest{8, 0, 2}, Rest{8, 7, 3}, Rest{9, 8, 4}, Rest{6, 2, 5},
                                           Rest{1, 0, 6}, Rest{4, 1, 7}),
                         [](const auto& info) {
                             const Rest& r = info.param;
                             return "Segments" + std::to_string(r.segments) + "_Pays" + std::to_string(r.take) + "_Seed" +
                                    std::to_string(r.seed);
                         });

TEST_F(Wheel, ACurvePastOneIsHeldAtTheEndAngle) {
    // Overshoots to 1.3 halfway, then settles on 1.
    LuckySpinUI* menu = Build(8, 8, 0, eng::AnimationCurve({eng::Keyframe{0.f, 0.f}, eng::Keyframe{0.5f, 1.3f},
                                                             eng::Keyframe{0.9f, 1.f}, eng::Keyframe{1.f, 1.f}}));
    controller().ShowSpinUI();
    const float end = menu->spin->finalAngle;
    menu->OnClick_Spin();
    RunFor(1.f);  // halfway: the curve stands above 1 here
    const float expected = std::fmod(end, 360.f) + 360.f;
    EXPECT_NEAR(menu->spin->transform().localEulerAngles().z, expected, 0.05f);
    RunFor(1.5f);
    EXPECT_NEAR(menu->spin->transform().localEulerAngles().z, expected, 0.05f);
    EXPECT_EQ(profile().Coin(), 10);
}

TEST_F(Wheel, AWheelWhoseSegmentsAndRewardsDoNotPairUpCannotBeSpun) {
    LuckySpinUI* menu = Build(8, 7, 3);
    controller().ShowSpinUI();
    EXPECT_TRUE(Logged(LogLevel::Info, "for test, it must be equal"));
    EXPECT_FALSE(menu->spin->prepared());
    EXPECT_FALSE(menu->spinButton->interactable());
    menu->OnClick_Spin();
    RunFor(2.5f);
    EXPECT_EQ(profile().Coin(), 0);
}

TEST_F(Wheel, APaidSegmentOffTheWheelPaysNothingAndSaysSo) {
    LuckySpinUI* menu = Build(4, 4, 6);
    controller().ShowSpinUI();
    menu->OnClick_Spin();
    RunFor(2.5f);
    EXPECT_TRUE(Logged(LogLevel::Error, "LuckySpin: segment 6 is not on a wheel of 4 rewards; nothing is paid"));
    EXPECT_EQ(profile().Coin(), 0);
}

}  // namespace
}  // namespace casual_test
