#include "battle/UnitLookup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

namespace {
// Gathering asks for everything on a mask: a circle far larger than any battle (its square
// still a finite float).
constexpr float kEverywhere = 1e18f;
// A warrior reads the gathered list only when every centre lies this far inside its circle,
// so that rounding in the test can never admit a collider the query would miss.
constexpr float kInsideMargin = 0.01f;

// How far the shape reaches from its centre, rounded up: the scale rule of the colliders (a
// circle grows by the larger of |sx| and |sy|) and, for a box, its half diagonal whatever its
// turn.
float Reach(const eng::Collider2D& c) {
    const eng::Vector3 s = c.transform().lossyScale();
    const float scale = std::max(std::abs(s.x), std::abs(s.y));
    float reach = 0.f;
    if (const auto* circle = dynamic_cast<const eng::CircleCollider2D*>(&c)) {
        reach = circle->radius() * scale;
    } else if (const auto* box = dynamic_cast<const eng::BoxCollider2D*>(&c)) {
        reach = 0.5f * box->size().magnitude() * scale;
    } else {
        return INFINITY;  // a shape this code does not know: always asked about
    }
    return reach * 1.001f + kInsideMargin;
}
}  // namespace

Unit* UnitLookup::Resolve(eng::Collider2D& collider) {
    const uint32_t slot = collider.InstanceId();
    if (slot >= entries_.size()) entries_.resize(slot + 1);
    Entry& e = entries_[slot];
    Unit* unit = collider.GetComponentInParent<Unit>();
    const bool reported = e.collider == &collider && e.none;
    e.collider = &collider;
    e.unit = unit;
    e.none = unit == nullptr;
    if (unit == nullptr && !reported) {
        eng::Debug::LogError("Collider of '" + collider.gameObject().name +
                             "' lies on a battle layer but has no Unit above it: the scans skip it");
    }
    return unit;
}

void UnitLookup::Shutdown() {
    entries_.clear();
    gathered_.clear();
    hits_.clear();
}

UnitLookup::Gathered& UnitLookup::Gather(int mask) {
    Gathered* g = nullptr;
    for (Gathered& each : gathered_) {
        if (each.mask == mask) g = &each;
    }
    if (g == nullptr) {
        g = &gathered_.emplace_back();
        g->mask = mask;
    }
    const int frame = eng::Time::frameCount();
    if (g->frame == frame && g->changes == changes_) return *g;
    g->frame = frame;
    g->changes = changes_;
    g->live[0].clear();
    g->live[1].clear();
    g->byX.clear();
    g->maxReach = 0.f;
    g->last = nullptr;

    eng::Physics2D::OverlapCircleNonAlloc({0.f, 0.f}, kEverywhere, hits_, mask);
    g->empty = hits_.empty();
    if (g->empty) return *g;
    g->first = hits_.front()->transform().position();
    g->minX = g->minY = INFINITY;
    g->maxX = g->maxY = -INFINITY;
    g->finite = true;
    for (eng::Collider2D* c : hits_) {
        Unit* u = Find(*c);
        g->last = u;
        const eng::Vector2 centre = c->WorldCenter();
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) {
            g->finite = false;
            continue;
        }
        g->minX = std::min(g->minX, centre.x);
        g->maxX = std::max(g->maxX, centre.x);
        g->minY = std::min(g->minY, centre.y);
        g->maxY = std::max(g->maxY, centre.y);
        const float reach = Reach(*c);
        g->byX.push_back({centre.x, centre.y, reach});
        g->maxReach = std::max(g->maxReach, reach);
        if (u == nullptr || u->isDie) continue;
        const eng::Vector3 at = c->transform().position();
        if (u->faction != Faction::Blue) g->live[0].push(at);
        if (u->faction != Faction::Red) g->live[1].push(at);
    }
    g->live[0].Pad();
    g->live[1].Pad();
    std::sort(g->byX.begin(), g->byX.end(), [](const Bound& a, const Bound& b) { return a.x < b.x; });
    return *g;
}

