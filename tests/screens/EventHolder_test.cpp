/*
 * Plays synthetic presses, releases and drags against a small grid and checks which items end up
 * clicked. The fixture builds a container with two items, and the grid component on it logs the
 * name of each clicked item and shrinks or restores an item from the press and release hooks.
 * After a gesture the tests read that log, the items' scale and the grid's own press and drag
 * state. The last test stands apart and checks the width computed for a horizontal layout.
 */
#include "screens/EventHolder.h"

#include <string>
#include <vector>

#include "screens/GridEventItem.h"
#include "screens/GridItem.h"
#include "tests/support/MenuWorld.h"
#include "tests/support/Pointer.h"

namespace {

// A grid that records its clicks and scales its items the way the game's grids do.
class RecordingGrid : public GridEventItem {
public:
    std::vector<std::string> clicks;
    void LoadItems() override {}

protected:
    bool ClickAction(eng::PointerEventData&, eng::GameObject& clicked) override {
        clicks.push_back(clicked.name);
        return true;
    }
    void UpAction(eng::Transform& holding) override { ScaleUp(holding); }
    void DownAction(eng::Transform& holding) override { ScaleDown(holding); }
};

class EventHolderTest : public MenuWorld {
protected:
    EventHolderTest() {
        // Items centred at -300 and 300 and 200 wide leave the span from -200 to 200 empty, so the
        // centre of the grid is bare background. The background tests press and release there.
        eng::GameObject* container = Rect("Grid", nullptr, {540.f, 960.f}, {900.f, 300.f});
        container->tag = "EventHolder";
        a = Rect("A", container, {-300.f, 0.f}, {200.f, 200.f});
        b = Rect("B", container, {300.f, 0.f}, {200.f, 200.f});
        grid = container->AddComponent<RecordingGrid>();
        Boot();
    }
    RecordingGrid* grid = nullptr;
    eng::GameObject* a = nullptr;
    eng::GameObject* b = nullptr;
};

TEST_F(EventHolderTest, ATapClicksTheItemOnceAndScalesItBack) {
    eng::test::Press(*a);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.9f);
    eng::test::Release(*a);
    EXPECT_EQ(grid->clicks, std::vector<std::string>{"A"});
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    EXPECT_FALSE(grid->holding);
}

TEST_F(EventHolderTest, ReleasingOverAnotherItemOrTheBackgroundClicksNothing) {
    eng::test::Press(*a);
    eng::test::ReleaseAt(eng::test::ScreenCenter(*b));
    eng::test::Press(*a);
    eng::test::ReleaseAt(eng::test::ScreenCenter(grid->gameObject()));
    EXPECT_TRUE(grid->clicks.empty());
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.f);
}

TEST_F(EventHolderTest, APressOnTheBackgroundHoldsNothing) {
    eng::test::Press(grid->gameObject());
    EXPECT_FALSE(grid->holding);
    eng::test::Release(grid->gameObject());
    EXPECT_TRUE(grid->clicks.empty());
}

TEST_F(EventHolderTest, ADragOverTheItemCancelsItsClickUntilTheDragEnds) {
    const eng::Vector2 at = eng::test::ScreenCenter(*a);
    // The drag of 60 is shorter than the item's half width of 100, so the release still lands on A
    // and only the drag itself can stop the click.
    eng::test::Drag(at, at + eng::Vector2{60.f, 0.f}, 3);
    EXPECT_TRUE(grid->clicks.empty());
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    EXPECT_FALSE(grid->wasDragging);
    eng::test::Tap(*a);
    EXPECT_EQ(grid->clicks, std::vector<std::string>{"A"});
}

TEST_F(EventHolderTest, WithoutDragProtectionADraggedReleaseStillClicks) {
    grid->ignoreDragProctector = true;
    const eng::Vector2 at = eng::test::ScreenCenter(*a);
    eng::test::Drag(at, at + eng::Vector2{60.f, 0.f}, 3);
    EXPECT_EQ(grid->clicks, std::vector<std::string>{"A"});
}

TEST_F(EventHolderTest, OneShotCallbacksRunAfterTheNextClickOnly) {
    int runs = 0;
    grid->AddCallback([&] { ++runs; });
    // Adding 1 and 10 tells the callbacks apart: 11 means that both ran once, and the second tap
    // must leave it at 11.
    grid->AddCallback([&] { runs += 10; });
    eng::test::Tap(*a);
    EXPECT_EQ(runs, 11);
    eng::test::Tap(*a);
    EXPECT_EQ(runs, 11);
}

TEST_F(EventHolderTest, HoriGridResizeAddsCellsSpacingAndPadding) {
    eng::GameObject* go = Rect("Row", nullptr, {0.f, 0.f}, {10.f, 10.f}, false);
    auto* layout = go->AddComponent<eng::GridLayoutGroup>();
    layout->cellSize = {100.f, 50.f};
    layout->spacing = {10.f, 0.f};
    layout->padding.left = 5;
    layout->padding.right = 5;
    // Three cells of 100, two gaps of 10 and padding of 5 + 5 give 330. The height drops from 10
    // to 0.
    EXPECT_FLOAT_EQ(GridItem::HoriGridResize(*layout, 3), 330.f);
    EXPECT_EQ(static_cast<eng::RectTransform&>(go->transform()).sizeDelta(), (eng::Vector2{330.f, 0.f}));
}

}  // namespace
