#include "engine/physics3d/Physics3DWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

float Get(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

bool Before(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

}  // namespace

// ---- registration -------------------------------------------------------------------------

void Physics3DWorld::Add(Collider& c) {
    if (Holds(c)) return;
    items_.push_back(Item{.collider = &c, .transform = &c.transform()});
    c.slot_ = static_cast<uint32_t>(items_.size());
    membersChanged_ = true;
}

void Physics3DWorld::Remove(Collider& c) {
    if (!Holds(c)) return;
    // Only marked: a step may be delivering events while hooks switch colliders off.
    items_[c.slot_ - 1].collider = nullptr;
    c.slot_ = 0;
    ++removed_;
    membersChanged_ = true;

    // Its contacts end now: a later step could not name a collider that may be freed by then.
    // They are found by their pair order instead of a pass over every contact (a level's pieces
    // each touch something, and all go at once), and marked gone until the next step.
    std::vector<Handle> others;
    if (goneContacts_ < contacts_.size()) {
        const uint64_t seq = c.CreationSeq();
        auto end = [&](Contact& k, Collider* other) {
            if (k.gone) return;
            if (k.entered) others.push_back(Handle::Of(other));
            k.gone = true;
            ++goneContacts_;
        };
        // In pair order: first the pairs in which it is the later collider (by the earlier
        // one's order), then those in which it is the earlier one.
        if (!byLaterReady_) {
            byLater_.resize(contacts_.size());
            for (uint32_t i = 0; i < byLater_.size(); ++i) byLater_[i] = i;
            std::sort(byLater_.begin(), byLater_.end(), [this](uint32_t x, uint32_t y) {
                return Before(contacts_[x].seqB, contacts_[x].seqA, contacts_[y].seqB, contacts_[y].seqA);
            });
            byLaterReady_ = true;
        }
        auto later = std::lower_bound(byLater_.begin(), byLater_.end(), seq,
                                      [this](uint32_t i, uint64_t key) { return contacts_[i].seqB < key; });
        for (; later != byLater_.end() && contacts_[*later].seqB == seq; ++later) {
            Contact& k = contacts_[*later];
            if (k.b == &c) end(k, k.a);
        }
        auto earlier = std::lower_bound(contacts_.begin(), contacts_.end(), seq,
                                        [](const Contact& k, uint64_t key) { return k.seqA < key; });
        for (; earlier != contacts_.end() && earlier->seqA == seq; ++earlier) {
            if (earlier->a == &c) end(*earlier, earlier->b);
        }
    }
    // The collider's own object hears it only when the collider alone was switched off; an
    // object going inactive or destroyed is switching its behaviours off too.
    const bool selfHears = c.IsAlive() && c.gameObject().activeInHierarchy();
    const Handle self = Handle::Of(&c);
    for (const Handle& other : others) {
        if (selfHears) {
            DeliverPair(self, other, false);
        } else if (Collider* o = other.Get()) {
            Deliver(*o, self, false);
        }
    }
}

void Physics3DWorld::AddBody(Rigidbody& b) { bodies_.Add(b); }
void Physics3DWorld::RemoveBody(Rigidbody& b) { bodies_.Remove(b); }

void Physics3DWorld::Shutdown() {
    // The objects may be freed already: drop the lists without touching them.
    items_.clear();
    order_.clear();
    removed_ = 0;
    bodies_.Clear();
    contacts_.clear();
    goneContacts_ = 0;
    byLater_.clear();
    byLaterReady_ = false;
    found_.clear();
    ended_.clear();
    begun_.clear();
}

// ---- the step -----------------------------------------------------------------------------

void Physics3DWorld::Run(Phase phase) {
    if (phase != Phase::FixedStep) return;
    Integrate(Time::fixedDeltaTime());
    if (goneContacts_ != 0) {
        std::erase_if(contacts_, [](const Contact& k) { return k.gone; });
        goneContacts_ = 0;
    }

    found_.clear();
    FindContacts(found_);
    std::vector<Contact>& now = found_;

    // Compare with the last step: both lists are sorted by pair.
    ended_.clear();
    begun_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && Before(contacts_[i].seqA, contacts_[i].seqB, now[j].seqA, now[j].seqB))) {
            if (contacts_[i].entered) ended_.emplace_back(Handle::Of(contacts_[i].a), Handle::Of(contacts_[i].b));
            ++i;
        } else if (i == contacts_.size() || Before(now[j].seqA, now[j].seqB, contacts_[i].seqA, contacts_[i].seqB)) {
            begun_.emplace_back(Handle::Of(now[j].a), Handle::Of(now[j].b));
            ++j;
        } else {
            now[j].entered = contacts_[i].entered;
            ++i;
            ++j;
        }
    }
    contacts_.swap(now);
    byLaterReady_ = false;

    // Hooks may disable or destroy colliders as they run; Remove then ends their contacts, so
    // each event is checked against the current state before it goes out.
    for (const auto& [a, b] : ended_) DeliverPair(a, b, false);
    for (const auto& [ha, hb] : begun_) {
        Collider* a = ha.Get();
        Collider* b = hb.Get();
        // A collider destroyed earlier in the frame begins nothing; its flush ends what it had.
        if (a == nullptr || b == nullptr || !a->IsAlive() || !b->IsAlive() || !Holds(*a) || !Holds(*b)) continue;
        const uint64_t sa = a->CreationSeq(), sb = b->CreationSeq();
        auto it = std::lower_bound(contacts_.begin(), contacts_.end(), std::pair{sa, sb}, [](const Contact& k, const auto& key) {
            return Before(k.seqA, k.seqB, key.first, key.second);
        });
        if (it == contacts_.end() || it->seqA != sa || it->seqB != sb || it->entered || it->gone) continue;
        it->entered = true;
        DeliverPair(ha, hb, true);
    }
}

