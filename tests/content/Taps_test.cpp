// How the bots and the tests find a control and tap it: the search passes over what is hidden
// unless asked, and a tap is queued only when a finger at the control's centre would reach it.
#include <gtest/gtest.h>

#include <string>

#include "content/drive/Taps.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

using content::drive::FindChild;
using content::drive::FindPath;
using eng::GameObject;
using eng::test::MakeCanvas;
using eng::test::MakeImage;

namespace {

class Clicks : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(eng::PointerEventData&) override { ++count; }
};

// Root > Hidden (inactive) > Close, then Root > Body > Close: the same name twice, the hidden
// one first in depth-first order.
class Taps : public eng::test::World {
protected:
    void SetUp() override {
        root = MakeCanvas("Root");
        hidden = MakeImage("Hidden", root, {0.5f, 0.5f}, {-300, 0}, {200, 200});
        hiddenClose = MakeImage("Close", hidden, {0.5f, 0.5f}, {0, 0}, {100, 100});
        hidden->SetActive(false);
        body = MakeImage("Body", root, {0.5f, 0.5f}, {300, 0}, {200, 200});
        shownClose = MakeImage("Close", body, {0.5f, 0.5f}, {0, 0}, {100, 100});
    }

public:
    GameObject* root = nullptr;
    GameObject* hidden = nullptr;
    GameObject* hiddenClose = nullptr;
    GameObject* body = nullptr;
    GameObject* shownClose = nullptr;
};

TEST_F(Taps, TheSearchPassesOverAHiddenBranchUnlessAskedToLookThere) {
    struct Case {
        const char* path;
        bool includeInactive;
        GameObject* Taps::*expected;
    };
    const Case cases[] = {
        {"Close", false, &Taps::shownClose},   // the hidden Close comes first, yet is passed over
        {"Close", true, &Taps::hiddenClose},   // asked, depth first finds the hidden one
        {"Hidden", false, nullptr},
        {"Hidden", true, &Taps::hidden},
        {"Body/Close", false, &Taps::shownClose},
        {"Hidden/Close", false, nullptr},
        {"Hidden/Close", true, &Taps::hiddenClose},
        {"Body/Missing", true, nullptr},
    };
    for (const Case& c : cases) {
        GameObject* expected = c.expected != nullptr ? this->*c.expected : nullptr;
        EXPECT_EQ(FindPath(*root, c.path, c.includeInactive), expected) << c.path << " includeInactive " << c.includeInactive;
        if (std::string(c.path).find('/') == std::string::npos) {
            EXPECT_EQ(FindChild(*root, c.path, c.includeInactive), expected) << c.path;
        }
    }
}

TEST_F(Taps, ATapIsQueuedOnlyWhenAFingerWouldReachTheControl) {
    auto* shown = shownClose->AddComponent<Clicks>();
    auto* inHidden = hiddenClose->AddComponent<Clicks>();
    EXPECT_TRUE(content::drive::Tap(*shownClose));
    RunFrames(1);
    EXPECT_EQ(shown->count, 1);

    EXPECT_FALSE(content::drive::Tap(*hiddenClose)) << "a hidden control takes no tap";
    GameObject* cover = MakeImage("Cover", root, {0.5f, 0.5f}, {300, 0}, {400, 400});
    auto* onCover = cover->AddComponent<Clicks>();
    EXPECT_EQ(content::drive::TopAt(*shownClose), cover);
    EXPECT_FALSE(content::drive::Tap(*shownClose)) << "a covered control takes no tap";
    RunFrames(1);
    EXPECT_EQ(onCover->count, 0) << "a refused tap queues nothing, so nothing beneath or above is hit";
    EXPECT_EQ(inHidden->count, 0);
    EXPECT_EQ(shown->count, 1);
}

}  // namespace
