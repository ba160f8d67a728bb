#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/Transform.h"

namespace eng {

// Tells an engine system that mirrors world poses (the 2D physics grid) which of its
// transforms may have moved, so that it never polls every object it mirrors.
//
// The system watches a transform with a token of its own (not 0). Any change to a watched
// transform or to one of its ancestors (position, rotation, scale, parent) queues the changed
// transform once; the system takes the queue and walks each queued subtree for its tokens.
// Changes that leave a value as it was are not reported. One consumer per engine: the queue
// is handed over, not shared.
class TransformWatch final : public Subsystem {
public:
    // Watching an already watched transform replaces its token.
    static void Watch(Transform& t, uint32_t token);
    static void Unwatch(Transform& t);
    [[nodiscard]] static uint32_t TokenOf(const Transform& t) { return t.watchToken_; }

    // Appends the transforms changed since the last call (in the order of their first change)
    // and empties the queue. Entries may read null: the object went since.
    void TakeChanged(std::vector<Ref<Transform>>& out);

    // Calls fn(transform, token) for t and every watched transform below it, depth first.
    template <class F>
    static void ForEachWatched(Transform& t, F&& fn) {
        if (t.watchedBelow_ == 0) return;
        if (t.watchToken_ != 0) {
            fn(t, t.watchToken_);
            // Watched itself and nothing below (a moving unit's collider on its root): the
            // children, scattered in memory, are not read at all.
            if (t.watchedBelow_ == 1) return;
        }
        for (Transform* child : t.children_) ForEachWatched(*child, fn);
    }

private:
    friend class Transform;
    void Queue(Transform& t);
    std::vector<Ref<Transform>> changed_;
};

}  // namespace eng
