// Consent before ads, and the remote configuration that tunes them.
#include <cmath>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/consent/ConsentService.h"
#include "services/AnalyticsManager.h"
#include "services/GDPRScript.h"
#include "tests/services/ServicesWorld.h"

namespace {

// One path through the consent flow: the four settings that drive it, then what must be seen at
// its end. An empty error text in the settings means that step does not fail.
struct ConsentCase {
    const char* name;
    const char* region;
    const char* answer;
    const char* updateError;
    const char* formError;
    int completions;  // the update, and the form's when one is asked for
    bool privacyOptions;
    const char* errorLine;  // "" for none
};

class ConsentOutcome : public ServicesWorld, public ::testing::WithParamInterface<ConsentCase> {};

// Drives the flow to its end and checks when the ad service starts. It must start once in each
// row, including those where the player declines or a step fails, so a consent problem never
// leaves the game without its ad service.
TEST_P(ConsentOutcome, StartsTheAdServiceOnceOnTheFrameAfterTheFlowEnds) {
    const ConsentCase& c = GetParam();
    settings().consent.region = c.region;
    settings().consent.answer = c.answer;
    settings().consent.updateError = c.updateError;
    settings().consent.formError = c.formError;
    Build();
    sdk::ConsentService& consent = eng::Registry::Plain<sdk::ConsentService>();
    int frames = 0;
    // Ends when the expected number of completions is reached, or after 600 turns so that a stuck
    // flow fails and does not hang. A successful tap skips the frame, so if the tap ends the flow
    // the loop stops before another frame can run.
    while (consent.completions() < c.completions && frames++ < 600) {
        if (TapOverlay("Consent")) continue;
        RunFrames(1);
    }
    ASSERT_EQ(consent.completions(), c.completions);
    // This must come before the next frame: the start is put off by one frame, and a frame run
    // here would hide a start made directly in the completion.
    EXPECT_EQ(host().CountCalls("ads.InitializeSdk"), 0) << "not in the frame the flow ended";
    RunFrames(1);
    EXPECT_EQ(host().CountCalls("ads.InitializeSdk"), 1);
    // A further 3 s gives a second start time to appear, should the update and the form each cause
    // one.
    RunFor(3.f);
    EXPECT_EQ(host().CountCalls("ads.InitializeSdk"), 1);
    EXPECT_EQ(bridge().isHaveGDPR(), c.privacyOptions);
    // The popup counts as done in failed flows too, so whatever waits for it is not held up.
    EXPECT_TRUE(bridge().gdpr->ShowGDPRPopupDone);
    if (std::string(c.errorLine).empty()) {
        EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
    } else {
        EXPECT_EQ(Lines(eng::LogLevel::Error), std::vector<std::string>{c.errorLine});
    }
}

// A failed update completes once because no form is asked for after it. The other rows complete
// twice, even outside the EEA where no form appears. A failed form still leaves the privacy
// options required, while a failed update does not.
INSTANTIATE_TEST_SUITE_P(
    Flows, ConsentOutcome,
    ::testing::Values(ConsentCase{"UpdateFails", "EEA", "accept", "network down", "", 1, false, "network down"},
                      ConsentCase{"NoFormOutsideTheEea", "other", "ask", "", "", 2, false, ""},
                      ConsentCase{"AcceptedByScript", "EEA", "accept", "", "", 2, true, ""},
                      ConsentCase{"DeclinedByScript", "EEA", "decline", "", "", 2, true, ""},
                      ConsentCase{"AnsweredByThePlayer", "EEA", "ask", "", "", 2, true, ""},
                      ConsentCase{"FormFails", "EEA", "ask", "", "form unavailable", 2, true, "form unavailable"}),
    [](const ::testing::TestParamInfo<ConsentCase>& info) { return std::string(info.param.name); });

TEST_F(ServicesWorld, TheFormShowsOnlyOnceAndALaterRunKnowsThePrivacyOptionsAtOnce) {
    settings().consent.answer = "ask";
    Build();
    RunFrames(1);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Not GDPR require"));  // the first run does not know yet
    ASSERT_TRUE(WaitAndTap("Consent", 2.f));
    EXPECT_EQ(eng::Registry::Plain<sdk::ConsentService>().answer(), std::optional<bool>(true));
    // The next start reads what the service learnt: no form, privacy options known at once.
    ClearLog();
    // Asks the service again within the same test to play the part of a later start; the answer it
    // already holds must be enough to skip the form.
    eng::Registry::Plain<sdk::ConsentService>().LoadAndShowConsentFormIfRequired(nullptr);
    RunFor(1.f);
    EXPECT_FALSE(overlay().panelShown());
    bridge().gdpr->CallGDPR();
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "GDPR require"));
}

