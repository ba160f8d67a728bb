// The settings, the rating prompt and the wheel of the real "Main", by taps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Random.h"
#include "screens/RateUs.h"
#include "screens/Setting.h"
#include "screens/Spin.h"
#include "services/FerrowBridge.h"
#include "tests/content/GameWorld.h"
#include "tests/support/Pointer.h"

using content_test::GameWorld;
using eng::GameObject;
using eng::LogLevel;

namespace {

class Settings : public GameWorld {
protected:
    void Open(const char* route) {
        eng::PlayerPrefs::SetInt("Number Play", 5);
        Boot();
        ASSERT_EQ(Walk(route), "");
    }
    GameObject& screenObj(Screens s) { return ui().screen(s)->gameObject(); }
};

TEST_F(Settings, ASwitchFlipsItsOwnLookAndTwoFlipsBringTheFirstLookBack) {
    Open("settings");
    Setting& setting = *screenObj(Screens::Setting).GetComponent<Setting>();
    GameObject& sound = setting.paneSound->gameObject();
    const eng::Vector3 off = setting.circularSound->transform().localPosition();
    EXPECT_EQ(setting.paneSound->sprite(), setting.paneOff);
    TapOn(sound, 1);
    EXPECT_EQ(setting.paneSound->sprite(), setting.paneOn);
    EXPECT_EQ(setting.circularSound->sprite(), setting.circularOn);
    EXPECT_EQ(setting.circularSound->transform().localPosition(), eng::Vector3(57.f, 6.f, 0.f));
    EXPECT_EQ(setting.paneVibration->sprite(), setting.paneOff) << "the others keep theirs";
    TapOn(sound, 1);
    EXPECT_EQ(setting.paneSound->sprite(), setting.paneOff);
    EXPECT_EQ(setting.circularSound->transform().localPosition(), off);

    // A knob placed anywhere else counts as on: the flip turns it off.
    setting.circularAmbience->transform().SetLocalPosition({10.f, 0.f, 0.f});
    TapOn(setting.paneAmbience->gameObject(), 1);
    EXPECT_EQ(setting.paneAmbience->sprite(), setting.paneOff);
    EXPECT_EQ(setting.circularAmbience->transform().localPosition(), eng::Vector3(-57.f, 6.f, 0.f));
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("Sound")) << "nothing is stored";
}

TEST_F(Settings, ThePromptsCloseButtonShowsAfterAMomentAndReopeningStartsItAfresh) {
    Open("rate");
    RateUs& rate = *screenObj(Screens::RateUs).GetComponent<RateUs>();
    EXPECT_FALSE(rate.backBtn->activeSelf());
    RunFor(RateUs::kBackButtonDelay + 0.05f);
    ASSERT_TRUE(rate.backBtn->activeSelf());
    TapOn(rate.content->GetChild(1)->gameObject(), 1);
    EXPECT_EQ(rate.ratePoint, 2);
    TapOn(*rate.backBtn, 1);
    EXPECT_FALSE(screenObj(Screens::RateUs).activeSelf());
    screenObj(Screens::RateUs).SetActive(true);
    RunFrames(1);
    for (int i = 0; i < RateUs::kStars; ++i) EXPECT_FALSE(rate.content->GetChild(i)->GetChild(1)->gameObject().activeSelf()) << i;
    EXPECT_TRUE(rate.unvoteBtn->activeSelf());
    EXPECT_FALSE(rate.backBtn->activeSelf());
}

struct VoteCase {
    const char* name;
    int star;         // the slot tapped, 0 to 4
    int coinForRate;  // the stored switch; -1 for none
    bool storePage;
    int rated;  // "Rate Game" after the vote
};
class Votes : public Settings, public ::testing::WithParamInterface<VoteCase> {};

// Stars by the coin-for-rating switch: four or five open the store page; with the switch on any
// vote ends the automatic prompts.
TEST_P(Votes, OpenTheStorePageFromFourStarsAndEndThePromptsWhileTheSwitchIsOn) {
    const VoteCase& c = GetParam();
    if (c.coinForRate >= 0) eng::PlayerPrefs::SetInt("GetCoinRate", c.coinForRate);
    Open("rate");
    RateUs& rate = *screenObj(Screens::RateUs).GetComponent<RateUs>();
    TapOn(rate.content->GetChild(c.star)->gameObject(), 1);
    EXPECT_EQ(rate.ratePoint, c.star + 1);
    for (int i = 0; i < RateUs::kStars; ++i) {
        EXPECT_EQ(rate.content->GetChild(i)->GetChild(1)->gameObject().activeSelf(), i <= c.star) << i;
    }
    ASSERT_TRUE(rate.voteBtn->activeSelf());
    EXPECT_FALSE(rate.unvoteBtn->activeSelf());
    const size_t opened = eng::Application::openedURLs().size();
    TapOn(*rate.voteBtn, 1);
    EXPECT_FALSE(screenObj(Screens::RateUs).activeSelf());
    ASSERT_EQ(eng::Application::openedURLs().size(), opened + (c.storePage ? 1 : 0));
    if (c.storePage) {
        EXPECT_EQ(eng::Application::openedURLs().back(), FerrowBridge::Instance()->url);
    }
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Rate Game", -1), c.rated == 0 ? -1 : c.rated) << "0 is never written";
}

