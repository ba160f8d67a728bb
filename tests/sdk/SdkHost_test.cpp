// The services' shared host: its random stream, and what it keeps of the analytics events over
// a long run.
#include "sdk/SdkHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/World.h"

namespace {

using SdkHostStream = eng::test::World;

// Ads fill or not by these draws: a change here changes every seeded run's ads and revenue.
TEST_F(SdkHostStream, ASeedGivesTheServicesTheSameDrawsAsEver) {
    sdk::SdkHost& host = sdk::SdkHost::Get();
    host.Configure(sdk::SdkSettings::Quiet(), 7);
    EXPECT_EQ(host.Chance(), 7906827162134209 * 0x1.0p-53);
    EXPECT_EQ(host.Chance(), 1954955282898168 * 0x1.0p-53);
    EXPECT_EQ(host.Chance(), 5106555264327596 * 0x1.0p-53);
    host.Configure(sdk::SdkSettings::Quiet(), 7);
    EXPECT_EQ(host.Chance(), 7906827162134209 * 0x1.0p-53) << "configuring again starts the stream again";
}

class Host : public eng::test::World {
protected:
    sdk::SdkHost& host() { return sdk::SdkHost::Get(); }
};

// A long run logs events every battle for hours: the host keeps a count and the latest few,
// and whoever listens still hears every one of them, in order.
TEST_F(Host, KeepsOnlyTheLatestEventsAndCountsThemAll) {
    const size_t kept = sdk::SdkHost::kEventsKept;
    std::vector<std::string> heard;
    host().onEvent = [&heard](const sdk::EventRecord& e) { heard.push_back(e.name); };
    for (size_t i = 0; i < 10 * kept + 3; ++i) {
        host().RecordEvent("event " + std::to_string(i), {{"i", i}}, i % 3 == 0);
        if (i % 7 == 0) RunFrames(1);
    }
    EXPECT_EQ(host().eventCount(), 10 * kept + 3);
    EXPECT_EQ(host().sentCount(), (10 * kept + 3 + 2) / 3);
    ASSERT_EQ(host().events().size(), kept);
    EXPECT_EQ(host().events().front().name, "event " + std::to_string(9 * kept + 3));
    EXPECT_EQ(host().events().back().name, "event " + std::to_string(10 * kept + 2));
    EXPECT_EQ(host().events().back().parameters["i"], 10 * kept + 2);
    EXPECT_EQ(host().events().back().sent, (10 * kept + 2) % 3 == 0);
    ASSERT_EQ(heard.size(), 10 * kept + 3);
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], "event " + std::to_string(i));
    host().onEvent = nullptr;
}

}  // namespace

namespace {

// The calls are a tally by text: counts by prefix hold over many calls while the tally keeps one
// entry a text, and the latest of two calls is told apart whatever came between.
TEST_F(Host, TalliesTheCallsByTextAndTellsWhichCameLast) {
    for (int i = 0; i < 10000; ++i) host().NoteCall(i % 2 ? "ads.Load INTER" : "ads.Load REWARDED");
    host().NoteCall("consent.form declined");
    host().NoteCall("ads.LoadAndShow");
    host().NoteCall("consent.form accepted");
    host().NoteCall("ads.Load INTER");

    EXPECT_EQ(host().CountCalls("ads.Load INTER"), 5001);
    EXPECT_EQ(host().CountCalls("ads.Load"), 10002) << "a prefix counts every text it begins";
    EXPECT_EQ(host().CountCalls("ads."), 10002);
    EXPECT_EQ(host().CountCalls("consent.form"), 2);
    EXPECT_EQ(host().CountCalls("store."), 0);
    EXPECT_EQ(host().CountCalls(""), 10004);
    EXPECT_EQ(host().callTexts(), 5u);

    EXPECT_GT(host().LatestCall("consent.form accepted"), host().LatestCall("consent.form declined"));
    EXPECT_GT(host().LatestCall("ads.Load INTER"), host().LatestCall("consent.form accepted"));
    EXPECT_EQ(host().LatestCall("store.Initialize"), 0u);
}

}  // namespace
