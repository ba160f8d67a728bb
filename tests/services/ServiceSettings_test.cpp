// The services' build settings: every field is required, with its type, and no other field.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/util/Json.h"
#include "engine/util/JsonReader.h"
#include "services/ServiceSettings.h"
#include "tests/support/CaseName.h"
#include "tests/support/World.h"

namespace {

// A document that satisfies the reader. Each bad case changes one field of it, so an error can
// only come from that field.
eng::Json Good() {
    return eng::Json::parse(R"({"adSdkKey": "k", "adUnitIdInter": "i", "adUnitIdReward": "r", "bannerAdUnitID": "b",
        "appOpenId": "o", "solarAppKey": "s", "consentTestDeviceHashedIds": ["A", "B", "C"],
        "storePagePrefix": "https://example.com/?id=", "bannerProbeUrl": "https://example.com/", "probeTimeoutSeconds": 5})");
}

struct Bad {
    const char* name;
    const char* patch;  // merged into the good document; null removes a field
    const char* error;  // what the one reader says, pointer first
};

class BadServiceSettings : public ::testing::TestWithParam<Bad> {};

TEST_P(BadServiceSettings, AreRefusedNamingTheField) {
    eng::Json doc = Good();
    // A JSON merge patch replaces arrays whole, so patching in ["A", "B"] leaves two entries and
    // does not overlay the first two of three.
    doc.merge_patch(eng::Json::parse(GetParam().patch));
    ServiceSettings s;
    try {
        from_json(doc, s);
        FAIL() << "accepted " << doc.dump();
    } catch (const std::exception& e) {
        // The whole message is compared, so rewording an error in the reader means updating these
        // rows.
        EXPECT_EQ(eng::json::Describe(e), GetParam().error);
    }
}

// A missing field has no value to point to, so its message carries no pointer, while the others
// begin with one. 1e9 is parsed as a floating-point number and printed as 1000000000.0, whereas
// the integer 0 stays "0".
INSTANTIATE_TEST_SUITE_P(
    Fields, BadServiceSettings,
    ::testing::Values(Bad{"Missing", R"({"appOpenId": null})", "missing field 'appOpenId'"},
                      Bad{"Unknown", R"({"adUnitIdInterstitial": "x"})", "/adUnitIdInterstitial: unknown field 'adUnitIdInterstitial'"},
                      Bad{"WrongType", R"({"solarAppKey": 7})", "/solarAppKey: type must be a text, but is number"},
                      Bad{"TwoDeviceIds", R"({"consentTestDeviceHashedIds": ["A", "B"]})",
                          "/consentTestDeviceHashedIds: expected 3 entries, found 2"},
                      Bad{"EndlessProbe", R"({"probeTimeoutSeconds": 1e9})", "/probeTimeoutSeconds: 1000000000.0 is outside 0.1 to 60"},
                      Bad{"ZeroProbe", R"({"probeTimeoutSeconds": 0})", "/probeTimeoutSeconds: 0 is outside 0.1 to 60"}),
    [](const auto& info) { return std::string(info.param.name); });

class ShippedServiceSettings : public eng::test::World {};

TEST_F(ShippedServiceSettings, ReadCleanly) {
    eng::Ref<ServiceSettings> s = eng::Resources::Load<ServiceSettings>("Services/ServiceSettings");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->probeTimeoutSeconds, 5.0);
    // Index 2 is the last of the three entries the reader requires.
    EXPECT_EQ(s->consentTestDeviceHashedIds[2], "0831B029ADF86752DEAFD18C4B350E70");
    // Checking the log as well makes a problem fail the test even if it is only reported there and
    // the values still look right.
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
}

}  // namespace