void Physics3DWorld::Integrate(float dt) {
    bodies_.ForEach([&](Rigidbody& b) {
        if (b.isKinematic || !b.IsAlive()) return;
        if (b.useGravity) b.velocity += gravity_ * dt;
        const Vector3 v = b.velocity;
        if (v.x == 0.f && v.y == 0.f && v.z == 0.f) return;
        Transform& t = b.transform();
        t.SetPosition(t.position() + v * dt);
    });
}

void Physics3DWorld::Compact() {
    if (removed_ == 0) return;
    // Old index -> new index (or none), to carry the sorted order over.
    std::vector<uint32_t> moved(items_.size(), UINT32_MAX);
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].collider == nullptr) continue;
        moved[i] = static_cast<uint32_t>(kept);
        items_[kept] = items_[i];
        items_[kept].collider->slot_ = static_cast<uint32_t>(kept + 1);
        ++kept;
    }
    items_.resize(kept);
    size_t o = 0;
    for (uint32_t idx : order_) {
        if (idx < moved.size() && moved[idx] != UINT32_MAX) order_[o++] = moved[idx];
    }
    order_.resize(o);
    removed_ = 0;
}

void Physics3DWorld::RefreshShapes() {
    for (Item& item : items_) {
        const Collider& c = *item.collider;
        const uint64_t pose = item.transform->worldPoseVersion();
        const bool sphere = c.kind_ == Collider::Kind::Sphere;
        const Vector3 dims = sphere ? Vector3{static_cast<const SphereCollider&>(c).radius, 0.f, 0.f}
                                    : static_cast<const BoxCollider&>(c).size;
        if (item.pose == pose && item.sphere == sphere && item.center == c.center && item.dims == dims) continue;
        item.pose = pose;
        item.sphere = sphere;
        item.center = c.center;
        item.dims = dims;
        item.shape = ShapeOf(c);
    }
}

