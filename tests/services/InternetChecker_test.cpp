/*
 * Tests how the connection state is reached from two sources: pings, which decide while the state
 * is Undefined, and the reachability rule, which runs on physics steps. The fixture adds a
 * checker, records each change it announces, and runs frames until a number of physics steps or a
 * verdict is reached. The simulated network's ping replies and reachability are set by the tests,
 * mostly before the first frame, because that frame can already give a verdict. Ping passes are
 * timed in real seconds and the loss period in physics steps, so the tests choose their way of
 * waiting to match. The last tests cover opening the Android Wi-Fi settings through the bridge.
 */
#include "services/InternetChecker.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/app/AndroidBridge.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "tests/support/World.h"

namespace {

// The bridge's call texts with each handle number ("#7") replaced by a letter given in order of
// first appearance ("#a"), so that a test states which calls share a handle, not its number.
std::vector<std::string> NameHandles(const std::vector<std::string>& texts) {
    static const std::regex kHandle("#([0-9]+)");
    // Kept across all the texts, so that a handle keeps its letter from one call to the next. For
    // example "f#7(g#9)" followed by "release g#9" becomes "f#a(g#b)" and "release g#b".
    std::map<std::string, std::string> names;
    std::vector<std::string> out;
    for (const std::string& text : texts) {
        std::string named;
        auto from = text.cbegin();
        for (std::sregex_iterator it(text.begin(), text.end(), kHandle), end; it != end; ++it) {
            named.append(from, (*it)[0].first);
            auto [name, fresh] = names.try_emplace((*it)[1].str(), "");
            // The new entry is already in the map when the size is read, so the first handle gives
            // 'a' + 1 - 1 = 'a' and the second 'b'. The single letters run out after 26 handles.
            if (fresh) name->second = std::string(1, static_cast<char>('a' + names.size() - 1));
            named += "#" + name->second;
            from = (*it)[0].second;
        }
        // Copies what follows the last handle, or the whole text when it holds none.
        named.append(from, text.cend());
        out.push_back(std::move(named));
    }
    return out;
}

using eng::NetworkReachability;

const char* StateName(ConnectionState state) {
    switch (state) {
        case ConnectionState::Undefined: return "Undefined";
        case ConnectionState::Connected: return "Connected";
        case ConnectionState::Disconnected: return "Disconnected";
    }
    // Reached only by a value outside the three enumerators; the result goes into test names, so
    // it has to be a plain word.
    return "Unknown";
}

class InternetCheckerTest : public eng::test::World {
protected:
    // Call this before state() or the run helpers, which read the checker. No frame has run when
    // it returns, so a test can still change fields through the returned reference and have them
    // in force at the first frame.
    InternetChecker& AddChecker() {
        checker = eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
        changes.clear();
        // The event is static, not a member of one checker. Listening begins before the first
        // frame, so the first verdict is recorded too.
        InternetChecker::OnInternetReachabilityChange.AddListener(checker.Get(),
                                                                  [this](bool up) { changes.push_back(up); });
        return *checker;
    }
    ConnectionState state() const { return checker->_connectionState; }
    // Runs frames until `steps` more physics steps have run (the time scale must not be 0).
    void RunSteps(int steps) {
        // Counts physics steps, not frames, because a frame need not contain one. The loop gives
        // up after 4 * steps + 4 frames, which is 8 for a single step. The ASSERT leaves only this
        // helper; the calling test carries on.
        const int64_t end = eng::Time::clock().physicsSteps + steps;
        for (int frames = 0; eng::Time::clock().physicsSteps < end; ++frames) {
            ASSERT_LT(frames, 4 * steps + 4) << "no physics steps";
            RunFrames(1);
        }
    }
    // Runs frames until the state leaves Undefined (at most `seconds` of real time); returns the
    // real time it took.
    float RunUntilVerdict(float seconds) {
        // Measured in real time, so it also works with the time scale at 0. If the verdict is
        // already there it returns about 0, and after a timeout it returns at least `seconds`, so
        // callers check the state as well as the time.
        const float start = eng::Time::realtimeSinceStartup();
        while (state() == ConnectionState::Undefined && eng::Time::realtimeSinceStartup() - start < seconds) {
            RunFrames(1);
        }
        return eng::Time::realtimeSinceStartup() - start;
    }

