/*
 * Drives the static Application and SystemInfo calls: settings, opened addresses, quitting,
 * network state and the device identifier. No object is passed around, so a value set through one
 * static call is checked by reading it through another. The World fixture supplies the log lines
 * and the connectivity service that some of the checks rely on.
 */
#include "SourceDir.h"

#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/util/Json.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

using ApplicationTest = World;

TEST_F(ApplicationTest, DefaultsMatchThePhoneBuild) {
    EXPECT_EQ(Application::identifier(), "com.gorran.game");
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_STREQ(ToString(Application::platform()), "Android");
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::streamingAssetsPath(), std::string(GORRAN_SOURCE_DIR) + "/content/streaming");
    EXPECT_FALSE(Application::persistentDataPath().empty());
}

TEST_F(ApplicationTest, SettingsComeFromJsonAndRejectAnUnknownPlatform) {
    ApplicationSettings s;
    from_json(nlohmann::json::parse(R"({"identifier": "com.example.x", "platform": "LinuxPlayer",
                                        "streamingAssetsPath": "/tmp/streaming"})"),
              s);
    // Parsing only fills the struct; the settings are handed to Application here, and the checks
    // below read them back from it.
    Application::Configure(s);
    EXPECT_EQ(Application::identifier(), "com.example.x");
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::streamingAssetsPath(), "/tmp/streaming");
    // The JSON has no version, so the default stays.
    EXPECT_EQ(Application::version(), "1.0.0");

    ApplicationSettings bad;
    // An unknown platform name is refused and not replaced by the default. The check accepts any
    // exception type.
    EXPECT_ANY_THROW(from_json(nlohmann::json::parse(R"({"platform": "Amiga"})"), bad));
}

TEST_F(ApplicationTest, TargetFrameRateKeepsAPositiveValue) {
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    // Zero does not stay as a rate: it replaces the 60 with -1, the value that also stands before
    // any rate is set.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

TEST_F(ApplicationTest, OpenURLIsLoggedAndRecordedAndOnlyWebAddressesReachTheHandler) {
    std::vector<std::string> opened;
    // The handler holds a reference to the local vector, so it may only be called while this test
    // body runs.
    Application::SetURLHandler([&](const std::string& url) { opened.push_back(url); });
    Application::OpenURL("https://play.example/store/apps/details?id=com.gorran.game");
    Application::OpenURL("");
    Application::OpenURL("file:///etc/passwd");
    // The upper-case scheme shows that letter case does not matter when web addresses are picked
    // out.
    Application::OpenURL("HTTP://example.org");

    EXPECT_TRUE(Logged(LogLevel::Info, "OpenURL: https://play.example/store/apps/details?id=com.gorran.game"));
    EXPECT_TRUE(Logged(LogLevel::Info, "OpenURL: "));
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://play.example/store/apps/details?id=com.gorran.game",
                                                                  "", "file:///etc/passwd", "HTTP://example.org"}));
    // Four addresses were recorded and two passed on: the empty one and the file address stop
    // short of the handler.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.example/store/apps/details?id=com.gorran.game",
                                                "HTTP://example.org"}));
}

TEST_F(ApplicationTest, AThrowingURLHandlerIsContained) {
    Application::SetURLHandler([](const std::string&) { throw std::runtime_error("no browser"); });
    // The exception must not leave OpenURL. The address is still recorded, and the failure becomes
    // a single error line.
    Application::OpenURL("https://example.org");
    EXPECT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Lines(LogLevel::Error).size(), 1u);
}

TEST_F(ApplicationTest, QuitIsRecorded) {
    EXPECT_FALSE(Application::quitRequested());
    // Quitting records the request and the exit code but does not end the process, or the checks
    // below would not run.
    Application::Quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
}

TEST_F(ApplicationTest, ReachabilityComesFromTheConnectivityService) {
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Changing the service's field is enough, because the value is read from it again on the next
    // call and not kept from the first.
    connectivity().reachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    // The number is pinned because reordering the enum would silently change what a cast to int
    // gives.
    EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaCarrierDataNetwork), 1);
}

TEST_F(ApplicationTest, DeviceIdentifierIsStableHexAndMayBeFixed) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    // regex_match has to cover the whole string, so exactly 32 lower-case hex digits pass.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    // A fixed identifier is returned as given and is not held to the hex form.
    SystemInfo::SetDeviceUniqueIdentifier("TEST-DEVICE");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "TEST-DEVICE");
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

}  // namespace
