#include "battle/UnitLookup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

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
    e.circle = dynamic_cast<const eng::CircleCollider2D*>(&collider);
    e.box = e.circle != nullptr ? nullptr : dynamic_cast<const eng::BoxCollider2D*>(&collider);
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
    all_ = {};
}

const UnitLookup::Snapshot& UnitLookup::All() {
    const int frame = eng::Time::frameCount();
    if (all_.frame == frame && all_.changes == changes_) return all_;
    all_.frame = frame;
    all_.changes = changes_;
    all_.items.clear();
    // Every layer at once: one walk of the physics world serves every mask asked this frame.
    eng::Physics2D::OverlapCircleNonAlloc({0.f, 0.f}, kEverywhere, hits_, ~0);
    all_.items.reserve(hits_.size());
    for (eng::Collider2D* c : hits_) {
        Snapshot::Item item;
        item.unit = Find(*c);
        item.layer = c->gameObject().layer;
        const eng::Transform& t = c->transform();
        item.position = t.position();
        const eng::Vector2 centre = c->WorldCenter();
        item.x = centre.x;
        item.y = centre.y;
        // The crowd scan repeats the query's own test on the shape as the query holds it: a
        // circle's centre and radius, computed as the physics world computes them. With an
        // offset the centre would turn with the unit's facing during the frame: not kept.
        const eng::Vector3 sc = t.lossyScale();
        const float scale = std::max(std::fabs(sc.x), std::fabs(sc.y));
        // Find has just filed the collider's entry, with its shape.
        const uint32_t slot = c->InstanceId();
        const bool filed = slot < entries_.size() && entries_[slot].collider == c;
        const auto* circle = filed ? entries_[slot].circle : dynamic_cast<const eng::CircleCollider2D*>(c);
        const auto* box = filed ? entries_[slot].box : dynamic_cast<const eng::BoxCollider2D*>(c);
        if (circle != nullptr) {
            item.radius = c->offset() == eng::Vector2{0.f, 0.f} ? std::fabs(circle->radius()) * scale : NAN;
            item.reach = std::fabs(circle->radius()) * scale * 1.001f + kInsideMargin;
        } else if (box != nullptr) {
            item.radius = NAN;
            item.reach = 0.5f * box->size().magnitude() * scale * 1.001f + kInsideMargin;
        } else {
            item.radius = NAN;
            item.reach = INFINITY;  // a shape this code does not know: always asked about
        }
        all_.items.push_back(item);
    }
    return all_;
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
    const Snapshot& all = All();
    g->frame = frame;
    g->changes = changes_;
    g->live[0].clear();
    g->live[1].clear();
    g->last = nullptr;
    g->circles = true;
    g->empty = true;
    g->finite = true;
    g->minX = g->minY = INFINITY;
    g->maxX = g->maxY = -INFINITY;
    shapeScratch_.clear();
    uint32_t rank = 0;
    // The mask's colliders are the snapshot's on its layers, in the same (creation) order.
    for (const Snapshot::Item& item : all.items) {
        if (item.layer < 0 || item.layer > 31 || ((static_cast<unsigned>(mask) >> item.layer) & 1u) == 0) continue;
        if (g->empty) g->first = item.position;
        g->empty = false;
        g->last = item.unit;
        const uint32_t at = rank++;
        if (!std::isfinite(item.x) || !std::isfinite(item.y)) {
            g->finite = false;
            continue;
        }
        if (!(item.radius >= 0.f)) g->circles = false;
        g->minX = std::min(g->minX, item.x);
        g->maxX = std::max(g->maxX, item.x);
        g->minY = std::min(g->minY, item.y);
        g->maxY = std::max(g->maxY, item.y);
        shapeScratch_.push_back({item.x, item.y, item.radius, item.reach, item.position.y, at});
        const Unit* u = item.unit;
        if (u == nullptr || u->isDie) continue;
        if (u->faction != Faction::Blue) g->live[0].push(item.position);
        if (u->faction != Faction::Red) g->live[1].push(item.position);
    }
    for (int side = 0; side < 2; ++side) {
        g->liveCount[side] = g->live[side].x.size();
        // The grid waits for a seek: a mask is asked for one side only (the crowding scan's
        // masks for none), so building both would waste one grid or two of every mask.
        g->gridBuilt[side] = false;
        g->live[side].Pad();
    }
    BuildShapes(*g, shapeScratch_);
    return *g;
}

