/*
 * Exercises adding, removing and clearing members of an intrusive list, above all while a walk
 * over it is running. A typical test fills the list from a fixed array, runs a walk that records
 * ids and changes the list at one chosen visit, then checks a second walk. The list keeps each
 * member's place inside the member itself, so some tests read that place to see when the gaps left
 * by removals are closed.
 */
#include "engine/core/SlotList.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace eng;

namespace {

struct Item {
    int id = 0;
    // The list writes the member's place here, counted from 1: in a gapless list the first member
    // holds 1 and the fifth holds 5.
    uint32_t slot = 0;
};

using List = SlotList<Item, &Item::slot>;

class SlotListTest : public ::testing::Test {
protected:
    SlotListTest() {
        // Ids equal array indexes, so the expected id lists below can be read as positions in
        // `items`.
        for (int i = 0; i < static_cast<int>(items.size()); ++i) items[static_cast<size_t>(i)].id = i;
    }

    void AddAll() {
        for (Item& item : items) list.Add(item);
    }

    // The ids one walk visits, calling `during` at each visit.
    std::vector<int> Walk(const std::function<void(Item&)>& during = {}) {
        std::vector<int> seen;
        list.ForEach([&](Item& item) {
            // Recorded before `during` runs, so a member that removes itself on its own visit
            // still appears in the result.
            seen.push_back(item.id);
            if (during) during(item);
        });
        return seen;
    }

    std::array<Item, 6> items;
    List list;
};

TEST_F(SlotListTest, AMemberRemovedDuringAWalkIsNotVisitedAndTheOthersKeepTheirOrder) {
    AddAll();
    // At 1: itself, one visited already (0) and one still ahead (4).
    const std::vector<int> seen = Walk([&](Item& item) {
        if (item.id != 1) return;
        EXPECT_TRUE(list.Remove(items[1]));
        EXPECT_TRUE(list.Remove(items[0]));
        EXPECT_TRUE(list.Remove(items[4]));
        EXPECT_FALSE(list.Remove(items[4])) << "a second removal finds nothing";
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Walk(), (std::vector<int>{2, 3, 5}));
}

TEST_F(SlotListTest, AMemberAddedDuringAWalkIsFirstVisitedByTheNextWalk) {
    list.Add(items[0]);
    list.Add(items[1]);
    const std::vector<int> seen = Walk([&](Item& item) {
        if (item.id == 0) list.Add(items[2]);
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_TRUE(list.Contains(items[2]));
    EXPECT_EQ(Walk(), (std::vector<int>{0, 1, 2}));
}

TEST_F(SlotListTest, AMemberRemovedAndAddedAgainDuringAWalkMovesToTheEndFromTheNextWalk) {
    AddAll();
    const std::vector<int> seen = Walk([&](Item& item) {
        if (item.id != 0) return;
        list.Remove(items[2]);
        list.Add(items[2]);
    });
    // Item 2 now stands at the end, beyond what this walk covers, so it is met at neither its old
    // place nor its new one.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(Walk(), (std::vector<int>{0, 1, 3, 4, 5, 2}));
}

// The purge after a walk renumbers the members, so later removals still find the right one.
TEST_F(SlotListTest, ThePurgeKeepsTheOrderAndEveryMembersPlace) {
    AddAll();
    Walk([&](Item& item) {
        if (item.id == 0) {
            list.Remove(items[1]);
            list.Remove(items[3]);
        }
    });
    // The survivors 0, 2, 4, 5 take places 1 to 4; before the purge item 5 held place 6.
    EXPECT_EQ(items[0].slot, 1u);
    EXPECT_EQ(items[2].slot, 2u);
    EXPECT_EQ(items[5].slot, 4u);
    EXPECT_TRUE(list.Remove(items[5]));
    EXPECT_TRUE(list.Remove(items[0]));
    EXPECT_EQ(Walk(), (std::vector<int>{2, 4}));
    EXPECT_FALSE(list.Contains(items[0]));
    EXPECT_TRUE(list.Contains(items[4]));
}

TEST_F(SlotListTest, RemovalsOutsideAWalkKeepTheOrder) {
    AddAll();
    // Removes from the middle, the front, the middle again and the back, leaving 0 1 2 3 5, then 1
    // 2 3 5, then 1 3 5, then 1 3.
    for (int id : {4, 0, 2, 5}) {
        ASSERT_TRUE(list.Remove(items[static_cast<size_t>(id)]));
    }
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(Walk(), (std::vector<int>{1, 3}));
    list.Add(items[0]);
    EXPECT_EQ(Walk(), (std::vector<int>{1, 3, 0}));
}

// A walk may start another (a hook stepping the same system): gaps close after the outer one.
TEST_F(SlotListTest, ANestedWalkLeavesTheOuterWalkIntact) {
    AddAll();
    std::vector<int> inner;
    const std::vector<int> outer = Walk([&](Item& item) {
        if (item.id != 1) return;
        inner = Walk([&](Item& i) {
            // Item 3 is still ahead of both walks here: the inner one stands at 2, the outer one
            // at 1.
            if (i.id == 2) list.Remove(items[3]);
        });
    });
    EXPECT_EQ(inner, (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(outer, (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(items[5].slot, 5u) << "renumbered once the outer walk ended";
}

TEST_F(SlotListTest, AWalkEndedByAnExceptionStillClosesItsGaps) {
    AddAll();
    EXPECT_THROW(Walk([&](Item& item) {
                     if (item.id == 0) list.Remove(items[1]);
                     if (item.id == 2) throw std::runtime_error("hook failed");
                 }),
                 std::runtime_error);
    // Had the gap of item 1 stayed open, item 2 would still hold place 3.
    EXPECT_EQ(items[2].slot, 2u);
    list.Remove(items[2]);
    EXPECT_EQ(Walk(), (std::vector<int>{0, 3, 4, 5}));
}

// At engine shutdown the list forgets members whose memory may be gone; a member that
// survives still holds its old place and must be neither found nor refused.
TEST_F(SlotListTest, AfterClearNoOldMemberIsFoundAndEachMayJoinAgain) {
    AddAll();
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.Contains(items[0]));
    // Item 3 still carries place 4 from before the clear, so a nonzero place alone does not prove
    // membership.
    EXPECT_FALSE(list.Remove(items[3]));
    EXPECT_TRUE(list.Add(items[3]));
    EXPECT_FALSE(list.Add(items[3]));
    EXPECT_EQ(Walk(), (std::vector<int>{3}));
}

}  // namespace
