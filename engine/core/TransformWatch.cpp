/*
 * Keeps a count of watched transforms on each ancestor, so that a change can tell with one test
 * whether its subtree matters, and queues the changed ones until the consumer takes them.
 */
#include "engine/core/TransformWatch.h"

#include "engine/core/Engine.h"

namespace eng {

void TransformWatch::Watch(Transform& t, uint32_t token) {
    if (token == 0) return;
    if (t.watchToken_ == 0) {
        // Only a first watch counts; a replaced token must not, since Unwatch subtracts once.
        for (Transform* p = &t; p != nullptr; p = p->parent_) ++p->watchedBelow_;
    }
    t.watchToken_ = token;
}

void TransformWatch::Unwatch(Transform& t) {
    if (t.watchToken_ == 0) return;
    t.watchToken_ = 0;
    for (Transform* p = &t; p != nullptr; p = p->parent_) --p->watchedBelow_;
}

void TransformWatch::Queue(Transform& t) {
    if (t.changeQueued_) return;
    t.changeQueued_ = true;
    changed_.emplace_back(&t);
}

void TransformWatch::TakeChanged(std::vector<Ref<Transform>>& out) {
    for (const Ref<Transform>& r : changed_) {
        if (Transform* t = r.Get()) t->changeQueued_ = false;
        out.push_back(r);
    }
    changed_.clear();
}

void Transform::ReportChange() { Engine::Current().Get<TransformWatch>().Queue(*this); }

}  // namespace eng