void Physics3DWorld::SortAlongAxis() {
    const size_t n = items_.size();
    // New members join the order at its end; the sort below puts them in place.
    if (order_.size() < n) {
        std::vector<bool> listed(n, false);
        for (uint32_t idx : order_) listed[idx] = true;
        for (uint32_t i = 0; i < n; ++i)
            if (!listed[i]) order_.push_back(i);
    }
    // Sweep along the axis on which the shapes spread most (fewest overlapping intervals). The
    // choice is made again when the members change and now and then as they move, not every
    // step: a new axis means a full sort.
    bool fullSort = false;
    if (membersChanged_ || ++stepsSinceAxis_ >= 50) {
        double sum[3] = {0, 0, 0}, sq[3] = {0, 0, 0};
        for (const Item& item : items_) {
            for (int k = 0; k < 3; ++k) {
                const double v = Get(item.shape.c, k);
                sum[k] += v;
                sq[k] += v * v;
            }
        }
        int axis = 0;
        double best = -1;
        for (int k = 0; k < 3; ++k) {
            const double var = sq[k] - (n > 0 ? sum[k] * sum[k] / static_cast<double>(n) : 0.0);
            if (var > best) {
                best = var;
                axis = k;
            }
        }
        fullSort = axis != axis_;
        axis_ = axis;
        membersChanged_ = false;
        stepsSinceAxis_ = 0;
    }
    const int axis = axis_;
    auto key = [&](uint32_t idx) { return Get(items_[idx].shape.lo, axis); };
    if (!fullSort) {
        // The last step's order is nearly right when little moved: insertion sort finishes it
        // in one pass. Past a budget of shifts (much moved), a full sort is cheaper.
        size_t budget = 8 * n + 64;
        for (size_t i = 1; i < n && !fullSort; ++i) {
            const uint32_t idx = order_[i];
            const float k = key(idx);
            size_t j = i;
            while (j > 0 && key(order_[j - 1]) > k) {
                order_[j] = order_[j - 1];
                --j;
                if (budget-- == 0) {
                    fullSort = true;
                    break;
                }
            }
            order_[j] = idx;
        }
    }
    if (fullSort) std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
}

void Physics3DWorld::FindContacts(std::vector<Contact>& out) {
    Compact();
    RefreshShapes();
    SortAlongAxis();
    const int axis = axis_;
    const size_t n = order_.size();
    for (size_t si = 0; si < n; ++si) {
        const uint32_t i = order_[si];
        const Shape& a = items_[i].shape;
        const float end = Get(a.hi, axis);
        for (size_t sj = si + 1; sj < n; ++sj) {
            const uint32_t j = order_[sj];
            const Shape& b = items_[j].shape;
            if (Get(b.lo, axis) > end) break;
            if (a.lo.x > b.hi.x || b.lo.x > a.hi.x || a.lo.y > b.hi.y || b.lo.y > a.hi.y || a.lo.z > b.hi.z || b.lo.z > a.hi.z)
                continue;
            Collider* ca = items_[i].collider;
            Collider* cb = items_[j].collider;
            if (!ca->isTrigger && !cb->isTrigger) continue;
            if (&ca->gameObject() == &cb->gameObject()) continue;
            if (!Overlap(a, b)) continue;
            if (Rigidbody* body = ca->attachedRigidbody(); body != nullptr && body == cb->attachedRigidbody()) continue;
            if (ca->CreationSeq() > cb->CreationSeq()) std::swap(ca, cb);
            out.push_back({ca->CreationSeq(), cb->CreationSeq(), ca, cb, false});
        }
    }
    std::sort(out.begin(), out.end(), [](const Contact& x, const Contact& y) { return Before(x.seqA, x.seqB, y.seqA, y.seqB); });
}

Physics3DWorld::Handle Physics3DWorld::Handle::Of(Collider* c) { return Handle{c, Ref<Collider>(c), c->IsAlive()}; }

Collider* Physics3DWorld::Handle::Get() const {
    // Destroyed before this handle was taken: marked objects are freed only at the end of the
    // frame, so the memory still holds. Alive then but not now: it may already be freed.
    return wasAlive ? ref.Get() : ptr;
}

void Physics3DWorld::Deliver(Collider& self, const Handle& other, bool enter) {
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : self.gameObject().GetComponents<Behaviour>()) targets.emplace_back(b);
    for (const Ref<Behaviour>& r : targets) {
        Behaviour* b = r.Get();
        if (b == nullptr) continue;
        Collider* o = other.Get();
        if (o == nullptr) return;
        if (enter) HookCaller::TriggerEnter(*b, *o);
        else HookCaller::TriggerExit(*b, *o);
    }
}

void Physics3DWorld::DeliverPair(const Handle& a, const Handle& b, bool enter) {
    if (Collider* ca = a.Get()) Deliver(*ca, b, enter);
    if (Collider* cb = b.Get()) Deliver(*cb, a, enter);
}

// ---- shapes -------------------------------------------------------------------------------