namespace {
// Cells of side `cell` from `origin`, `n` of them: the cell of `v`, clamped into the grid. Each
// step is monotonic in v, so a point below another never lands in a later cell.
int32_t CellOf(float v, float origin, float inv, int32_t n) {
    const float f = std::floor((v - origin) * inv);
    if (!(f >= 0.f)) return 0;
    return f >= static_cast<float>(n - 1) ? n - 1 : static_cast<int32_t>(f);
}
}  // namespace

// Every shape whose centre may lie within `reach` of `point` (the cells of that square, widened
// by the grid's margin against rounding); `visit` returns false to stop.
template <class Visit>
void UnitLookup::ForEachNear(const ShapeGrid& sg, eng::Vector2 point, float reach, Visit&& visit) {
    if (sg.nx == 0) return;
    const float d = reach + sg.margin;
    // A square wholly beside the centres' box holds none: the clamped cells below would still
    // read the grid's border cells (a warrior far from the other side asks this every frame).
    if (point.x + d < sg.ox || point.x - d > sg.maxX || point.y + d < sg.oy || point.y - d > sg.maxY) return;
    const int32_t x0 = CellOf(point.x - d, sg.ox, sg.inv, sg.nx), x1 = CellOf(point.x + d, sg.ox, sg.inv, sg.nx);
    const int32_t y0 = CellOf(point.y - d, sg.oy, sg.inv, sg.ny), y1 = CellOf(point.y + d, sg.oy, sg.inv, sg.ny);
    for (int32_t cy = y0; cy <= y1; ++cy) {
        for (int32_t cx = x0; cx <= x1; ++cx) {
            const size_t c = static_cast<size_t>(cy) * sg.nx + cx;
            for (uint32_t e = sg.start[c], end = sg.start[c + 1]; e < end; ++e) {
                if (!visit(sg.shapes[e])) return;
            }
        }
    }
}

void UnitLookup::EnemyGrid::Build(const Candidates& c, size_t n) {
    start.clear();
    x.clear();
    y.clear();
    z.clear();
    index.clear();
    nx = ny = 0;
    if (n == 0) return;
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
        minX = std::min(minX, c.x[i]);
        maxX = std::max(maxX, c.x[i]);
        minY = std::min(minY, c.y[i]);
        maxY = std::max(maxY, c.y[i]);
    }
    const float w = maxX - minX, h = maxY - minY;
    // About sixteen enemies a cell (measured: fewer cells to walk outweigh more enemies to
    // measure in each), and never more cells than four an enemy.
    const double area = std::max(static_cast<double>(w) * h, 1e-12);
    cell = static_cast<float>(std::sqrt(area / static_cast<double>(n) * 16.0));
    cell = std::max({cell, w / 4096.f, h / 4096.f, 1e-3f});
    while (true) {
        nx = static_cast<int32_t>(w / cell) + 1;
        ny = static_cast<int32_t>(h / cell) + 1;
        if (static_cast<size_t>(nx) * static_cast<size_t>(ny) <= 4 * n + 16) break;
        cell *= 1.5f;
    }
    ox = minX;
    oy = minY;
    inv = 1.f / cell;
    // Rounding in the cell of an entry, or of the warrior, is a few units in the last place of
    // the coordinates: a far larger margin costs nothing.
    margin = cell * 1e-3f + 1e-5f * (std::fabs(minX) + std::fabs(minY) + w + h + 1.f);
    const size_t cells = static_cast<size_t>(nx) * static_cast<size_t>(ny);
    start.assign(cells + 1, 0);
    at.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(CellOf(c.y[i], oy, inv, ny)) * nx + CellOf(c.x[i], ox, inv, nx);
        at[i] = static_cast<uint32_t>(k);
        ++start[k + 1];
    }
    for (size_t k = 0; k < cells; ++k) start[k + 1] += start[k];
    x.resize(n);
    y.resize(n);
    z.resize(n);
    index.resize(n);
    fill.assign(start.begin(), start.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const uint32_t to = fill[at[i]]++;
        x[to] = c.x[i];
        y[to] = c.y[i];
        z[to] = c.z[i];
        index[to] = static_cast<uint32_t>(i);
    }
    // Each cell by x, so that a seek stops reading a cell at the first entry too far along x
    // (most entries of the cells it reads, for a warrior beside the other side). A cell holds
    // about sixteen: insertion sort.
    for (size_t k = 0; k < cells; ++k) {
        for (uint32_t i = start[k] + 1; i < start[k + 1]; ++i) {
            const float tx = x[i], ty = y[i], tz = z[i];
            const uint32_t ti = index[i];
            uint32_t j = i;
            for (; j > start[k] && x[j - 1] > tx; --j) {
                x[j] = x[j - 1];
                y[j] = y[j - 1];
                z[j] = z[j - 1];
                index[j] = index[j - 1];
            }
            x[j] = tx;
            y[j] = ty;
            z[j] = tz;
            index[j] = ti;
        }
    }
}