TEST_F(ServicesWorld, WithoutTheTestFlagTheRequestCarriesNoDebugSettings) {
    Build();
    RunFrames(2);
    // Fatal, because the checks below look inside the request and there must be one.
    ASSERT_TRUE(eng::Registry::Plain<sdk::ConsentService>().lastRequest());
    EXPECT_FALSE(eng::Registry::Plain<sdk::ConsentService>().lastRequest()->debugSettings);
    EXPECT_FALSE(eng::Registry::Plain<sdk::ConsentService>().lastRequest()->tagForUnderAgeOfConsent);
}

// ---- remote configuration ---------------------------------------------------------------------

struct FetchCase {
    const char* name;
    const char* fetch;
    std::vector<std::string> lines;  // after "Fetching data...", in order
    bool applied;
};

class FetchOutcome : public ServicesWorld, public ::testing::WithParamInterface<FetchCase> {};

// The test runs one fetch and checks two things: the outcome lines in their order, and the stored
// settings, which must keep their defaults unless the fetch succeeded.
TEST_P(FetchOutcome, LogsTheOutcomeAndStoresTheValuesOnlyOnSuccess) {
    const FetchCase& c = GetParam();
    settings().analytics.fetch = c.fetch;
    // Usable values are active in each row, so when a failed fetch stores nothing, it is the
    // outcome that stopped it and not a lack of values.
    eng::Registry::Plain<sdk::RemoteConfig>().SetActiveForTest({{"game_time_show_ad", 60}, {"game_time_show_aoa", 20}, {"get_coin_rate", 2}});
    Build();
    RunFor(2.f);
    std::vector<std::string> after;
    bool seen = false;
    for (const std::string& l : Lines(eng::LogLevel::Info)) {
        if (seen && (l.rfind("Fetch", 0) == 0 || l.rfind("Latest", 0) == 0)) after.push_back(l);
        if (seen && (l.rfind("fetch status", 0) == 0 || l.rfind("TimeshowAd", 0) == 0 || l.rfind("get coin", 0) == 0)) {
            after.push_back(l);
        }
        // Set only after the line has been examined, so "Fetching data..." is not collected
        // itself, although it begins with "Fetch".
        seen = seen || l == "Fetching data...";
    }
    // The throttled line ends in a varying time, so its beginning is checked here and it is
    // removed; the two lines left can then be compared exactly with the row.
    if (std::string(c.fetch) == "throttled") {
        ASSERT_EQ(after.size(), 3u);
        EXPECT_EQ(after[2].rfind("Fetch throttled until ", 0), 0u);
        after.pop_back();
    }
    EXPECT_EQ(after, c.lines);
    // The second argument is what a missing key returns, so 45 here also covers a setting that was
    // never written.
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("Adnet_TimeShowAds", 45.f), c.applied ? 60.f : 45.f);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("TimeShowAds", 45.f), c.applied ? 60.f : 45.f);
    EXPECT_EQ(bridge().TimeShowAOA(), c.applied ? 20.f : 10.f);
    // The remote rate of 2 is stored as 0 and not as 2: the setting is a switch, and the log line
    // alone shows the number that came in.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("GetCoinRate", 1), c.applied ? 0 : 1);
    EXPECT_EQ(bridge().GetCoinRate(), !c.applied);
}

