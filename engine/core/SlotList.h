#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The members an engine system steps every frame (bodies, colliders, skeletons), in the order
// they were added. Each member keeps its place in a field of its own (`Slot`: its position + 1,
// 0 while outside), so adding and removing search nothing.
//
// One rule for changes made while the list is walked, by whatever the walk calls:
// - a member removed during a walk is marked: from then on no walk visits it, and the list
//   closes the gap once the outermost walk is over;
// - a member added during a walk goes at the end and is first visited by the next walk.
// Outside a walk a removal is marked too; the gaps close when they make up half the list or at
// the end of the next walk, so a removal costs the same wherever it happens and the order of
// the others never changes.
template <class T, uint32_t T::*Slot>
class SlotList {
public:
    // False when the member is in the list already.
    bool Add(T& item) {
        if (Holds(item)) return false;
        items_.push_back(&item);
        item.*Slot = static_cast<uint32_t>(items_.size());
        ++live_;
        return true;
    }

    // False when the member is not in the list.
    bool Remove(T& item) {
        if (!Holds(item)) return false;
        items_[item.*Slot - 1] = nullptr;
        item.*Slot = 0;
        --live_;
        if (walks_ == 0 && (items_.size() - live_) * 2 > items_.size()) Purge();
        return true;
    }

    [[nodiscard]] bool Contains(const T& item) const { return Holds(item); }
    [[nodiscard]] size_t size() const { return live_; }
    [[nodiscard]] bool empty() const { return live_ == 0; }

    // Calls f(member) for every member present when the walk began, in order; see the rules above.
    template <class F>
    void ForEach(F&& f) {
        // Ends the walk even when f throws, so that the gaps still close.
        struct Walk {
            SlotList& list;
            explicit Walk(SlotList& l) : list(l) { ++list.walks_; }
            ~Walk() {
                if (--list.walks_ == 0 && list.live_ != list.items_.size()) list.Purge();
            }
        } walk(*this);
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) {
            if (T* item = items_[i]) f(*item);
        }
    }

    // Forgets every member without touching it (at engine shutdown its memory may be gone).
    void Clear() {
        items_.clear();
        live_ = 0;
    }

private:
    // The member's slot alone is not proof: after Clear it may still hold an old place.
    [[nodiscard]] bool Holds(const T& item) const {
        const uint32_t slot = item.*Slot;
        return slot != 0 && slot <= items_.size() && items_[slot - 1] == &item;
    }

    void Purge() {
        size_t kept = 0;
        for (T* item : items_) {
            if (item == nullptr) continue;
            items_[kept++] = item;
            item->*Slot = static_cast<uint32_t>(kept);
        }
        items_.resize(kept);
    }

    std::vector<T*> items_;  // null where a member left
    size_t live_ = 0;
    int walks_ = 0;  // walks in progress (a walk may start another)
};

}  // namespace eng
