// Rewarded ads through the facade: which of the requester's events runs, how often, and what
// the facade logs, for every way an ad can end.
#include <memory>
#include <string>

#include "tests/services/ServicesWorld.h"

namespace {

// One way an ad can end, with what the requester and the log must show for it.
struct Outcome {
    const char* name;
    const char* scripted;  // "" : no ad loaded at all
    bool playerSkips;      // the player taps Skip before the end
    // What ShowRewarded answers at once. It is false only in the row without a loaded ad; a
    // display failure still returns true and is reported through the failed event.
    bool returned;
    int completed, failed;
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Outcome.
// Without it, a failure would print the struct as raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

class RewardedOutcome : public ServicesWorld, public ::testing::WithParamInterface<Outcome> {};

TEST_P(RewardedOutcome, InvokesExactlyTheRightEventOnce) {
    const Outcome& o = GetParam();
    // The fill rate must be zero before StartAds(), because the ads load there. The other rows
    // load normally and have their ending scripted afterwards, before the ad is shown.
    if (std::string(o.scripted).empty()) settings().ads.rewarded.fill = 0.0;
    StartAds();
    if (!std::string(o.scripted).empty()) mediation().ScriptOutcome(sdk::AdFormat::Rewarded, o.scripted);

    int completed = 0, failed = 0;
    auto onCompleted = std::make_shared<eng::Callback<>>();
    auto onFailed = std::make_shared<eng::Callback<>>();
    onCompleted->AddListener([&] { ++completed; });
    onFailed->AddListener([&] { ++failed; });
    EXPECT_EQ(bridge().ShowRewarded(onCompleted, onFailed), o.returned);
    EXPECT_EQ(Count(std::string("log game event ") + o.logged), 1);

    // The "closed_early" and "display_failed" rows get no tap, since those ads end by themselves.
    if (o.playerSkips) {
        EXPECT_TRUE(WaitAndTap("Skip"));
    } else if (std::string(o.scripted) == "watched" || std::string(o.scripted) == "reward_after_close") {
        EXPECT_TRUE(WaitAndTap("Close"));
    }
    RunFor(5.f);  // long enough for anything still to come
    EXPECT_EQ(completed, o.completed);
    EXPECT_EQ(failed, o.failed);
    EXPECT_FALSE(mediation().showing());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RewardedOutcome,
    ::testing::Values(Outcome{"Watched", "watched", false, true, 1, 0, "Show_Reward_Ads"},
                      Outcome{"SkippedByThePlayer", "watched", true, true, 0, 1, "Show_Reward_Ads"},
                      Outcome{"ClosedEarlyByTheAd", "closed_early", false, true, 0, 1, "Show_Reward_Ads"},
                      Outcome{"DisplayFailed", "display_failed", false, true, 0, 1, "Show_Reward_Ads"},
                      Outcome{"RewardJustAfterTheClose", "reward_after_close", false, true, 1, 0, "Show_Reward_Ads"},
                      Outcome{"NotReady", "", false, false, 0, 0, "Show_Fail_Reward_Ads"}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(ServicesWorld, NotReadyLogsAdNotReadyAndNeverCompletes) {
    settings().ads.rewarded.fill = 0.0;
    StartAds();
    int calls = 0;
    // One callback serves as both events, so a count of zero rules out completion and failure
    // together.
    auto e = std::make_shared<eng::Callback<>>();
    e->AddListener([&] { ++calls; });
    EXPECT_FALSE(bridge().ShowRewarded(e, e));
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Ad not ready"));
    RunFor(10.f);
    EXPECT_EQ(calls, 0);
}

TEST_F(ServicesWorld, ASecondRequestWhileAnAdIsOpenLeavesTheFirstRequestersResult) {
    StartAds();
    int first = 0, second = 0;
    auto a = std::make_shared<eng::Callback<>>();
    a->AddListener([&] { ++first; });
    auto b = std::make_shared<eng::Callback<>>();
    b->AddListener([&] { ++second; });
    ASSERT_TRUE(bridge().ShowRewarded(a, nullptr));
    RunFrames(2);
    // The refused request passes its callback for both events, so `second` staying at zero shows
    // that it was neither answered later nor given the first requester's result.
    EXPECT_FALSE(bridge().ShowRewarded(b, b));
    EXPECT_TRUE(WaitAndTap("Close"));
    RunFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ServicesWorld, ARequesterThatHasGoneHearsNothing) {
    StartAds();
    int calls = 0;
    eng::GameObject* requester = eng::GameObject::Create("Requester");
    auto e = std::make_shared<eng::Callback<>>();
    // The listener is tied to the requester. The callback object itself lives on through `e`, so
    // it is the requester's destruction that must silence it.
    e->AddListener(requester, [&] { ++calls; });
    ASSERT_TRUE(bridge().ShowRewarded(e, e));
    eng::Destroy(requester);
    EXPECT_TRUE(WaitAndTap("Close"));
    RunFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(ServicesWorld, AFullScreenAdPausesTheAppAndStopsGameTime) {
    StartAds();
    ASSERT_TRUE(bridge().ShowRewarded(nullptr, nullptr));
    RunFrames(2);
    EXPECT_TRUE(overlay().panelShown());
    const float before = eng::Time::time();
    RunFor(1.f);
    // Exact equality is intended: game time must not move at all. The ad runs on while the game
    // stands still, so its Close button can still appear; WaitAndTap measures its limit in real
    // time for the same reason.
    EXPECT_EQ(eng::Time::time(), before);
    EXPECT_TRUE(WaitAndTap("Close"));
    RunFrames(2);
    EXPECT_GT(eng::Time::time(), before);
    EXPECT_FALSE(overlay().panelShown());
}

TEST_F(ServicesWorld, EveryPaidImpressionSendsOneAdImpressionEvenAfterASecondStart) {
    StartAds();
    // Started a second time (the persistent facade's own start): the handlers are not doubled.
    AdnetBridge::instance()->InitAds();
    RunFor(1.f);
    const auto sent = [] {
        int n = 0;
        // The condition adds 1 only for an event that has the right name and was actually sent.
        for (const auto& e : eng::Registry::Plain<sdk::SdkHost>().events()) n += e.sent && e.name == "ad_impression";
        return n;
    };
    const int before = sent();
    for (sdk::AdFormat f : {sdk::AdFormat::Interstitial, sdk::AdFormat::Rewarded, sdk::AdFormat::Banner, sdk::AdFormat::MRec}) {
        mediation().EmitRevenueForTest(f, "unit", 0.25);
    }
    RunFrames(2);
    // One impression for each of the four formats. Handlers registered twice would give 8.
    EXPECT_EQ(sent() - before, 4);
    // MRec is emitted last, so the newest record must carry its format name.
    const sdk::EventRecord& last = host().events().back();
    EXPECT_EQ(last.name, "ad_impression");
    EXPECT_EQ(last.parameters.at("ad_platform"), "Adnet");
    EXPECT_EQ(last.parameters.at("ad_format"), "MREC");
    EXPECT_EQ(last.parameters.at("value"), 0.25);
    EXPECT_EQ(last.parameters.at("currency"), "USD");
}

TEST_F(ServicesWorld, FailedLoadsRetryAfterACappedDoublingDelay) {
    StartAds();
    ASSERT_TRUE(ads().ShowInterstitial(nullptr));
    // The seven failures are the load asked for at the close and retries 1 to 6. Retry 7 succeeds,
    // which is what resets the count at the end.
    mediation().ScriptLoadFailure(sdk::AdFormat::Interstitial, 7);
    ASSERT_TRUE(WaitAndTap("Close"));  // the close asks for the next interstitial, which fails
    // WaitAndTap runs two frames after the tap, so the close's own load is already counted here.
    // `last` may therefore be about two frames (0.033 s) late, which the 0.05 s tolerance absorbs.
    int seen = host().CountCalls("ads.Load INTER");
    float last = eng::Time::time();
    std::vector<float> waits;
    // The expected waits add up to 190 s plus 7 × 0.2 s of loading, about 191 s, so the 400 s
    // limit only stops a run whose retries have ceased.
    while (waits.size() < 7 && eng::Time::time() < 400.f) {
        RunFrames(1);
        if (const int n = host().CountCalls("ads.Load INTER"); n > seen) {
            waits.push_back(eng::Time::time() - last);
            last = eng::Time::time();
            seen = n;
        }
    }
    ASSERT_EQ(waits.size(), 7u);
    // Each wait counts from the failure, which comes 0.2 s after its load request.
    const float expected[] = {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f};
    // The delay doubles from 2 s up to 64 s at the sixth retry. The seventh would be 128 s and is
    // held at 64.
    for (size_t i = 0; i < 7; ++i) EXPECT_NEAR(waits[i], expected[i] + 0.2f, 0.05f) << "retry " << i + 1;
    // A success resets the count: the next failure waits 2 s again.
    EXPECT_EQ(ads().retryAttemptInter, 7);
    RunFor(70.f);
    EXPECT_EQ(ads().retryAttemptInter, 0);
}

}  // namespace
