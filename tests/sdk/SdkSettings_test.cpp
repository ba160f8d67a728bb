// Reading the services' settings: a bad field is named with its file, and only its section
// falls back to the defaults.
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "SourceDir.h"
#include "engine/util/Json.h"
#include "sdk/SdkSettings.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

namespace {

class Settings : public eng::test::World {};

// One row of the table: the settings text to parse and the whole error line it must log, compared
// exactly.
struct BadField {
    const char* json;
    const char* error;
};

class BadSettings : public Settings, public ::testing::WithParamInterface<BadField> {};

// One body serves all the rows. No row spoils more than one section and the others are left out,
// so ads, consent and purchasing must equal a default-built SdkSettings whichever row runs.
TEST_P(BadSettings, NameTheFileAndFieldAndKeepThatSectionsDefaults) {
    // The parse result is dereferenced unchecked, so the text in a row must be well-formed JSON
    // and wrong only in its fields. The second argument is the name that the error lines start
    // with.
    const sdk::SdkSettings s = sdk::ParseSdkSettings(*eng::ParseJson(GetParam().json), "content/sdk.json");
    // Fatal on purpose: the next line indexes the first error, which must exist.
    ASSERT_EQ(Lines(eng::LogLevel::Error).size(), 1u);
    EXPECT_EQ(Lines(eng::LogLevel::Error)[0], GetParam().error);
    const sdk::SdkSettings defaults;
    EXPECT_EQ(s.ads.rewarded.fill, defaults.ads.rewarded.fill);
    EXPECT_EQ(s.consent.region, defaults.consent.region);
    EXPECT_EQ(s.purchasing.products.size(), defaults.purchasing.products.size());
}

// The rows cover a number out of range, an unknown field, an unknown choice, a bad array element,
// a wrong type, a missing field and an unknown section. An array element is named by its index, as
// in outcomes/1 for the second outcome. An unknown section has no defaults to keep, so its line
// ends early.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadSettings,
    ::testing::Values(
        BadField{R"({"ads": {"rewarded": {"fill": 1.5}}})",
                 "content/sdk.json: /ads/rewarded/fill: 1.5 is outside 0 to 1; the ads section keeps its defaults"},
        BadField{R"({"ads": {"rewarded": {"fill": 1, "lenght": 3}}})",
                 "content/sdk.json: /ads/rewarded/lenght: unknown field 'lenght'; the ads section keeps its defaults"},
        BadField{R"({"consent": {"region": "Mars"}})",
                 "content/sdk.json: /consent/region: \"Mars\" is not one of \"EEA\", \"other\"; the consent section keeps "
                 "its defaults"},
        BadField{R"({"ads": {"rewarded": {"outcomes": ["watched", "maybe"]}}})",
                 "content/sdk.json: /ads/rewarded/outcomes/1: \"maybe\" is not one of \"watched\", \"closed_early\", "
                 "\"display_failed\", \"reward_after_close\"; the ads section keeps its defaults"},
        BadField{R"({"purchasing": {"products": [{"id": "a", "outcome": "fail:Nope"}]}})",
                 "content/sdk.json: /purchasing/products/0/outcome: \"fail:Nope\" is not \"complete\", \"deferred\", "
                 "\"refunded\" or \"fail:<reason>\"; the purchasing section keeps its defaults"},
        BadField{R"({"analytics": {"remote": {"game_time_show_ad": [1]}}})",
                 "content/sdk.json: /analytics/remote/game_time_show_ad: type must be a number, a text or a boolean, but "
                 "is array; the analytics section keeps its defaults"},
        BadField{R"({"adverts": {}})", "content/sdk.json: /adverts: unknown section"},
        // Ads play in real time, headless too: a day-long one would hold a run for minutes.
        BadField{R"({"ads": {"rewarded": {"length": 86400}}})",
                 "content/sdk.json: /ads/rewarded/length: 86400 is outside 0 to 120; the ads section keeps its defaults"},
        BadField{R"({"ads": {"interstitial": {"closeAfter": 121}}})",
                 "content/sdk.json: /ads/interstitial/closeAfter: 121 is outside 0 to 120; the ads section keeps its "
                 "defaults"},
        BadField{R"({"purchasing": {"products": [{"price": "$1.00"}]}})",
                 "content/sdk.json: /purchasing/products/0: missing field 'id'; the purchasing section keeps its "
                 "defaults"}),
    // Named by the field the error names: "content/sdk.json: /ads/rewarded/fill: ..." -> AdsRewardedFill.
    [](const auto& info) {
        const std::string error = info.param.error;
        // Cuts out what lies between the first two ": " marks. For the first row the first mark is
        // at 16, so the field starts at 18, and the next mark at 36 gives a length of 18:
        // "/ads/rewarded/fill". Test names must be unique within a suite, so two rows that fail on
        // the same field would clash.
        const size_t from = error.find(": ") + 2;
        return eng::test::WordsName(error.substr(from, error.find(": ", from) - from));
    });

// The negative initDelay costs the ads section its values, while consent in the same text is still
// read. The single error shows that the good section logs nothing.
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
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load below opens the file. The text breaks off after "ads", which makes it a parse error
    // and not a field error.
    std::ofstream(path) << "{ \"ads\": ";
    sdk::LoadSdkSettings(path);
    sdk::LoadSdkSettings(path + ".missing");
    ASSERT_EQ(Lines(eng::LogLevel::Error).size(), 2u);
    EXPECT_EQ(Lines(eng::LogLevel::Error)[0].rfind(path + ": parse error at line 1", 0), 0u) << Lines(eng::LogLevel::Error)[0];
    EXPECT_EQ(Lines(eng::LogLevel::Error)[1], path + ".missing: no such file; the services run on their defaults");
}

// `--sdk /dev/zero` would read until the memory ran out, and `--sdk` on a pipe would wait for a
// writer for ever.
TEST_F(Settings, AFileThatIsNoRegularFileIsRefusedWithoutReadingIt) {
    // Making a pipe fails when the path already exists, so the process id keeps test processes
    // running side by side from colliding.
    const std::string pipe = ::testing::TempDir() + "gorran_sdk_pipe_" + std::to_string(::getpid()) + ".json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {std::string("/dev/zero"), pipe}) {
        const sdk::SdkSettings s = sdk::LoadSdkSettings(path);
        EXPECT_EQ(s.ads.rewarded.length, sdk::AdSettings{}.rewarded.length);
    }
    ::unlink(pipe.c_str());
    // Comparing the whole list checks the number and order of the errors as well as their text:
    // one line a path, in the order they were loaded.
    EXPECT_EQ(Lines(eng::LogLevel::Error),
              (std::vector<std::string>{"/dev/zero: not a regular file; the services run on their defaults",
                                        pipe + ": not a regular file; the services run on their defaults"}));
}

TEST_F(Settings, TheShippedFileReadsCleanly) {
    // The path is built from the source directory, so the test finds the file whatever directory
    // it is started from.
    const sdk::SdkSettings s = sdk::LoadSdkSettings(std::string(GORRAN_SOURCE_DIR) + "/content/sdk.json");
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
    // Tied to the content file: adding or removing a product there means changing this count too.
    EXPECT_EQ(s.purchasing.products.size(), 7u);
    EXPECT_EQ(s.consent.answer, "ask");
}

}  // namespace
