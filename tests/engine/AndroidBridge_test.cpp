/*
 * Sends Java-style calls through the engine's AndroidBridge and compares the log it keeps with the
 * expected texts. The wrapper objects add entries as they are built, called and destroyed, so
 * scopes and destruction order are part of what is checked. Answers and failures are set on the
 * bridge by class and member name, ahead of the call that should meet them.
 */
#include <string>
#include <vector>

#include "engine/app/AndroidBridge.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::World;

namespace {

class AndroidBridgeTest : public World {
protected:
    AndroidBridge& bridge() { return engine().Get<AndroidBridge>(); }

    // How the game opens the device's Wi-Fi settings.
    void OpenWifiSettings() {
        // Locals are destroyed in reverse order, so the log shows the intent released before the
        // player class. The activity belongs to the bridge and leaves no release entry.
        AndroidJavaClass player(AndroidBridge::kPlayerClass);
        AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
        AndroidJavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
        activity.Call("startActivity", intent);
    }
};

TEST_F(AndroidBridgeTest, WifiSettingsIntentIsOneRecordedCallSequence) {
    OpenWifiSettings();
    // The number after # tells objects apart: the activity is 1, the player class 2 and the intent
    // 3. Reordering the locals in OpenWifiSettings would change these texts.
    EXPECT_EQ(bridge().CallTexts(), (std::vector<std::string>{
                                        "class com.gorran.engine.GamePlayer",
                                        "com.gorran.engine.GamePlayer.currentActivity",
                                        "new android.content.Intent(\"android.settings.WIFI_SETTINGS\")",
                                        "android.app.Activity#1.startActivity(android.content.Intent#3)",
                                        "release android.content.Intent#3",
                                        "release com.gorran.engine.GamePlayer#2",
                                    }));
    const AndroidCall& start = bridge().calls()[3];
    EXPECT_EQ(start.kind, AndroidCall::Kind::Call);
    EXPECT_EQ(start.member, "startActivity");
    ASSERT_EQ(start.args.size(), 1u);
    EXPECT_EQ(std::get<AndroidJavaObject>(start.args[0]).className(), "android.content.Intent");
}

TEST_F(AndroidBridgeTest, ConfiguredAnswersComeBackTypedAndUnsetOnesAreDefaults) {
    bridge().SetAnswer("android.os.Build$VERSION", "SDK_INT", 33);
    bridge().SetAnswer("com.example.Store", "price", 1.5);
    bridge().SetAnswer("com.example.Store", "title", std::string("Coins"));
    AndroidJavaClass version("android.os.Build$VERSION");
    EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 33);
    // One stored int answer serves both integer widths.
    EXPECT_EQ(version.GetStatic<int64_t>("SDK_INT"), 33);
    EXPECT_EQ(version.GetStatic<std::string>("CODENAME"), "");
    AndroidJavaObject store("com.example.Store", 7, true, "x");
    EXPECT_DOUBLE_EQ(store.Call<double>("price"), 1.5);
    EXPECT_EQ(store.Call<std::string>("title"), "Coins");
    EXPECT_FALSE(store.Call<AndroidJavaObject>("next"));
    // A member with an answer of another type throws; a member with no answer gives the type's
    // default, as CODENAME and next do above.
    EXPECT_THROW(store.Call<bool>("title"), AndroidJavaException);
    // Entry 0 is the class and entries 1 to 3 are its three static reads, so the constructor is
    // entry 4. Setting answers adds no entries.
    EXPECT_EQ(bridge().CallTexts()[4], "new com.example.Store(7, true, \"x\")");

    store.Set("count", 4);
    EXPECT_EQ(store.Get<int>("count"), 4);
}

TEST_F(AndroidBridgeTest, FailuresThrowJavaExceptions) {
    bridge().SetThrow(AndroidBridge::kActivityClass, "startActivity",
                      "android.content.ActivityNotFoundException: No Activity found");
    EXPECT_THROW(OpenWifiSettings(), AndroidJavaException);

    // Clearing the answers also drops the current activity, so the read below gives a null object,
    // and a call on that throws instead of being ignored.
    bridge().ClearAnswers();
    AndroidJavaClass player(AndroidBridge::kPlayerClass);
    AndroidJavaObject none = player.GetStatic<AndroidJavaObject>("currentActivity");
    EXPECT_FALSE(none);
    EXPECT_THROW(none.Call("startActivity"), AndroidJavaException);

    // A constructor is addressed by the JVM's own name for it, <init>.
    bridge().SetThrow("android.content.Intent", "<init>", "java.lang.NoClassDefFoundError");
    EXPECT_THROW(AndroidJavaObject("android.content.Intent", "x"), AndroidJavaException);
}

TEST_F(AndroidBridgeTest, CopiesShareOneReferenceReleasedOnce) {
    {
        AndroidJavaObject a("java.lang.Object");
        AndroidJavaObject b = a;
        // Disposing of one copy gives up only its share: the newest entry is still the New one,
        // and the release comes when b leaves the scope.
        a.Dispose();
        EXPECT_EQ(bridge().calls().back().kind, AndroidCall::Kind::New);
    }
    EXPECT_EQ(bridge().CallTexts().back(), "release java.lang.Object#2");
    bridge().ClearCalls();
    AndroidJavaObject activity = bridge().currentActivity();
    activity = {};
    EXPECT_TRUE(bridge().calls().empty());  // the bridge's own objects are not released by callers
}

}  // namespace