void UnitLookup::BuildShapes(Gathered& g, const std::vector<ShapeGrid::Shape>& all) {
    ShapeGrid& sg = g.shapes;
    sg.shapes.clear();
    sg.start.clear();
    sg.nx = sg.ny = 0;
    sg.maxR = 0.f;
    sg.maxReach = 0.f;
    if (all.empty()) return;
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const auto& e : all) {
        minX = std::min(minX, e.x);
        maxX = std::max(maxX, e.x);
        minY = std::min(minY, e.y);
        maxY = std::max(maxY, e.y);
        if (e.r >= 0.f) sg.maxR = std::max(sg.maxR, e.r);
        sg.maxReach = std::max(sg.maxReach, e.reach);
    }
    if (!std::isfinite(sg.maxR)) g.circles = false;
    const float w = maxX - minX, h = maxY - minY;
    const size_t n = all.size();
    // About the reach of a crowding scan (0.3 and a unit's radius): a scan reads two or three
    // cells a side (measured: a quarter of that side read four times as many cells, each a
    // mispredicted end of its walk, for few fewer colliders, and cost a tenth more a frame).
    const float typical = std::isfinite(sg.maxReach) ? sg.maxReach : sg.maxR;
    sg.cell = std::max({0.5f, typical, w / 4096.f, h / 4096.f});
    while (true) {
        sg.nx = static_cast<int32_t>(w / sg.cell) + 1;
        sg.ny = static_cast<int32_t>(h / sg.cell) + 1;
        if (static_cast<size_t>(sg.nx) * static_cast<size_t>(sg.ny) <= 4 * n + 16) break;
        sg.cell *= 1.5f;
    }
    sg.ox = minX;
    sg.oy = minY;
    sg.maxX = maxX;
    sg.maxY = maxY;
    sg.inv = 1.f / sg.cell;
    sg.margin = sg.cell * 1e-3f + 1e-5f * (std::fabs(minX) + std::fabs(minY) + w + h + 1.f);
    const size_t cells = static_cast<size_t>(sg.nx) * static_cast<size_t>(sg.ny);
    sg.start.assign(cells + 1, 0);
    std::vector<uint32_t>& at = sg.at;
    at.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(CellOf(all[i].y, sg.oy, sg.inv, sg.ny)) * sg.nx + CellOf(all[i].x, sg.ox, sg.inv, sg.nx);
        at[i] = static_cast<uint32_t>(k);
        ++sg.start[k + 1];
    }
    for (size_t k = 0; k < cells; ++k) sg.start[k + 1] += sg.start[k];
    sg.shapes.resize(n);
    std::vector<uint32_t>& fill = sg.fill;
    fill.assign(sg.start.begin(), sg.start.end() - 1);
    for (size_t i = 0; i < n; ++i) sg.shapes[fill[at[i]]++] = all[i];
}

