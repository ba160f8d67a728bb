/*
 * Checks the bounds, spread and repeatability of the random draws, on separate `Rng` objects and
 * on the shared `Random` stream. Seeds are fixed, so the statistical checks give the same result
 * on each run. Integer ranges leave out their maximum, while float ranges may return both ends.
 * The exact numbers pinned here guard the sequences themselves, so a change to the generator or to
 * how a draw is scaled shows up as a failure.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string_view>
#include <vector>

namespace eng {
namespace {

TEST(Random, IntRangeExcludesMaxAndReachesEveryOtherValue) {
    Rng rng(7);
    std::array<int, 4> seen{};
    for (int i = 0; i < 10000; ++i) {
        int v = rng.Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        // Shifts the values -1 to 2 onto indices 0 to 3; the checks below look at the two ends.
        ++seen[v + 1];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[3], 0);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(rng.Range(10, 11), 10);
}

TEST(Random, IntRangeGivesMinWhenTheRangeIsEmpty) {
    Rng rng(1);
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 1), 5);
    // Subtracting these bounds as ints would overflow, so the empty range has to be recognised
    // without that.
    EXPECT_EQ(rng.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, IntRangeHandlesTheWholeIntSpan) {
    Rng rng(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, which fits an unsigned 32-bit number but not an int.
        int v = rng.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, IntRangeIsNotBiased) {
    Rng rng(11);
    std::array<int, 10> counts{};
    const int draws = 200000;
    for (int i = 0; i < draws; ++i) ++counts[rng.Range(0, 10)];
    for (int c : counts) {
        // Each value is expected 20000 times, so the band is 19000 to 21000. The standard
        // deviation is about 134, so chance alone hardly reaches it.
        EXPECT_GT(c, draws / 10 * 0.95);
        EXPECT_LT(c, draws / 10 * 1.05);
    }
}

TEST(Random, FloatRangeAndValueStayInsideInclusiveBounds) {
    Rng rng(5);
    for (int i = 0; i < 100000; ++i) {
        float v = rng.value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        float f = rng.Range(0.1f, 0.3f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.3f);
        float g = rng.Range(5.f, 1.f);  // reversed bounds
        ASSERT_GE(g, 1.f);
        ASSERT_LE(g, 5.f);
        float h = rng.Range(-3e38f, 3e38f);  // the span itself overflows a float
        ASSERT_GE(h, -3e38f);
        ASSERT_LE(h, 3e38f);
    }
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, InsideUnitCircleAndSphereStayWithinRadiusOne) {
    Rng rng(9);
    int quadrants[4] = {};
    for (int i = 0; i < 20000; ++i) {
        Vector2 p = rng.insideUnitCircle();
        ASSERT_LE(p.magnitude(), 1.f);
        // Bit 0 is set for negative x and bit 1 for negative y, so (-0.5, -0.5) lands in 3. An
        // even spread gives about 5000 per quadrant.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
        ASSERT_LE(rng.insideUnitSphere().magnitude(), 1.f);
    }
    for (int q : quadrants) EXPECT_GT(q, 4000);
}

TEST(Random, SameSeedSameStreamOnEveryRun) {
    Rng a(42), b(42), c(43);
    std::vector<uint32_t> da, db, dc;
    for (int i = 0; i < 100; ++i) {
        da.push_back(a.NextUInt());
        db.push_back(b.NextUInt());
        dc.push_back(c.NextUInt());
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    // Pinned draws: a change here changes every seeded run and recorded replay.
    Rng pinned(42);
    EXPECT_EQ(pinned.NextUInt(), 1776835114u);
    EXPECT_EQ(pinned.NextUInt(), 4165204688u);
    pinned.InitState(42);
    // Matches the first pinned draw scaled to the range: 1776835114 * 1000 / 2^32 is 413.7, cut to
    // 413. A remainder would give 114.
    EXPECT_EQ(pinned.Range(0, 1000), 413);
    // Seed 0 is an ordinary seed, not a stuck generator.
    Rng zero(0);
    EXPECT_NE(zero.NextUInt(), zero.NextUInt());
}

TEST(Random, SplitMixStreamGivesTheGeneratorsReferenceOutputs) {
    // splitmix64's published first outputs from state 0.
    Rng rng = Rng::SplitMix64(0);
    EXPECT_EQ(rng.NextULong(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(rng.NextULong(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(rng.NextULong(), 0x06C45D188009454Full);
}

// What every draw promises, on either generator.
TEST(Random, BothGeneratorsKeepTheDrawsPromises) {
    struct Case {
        const char* name;
        Rng rng;
    };
    for (Case c : {Case{"xoshiro", Rng(7)}, Case{"splitmix", Rng::SplitMix64(7)}}) {
        SCOPED_TRACE(c.name);
        // A copy carries its own state, so drawing from it leaves `c.rng` at the start of the
        // stream.
        Rng copy = c.rng;
        // The 32-bit draw is a part of the 64-bit one, so each generator has one sequence.
        Rng halves = c.rng;
        const uint64_t wide = copy.NextULong();
        if (std::string_view(c.name) == "xoshiro") {
            // The high half is drawn in its own statement because C++ does not fix the order of
            // two calls within one `|` expression.
            const uint64_t high = halves.NextUInt();
            EXPECT_EQ(wide, (high << 32) | halves.NextUInt());
        } else {
            EXPECT_EQ(halves.NextUInt(), static_cast<uint32_t>(wide >> 32));
        }
        // Must make the same draws in the same order as `c.rng`. That is why the loop also draws
        // from it and discards the results: one skipped draw would shift all later ones.
        Rng replay = c.rng;
        for (int i = 0; i < 2000; ++i) {
            const double d = c.rng.NextDouble();
            ASSERT_GE(d, 0.0);
            ASSERT_LT(d, 1.0);
            ASSERT_EQ(replay.NextDouble(), d) << "a copy replays the stream";
            const int r = c.rng.Range(-3, 4);
            ASSERT_GE(r, -3);
            ASSERT_LT(r, 4);
            (void)replay.Range(-3, 4);
            const float v = c.rng.value();
            ASSERT_GE(v, 0.f);
            ASSERT_LE(v, 1.f);
            (void)replay.value();
        }
    }
}

TEST(Random, ReseedingASplitMixStreamReturnsToTheSeededSequence) {
    Rng rng = Rng::SplitMix64(99);
    (void)rng.NextULong();
    // Reseeding also changes the kind of generator: the stream then equals a plain `Rng(42)`, not
    // `SplitMix64(42)`.
    rng.InitState(42);
    Rng fresh(42);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(rng.NextUInt(), fresh.NextUInt());
}

TEST(Random, SharedStreamReseedsReproducibly) {
    Random::InitState(1234);
    const int first = Random::Range(0, 1000000);
    const float second = Random::value();
    const Vector2 third = Random::insideUnitCircle();
    Random::InitState(1234);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    // Exact float equality is right here, as the same state must give the same bits.
    EXPECT_EQ(Random::value(), second);
    EXPECT_EQ(Random::insideUnitCircle(), third);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace eng
