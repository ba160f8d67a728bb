#include "sdk/SdkHost.h"

#include <gtest/gtest.h>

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

}  // namespace