const VoteCase kVotes[] = {
    {"ThreeStars", 2, -1, false, 1},
    {"FourStars", 3, -1, true, 1},
    {"FiveStarsSwitchOn", 4, 1, true, 1},
    {"FiveStarsSwitchOff", 4, 0, true, 0},
    {"FiveStarsSwitchTwo", 4, 2, true, 0},  // only a stored 1 is on
    {"OneStarSwitchOff", 0, 0, false, 0},
};
INSTANTIATE_TEST_SUITE_P(Stars, Votes, ::testing::ValuesIn(kVotes),
                         [](const auto& info) { return std::string(info.param.name); });

// The segment the shared random stream gives to a start, without drawing from it.
int NextSegment(int segments) {
    eng::Rng copy = eng::Random::Shared();
    return copy.Range(0, segments);
}

class Wheel : public Settings {
protected:
    Spin& spin() { return *eng::FindObjectOfType<Spin>(); }
    GameObject& button() { return *GameWorld::Find(spin().gameObject(), "SpinButton"); }
    float angle() { return spin().wheelTransform->eulerAngles().z; }
};

TEST_F(Wheel, TurnsFiveTimesRoundToTheDrawnSegmentArrivesEarlyAndRests) {
    Open("spin");
    // Seeds until the draw is segment 3: 360 / 8 x 3 + 1800 = 1935 degrees, resting at 135.
    int seed = 0;
    for (eng::Random::InitState(seed); NextSegment(8) != 3;) eng::Random::InitState(++seed);
    TapOn(button(), 1);
    EXPECT_TRUE(spin().isSpinning);
    RunFor(0.8f * spin().spinDuration);  // the curve passes 1 before 80 %: clamped, the wheel is there
    EXPECT_NEAR(angle(), 135.f, 0.01f);
    EXPECT_TRUE(spin().isSpinning);
    TapOn(button(), 1);  // ignored while it turns
    RunFor(0.25f * spin().spinDuration);
    EXPECT_FALSE(spin().isSpinning);
    EXPECT_NEAR(angle(), 135.f, 0.01f);
    EXPECT_TRUE(Logged(LogLevel::Info, "Bạn trúng ô: 3"));
    const std::vector<std::string> info = Lines(LogLevel::Info);
    EXPECT_EQ(std::count_if(info.begin(), info.end(), [](const std::string& l) { return l.starts_with("Bạn trúng ô: "); }), 1)
        << "one turn, one result";
}

// The turn eases along its curve: the angle follows start + (target - start) x clamp(curve(t / d)).
TEST_F(Wheel, TheAngleFollowsTheCurveFromWhereTheWheelStands) {
    Open("spin");
    spin().wheelTransform->SetEulerAngles({0.f, 0.f, 100.f});
    eng::Random::InitState(7);
    const int k = NextSegment(8);
    const float target = 45.f * static_cast<float>(k) + 1800.f;
    TapOn(button(), 1);
    float elapsed = eng::Time::deltaTime();  // the first step ran in the tap's frame
    for (int frame = 0; frame < 60; ++frame) {
        const float v = std::clamp(spin().spinCurve.Evaluate(elapsed / spin().spinDuration), 0.f, 1.f);
        const float want = 100.f + (target - 100.f) * v;
        EXPECT_NEAR(angle(), std::fmod(want, 360.f), 0.05f) << frame;
        RunFrames(1);
        elapsed += eng::Time::deltaTime();
    }
}

// Closing the popup mid-turn does not strand the wheel: its component stays active, the turn
// ends, and the wheel turns again the next time.
TEST_F(Wheel, ClosingThePopupMidTurnLetsTheTurnEnd) {
    Open("spin");
    TapOn(button(), 1);
    TapOn(*GameWorld::Find(spin().gameObject(), "Close"), 1);
    RunFor(spin().spinDuration + 0.1f);
    EXPECT_FALSE(spin().isSpinning);
    EXPECT_EQ(Walk("spin"), "");
    TapOn(button(), 1);
    EXPECT_TRUE(spin().isSpinning);
}

}  // namespace
