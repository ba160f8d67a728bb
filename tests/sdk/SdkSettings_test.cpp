// Reading the services' settings: a bad field is named with its file, and only its section
// falls back to the defaults.
#include <fstream>
#include <string>

#include "SourceDir.h"
#include "engine/util/Json.h"
#include "sdk/SdkSettings.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

namespace {

class Settings : public eng::test::World {};

struct BadField {
    const char* json;
    const char* error;
};

class BadSettings : public Settings, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadSettings, NameTheFileAndFieldAndKeepThatSectionsDefaults) {
    const sdk::SdkSettings s = sdk::ParseSdkSettings(*eng::ParseJson(GetParam().json), "content/sdk.json");
    ASSERT_EQ(Lines(eng::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Lines(eng::LogLevel::Error)[0], GetParam().error);
    const sdk::SdkSettings defaults;
    EXPECT_EQ(s.ads.rewarded.fill, defaults.ads.rewarded.fill);
    EXPECT_EQ(s.consent.region, defaults.consent.region);
    EXPECT_EQ(s.purchasing.products.size(), defaults.purchasing.products.size());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadSettings,
    ::testing::Values(
        BadField{R"({"ads": {"rewarded": {"fill": 1.5}}})",
                 "content/sdk.json: ads.rewarded.fill: expected a number from 0 to 1; the ads section keeps its defaults"},
        BadField{R"({"ads": {"rewarded": {"fill": 1, "lenght": 3}}})",
                 "content/sdk.json: ads.rewarded.lenght: unknown field; the ads section keeps its defaults"},
        BadField{R"({"consent": {"region": "Mars"}})",
                 "content/sdk.json: consent.region: \"Mars\" is not one of \"EEA\", \"other\"; the consent section keeps "
                 "its defaults"},
        BadField{R"({"ads": {"rewarded": {"outcomes": ["watched", "maybe"]}}})",
                 "content/sdk.json: ads.rewarded.outcomes[1]: \"maybe\" is not one of \"watched\", \"closed_early\", "
                 "\"display_failed\", \"reward_after_close\"; the ads section keeps its defaults"},
        BadField{R"({"purchasing": {"products": [{"id": "a", "outcome": "fail:Nope"}]}})",
                 "content/sdk.json: purchasing.products[0].outcome: \"fail:Nope\" is not \"complete\", \"deferred\", "
                 "\"refunded\" or \"fail:<reason>\"; the purchasing section keeps its defaults"},
        BadField{R"({"analytics": {"remote": {"game_time_show_ad": [1]}}})",
                 "content/sdk.json: analytics.remote.game_time_show_ad: expected a number, a text or a boolean; the "
                 "analytics section keeps its defaults"},
        BadField{R"({"adverts": {}})", "content/sdk.json: adverts: unknown section"}),
    // Named by the field the error names: "content/sdk.json: ads.rewarded.fill: ..." -> AdsRewardedFill.
    [](const auto& info) {
        const std::string error = info.param.error;
        const size_t from = error.find(": ") + 2;
        return eng::test::WordsName(error.substr(from, error.find(": ", from) - from));
    });

TEST_F(Settings, AGoodSectionIsReadBesideABadOne) {
    const sdk::SdkSettings s = sdk::ParseSdkSettings(
        *eng::ParseJson(R"({"consent": {"region": "other", "answer": "decline"}, "ads": {"initDelay": -1}})"), "f.json");
    EXPECT_EQ(s.consent.region, "other");
    EXPECT_EQ(s.consent.answer, "decline");
    EXPECT_EQ(s.ads.initDelay, sdk::AdSettings{}.initDelay);
    EXPECT_EQ(Lines(eng::LogLevel::Error).size(), 1u);
}

TEST_F(Settings, AMissingOrMalformedFileGivesTheDefaultsWithAnError) {
    const std::string path = ::testing::TempDir() + "gorran_sdk_bad.json";
    std::ofstream(path) << "{ \"ads\": ";
    sdk::LoadSdkSettings(path);
    sdk::LoadSdkSettings(path + ".missing");
    ASSERT_EQ(Lines(eng::LogLevel::Error).size(), 2u);
    EXPECT_EQ(Lines(eng::LogLevel::Error)[0].rfind(path + ": not JSON", 0), 0u);
    EXPECT_EQ(Lines(eng::LogLevel::Error)[1], path + ".missing: cannot be read; the services run on their defaults");
}

TEST_F(Settings, TheShippedFileReadsCleanly) {
    const sdk::SdkSettings s = sdk::LoadSdkSettings(std::string(GORRAN_SOURCE_DIR) + "/content/sdk.json");
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
    EXPECT_EQ(s.purchasing.products.size(), 7u);
    EXPECT_EQ(s.consent.answer, "ask");
}

}  // namespace