bool UnitLookup::AnyWithin(eng::Vector2 point, float radius, int mask) {
    const Gathered& g = Gather(mask);
    if (g.empty) return false;
    if (!g.finite) return true;
    const ShapeGrid& sg = g.shapes;
    const float r = std::max(radius, 0.f) * 1.001f + kInsideMargin;
    if (!std::isfinite(sg.maxReach) || !std::isfinite(r) || !std::isfinite(point.x) || !std::isfinite(point.y)) return true;
    bool any = false;
    ForEachNear(sg, point, r + sg.maxReach, [&](const ShapeGrid::Shape& s) {
        const float dx = s.x - point.x, dy = s.y - point.y, rr = r + s.reach;
        if (dx * dx + dy * dy <= rr * rr) any = true;
        return !any;
    });
    return any;
}

bool UnitLookup::Covers(const Gathered& g, eng::Vector2 point, float radius) {
    // The farthest corner of the centres' box from the circle's centre.
    const float dx = std::max(std::abs(g.minX - point.x), std::abs(g.maxX - point.x));
    const float dy = std::max(std::abs(g.minY - point.y), std::abs(g.maxY - point.y));
    const float inside = radius - kInsideMargin;
    return inside > 0.f && dx * dx + dy * dy <= inside * inside;
}

UnitLookup::SeekResult UnitLookup::Seek(eng::Vector2 point, float radius, const eng::Vector3& self, int mask,
                                        Faction side) {
    Gathered& g = Gather(mask);
    if (g.empty) return {};
    if (!g.finite || !Covers(g, point, radius) || !std::isfinite(self.x) || !std::isfinite(self.y) ||
        !std::isfinite(self.z)) {
        return SeekByQuery(point, radius, self, mask, side);
    }
    SeekResult r{true, g.first - self, g.last};
    const int s = side == Faction::Red ? 1 : 0;
    if (!g.gridBuilt[s]) {
        g.liveGrid[s].Build(g.live[s], g.liveCount[s]);
        g.gridBuilt[s] = true;
    }
    Nearest(g.liveGrid[s], self, radius, r);
    return r;
}

UnitLookup::SeekResult UnitLookup::SeekPlain(eng::Vector2 point, float radius, const eng::Vector3& self, int mask,
                                             Faction side) {
    const Gathered& g = Gather(mask);
    if (g.empty) return {};
    if (!g.finite || !Covers(g, point, radius)) return SeekByQuery(point, radius, self, mask, side);
    SeekResult r{true, g.first - self, g.last};
    NearestPlain(g.live[side == Faction::Red ? 1 : 0], self, radius, r);
    return r;
}

