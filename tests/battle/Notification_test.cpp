/*
 * Shows toasts and follows them by vertical position and text while RunFor steps the time.
 * ShowNotification slides the notice from 1000 to 0, keeps it there, then puts it back in one jump
 * about 1.9 s after the call. Two tests overlap a second call with the first, and the outcome
 * depends on whether the first slide was still running.
 */
#include "battle/Notification.h"

#include "engine/time/Time.h"
#include "tests/support/MenuWorld.h"

namespace {

class ToastTest : public MenuWorld {
protected:
    ToastTest() {
        toast = MakeToast();
        Boot();
    }
    [[nodiscard]] float Y() const { return toast->noticeTransform->anchoredPosition().y; }
    [[nodiscard]] bool Hidden() const { return Y() == 1000.f; }
    [[nodiscard]] bool Shown() const { return Y() == 0.f; }
    Notification* toast = nullptr;
};

TEST_F(ToastTest, StartsHiddenAThousandUnitsAbove) {
    EXPECT_EQ(toast->shownPosition, (eng::Vector2{0.f, 0.f}));
    EXPECT_EQ(toast->hiddenPosition, (eng::Vector2{0.f, 1000.f}));
    EXPECT_TRUE(Hidden());
}

TEST_F(ToastTest, SlidesInStaysThenSnapsBack) {
    toast->ShowNotification("Wave 3");
    EXPECT_EQ(toast->messageText->text(), "Wave 3");
    RunFor(0.2f);
    EXPECT_GT(Y(), 0.f);
    EXPECT_LT(Y(), 1000.f);
    RunFor(0.25f);
    EXPECT_TRUE(Shown());
    RunFor(1.4f);  // 1.85 s in
    EXPECT_TRUE(Shown());
    RunFor(0.1f);
    EXPECT_TRUE(Hidden());
}

TEST_F(ToastTest, RunsInRealTimeWhileTheGameIsPaused) {
    // At scale 0 the scaled clock stands still, so the notice can only arrive and leave on
    // unscaled time.
    eng::Time::SetTimeScale(0.f);
    toast->ShowNotification("Not enough gem!");
    RunFor(0.5f);
    EXPECT_TRUE(Shown());
    RunFor(1.5f);
    EXPECT_TRUE(Hidden());
    eng::Time::SetTimeScale(1.f);
}

TEST_F(ToastTest, ALaterToastIsHiddenWhenTheEarlierStayEnds) {
    toast->ShowNotification("first");
    RunFor(1.f);
    toast->ShowNotification("second");
    EXPECT_TRUE(Hidden());  // slides in again from the hidden place
    EXPECT_EQ(toast->messageText->text(), "second");
    RunFor(0.5f);
    EXPECT_TRUE(Shown());
    RunFor(0.35f);  // 1.85 s after the first call
    EXPECT_TRUE(Shown());
    RunFor(0.1f);  // 1.95 s: the first toast's stay is over
    EXPECT_TRUE(Hidden());
    // The second stay would end about 2.9 s in; by 3.45 s it has neither brought the notice back
    // nor moved it.
    RunFor(1.5f);
    EXPECT_TRUE(Hidden());
}

TEST_F(ToastTest, AToastDuringASlideRestartsItWithoutAnExtraHide) {
    toast->ShowNotification("first");
    RunFor(0.2f);
    toast->ShowNotification("second");
    RunFor(1.85f);  // the first slide was killed, so only the second stay counts
    EXPECT_TRUE(Shown());
    RunFor(0.1f);
    EXPECT_TRUE(Hidden());
}

}  // namespace
