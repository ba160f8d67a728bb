/*
 * Exercises row, column and grid layout by building small object trees under an overlay canvas and
 * comparing the resulting rectangles with hand-computed ones. Expected values are in screen pixels
 * with y pointing up, so a child placed from the top has y = top edge - offset - height. Layout
 * reaches the children either through a direct ApplyLayout call or through RunFrames, and a
 * rectangle read before either one still shows the child's own anchors and size. Numbers assume a
 * 1080 x 1920 screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/support/UiTestKit.h"
#include "tests/support/World.h"

using namespace eng;
using eng::test::ExpectRect;
using eng::test::MakeCanvas;
using eng::test::MakeImage;
using eng::test::MakeRect;
using eng::test::Rt;
using eng::test::World;

namespace {


class UiLayoutGroup : public World {};

// A 600 x 200 row in the middle of the screen: its top-left corner is at (240, 1060).
TEST_F(UiLayoutGroup, RowPlacesFixedSizeChildrenFromTheTopLeft) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect("Row", canvas, {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // With control and forced expansion both off, the group only moves children, so the sizes
    // given to MakeRect below survive into the expected rectangles.
    h->childControlWidth = h->childControlHeight = false;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    h->spacing = 10;
    // The order is left, right, top, bottom: the 5 starts A at 240 + 5 = 245, and the 7 puts its
    // top edge at 1060 - 7 = 1053, hence y = 1053 - 50 = 1003.
    h->padding = {5, 0, 7, 0};
    GameObject* a = MakeRect("A", row, {0.5f, 0.5f}, {0, 0}, {100, 50});
    GameObject* b = MakeRect("B", row, {0.5f, 0.5f}, {0, 0}, {60, 40});
    GameObject* c = MakeRect("C", row, {0.5f, 0.5f}, {0, 0}, {80, 30});
    h->ApplyLayout();
    ExpectRect(Rt(a).screenRect(), 245, 1003, 100, 50);
    ExpectRect(Rt(b).screenRect(), 355, 1013, 60, 40);
    ExpectRect(Rt(c).screenRect(), 425, 1023, 80, 30);
    EXPECT_FLOAT_EQ(h->preferredSize(0), 5 + 100 + 10 + 60 + 10 + 80);
    // Across the row the children don't add up: the tallest one counts, 50, plus the top padding
    // of 7.
    EXPECT_FLOAT_EQ(h->preferredSize(1), 57);

    // Centring splits the room left after padding and content. Along the row that is (600 - 265) /
    // 2 = 167.5, and for A's height (200 - 7 - 50) / 2 = 71.5.
    h->childAlignment = TextAnchor::MiddleCenter;
    h->ApplyLayout();
    ExpectRect(Rt(a).screenRect(), 240 + 5 + 167.5f, 1060 - 7 - 71.5f - 50, 100, 50);
    // Reversal makes C the first in line, so it takes the x that A had; the total width, and with
    // it the 167.5, is unchanged.
    h->reverseArrangement = true;
    h->ApplyLayout();
    // Each child is centred on its own height: 7 + (200 - 7 - 30) / 2 below the top.
    ExpectRect(Rt(c).screenRect(), 240 + 5 + 167.5f, 1060 - 88.5f - 30, 80, 30);
}

TEST_F(UiLayoutGroup, ColumnSharesSpareRoomByFlexibleSize) {
    GameObject* canvas = MakeCanvas();
    GameObject* column = MakeRect("Column", canvas, {0.5f, 0.5f}, {0, 0}, {300, 600});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    // Control and expansion stay at their defaults here, so the 1 x 1 sizes of the images below
    // are overwritten by the group.
    v->spacing = 10;
    GameObject* a = MakeImage("A", column, {0.5f, 0.5f}, {0, 0}, {1, 1});
    GameObject* b = MakeImage("B", column, {0.5f, 0.5f}, {0, 0}, {1, 1});
    GameObject* c = MakeImage("C", column, {0.5f, 0.5f}, {0, 0}, {1, 1});
    RunFrames(1);
    // Controlled and expanded: equal shares of 600 - 2 x 10, full width.
    const float share = 580.f / 3.f;
    ExpectRect(Rt(a).screenRect(), 390, 1260 - share, 300, share);
    ExpectRect(Rt(b).screenRect(), 390, 1260 - 2 * share - 10, 300, share);

    // A minimum height is met first; the rest is shared.
    b->AddComponent<LayoutElement>()->minHeight = 150;
    // The new minimum takes effect through the ordinary frame update, with no explicit
    // ApplyLayout. B ends at 150 + 143.33 = 293.33 and the others at 143.33, which again add up to
    // 580.
    RunFrames(1);
    const float rest = (600.f - 20.f - 150.f) / 3.f;
    EXPECT_NEAR(Rt(a).rect().height, rest, 1e-3f);
    EXPECT_NEAR(Rt(b).rect().height, 150 + rest, 1e-3f);
    EXPECT_NEAR(Rt(c).rect().height, rest, 1e-3f);
}

TEST_F(UiLayoutGroup, InactiveAndIgnoringChildrenTakeNoPlace) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect("Row", canvas, {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = h->childControlHeight = false;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    GameObject* a = MakeRect("A", row, {0.5f, 0.5f}, {0, 0}, {100, 50});
    GameObject* gone = MakeRect("Gone", row, {0.5f, 0.5f}, {0, 0}, {100, 50});
    GameObject* free = MakeRect("Free", row, {0.5f, 0.5f}, {77, 0}, {100, 50});
    // Both skipped children sit between A and B in sibling order, so B at 340 = 240 + 100 shows
    // that neither leaves a gap. This one also keeps its own position of 77.
    free->AddComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* b = MakeRect("B", row, {0.5f, 0.5f}, {0, 0}, {100, 50});
    gone->SetActive(false);
    h->ApplyLayout();
    EXPECT_NEAR(Rt(a).screenRect().x, 240, 1e-3f);
    EXPECT_NEAR(Rt(b).screenRect().x, 340, 1e-3f);
    EXPECT_EQ(Rt(free).anchoredPosition(), (Vector2{77, 0}));
}

TEST_F(UiLayoutGroup, GridFillsRowsOfFixedColumnsAndTheFitterSizesIt) {
    GameObject* canvas = MakeCanvas();
    GameObject* grid = GameObject::Create<RectTransform>("Grid", &canvas->transform());
    // Anchors and pivot at the top-left corner hold that corner at (0, 1920) while the fitter
    // changes the size, so the cell positions below don't depend on it.
    Rt(grid).SetAnchors({0, 1}, {0, 1});
    Rt(grid).SetPivot({0, 1});
    Rt(grid).SetAnchoredPosition({0, 0});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->padding = {5, 0, 5, 0};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    auto* fit = grid->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), grid, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    RunFrames(1);

    // Each column or row counts as cell plus spacing, with one spacing taken off the end. Five
    // cells in two columns need three rows, giving 215 x 285.
    EXPECT_EQ(Rt(grid).rect().size(), (Vector2{5 + 2 * 110 - 10, 5 + 3 * 100 - 20}));
    for (int i = 0; i < 5; ++i) {
        const float x = 5.f + 110.f * static_cast<float>(i % 2);
        const float top = 1920.f - 5.f - 100.f * static_cast<float>(i / 2);
        ExpectRect(Rt(cells[static_cast<size_t>(i)]).screenRect(), x, top - 80, 100, 80);
    }
    // Starting at the lower-right corner mirrors the order.
    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    g->ApplyLayout();
    ExpectRect(Rt(cells[0]).screenRect(), 5 + 110, 1920 - 5 - 200 - 80, 100, 80);
}

TEST_F(UiLayoutGroup, OneRowGridWantsTheWidthOfItsCells) {
    GameObject* canvas = MakeCanvas();
    GameObject* grid = MakeRect("Grid", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 0};
    g->padding = {5, 5, 0, 0};
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 1;
    for (int i = 0; i < 3; ++i) MakeRect("Cell", grid, {0.5f, 0.5f}, {0, 0}, {1, 1});
    // Two paddings of 5, three cells of 100 and two gaps of 10 make 330. The grid's own width of
    // 10 doesn't limit it, and the value is available without a layout pass.
    EXPECT_FLOAT_EQ(g->preferredSize(0), 330.f);
}

TEST_F(UiLayoutGroup, ChildrenAddedLaterArePlacedAtTheNextFrame) {
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect("Row", canvas, {0.5f, 0.5f}, {0, 0}, {600, 200});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = h->childControlHeight = false;
    h->childForceExpandWidth = h->childForceExpandHeight = false;
    MakeRect("A", row, {0.5f, 0.5f}, {0, 0}, {100, 50});
    RunFrames(1);
    GameObject* b = MakeRect("B", row, {0.5f, 0.5f}, {0, 0}, {100, 50});
    // Until the group runs, B is centred on the row by its own anchors: 540 - 50 = 490. The next
    // frame moves it behind A, to 240 + 100 = 340.
    EXPECT_NEAR(Rt(b).screenRect().x, 490, 1e-3f);  // not yet placed
    RunFrames(1);
    EXPECT_NEAR(Rt(b).screenRect().x, 340, 1e-3f);
}

}  // namespace