// A pending fetch is reported as completed and yet stores nothing, so the status decides and not
// the completion. The invalid row has no third line, and the third line of the throttled row is
// checked in the test body.
INSTANTIATE_TEST_SUITE_P(
    Fetches, FetchOutcome,
    ::testing::Values(
        FetchCase{"Success", "success",
                  {"Fetch completed successfully!", "fetch status: Success", "TimeshowAd:60", "get coin rate: 2"}, true},
        FetchCase{"Throttled", "throttled", {"Fetch encountered an error.", "fetch status: Failure"}, false},
        FetchCase{"Error", "error", {"Fetch encountered an error.", "fetch status: Failure", "Fetch failed for unknown reason"}, false},
        FetchCase{"Invalid", "invalid", {"Fetch encountered an error.", "fetch status: Failure"}, false},
        FetchCase{"Canceled", "canceled", {"Fetch canceled.", "fetch status: Failure", "Fetch failed for unknown reason"}, false},
        FetchCase{"Pending", "pending", {"Fetch completed successfully!", "fetch status: Pending", "Latest Fetch call still pending."}, false}),
    [](const ::testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

TEST_F(ServicesWorld, MissingNegativeAndNonNumericRemoteValuesLeaveTheSettingsAsTheyWere) {
    eng::PlayerPrefs::SetFloat("Adnet_TimeShowAds", 30.f);
    eng::PlayerPrefs::SetFloat("TimeShowAOA", 12.f);
    // The app-open time is left out, the ad interval is negative and the coin rate is a text,
    // which gives one case of each kind.
    eng::Registry::Plain<sdk::RemoteConfig>().SetActiveForTest({{"game_time_show_ad", -5}, {"get_coin_rate", "lots"}});
    Build();
    RunFor(2.f);
    EXPECT_EQ(AdnetBridge::TimeShowAds(), 30.f);
    EXPECT_EQ(bridge().TimeShowAOA(), 12.f);
    EXPECT_TRUE(bridge().GetCoinRate());  // "lots" is no number: refused, not read as 0
    // Two warnings for three unusable settings: the negative and the non-numeric value are
    // reported, and the missing one is passed over in silence.
    EXPECT_EQ(Lines(eng::LogLevel::Warning).size(), 2u);
}

TEST_F(ServicesWorld, FetchedValuesBecomeActiveForTheNextRunAndPersist) {
    // These are the values the service hands out, not active ones. A fetch first applies what is
    // already active and then activates what it received, so new values take effect one fetch
    // late.
    settings().analytics.remote = {{"game_time_show_ad", 75}, {"game_time_show_aoa", 15}, {"get_coin_rate", 1}};
    Build();
    RunFor(2.f);
    EXPECT_EQ(AdnetBridge::TimeShowAds(), 45.f);  // the values active at the fetch were none
    EXPECT_EQ(eng::Registry::Plain<sdk::RemoteConfig>().GetValue("game_time_show_ad").LongValue(), 75);
    EXPECT_EQ(eng::PlayerPrefs::GetString("sdk.remote.active", ""),
              R"({"game_time_show_ad":75,"game_time_show_aoa":15,"get_coin_rate":1})");
    // The second fetch plays the part of the next run: it applies the 75 that the first one left
    // active.
    bridge().analytics->FetchDataAsync();
    RunFor(1.f);
    EXPECT_EQ(AdnetBridge::TimeShowAds(), 75.f);
}

TEST_F(ServicesWorld, UnavailableDependenciesSendNothingAndFetchNothing) {
    settings().analytics.dependency = "missing";
    Build();
    RunFor(2.f);
    EXPECT_EQ(Lines(eng::LogLevel::Error),
              std::vector<std::string>{"Could not resolve all analytics dependencies: UnavailableMissing"});
    // The fetch must not be attempted at all, which is stronger than a fetch that fails.
    EXPECT_EQ(eng::Registry::Plain<sdk::RemoteConfig>().fetches(), 0);
    for (const auto& e : host().events()) EXPECT_NE(e.name, "app_open");
    EXPECT_EQ(bridge().analytics->dependencyStatus.load(), sdk::DependencyStatus::UnavailableMissing);
}

TEST_F(ServicesWorld, AvailableDependenciesSendAppOpenOnceFromTheMainThread) {
    Build();
    RunFor(2.f);
    int appOpen = 0;
    // Adds one for each event that has this name and was also sent; an app_open that was only
    // recorded would not count.
    for (const auto& e : host().events()) appOpen += e.name == "app_open" && e.sent;
    EXPECT_EQ(appOpen, 1);
    EXPECT_EQ(eng::Registry::Plain<sdk::RemoteConfig>().fetches(), 1);
}

TEST_F(ServicesWorld, GameEventsAreLoggedAndRecordedButNotSent) {
    Build();
    bridge().analytics->LogGameEvent("Reward_Give_Food");
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "log game event Reward_Give_Food"));
    // Fatal, because taking the last element of an empty list is undefined.
    ASSERT_FALSE(host().events().empty());
    EXPECT_EQ(host().events().back().name, "Reward_Give_Food");
    EXPECT_FALSE(host().events().back().sent);
}

// The function is static, so no world or facade is needed. Remote texts write 1.5 as "1_5"; a text
// that is no number, the empty one included, gives infinity and not 0, so it cannot pass for a
// real value.
TEST(AnalyticsManagerTest, FloatDataReadsUnderscoresAsPointsAndAnythingElseAsInfinity) {
    EXPECT_EQ(AnalyticsManager::GetFloatData("1_5"), 1.5f);
    EXPECT_EQ(AnalyticsManager::GetFloatData("45"), 45.f);
    EXPECT_TRUE(std::isinf(AnalyticsManager::GetFloatData("soon")));
    EXPECT_TRUE(std::isinf(AnalyticsManager::GetFloatData("")));
}

}  // namespace