// Rings of cells around the warrior's cell, nearest first; a ring whose nearest possible
// point lies beyond the best distance so far ends the search. Within the rings every entry is
// measured exactly as the plain walk measures it, and the plain walk's choice (the smallest
// distance, of equal ones the later in the query's order) is kept whatever order the cells
// come in.
void UnitLookup::Nearest(const EnemyGrid& g, const eng::Vector3& self, float radius, SeekResult& r) {
    if (g.nx == 0) return;
    float best = radius;
    int64_t bestIndex = -1;
    const int64_t sx = static_cast<int64_t>(std::clamp(std::floor((self.x - g.ox) * g.inv), -1e9f, 1e9f));
    const int64_t sy = static_cast<int64_t>(std::clamp(std::floor((self.y - g.oy) * g.inv), -1e9f, 1e9f));
    const int64_t lastX = g.nx - 1, lastY = g.ny - 1;
    const int64_t k0 = std::max<int64_t>({0, -sx, sx - lastX, -sy, sy - lastY});
    const int64_t k1 = std::max<int64_t>({sx, lastX - sx, sy, lastY - sy});
    // Past this squared distance nothing can come within the best distance, whatever the
    // rounding of the cells or of the root.
    float reach = best * (1.f + 1e-5f) + g.margin;
    float reachSq = reach * reach;
    auto scan = [&](int64_t cx, int64_t cy) {
        // The cell's nearest point first: most cells of a ring lie beyond the best so far.
        const float left = g.ox + static_cast<float>(cx) * g.cell, bottom = g.oy + static_cast<float>(cy) * g.cell;
        const float ex = std::max({0.f, left - self.x, self.x - (left + g.cell)});
        const float ey = std::max({0.f, bottom - self.y, self.y - (bottom + g.cell)});
        if (ex * ex + ey * ey > reachSq) return;
        const size_t c = static_cast<size_t>(cy * g.nx + cx);
        // From the side nearer the warrior: the far entries are the ones cut.
        const bool ascending = self.x < left + 0.5f * g.cell;
        // Returns false past the last entry of the cell that can matter.
        auto measure = [&](uint32_t e) {
            const float dx = g.x[e] - self.x;
            // The cell runs by x away from the warrior from here on: dx only grows, and the
            // squared distance (a sum of squares, rounded upward or not) is at least dx * dx.
            if (dx * dx > reachSq && (dx >= 0.f) == ascending) return false;
            const float dy = g.y[e] - self.y;
            const float dz = g.z[e] - self.z;
            const float sq = dx * dx + dy * dy + dz * dz;
            if (sq > reachSq) return true;
            const float d = std::sqrt(sq);
            const int64_t i = g.index[e];
            if (d < best || (d == best && i > bestIndex)) {
                best = d;
                bestIndex = i;
                r.direction = eng::Vector3{g.x[e], g.y[e], g.z[e]} - self;
                reach = best * (1.f + 1e-5f) + g.margin;
                reachSq = reach * reach;
            }
            return true;
        };
        if (ascending) {
            for (uint32_t e = g.start[c], end = g.start[c + 1]; e < end; ++e) {
                if (!measure(e)) break;
            }
        } else {
            for (uint32_t e = g.start[c + 1], begin = g.start[c]; e-- > begin;) {
                if (!measure(e)) break;
            }
        }
    };
    // The grid's cell nearest the warrior first, for a good bound before the rings (its entries
    // are met again in their ring, which changes nothing).
    scan(std::clamp<int64_t>(sx, 0, lastX), std::clamp<int64_t>(sy, 0, lastY));
    for (int64_t k = k0; k <= k1; ++k) {
        // Every point of ring k lies at least k - 1 cells from the warrior.
        if (k >= 1 && static_cast<float>(k - 1) * g.cell - g.margin > best * (1.f + 1e-5f)) break;
        const int64_t y0 = std::max<int64_t>(0, sy - k), y1 = std::min(lastY, sy + k);
        const int64_t x0 = std::max<int64_t>(0, sx - k), x1 = std::min(lastX, sx + k);
        // A row or column of the ring holds only the cells within the best distance of the
        // warrior across it: the cells beyond (one more each way against rounding) would each
        // be refused by scan, one call a cell. `across` is the distance from the warrior's
        // coordinate to the line's band, `at` the warrior's other coordinate; gives the cells
        // of the line from lo to hi that may hold a nearer entry, first > last for none.
        auto within = [&](float across, float at, float origin, int64_t lo, int64_t hi, int64_t& first, int64_t& last) {
            first = 1;
            last = 0;
            if (across * across > reachSq) return;
            const float h = std::sqrt(reachSq - across * across);
            const float below = std::floor((at - h - origin) * g.inv) - 1.f;
            const float above = std::floor((at + h - origin) * g.inv) + 1.f;
            first = std::max(lo, static_cast<int64_t>(std::clamp(below, -1e9f, 1e9f)));
            last = std::min(hi, static_cast<int64_t>(std::clamp(above, -1e9f, 1e9f)));
        };
        int64_t first = 0, last = 0;
        // The ring's bottom and top rows, then its two side columns between them.
        for (const int64_t cy : {sy - k, sy + k}) {
            if (cy < 0 || cy > lastY) continue;
            const float bottom = g.oy + static_cast<float>(cy) * g.cell;
            within(std::max({0.f, bottom - self.y, self.y - (bottom + g.cell)}), self.x, g.ox, x0, x1, first, last);
            for (int64_t cx = first; cx <= last; ++cx) scan(cx, cy);
            if (k == 0) break;  // ring 0 is one cell
        }
        const int64_t r0 = std::max(y0, sy - k + 1), r1 = std::min(y1, sy + k - 1);
        for (const int64_t cx : {sx - k, sx + k}) {
            if (cx < 0 || cx > lastX || r0 > r1) continue;  // ring 0 has no sides
            const float left = g.ox + static_cast<float>(cx) * g.cell;
            within(std::max({0.f, left - self.x, self.x - (left + g.cell)}), self.y, g.oy, r0, r1, first, last);
            for (int64_t cy = first; cy <= last; ++cy) scan(cx, cy);
        }
    }
}

