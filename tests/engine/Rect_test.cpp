/*
 * Checks the rectangle's half-open containment, its overlap rule, the flag that admits negative
 * sizes, and how the edge setters trade position against size. The tests build their rectangles
 * from plain numbers and share no state.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r(0.f, 0.f, 10.f, 5.f);
    struct Case {
        Vector2 p;
        bool inside;
    };
    for (const Case& c : {Case{{0.f, 0.f}, true}, Case{{9.999f, 4.999f}, true}, Case{{5.f, 2.f}, true},
                          Case{{10.f, 2.f}, false}, Case{{5.f, 5.f}, false}, Case{{-0.001f, 2.f}, false},
                          Case{{5.f, -0.001f}, false}}) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
}

TEST(Rect, NegativeSizeContainsOnlyWithAllowInverse) {
    // Starting at (10, 5) with size (-10, -5), it covers the area between (0, 0) and (10, 5), seen
    // only by calls that pass true.
    const Rect flipped(10.f, 5.f, -10.f, -5.f);
    EXPECT_FALSE(flipped.Contains({5.f, 2.f}));
    EXPECT_TRUE(flipped.Contains({5.f, 2.f}, true));
    // The larger edge stays outside with the flag too, as it does for an upright rectangle.
    EXPECT_FALSE(flipped.Contains({10.f, 2.f}, true));
    EXPECT_TRUE(flipped.Overlaps(Rect(4.f, 1.f, 2.f, 2.f), true));
    EXPECT_FALSE(flipped.Overlaps(Rect(4.f, 1.f, 2.f, 2.f)));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect r(0.f, 0.f, 10.f, 10.f);
    EXPECT_TRUE(r.Overlaps(Rect(5.f, 5.f, 10.f, 10.f)));
    EXPECT_TRUE(r.Overlaps(Rect(2.f, 2.f, 1.f, 1.f)));
    EXPECT_TRUE(Rect(2.f, 2.f, 1.f, 1.f).Overlaps(r));
    EXPECT_FALSE(r.Overlaps(Rect(10.f, 0.f, 5.f, 5.f)));  // touching edges
    EXPECT_FALSE(r.Overlaps(Rect(0.f, -5.f, 5.f, 5.f)));
    EXPECT_FALSE(r.Overlaps(Rect(20.f, 20.f, 1.f, 1.f)));
}

TEST(Rect, EdgesCentreAndFactories) {
    Rect r = Rect::MinMaxRect(1.f, 2.f, 5.f, 8.f);
    EXPECT_EQ(r, Rect(1.f, 2.f, 4.f, 6.f));
    EXPECT_EQ(r.center(), Vector2(3.f, 5.f));
    EXPECT_EQ(r.min(), Vector2(1.f, 2.f));
    EXPECT_EQ(r.max(), Vector2(5.f, 8.f));
    EXPECT_EQ(r.size(), Vector2(4.f, 6.f));
    // Moving one edge keeps the opposite one: with xMax at 5, xMin going from 1 to 0 widens 4 to
    // 5.
    r.SetXMin(0.f);
    EXPECT_EQ(r.xMax(), 5.f);
    EXPECT_EQ(r.width, 5.f);
    r.SetYMax(10.f);
    EXPECT_EQ(r.yMin(), 2.f);
    EXPECT_EQ(r.height, 8.f);
    // Centring keeps the size, so the corner lands at 0 - 5/2 and 0 - 8/2.
    r.SetCenter({0.f, 0.f});
    EXPECT_EQ(r, Rect(-2.5f, -4.f, 5.f, 8.f));
}

}  // namespace
}  // namespace eng
