#include "battle/UnitLookup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/time/Time.h"

namespace {
// Gathering asks for everything on a mask: a circle far larger than any battle.
constexpr float kEverywhere = 1e6f;
// A warrior reads the gathered list only when every centre lies this far inside its circle,
// so that rounding in the test can never admit a collider the query would miss.
constexpr float kInsideMargin = 0.01f;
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
    g->last = nullptr;

    eng::Physics2D::OverlapCircleNonAlloc({0.f, 0.f}, kEverywhere, hits_, mask);
    g->empty = hits_.empty();
    if (g->empty) return *g;
    g->first = hits_.front()->transform().position();
    g->minX = g->maxX = hits_.front()->WorldCenter().x;
    g->minY = g->maxY = hits_.front()->WorldCenter().y;
    for (eng::Collider2D* c : hits_) {
        const eng::Vector2 centre = c->WorldCenter();
        g->minX = std::min(g->minX, centre.x);
        g->maxX = std::max(g->maxX, centre.x);
        g->minY = std::min(g->minY, centre.y);
        g->maxY = std::max(g->maxY, centre.y);
        Unit* u = Find(*c);
        g->last = u;
        if (u == nullptr || u->isDie) continue;
        const eng::Vector3 at = c->transform().position();
        if (u->faction != Faction::Blue) g->live[0].push(at);
        if (u->faction != Faction::Red) g->live[1].push(at);
    }
    return *g;
}

UnitLookup::SeekResult UnitLookup::Seek(eng::Vector2 point, float radius, const eng::Vector3& self, int mask,
                                        Faction side) {
    const Gathered& g = Gather(mask);
    if (g.empty) return {};
    // The farthest corner of the centres' box from the circle's centre.
    const float dx = std::max(std::abs(g.minX - point.x), std::abs(g.maxX - point.x));
    const float dy = std::max(std::abs(g.minY - point.y), std::abs(g.maxY - point.y));
    const float inside = radius - kInsideMargin;
    if (!(inside > 0.f) || dx * dx + dy * dy > inside * inside) return SeekByQuery(point, radius, self, mask, side);

    SeekResult r{true, g.first - self, g.last};
    Nearest(g.live[side == Faction::Red ? 1 : 0], self, radius, r);
    return r;
}

namespace {
// The largest t with sqrt(t) <= best: comparing squared distances against it decides exactly
// what comparing the distances themselves would, without a root per candidate.
float SquaredLimit(float best) {
    float t = best * best;
    while (t > 0.f && std::sqrt(t) > best) t = std::nextafter(t, 0.f);
    while (std::sqrt(std::nextafter(t, INFINITY)) <= best) t = std::nextafter(t, INFINITY);
    return t;
}
}  // namespace

void UnitLookup::Nearest(const Candidates& c, const eng::Vector3& self, float radius, SeekResult& r) {
    constexpr size_t kBlock = 16;
    const size_t n = c.x.size();
    float best = radius;
    float limit = SquaredLimit(best);
    float sq[kBlock];
    for (size_t start = 0; start < n; start += kBlock) {
        const size_t count = std::min(kBlock, n - start);
        bool any = false;
        // The squared distance exactly as Vector3::Distance sums it, before its root.
        for (size_t i = 0; i < count; ++i) {
            const float dx = c.x[start + i] - self.x;
            const float dy = c.y[start + i] - self.y;
            const float dz = c.z[start + i] - self.z;
            sq[i] = dx * dx + dy * dy + dz * dz;
            any |= sq[i] <= limit;
        }
        if (!any) continue;
        for (size_t i = 0; i < count; ++i) {
            // "<=": of two at the same distance the later one wins.
            if (sq[i] <= limit) {
                best = std::sqrt(sq[i]);
                limit = SquaredLimit(best);
                const size_t k = start + i;
                r.direction = eng::Vector3{c.x[k], c.y[k], c.z[k]} - self;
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