bool UnitLookup::AnyWithin(eng::Vector2 point, float radius, int mask) {
    const Gathered& g = Gather(mask);
    if (!g.finite) return true;
    if (g.byX.empty()) return false;
    const float r = std::max(radius, 0.f) * 1.001f + kInsideMargin;
    if (!std::isfinite(g.maxReach) || !std::isfinite(r)) return true;
    const float from = point.x - r - g.maxReach;
    auto it = std::lower_bound(g.byX.begin(), g.byX.end(), from, [](const Bound& b, float x) { return b.x < x; });
    for (; it != g.byX.end() && it->x <= point.x + r + g.maxReach; ++it) {
        const float dx = it->x - point.x, dy = it->y - point.y, rr = r + it->reach;
        if (dx * dx + dy * dy <= rr * rr) return true;
    }
    return false;
}

UnitLookup::SeekResult UnitLookup::Seek(eng::Vector2 point, float radius, const eng::Vector3& self, int mask,
                                        Faction side) {
    const Gathered& g = Gather(mask);
    if (g.empty) return {};
    if (!g.finite) return SeekByQuery(point, radius, self, mask, side);
    // The farthest corner of the centres' box from the circle's centre.
    const float dx = std::max(std::abs(g.minX - point.x), std::abs(g.maxX - point.x));
    const float dy = std::max(std::abs(g.minY - point.y), std::abs(g.maxY - point.y));
    const float inside = radius - kInsideMargin;
    if (!(inside > 0.f) || dx * dx + dy * dy > inside * inside) return SeekByQuery(point, radius, self, mask, side);

    SeekResult r{true, g.first - self, g.last};
    Nearest(g.live[side == Faction::Red ? 1 : 0], self, radius, r);
    return r;
}

void UnitLookup::Nearest(const Candidates& c, const eng::Vector3& self, float radius, SeekResult& r) {
    const size_t n = c.x.size();  // a whole number of blocks (padded)
    float best = radius;
    // A little above best squared: what lies beyond cannot be within best, whatever the
    // rounding; what lies below is decided by the distance itself, as Vector3::Distance has it.
    auto bound = [](float b) { return b * b * 1.00001f; };
    float coarse = bound(best);
    alignas(64) float sq[kBlock];
    for (size_t start = 0; start < n; start += kBlock) {
        const float* x = c.x.data() + start;
        const float* y = c.y.data() + start;
        const float* z = c.z.data() + start;
        int near = 0;
        // The squared distance exactly as Vector3::Distance sums it, before its root.
        for (size_t i = 0; i < kBlock; ++i) {
            const float dx = x[i] - self.x;
            const float dy = y[i] - self.y;
            const float dz = z[i] - self.z;
            sq[i] = dx * dx + dy * dy + dz * dz;
            near |= sq[i] <= coarse;
        }
        if (near == 0) continue;
        for (size_t i = 0; i < kBlock; ++i) {
            if (!(sq[i] <= coarse)) continue;
            const float d = std::sqrt(sq[i]);
            // "<=": of two at the same distance the later one wins.
            if (d <= best) {
                best = d;
                coarse = bound(best);
                r.direction = eng::Vector3{x[i], y[i], z[i]} - self;
            }
        }
    }
}

UnitLookup::SeekResult UnitLookup::SeekByQuery(eng::Vector2 point, float radius, const eng::Vector3& self, int mask,
                                               Faction side) {
    if (eng::Physics2D::OverlapCircleNonAlloc(point, radius, hits_, mask) == 0) return {};
    SeekResult r{true, hits_.front()->transform().position() - self, nullptr};
    float best = radius;
    for (eng::Collider2D* c : hits_) {
        Unit* u = Find(*c);
        r.last = u;
        if (u == nullptr || u->faction == side || u->isDie) continue;
        const eng::Vector3 at = c->transform().position();
        const float d = eng::Vector3::Distance(at, self);
        // "<=": of two at the same distance the later one in the query's order wins.
        if (d <= best) {
            best = d;
            r.direction = at - self;
        }
    }
    return r;
}