Physics3DWorld::Shape Physics3DWorld::ShapeOf(const Collider& c) {
    const Transform& t = c.transform();
    Shape s{};
    s.c = t.TransformPoint(c.center);
    const Vector3 scale = t.lossyScale();
    const Vector3 sa{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    if (c.kind_ == Collider::Kind::Sphere) {
        const float r = std::fabs(static_cast<const SphereCollider&>(c).radius) * std::max({sa.x, sa.y, sa.z});
        s.sphere = true;
        s.half[0] = s.half[1] = s.half[2] = r;
        s.axis[0] = Vector3::right();
        s.axis[1] = Vector3::up();
        s.axis[2] = Vector3::forward();
        s.lo = s.c - Vector3{r, r, r};
        s.hi = s.c + Vector3{r, r, r};
        return s;
    }
    const Vector3 size = static_cast<const BoxCollider&>(c).size;
    const Quaternion q = t.rotation();
    s.sphere = false;
    s.axis[0] = q * Vector3::right();
    s.axis[1] = q * Vector3::up();
    s.axis[2] = q * Vector3::forward();
    s.half[0] = std::fabs(size.x) * sa.x * 0.5f;
    s.half[1] = std::fabs(size.y) * sa.y * 0.5f;
    s.half[2] = std::fabs(size.z) * sa.z * 0.5f;
    Vector3 ext;
    for (int k = 0; k < 3; ++k) {
        const float e = std::fabs(Get(s.axis[0], k)) * s.half[0] + std::fabs(Get(s.axis[1], k)) * s.half[1] +
                        std::fabs(Get(s.axis[2], k)) * s.half[2];
        (k == 0 ? ext.x : (k == 1 ? ext.y : ext.z)) = e;
    }
    s.lo = s.c - ext;
    s.hi = s.c + ext;
    return s;
}

namespace {

// Squared distance from a point to a box (centre, unit axes, half sides).
float SqDistPointBox(const Vector3& p, const Physics3DWorld::Shape& b) {
    const Vector3 d = p - b.c;
    float sq = 0.f;
    for (int k = 0; k < 3; ++k) {
        const float t = Vector3::Dot(d, b.axis[k]);
        const float excess = std::fabs(t) - b.half[k];
        if (excess > 0.f) sq += excess * excess;
    }
    return sq;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face normals and the 9 edge crosses.
bool BoxesOverlap(const Physics3DWorld::Shape& a, const Physics3DWorld::Shape& b) {
    // A small slack keeps near-parallel edge crosses (nearly zero axes) from separating falsely.
    constexpr float kSlack = 1e-6f;
    float r[3][3], ar[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axis[i], b.axis[j]);
            ar[i][j] = std::fabs(r[i][j]) + kSlack;
        }
    }
    const Vector3 d = b.c - a.c;
    const float t[3] = {Vector3::Dot(d, a.axis[0]), Vector3::Dot(d, a.axis[1]), Vector3::Dot(d, a.axis[2])};
    const float* ea = a.half;
    const float* eb = b.half;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(t[i]) > ea[i] + eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2]) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j] + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j];
            const float rb = eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

bool Physics3DWorld::Overlap(const Shape& a, const Shape& b) {
    if (a.sphere && b.sphere) {
        const float rr = a.half[0] + b.half[0];
        return (a.c - b.c).sqrMagnitude() <= rr * rr;
    }
    if (a.sphere) return SqDistPointBox(a.c, b) <= a.half[0] * a.half[0];
    if (b.sphere) return SqDistPointBox(b.c, a) <= b.half[0] * b.half[0];
    return BoxesOverlap(a, b);
}

// ---- components ---------------------------------------------------------------------------

void Collider::OnEnable() { Engine::Current().Get<Physics3DWorld>().Add(*this); }
void Collider::OnDisable() { Engine::Current().Get<Physics3DWorld>().Remove(*this); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    const Physics3DWorld::Shape s = Physics3DWorld::ShapeOf(*this);
    Bounds b;
    b.SetMinMax(s.lo, s.hi);
    return b;
}

void Rigidbody::OnEnable() { Engine::Current().Get<Physics3DWorld>().AddBody(*this); }
void Rigidbody::OnDisable() { Engine::Current().Get<Physics3DWorld>().RemoveBody(*this); }

Vector3 Physics::gravity() { return Engine::Current().Get<Physics3DWorld>().gravity(); }
void Physics::SetGravity(const Vector3& g) { Engine::Current().Get<Physics3DWorld>().SetGravity(g); }

}  // namespace eng
