/*
 * Checks which object receives each pointer event, and in what order. Small recording components
 * write one line per callback into a shared log, and tests compare that log as a whole, so an
 * extra or missing event fails as surely as a wrong one. The table rebuilds one scene per case,
 * applies an optional change and plays a gesture. The remaining tests look at frame timing,
 * handlers that destroy or throw, and scrolling lists by drag and by wheel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/Pointer.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::MakeCanvas;
using eng::test::MakeFill;
using eng::test::MakeImage;
using eng::test::Rt;
using eng::test::World;
using Kind = PointerInput::Kind;

namespace {

// Points at the running fixture's log_ and is null outside SetUp and TearDown; recorders then
// write nothing. This spares each component a reference to the test.
std::vector<std::string>* gLog = nullptr;

// Writes "receiver.event:hit", where the hit is the object under the pointer at that moment.
// "Holder.down:A" means the pointer was over A and Holder handled the press. The two differ
// whenever an event bubbles up.
void Note(const Component& self, const char* event, const PointerEventData& e) {
    // The hit can be null, when nothing lies under the pointer, and is then written as "-".
    const GameObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    std::string line = self.gameObject().name + "." + event + ":" + (hit != nullptr ? hit->name : "-");
    // Only buttons other than the left are marked, which keeps the usual expectations short.
    if (e.button != InputButton::Left) line += "(button " + std::to_string(static_cast<int>(e.button)) + ")";
    if (gLog != nullptr) gLog->push_back(line);
}

// Receives press, release, click, enter and exit, like a container of items.
class PressRecorder : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Note(*this, "down", e); }
    void OnPointerUp(PointerEventData& e) override { Note(*this, "up", e); }
    void OnPointerClick(PointerEventData& e) override { Note(*this, "click", e); }
    void OnPointerEnter(PointerEventData& e) override { Note(*this, "enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note(*this, "exit", e); }
};

// A container that also follows drags.
class DragRecorder : public PressRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { Note(*this, "beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Note(*this, "drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note(*this, "endDrag", e); }
};

// A full-screen backdrop; over it a 600 x 600 holder in the middle of the 1080 x 1920 screen
// with two 100 x 100 items, A left and B right of its centre.
struct Scene {
    // All of these are set before a case's setup or gesture runs, so both may use them without
    // null checks.
    GameObject* canvas = nullptr;
    GameObject* backdrop = nullptr;
    GameObject* holder = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};
// The holder's centre is (540, 960), and the items sit 150 to either side of it.
constexpr Vector2 kA{390, 960};
constexpr Vector2 kB{690, 960};
// 200 above the centre: inside the holder, which reaches 300, but clear of the items, which reach
// only 50.
constexpr Vector2 kHolderOnly{540, 1160};
// The holder begins at x = 240 and y = 660, so only the backdrop lies here.
constexpr Vector2 kOutside{100, 100};

struct Case {
    const char* name;
    // Chooses the holder's recorder: DragRecorder when true, PressRecorder otherwise.
    bool holderDrags;
    // May be null when the scene is used as it stands; gesture is called unconditionally and must
    // be set.
    std::function<void(Scene&)> setup;
    std::function<void(Scene&)> gesture;
    std::vector<std::string> expected;
};

// GoogleTest finds this by its name and prints the case with it; without it a failure would show
// the struct as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PointerDispatch : public World, public ::testing::WithParamInterface<Case> {
protected:
    // log_ belongs to the fixture, so the pointer is cleared in TearDown before the vector is
    // destroyed.
    void SetUp() override { gLog = &log_; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log_;
};

TEST_P(PointerDispatch, DeliversEventsToTheNearestHandler) {
    const Case& c = GetParam();
    Scene s;
    s.canvas = MakeCanvas();
    // Later siblings lie on top, so the backdrop has to be created before the holder.
    s.backdrop = MakeFill("Backdrop", s.canvas);
    s.backdrop->AddComponent<Image>();
    // With its own recorder the backdrop logs the events that miss the holder or pass through it,
    // so a lost hit differs from a hit on something behind.
    s.backdrop->AddComponent<PressRecorder>();
    s.holder = MakeImage("Holder", s.canvas, {0.5f, 0.5f}, {0, 0}, {600, 600});
    if (c.holderDrags) s.holder->AddComponent<DragRecorder>();
    else s.holder->AddComponent<PressRecorder>();
    // A and B have an image to be hit but no handler, which is why their events travel up to the
    // holder.
    s.a = MakeImage("A", s.holder, {0.5f, 0.5f}, {-150, 0}, {100, 100});
    s.b = MakeImage("B", s.holder, {0.5f, 0.5f}, {150, 0}, {100, 100});
    // Runs after the whole scene exists, so a change can reach any object in it.
    if (c.setup) c.setup(s);
    c.gesture(s);
    EXPECT_EQ(log_, c.expected);
}

using eng::test::MoveTo;
using eng::test::PressAt;
using eng::test::ReleaseAt;
using eng::test::TapAt;

// Gives the common tap the signature of a gesture.
void TapA(Scene&) { TapAt(kA); }
// The result when A lets the pointer through: the holder's own image is hit at the same point, so
// the name after the colon is Holder instead of A. The closing exit is there because a touch
// leaves the screen on release.
const std::vector<std::string> kHolderGetsTapOnItself{"Holder.enter:Holder", "Holder.down:Holder", "Holder.up:Holder",
                                                      "Holder.click:Holder", "Holder.exit:Holder"};

// Makes a recorder centred on A's position and larger than A, so a tap on kA meets it first if its
// canvas or sibling order puts it on top.
GameObject* MakeCover(GameObject* canvas) {
    GameObject* cover = MakeImage("Cover", canvas, {0.5f, 0.5f}, {-150, 0}, {200, 200});
    cover->AddComponent<PressRecorder>();
    return cover;
}
const std::vector<std::string> kCoverGetsTap{"Cover.enter:Cover", "Cover.down:Cover", "Cover.up:Cover",
                                             "Cover.click:Cover", "Cover.exit:Cover"};

// A click needs press and release to lead to the same handler. A and B both lead to Holder, so
// pressing A and releasing on B clicks it, while a release over Backdrop gives Holder only the up.
// Holder keeps its click after a drag when it handles the drag itself, and that click comes before
// endDrag. A move by (6, 6) is about 8.5 pixels and starts no drag; one of 30 does.
INSTANTIATE_TEST_SUITE_P(
    Table, PointerDispatch,
    ::testing::Values(
        Case{"TapOnAnItemBubblesToItsContainer", false, nullptr, TapA,
             {"Holder.enter:A", "Holder.down:A", "Holder.up:A", "Holder.click:A", "Holder.exit:A"}},
        Case{"ReleaseOnAnotherItemOfTheSameContainerClicksIt", false, nullptr,
             [](Scene&) { PressAt(kA); ReleaseAt(kB); },
             {"Holder.enter:A", "Holder.down:A", "Holder.up:B", "Holder.click:B", "Holder.exit:B"}},
        Case{"ReleaseElsewhereGoesToThePressTargetWithoutClick", false, nullptr,
             [](Scene&) { PressAt(kA); ReleaseAt(kOutside); },
             {"Holder.enter:A", "Holder.down:A", "Holder.exit:Backdrop", "Backdrop.enter:Backdrop",
              "Holder.up:Backdrop", "Backdrop.exit:Backdrop"}},
        Case{"DragThenReleaseClicksBeforeTheEndOfTheDrag", true, nullptr,
             [](Scene&) { PressAt(kA); MoveTo(kA + Vector2{0, 30}); ReleaseAt(kA + Vector2{0, 30}); },
             {"Holder.enter:A", "Holder.down:A", "Holder.beginDrag:A", "Holder.drag:A", "Holder.up:A",
              "Holder.click:A", "Holder.endDrag:A", "Holder.exit:A"}},
        Case{"DragAcrossItemsStillClicksTheContainer", true, nullptr,
             [](Scene&) { PressAt(kA); ReleaseAt(kB); },
             {"Holder.enter:A", "Holder.down:A", "Holder.beginDrag:B", "Holder.drag:B", "Holder.up:B",
              "Holder.click:B", "Holder.endDrag:B", "Holder.exit:B"}},
        Case{"MoveBelowTheThresholdIsNoDrag", true, nullptr,
             [](Scene&) { PressAt(kA); MoveTo(kA + Vector2{6, 6}); ReleaseAt(kA + Vector2{6, 6}); },
             {"Holder.enter:A", "Holder.down:A", "Holder.up:A", "Holder.click:A", "Holder.exit:A"}},
        Case{"DisabledImageLetsTheHitThrough", false, [](Scene& s) { s.a->GetComponent<Image>()->SetEnabled(false); }, TapA,
             kHolderGetsTapOnItself},
        Case{"NonTargetImageLetsTheHitThrough", false, [](Scene& s) { s.a->GetComponent<Image>()->SetRaycastTarget(false); },
             TapA, kHolderGetsTapOnItself},
        Case{"InactiveItemLetsTheHitThrough", false, [](Scene& s) { s.a->SetActive(false); }, TapA, kHolderGetsTapOnItself},
        Case{"GroupThatDoesNotBlockLetsTheHitThrough", false,
             [](Scene& s) { s.a->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, TapA, kHolderGetsTapOnItself},
        Case{"GroupOnTheContainerLetsEverythingBelowItThrough", false,
             [](Scene& s) { s.holder->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, TapA,
             {"Backdrop.enter:Backdrop", "Backdrop.down:Backdrop", "Backdrop.up:Backdrop", "Backdrop.click:Backdrop",
              "Backdrop.exit:Backdrop"}},
        Case{"DisabledGroupBlocksNothing", false,
             [](Scene& s) {
                 // The group is set up as in the case before and then switched off. Its setting no
                 // longer counts, so A is hit as usual.
                 auto* g = s.holder->AddComponent<CanvasGroup>();
                 g->SetBlocksRaycasts(false);
                 g->SetEnabled(false);
             },
             TapA, {"Holder.enter:A", "Holder.down:A", "Holder.up:A", "Holder.click:A", "Holder.exit:A"}},
        Case{"LaterSiblingIsOnTop", false, [](Scene& s) { MakeCover(s.canvas); }, TapA, kCoverGetsTap},
        Case{"HigherSortingOrderIsOnTop", false,
             [](Scene& s) {
                 // Order 5 lifts the cover above the scene's canvas, which ends up at 1.
                 GameObject* top = MakeCanvas("Top", 5);
                 MakeCover(top);
                 // Created later but drawn under: the first canvas is brought above it.
                 GameObject* under = MakeCanvas("Under", 0);
                 // Has a recorder too, so a hit on the wrong canvas would show in the log.
                 MakeImage("Hidden", under, {0.5f, 0.5f}, {-150, 0}, {200, 200})->AddComponent<PressRecorder>();
                 s.canvas->GetComponent<Canvas>()->SetSortingOrder(1);
             },
             TapA, kCoverGetsTap},
        Case{"LowerSortingOrderIsUnderneath", false,
             [](Scene&) {
                 // Created after the scene's canvas but sorted below it: the sorting order
                 // outweighs the order of creation.
                 GameObject* low = MakeCanvas("Low", -1);
                 MakeCover(low);
             },
             TapA, {"Holder.enter:A", "Holder.down:A", "Holder.up:A", "Holder.click:A", "Holder.exit:A"}},
        Case{"MaskedOutPartIsNotHit", false,
             [](Scene& s) {
                 s.holder->AddComponent<RectMask2D>();
                 // A's centre moves to x = 540 - 320 = 220, so it spans 170 to 270, while the mask
                 // begins at 240. The tap at 200 is on A's rectangle but outside the mask and
                 // falls through to the backdrop.
                 Rt(s.a).SetAnchoredPosition({-320, 0});  // A now sticks out of the holder's left edge
             },
             [](Scene&) { TapAt({200, 960}); },
             {"Backdrop.enter:Backdrop", "Backdrop.down:Backdrop", "Backdrop.up:Backdrop", "Backdrop.click:Backdrop",
              "Backdrop.exit:Backdrop"}},
        Case{"UnmaskedPartIsHit", false,
             [](Scene& s) {
                 s.holder->AddComponent<RectMask2D>();
                 // The same layout as in the case before, but the tap at 260 lands in the strip
                 // from 240 to 270 that the mask leaves visible.
                 Rt(s.a).SetAnchoredPosition({-320, 0});
             },
             [](Scene&) { TapAt({260, 960}); },
             {"Holder.enter:A", "Holder.down:A", "Holder.up:A", "Holder.click:A", "Holder.exit:A"}},
        Case{"ItemWithItsOwnHandlerTakesTheEvents", false, [](Scene& s) { s.a->AddComponent<PressRecorder>(); }, TapA,
             {"A.enter:A", "Holder.enter:A", "A.down:A", "A.up:A", "A.click:A", "A.exit:A", "Holder.exit:A"}},
        Case{"MovingBetweenItemsDoesNotLeaveTheContainer", false, nullptr,
             [](Scene&) { PressAt(kA); MoveTo(kB); MoveTo(kHolderOnly); MoveTo(kOutside); ReleaseAt(kOutside); },
             {"Holder.enter:A", "Holder.down:A", "Holder.exit:Backdrop", "Backdrop.enter:Backdrop", "Holder.up:Backdrop",
              "Backdrop.exit:Backdrop"}},
        Case{"MouseHoversAndKeepsHoverAfterRelease", false, nullptr,
             [](Scene&) {
                 // A mouse hovers without a press, so enter comes from this move. After the
                 // release it stays over A, and exit waits for the move to kOutside, whereas a
                 // touch exits on release.
                 eng::test::Queue(Kind::Move, kA, 0, PointerSource::Mouse);
                 eng::test::Queue(Kind::Down, kA, 0, PointerSource::Mouse);
                 eng::test::Queue(Kind::Up, kA, 0, PointerSource::Mouse);
                 eng::test::Queue(Kind::Move, kOutside, 0, PointerSource::Mouse);
                 // Queued input is delivered by a frame; all four steps are handled in this one,
                 // in the order they were queued.
                 Engine::Current().Tick(1.f / 60.f);
             },
             {"Holder.enter:A", "Holder.down:A", "Holder.up:A", "Holder.click:A", "Holder.exit:Backdrop",
              "Backdrop.enter:Backdrop"}},
        Case{"SecondaryButtonIsReportedAsSuch", false, nullptr,
             [](Scene&) {
                 // Button 1 goes through the same press and click path. The button is marked on
                 // down, up and click but not on enter, and no exit follows because the mouse
                 // stays over A.
                 eng::test::Queue(Kind::Down, kA, 1, PointerSource::Mouse);
                 eng::test::Queue(Kind::Up, kA, 1, PointerSource::Mouse);
                 Engine::Current().Tick(1.f / 60.f);
             },
             // The mouse came from the corner: it enters A first (hover follows the mouse).
             {"Holder.enter:A", "Holder.down:A(button 1)", "Holder.up:A(button 1)", "Holder.click:A(button 1)"}}),
    [](const auto& info) { return std::string(info.param.name); });

class EventSystemTest : public World {
protected:
    void SetUp() override { gLog = &log_; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log_;
};

// Counts Update calls and what the pointer had delivered by then.
class FrameProbe : public Behaviour {
public:
    int updates = 0;
    size_t eventsSeenAtFirstUpdate = 0;

protected:
    void Update() override {
        // The increment comes after the comparison, so only the first Update stores the size of
        // the log.
        if (updates++ == 0 && gLog != nullptr) eventsSeenAtFirstUpdate = gLog->size();
    }
};

TEST_F(EventSystemTest, TapRunsOneFrameAndDeliversBeforeUpdate) {
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeImage("Item", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    item->AddComponent<PressRecorder>();
    auto* probe = canvas->AddComponent<FrameProbe>();
    // Kept to show that a tap costs exactly one frame, with press and release both inside it.
    const int before = Time::frameCount();
    EXPECT_TRUE(eng::test::Tap(*item));
    EXPECT_EQ(Time::frameCount(), before + 1);
    EXPECT_EQ(probe->updates, 1);
    // Enter, down, up, click and exit have all arrived before the first Update, so game code sees
    // a finished tap in the same frame.
    EXPECT_EQ(probe->eventsSeenAtFirstUpdate, 5u);
    // The touch is gone after its release, so no pointer is left hovering over the item.
    EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, TapReportsWhenSomethingElseTakesTheHit) {
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeImage("Item", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    GameObject* cover = MakeImage("Cover", canvas, {0.5f, 0.5f}, {0, 0}, {300, 300});
    cover->AddComponent<PressRecorder>();
    // Cover is the later sibling and hides the item, so Tap returns false: its hit went to
    // something else.
    EXPECT_FALSE(eng::test::Tap(*item));
    // The tap is still carried out, and the cover receives all five events.
    EXPECT_EQ(log_.size(), 5u);
}

TEST_F(EventSystemTest, TwoTapsQueuedForOneFrameAreTwoClicks) {
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeImage("Item", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Both pairs wait in the queue before the frame runs. Looking only at the pointer's state once
    // per frame would merge them into one click.
    for (int i = 0; i < 2; ++i) {
        eng::test::Queue(Kind::Down, {540, 960});
        eng::test::Queue(Kind::Up, {540, 960});
    }
    RunFrames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AHandlerThatDestroysThePressTargetEndsTheSequenceQuietly) {
    class Destroyer : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    public:
        int ups = 0, clicks = 0;
        // Destroys the press target in the middle of the sequence, while release and click are
        // still to come.
        void OnPointerDown(PointerEventData&) override { Destroy(&gameObject()); }
        void OnPointerUp(PointerEventData&) override { ++ups; }
        void OnPointerClick(PointerEventData&) override { ++clicks; }
    };
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeImage("Item", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Held through a Ref because it reads as empty once the object is destroyed; a raw pointer
    // would be left dangling.
    Ref<Destroyer> d = item->AddComponent<Destroyer>();
    eng::test::TapAt({540, 960});
    EXPECT_FALSE(d);
    // The release has no target any more, and this must pass without an error in the log.
    EXPECT_TRUE(Lines(LogLevel::Error).empty());
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheRestGoesOn) {
    class Thrower : public Behaviour, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("bad press"); }
    };
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeImage("Item", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // Added before the recorder, so the throw comes first. The "Item.down:Item" line below proves
    // that the other handlers on the same object still get the event.
    item->AddComponent<Thrower>();
    item->AddComponent<PressRecorder>();
    eng::test::TapAt({540, 960});
    EXPECT_TRUE(Logged(LogLevel::Error, "Exception in OnPointerDown of 'Item': bad press"));
    EXPECT_EQ(log_, (std::vector<std::string>{"Item.enter:Item", "Item.down:Item", "Item.up:Item", "Item.click:Item",
                                               "Item.exit:Item"}));
}

TEST_F(EventSystemTest, DraggingAListCancelsThePressOfAButtonInIt) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("View", canvas, {0.5f, 0.5f}, {0, 0}, {600, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = MakeImage("Content", view, {0.5f, 0.5f}, {0, 0}, {600, 1800});
    scroll->content = &Rt(content);
    scroll->horizontal = false;
    // Without inertia the content stops where the drag leaves it, so its position can be compared
    // with the pointer's path.
    scroll->inertia = false;
    GameObject* item = MakeImage("Item", content, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    eng::test::Drag({540, 960}, {540, 1060}, 4);
    // The list handles the drag and the button does not, so the press is cancelled once the drag
    // begins. Otherwise scrolling by a button would also click it.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    // The pointer went from y = 960 to 1060, and the content follows the full 100, including the
    // distance covered before the drag was recognised.
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 100.f, 1e-3f);
    // Without the drag the button clicks.
    EXPECT_TRUE(eng::test::Tap(*item));
    EXPECT_EQ(clicks, 1);
}

// Press, click and exit like a container of items, plus the two ends of a drag (no drag
// handler of its own), as the scrolling grids are built.
class GridRecorder : public PressRecorder, public IBeginDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { Note(*this, "beginDrag", e); }
    void OnEndDrag(PointerEventData& e) override { Note(*this, "endDrag", e); }
};

TEST_F(EventSystemTest, ContainerInsideAScrollingListSeesTheDragAndTheClickWhileTheListScrolls) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("View", canvas, {0.5f, 0.5f}, {0, 0}, {600, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    // No limits on the content's position, so they cannot influence the distance checked at the
    // end.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    GameObject* grid = MakeImage("Grid", view, {0.5f, 0.5f}, {0, 0}, {600, 1800});
    grid->AddComponent<GridRecorder>();
    // The grid that records events is also the content that the list moves.
    scroll->content = &Rt(grid);
    MakeImage("Item", grid, {0.5f, 0.5f}, {0, 0}, {200, 200});

    eng::test::Drag({540, 960}, {540, 1040}, 2);
    // The grid takes both ends of the drag while the list does the scrolling. Unlike the button in
    // the earlier test, the grid keeps its press, so up and click still arrive, in that order and
    // before endDrag.
    EXPECT_EQ(log_, (std::vector<std::string>{"Grid.enter:Item", "Grid.down:Item", "Grid.beginDrag:Item", "Grid.up:Item",
                                               "Grid.click:Item", "Grid.endDrag:Item", "Grid.exit:Item"}));
    // The list followed the pointer from 960 to 1040, although the grid inside it received the
    // begin and end events.
    EXPECT_NEAR(Rt(grid).anchoredPosition().y, 80.f, 1e-3f);
}

TEST_F(EventSystemTest, TheWheelScrollsTheListUnderThePointerAndStopsAtItsEnds) {
    GameObject* canvas = MakeCanvas();
    GameObject* view = MakeImage("View", canvas, {0.5f, 0.5f}, {0, 0}, {600, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Clamped content does not pass its ends, so the limits can be checked right after the frame
    // that reaches them.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // One unit of wheel turn moves the content by 50.
    scroll->scrollSensitivity = 50.f;
    view->AddComponent<RectMask2D>();  // what is scrolled out of view takes no pointer
    GameObject* content = MakeImage("Content", view, {0.5f, 1.f}, {0, 0}, {600, 1800});
    // Anchor and pivot both sit at the top edge, so y = 0 puts the content's top at the view's
    // top, and y grows as the list scrolls down.
    Rt(content).SetPivot({0.5f, 1.f});
    scroll->content = &Rt(content);
    MakeImage("Item", content, {0.5f, 1.f}, {0, -100}, {200, 100});
    MakeImage("Elsewhere", canvas, {0.5f, 0.f}, {0, 200}, {200, 200});
    RunFrames(1);
    auto wheel = [&](Vector2 at, Vector2 turn) {
        // The wheel event carries no position and acts on what lies under the pointer, so the move
        // is queued with it for the same frame.
        Input::Queue({Kind::Move, at, 0, PointerSource::Mouse});
        Input::QueueScroll(turn);
        RunFrames(1);
    };
    // Turned down over the list (a child of it under the pointer): what lies below comes up.
    wheel({540, 960}, {0.f, -2.f});
    // Two units at 50 each move the content up by 100.
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 100.f, 1e-3f);
    // Turned elsewhere: the list stays.
    wheel({540, 300}, {0.f, -2.f});
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 100.f, 1e-3f);
    // Turned up past the top: the content stops at its top.
    wheel({540, 960}, {0.f, 5.f});
    // Five units up would take it from 100 to -150; it stops at 0.
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 0.f, 1e-3f);
    // And down past its bottom: 1200 of it lies below the view.
    wheel({540, 960}, {0.f, -100.f});
    // 100 units would be 5000, but the content is 1800 high in a view of 600, which leaves 1200 to
    // scroll.
    EXPECT_NEAR(Rt(content).anchoredPosition().y, 1200.f, 1e-3f);
}

}  // namespace
