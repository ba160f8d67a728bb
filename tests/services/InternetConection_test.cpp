/*
 * Tests a popup with two panes, one for checking and one for no connection, of which an opening
 * shows one and hides the other. The fixture builds it closed, with its panes as children. Coming
 * back from an application pause closes the popup without asking about the connection, and its
 * button goes through a separate checker object to the Android settings.
 */
#include "services/InternetConection.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/AndroidBridge.h"
#include "engine/core/GameObject.h"
#include "services/InternetChecker.h"
#include "tests/support/World.h"

namespace {

class InternetPopupTest : public eng::test::World {
protected:
    InternetPopupTest() {
        eng::GameObject* root = eng::GameObject::Create("InternetPopup");
        popup = root->AddComponent<InternetConection>();
        popup->panes[0] = eng::GameObject::Create("Checking", &root->transform());
        popup->panes[1] = eng::GameObject::Create("NoInternet", &root->transform());
        // Closed only after the component and both panes are in place, so every test starts from a
        // shut popup.
        root->SetActive(false);
    }
    bool open() const { return popup->gameObject().activeSelf(); }
    // Reads the pane's own flag, which can be true while the popup around it is closed; the tests
    // check open() as well where that matters.
    bool shows(int pane) const { return popup->panes[pane]->activeSelf(); }

    eng::Ref<InternetConection> popup;
};

TEST_F(InternetPopupTest, EachOpeningShowsItsPaneAlone) {
    popup->OpenInernetChekingPane();
    EXPECT_TRUE(open());
    EXPECT_TRUE(shows(0));
    EXPECT_FALSE(shows(1));
    popup->OpenNoInternetNotice();
    EXPECT_TRUE(open());
    EXPECT_FALSE(shows(0));
    EXPECT_TRUE(shows(1));
    popup->ClosePane();
    EXPECT_FALSE(open());
}

TEST_F(InternetPopupTest, ReturningToTheAppClosesItWhateverTheConnection) {
    auto* checker = eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    checker->_connectionState = ConnectionState::Disconnected;
    connectivity().reachability = eng::NetworkReachability::NotReachable;
    popup->OpenNoInternetNotice();
    // The pause and the return each get a frame. The popup is still open after the first, so it is
    // the return that closes it.
    engine().SetApplicationPaused(true);
    RunFrames(1);
    EXPECT_TRUE(open());
    engine().SetApplicationPaused(false);
    RunFrames(1);
    EXPECT_FALSE(open());
    // Still no connection at the end, so the popup cannot have closed because the network came
    // back.
    EXPECT_FALSE(checker->HasInternet());
}

TEST_F(InternetPopupTest, ReturningWithoutACheckerStillCloses) {
    popup->OpenInernetChekingPane();
    engine().SetApplicationPaused(true);
    RunFrames(1);
    engine().SetApplicationPaused(false);
    RunFrames(1);
    EXPECT_FALSE(open());
    EXPECT_TRUE(Lines(eng::LogLevel::Error).empty());
}

TEST_F(InternetPopupTest, ItsButtonOpensTheWifiSettings) {
    eng::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
    auto& bridge = engine().Get<eng::AndroidBridge>();
    bridge.ClearCalls();
    popup->OpenNoInternetNotice();
    popup->CheckInternet();
    bool started = false;
    for (const std::string& call : bridge.CallTexts()) {
        // Stops before the handle number, which the bridge assigns and the test does not rely on.
        if (call.find(".startActivity(android.content.Intent#") != std::string::npos) started = true;
    }
    EXPECT_TRUE(started);
}

}  // namespace