UnitLookup::CrowdResult UnitLookup::Crowd(eng::Vector2 point, float radius, int mask) {
    CrowdResult out;
    const Gathered& g = Gather(mask);
    if (g.empty) return out;
    if (!g.circles || !g.finite) {
        const int n = eng::Physics2D::OverlapCircleNonAlloc(point, radius, hits_, mask);
        out.count = std::min(n, 2);
        if (n >= 2) out.secondY = hits_[1]->transform().position().y;
        return out;
    }
    if (std::isnan(radius) || std::isnan(point.x) || std::isnan(point.y)) return out;
    const ShapeGrid& sg = g.shapes;
    const float r = std::max(radius, 0.f);
    const float qx = point.x, qy = point.y;
    if (!std::isfinite(r + sg.maxR) || !std::isfinite(qx) || !std::isfinite(qy)) {
        const int n = eng::Physics2D::OverlapCircleNonAlloc(point, radius, hits_, mask);
        out.count = std::min(n, 2);
        if (n >= 2) out.secondY = hits_[1]->transform().position().y;
        return out;
    }
    uint32_t first = UINT32_MAX, second = UINT32_MAX;
    float firstY = 0.f, secondY = 0.f;
    if (sg.nx == 0) return out;
    const float d = r + sg.maxR + sg.margin;
    const int32_t x0 = CellOf(qx - d, sg.ox, sg.inv, sg.nx), x1 = CellOf(qx + d, sg.ox, sg.inv, sg.nx);
    const int32_t y0 = CellOf(qy - d, sg.oy, sg.inv, sg.ny), y1 = CellOf(qy + d, sg.oy, sg.inv, sg.ny);
    // A cell holds its colliders in the query's order: past the second found so far, nothing
    // of this cell can be among the first two. The first two are the two lowest ranks hit,
    // whatever order the cells are read in.
    auto scan = [&](size_t c) {
        for (uint32_t e = sg.start[c], end = sg.start[c + 1]; e < end; ++e) {
            const ShapeGrid::Shape& s = sg.shapes[e];
            if (s.rank > second) break;
            // The query's own test of a circle (Physics2DWorld's Reaches).
            const float dx = qx - s.x, dy = qy - s.y, rr = s.r + r;
            if (!(dx * dx + dy * dy <= rr * rr)) continue;
            if (s.rank < first) {
                second = first;
                secondY = firstY;
                first = s.rank;
                firstY = s.posY;
            } else if (s.rank < second) {
                second = s.rank;
                secondY = s.posY;
            }
        }
    };
    // The point's own cell first: its colliders are mostly hits, and the two lowest ranks
    // there cut short the walk of every other cell (about half of the colliders read).
    const int32_t ox = CellOf(qx, sg.ox, sg.inv, sg.nx), oy = CellOf(qy, sg.oy, sg.inv, sg.ny);
    const size_t own = static_cast<size_t>(oy) * sg.nx + ox;
    scan(own);
    for (int32_t cy = y0; cy <= y1; ++cy) {
        for (int32_t cx = x0; cx <= x1; ++cx) {
            const size_t c = static_cast<size_t>(cy) * sg.nx + cx;
            if (c != own) scan(c);
        }
    }
    out.count = first == UINT32_MAX ? 0 : second == UINT32_MAX ? 1 : 2;
    out.secondY = secondY;
    return out;
}

void UnitLookup::NearestPlain(const Candidates& c, const eng::Vector3& self, float radius, SeekResult& r) {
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