    eng::Ref<InternetChecker> checker;
    std::vector<bool> changes;
};

class HasInternetCase : public InternetCheckerTest,
                        public ::testing::WithParamInterface<std::tuple<ConnectionState, bool, bool, bool>> {};

// HasInternet is Test && (skip || Connected). The fields are set directly and no frame runs, so
// neither the pings nor the reachability rule can alter them before the call.
TEST_P(HasInternetCase, IsSkipOrConnectedAndTest) {
    const auto [connection, skip, test, expected] = GetParam();
    InternetChecker& c = AddChecker();
    c._connectionState = connection;
    c._skipCheck = skip;
    c.Test = test;
    EXPECT_EQ(c.HasInternet(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HasInternetCase,
    ::testing::Values(std::tuple{ConnectionState::Connected, false, true, true},
                      std::tuple{ConnectionState::Connected, false, false, false},  // the master flag wins
                      std::tuple{ConnectionState::Disconnected, false, true, false},
                      std::tuple{ConnectionState::Undefined, false, true, false},
                      std::tuple{ConnectionState::Disconnected, true, true, true},  // skip ignores the state
                      std::tuple{ConnectionState::Undefined, true, true, true},
                      std::tuple{ConnectionState::Connected, true, false, false}),
    [](const auto& info) {
        // std::get, not a structured binding: its commas would split the macro's arguments.
        return std::string(StateName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "_Skipped" : "_Checked") +
               (std::get<2>(info.param) ? "_FlagOn" : "_FlagOff");
    });

TEST_F(InternetCheckerTest, MarksItselfToSurviveSceneLoads) {
    // The new scene has no checker of its own, so the one found after the load can only be the one
    // made before it.
    eng::SceneManager::Register("Other", [] { eng::GameObject::Create("Thing"); });
    AddChecker();
    eng::SceneManager::LoadScene("Other");
    RunFrames(2);
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "Other");
    ASSERT_TRUE(checker);
    EXPECT_EQ(InternetChecker::Instance(), checker.Get());
}

// One answered ping pass gives a single change event, and every default address is pinged once, in
// list order. A verdict from an early address must not cut the list short.
TEST_F(InternetCheckerTest, AnsweredPingDecidesConnectedAndProbesEveryAddressInOrder) {
    AddChecker();
    RunUntilVerdict(1.f);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_EQ(changes, std::vector<bool>{true});
    const std::vector<std::string> expected(InternetChecker::kDefaultPingAddresses.begin(),
                                            InternetChecker::kDefaultPingAddresses.end());
    EXPECT_EQ(connectivity().pinged(), expected);
}

TEST_F(InternetCheckerTest, ProbeTargetsAreASetting) {
    InternetChecker& c = AddChecker();
    // Replaced before the first frame, so the first pass already uses these addresses.
    c._pingAddress = {"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "::1"};
    RunUntilVerdict(1.f);
    EXPECT_EQ(connectivity().pinged(), std::vector<std::string>(c._pingAddress.begin(), c._pingAddress.end()));
}

TEST_F(InternetCheckerTest, NeverAnsweringNetworkIsLostAfterThreePassesOfThreeRealSeconds) {
    connectivity().FailAll();
    AddChecker();
    RunSteps(1);  // a physics step starts the pings
    ASSERT_EQ(connectivity().pingCount(), InternetChecker::kPingAddressCount);
    // At scale 0 no physics step runs, so the reachability rule cannot give a verdict first. The
    // pings go on, which shows that their waits do not follow game time.
    eng::Time::SetTimeScale(0.f);  // from then on they run in real time
    const float took = RunUntilVerdict(20.f);
    EXPECT_EQ(state(), ConnectionState::Disconnected);
    // Three passes of 3 s make 9 s. The tolerance takes in the short time that passed before the
    // measurement began and the length of a frame.
    EXPECT_NEAR(took, 9.f, 0.1f);
    EXPECT_EQ(connectivity().pingCount(), 3 * InternetChecker::kPingAddressCount);
    // Has to come before RunSteps, which would otherwise wait for steps that never come and fail
    // at its frame limit.
    eng::Time::SetTimeScale(1.f);
    // The device still reports a network: the reachability rule takes over at the next step.
    RunSteps(1);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// Each reply tests one condition: done but with 0 ms, a good time but never done, and both right
// but late. After 30 frames the first two have had their chance and the state is still Undefined,
// so the verdict that follows comes from the third.
TEST_F(InternetCheckerTest, OnlyADoneReplyAboveZeroMillisecondsCounts) {
    connectivity().FailAll();
    connectivity().SetReply("8.8.8.8", {.afterFrames = 1, .ms = 0});
    connectivity().SetReply("1.1.1.1", {.afterFrames = -1, .ms = 30});  // never done
    connectivity().SetReply("142.250.72.14", {.afterFrames = 60, .ms = 45});  // a second in
    AddChecker();
    RunFrames(30);
    EXPECT_EQ(state(), ConnectionState::Undefined);
    const float took = RunUntilVerdict(5.f);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_LT(took, 1.f);
}

TEST_F(InternetCheckerTest, ALaterPassAnswersAfterFailedOnes) {
    connectivity().FailAll();
    // One reply per pass, as frames to wait and milliseconds. The first two passes fail and the
    // third answers after two frames, so the verdict comes at about 2 * 3 = 6 s. The failed passes
    // announce nothing: the only change recorded is the final true.
    connectivity().SetReplies("9.9.9.9", {{0, -1}, {0, -1}, {2, 25}});
    AddChecker();
    const float took = RunUntilVerdict(20.f);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_NEAR(took, 6.f, 0.1f);
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(InternetCheckerTest, ProbesAgainTenRealSecondsAfterAVerdict) {
    AddChecker();
    RunUntilVerdict(1.f);
    // A whole pass has been counted by now, so the next one exactly doubles the number. The two
    // waits, 9.9 s and then 0.2 s more, put the 10 s mark between the checks.
    const uint64_t afterFirst = connectivity().pingCount();
    RunFor(9.9f);
    EXPECT_EQ(connectivity().pingCount(), afterFirst);
    RunFor(0.2f);
    EXPECT_EQ(connectivity().pingCount(), 2 * afterFirst);
}

TEST_F(InternetCheckerTest, LossCountsOnlyAfterMoreThanFiveSecondsWithoutReachability) {
    InternetChecker& c = AddChecker();
    c._connectionState = ConnectionState::Connected;  // a verdict already: no pings, the rule alone
    // Lets the first frame pass while there is still a network. Without one, that frame can itself
    // decide Disconnected and no grace period would be seen.
    RunFrames(1);
    connectivity().reachability = NetworkReachability::NotReachable;
    // The 250 steps make 5 s, so a step is 0.02 s. The limit itself does not count as a loss; step
    // 251, at 5.02 s, does. After ten more steps the counter stands near 5.22, above the 5.1
    // checked below.
    RunSteps(250);  // exactly 5 s of physics time
    EXPECT_EQ(state(), ConnectionState::Connected);
    RunSteps(1);
    EXPECT_EQ(state(), ConnectionState::Disconnected);
    RunSteps(10);
    EXPECT_GT(c._waitTimeCounter, 5.1f);  // keeps growing until the network returns
    connectivity().reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    RunSteps(1);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_EQ(c._waitTimeCounter, 0.f);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(connectivity().pinged().empty());
}

// The two losses last 200 steps each, 4 s, and together 8 s. Only a counter that goes back to zero
// at the single step with a network keeps the state Connected; one that added them up would pass 5
// s during the second.
TEST_F(InternetCheckerTest, ABriefLossRestartsTheGracePeriod) {
    InternetChecker& c = AddChecker();
    c._connectionState = ConnectionState::Connected;
    RunFrames(1);
    connectivity().reachability = NetworkReachability::NotReachable;
    RunSteps(200);
    connectivity().reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RunSteps(1);
    connectivity().reachability = NetworkReachability::NotReachable;
    RunSteps(200);
    EXPECT_EQ(state(), ConnectionState::Connected);
}

const char* NetworkName(NetworkReachability network) {
    switch (network) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork: return "CarrierData";
        case NetworkReachability::ReachableViaLocalAreaNetwork: return "LocalArea";
    }
    return "Unknown";
}

// The two carrier rows differ only in the flag, so they show that it alone decides whether carrier
// data counts at the first frame. Undefined means the decision is left to the pings.
struct FirstFrameCase {
    NetworkReachability reachability;
    bool allowCarrier;
    ConnectionState afterFirstFrame;
};

class FirstFrame : public InternetCheckerTest, public ::testing::WithParamInterface<FirstFrameCase> {};

TEST_P(FirstFrame, OnlyACountedNetworkLeavesTheVerdictToThePings) {
    const FirstFrameCase c = GetParam();
    connectivity().reachability = c.reachability;
    connectivity().SilenceAll();  // no ping verdict in the way
    // The flag is set after the component is added but before any frame, in time for the
    // first-frame check.
    AddChecker()._allowCarrierDataNetwork = c.allowCarrier;
    RunFrames(1);
    EXPECT_EQ(state(), c.afterFirstFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFrame,
    ::testing::Values(
        FirstFrameCase{NetworkReachability::ReachableViaLocalAreaNetwork, false, ConnectionState::Undefined},
        FirstFrameCase{NetworkReachability::ReachableViaCarrierDataNetwork, true, ConnectionState::Undefined},
        FirstFrameCase{NetworkReachability::ReachableViaCarrierDataNetwork, false, ConnectionState::Disconnected},
        FirstFrameCase{NetworkReachability::NotReachable, true, ConnectionState::Disconnected}),
    [](const auto& info) {
        return std::string(NetworkName(info.param.reachability)) +
               (info.param.allowCarrier ? "_CarrierAllowed" : "_CarrierNotAllowed");
    });

// The flag for carrier data is left at its default, which refuses it at the first frame. The rule
// on the physics steps does not ask for the flag and accepts the same network, so listeners hear a
// loss and then a return.
TEST_F(InternetCheckerTest, CarrierDataAtStartIsLostAtFirstAndConnectedAtTheNextStep) {
    connectivity().reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    AddChecker();
    RunFrames(1);
    EXPECT_EQ(state(), ConnectionState::Disconnected);
    RunSteps(1);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_TRUE(connectivity().pinged().empty());  // a first-frame verdict leaves the pings unstarted
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(InternetCheckerTest, SkippingStopsThePingsAndTheRuleAndCountsAsConnected) {
    connectivity().SilenceAll();
    InternetChecker& c = AddChecker();
    // Three frames get the pings under way, and as none is answered the state stays Undefined. The
    // Connected seen below therefore comes from SetSkipCheck itself, which also announces it.
    RunFrames(3);
    ASSERT_FALSE(connectivity().pinged().empty());
    const size_t pinged = connectivity().pingCount();
    c.SetSkipCheck(true);
    EXPECT_TRUE(c.SkipCheck());
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_EQ(changes, std::vector<bool>{true});
    connectivity().reachability = NetworkReachability::NotReachable;
    // Longer than the 5 s grace period, the three 3 s passes and the 10 s pause between probes, so
    // any of them still running would show up in the state or the ping count.
    RunFor(15.f);
    EXPECT_EQ(state(), ConnectionState::Connected);
    EXPECT_EQ(connectivity().pingCount(), pinged);
    // The flag wins over skipping: HasInternet is false although the state is still Connected.
    c.Test = false;
    EXPECT_FALSE(c.HasInternet());

    // Turning it off again goes back to the rule, from a Connected state.
    c.SetSkipCheck(false);
    // The network has been away all along, but the loss is counted only from here, and 5.5 s takes
    // it past the 5 s limit.
    RunFor(5.5f);
    EXPECT_EQ(state(), ConnectionState::Disconnected);
}

TEST_F(InternetCheckerTest, PingsStartAgainAfterTheCheckerIsReenabled) {
    connectivity().SilenceAll();
    InternetChecker& c = AddChecker();
    RunFrames(3);
    // Disabled in the middle of a pass whose pings never answer. Once enabled again the checker
    // must send new ones, since the verdict is expected within 1 s, sooner than a 3 s pass could
    // run out.
    c.SetEnabled(false);
    RunFrames(3);
    connectivity().AnswerAll();
    c.SetEnabled(true);
    RunUntilVerdict(1.f);
    EXPECT_EQ(state(), ConnectionState::Connected);
}

TEST_F(InternetCheckerTest, OpenSettingStartsTheWifiSettingsActivity) {
    auto& bridge = engine().Get<eng::AndroidBridge>();
    InternetChecker& c = AddChecker();
    // Drops the calls recorded so far, so that the exact list below holds only what OpenSetting
    // does. The order counts as well: the intent is released after startActivity has used it.
    bridge.ClearCalls();
    c.OpenSetting();
    // The handles by the order they first appear, whatever numbers the bridge gave them: the
    // intent made is the one started and released, and the class is released too.
    EXPECT_EQ(NameHandles(bridge.CallTexts()), (std::vector<std::string>{
                                                   "class com.gorran.engine.GamePlayer",
                                                   "com.gorran.engine.GamePlayer.currentActivity",
                                                   "new android.content.Intent(\"android.settings.WIFI_SETTINGS\")",
                                                   "android.app.Activity#a.startActivity(android.content.Intent#b)",
                                                   "release com.gorran.engine.GamePlayer#c",
                                                   "release android.content.Intent#b",
                                               }));
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
}

TEST_F(InternetCheckerTest, AFailureToOpenTheSettingsIsLoggedAndIgnored) {
    auto& bridge = engine().Get<eng::AndroidBridge>();
    // Makes the startActivity call throw, as Android does when no activity can handle an intent.
    // The exception must end up as a single error line and not leave OpenSetting, or the test
    // itself would fail.
    bridge.SetThrow(eng::AndroidBridge::kActivityClass, "startActivity",
                    "android.content.ActivityNotFoundException: No Activity found");
    InternetChecker& c = AddChecker();
    c.OpenSetting();
    const auto errors = Lines(eng::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ActivityNotFoundException"), std::string::npos);
}

}  // namespace
