/*
 * Tracks each registered collider through a proxy slot and answers circle queries from cached
 * world shapes. Shapes that fit go into a uniform grid by their centre; the rest wait in an
 * overflow list that grid queries also search. Transform changes and reported shape changes are
 * gathered lazily, and Sync applies them after each fixed step and before each query. A separate
 * order list, with holes where colliders left, gives each proxy a rank in creation order, which
 * lets results come out sorted whatever order the grid yields them in.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TransformWatch.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// A grid of more cells than this would cost more to walk and hold than it saves; the cell
// side grows instead.
constexpr float kMaxCells = 65536.f;
// The overflow list may hold this many proxies, plus one in eight, before a rebuild.
constexpr size_t kOverflowSlack = 16;

// Maps a coordinate to a cell index, with -1 for anything before the grid and n for anything past
// it. With origin 0, inv 2 and n 4, 1.3 gives 2, -3 gives -1 and 100 gives 4. CellIndexOf rejects
// both outside values, while UseGrid clamps them.
int32_t CellOf(float v, float origin, float inv, int32_t n) {
    // Clamped in float first: a huge or infinite coordinate must not overflow the cast.
    float c = std::floor((v - origin) * inv);
    if (!(c >= -1.f)) return -1;  // also NaN
    if (c > static_cast<float>(n)) return n;
    return static_cast<int32_t>(c);
}

}  // namespace

// ---- registration -------------------------------------------------------------------------

void Physics2DWorld::Add(Collider2D& collider) {
    // Registering twice would leave a second proxy that Remove could no longer reach.
    if (collider.proxy_ != 0) return;
    if (watch_ == nullptr) watch_ = &Engine::Current().Get<TransformWatch>();
    uint32_t id;
    if (!freeProxies_.empty()) {
        id = freeProxies_.back();
        freeProxies_.pop_back();
        proxies_[id] = Proxy{};
    } else {
        id = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
        hot_.emplace_back();
        owners_.emplace_back();
    }
    Proxy& p = proxies_[id];
    p.collider = &collider;
    p.seq = collider.CreationSeq();
    p.box = collider.kind_ == Collider2D::Kind::Box;
    hot_[id].rankAndBox = p.box ? kBoxBit : 0;
    owners_[id] = Owner{&collider.gameObject(), Ref<Collider2D>(&collider)};
    // Slot numbers are stored plus one in the collider, the watch token and the chain links, so
    // that 0 can mean none.
    collider.proxy_ = id + 1;
    ++live_;
    InsertOrder(id);

    // Proxies on one transform form a chain whose head is the transform's watch token.
    Transform& t = collider.transform();
    // The new proxy becomes the head and points to the old one. If slots 0 and 1 join on the same
    // transform, the token ends as 2, slot 1 links to 1, and slot 0 links to 0, the end.
    p.nextOnTransform = TransformWatch::TokenOf(t);
    TransformWatch::Watch(t, id + 1);

    // Bin reads the position and radius that ComputeShape writes, so the order matters.
    ComputeShape(id);
    Bin(id);
}

void Physics2DWorld::Remove(Collider2D& collider) {
    if (collider.proxy_ == 0) return;
    const uint32_t id = collider.proxy_ - 1;
    collider.proxy_ = 0;
    Proxy& p = proxies_[id];
    Unbin(id);

    Transform& t = collider.transform();
    uint32_t head = TransformWatch::TokenOf(t);
    // Removing the head hands the token to the next proxy, and the transform is unwatched only
    // when no collider on it remains. Otherwise the chain is walked to the predecessor, which is
    // linked past this proxy.
    if (head == id + 1) {
        if (p.nextOnTransform == 0) TransformWatch::Unwatch(t);
        else TransformWatch::Watch(t, p.nextOnTransform);
    } else {
        for (uint32_t at = head; at != 0; at = proxies_[at - 1].nextOnTransform) {
            Proxy& prev = proxies_[at - 1];
            if (prev.nextOnTransform == id + 1) {
                prev.nextOnTransform = p.nextOnTransform;
                break;
            }
        }
    }

    // A hole leaves the ranks of all other proxies valid, so a removal needn't shift the list.
    order_[RankOf(id)] = kHole;
    ++holes_;
    p.collider = nullptr;
    owners_[id] = Owner{};
    freeProxies_.push_back(id);
    --live_;
    // Compacting renumbers everything, so it waits until holes are numerous and make up more than
    // half the list: 33 holes among 65 entries trigger it, 33 among 66 don't.
    if (holes_ > 32 && holes_ * 2 > order_.size()) CompactOrder();
}

void Physics2DWorld::ShapeChanged(Collider2D& collider) {
    // The same slot may be queued more than once, or be freed or reused before Sync runs. Sync
    // skips freed slots, and refreshing a slot again merely recomputes its shape.
    if (collider.proxy_ != 0) dirty_.push_back(collider.proxy_ - 1);
}

void Physics2DWorld::InsertOrder(uint32_t id) {
    const Proxy& p = proxies_[id];
    // Colliders mostly join in creation order; an older one enabled again goes to its place.
    uint32_t last = kHole;
    for (size_t i = order_.size(); i-- > 0;) {
        if (order_[i] != kHole) {
            last = order_[i];
            break;
        }
    }
    // The newest collider, or the first one in a list without live entries, can be appended
    // without touching other ranks.
    if (last == kHole || proxies_[last].seq < p.seq) {
        SetRank(id, static_cast<uint32_t>(order_.size()));
        order_.push_back(id);
        return;
    }
    // The binary search below reads the proxy behind every entry it probes, so no hole may remain
    // in the list.
    CompactOrder();
    auto at = std::lower_bound(order_.begin(), order_.end(), p.seq,
                               [&](uint32_t other, uint64_t seq) { return proxies_[other].seq < seq; });
    at = order_.insert(at, id);
    // Everything from the insertion point on has moved up by one and needs its new rank.
    for (size_t i = static_cast<size_t>(at - order_.begin()); i < order_.size(); ++i) SetRank(order_[i], static_cast<uint32_t>(i));
}

void Physics2DWorld::CompactOrder() {
    if (holes_ == 0) return;
    std::erase(order_, kHole);
    holes_ = 0;
    for (size_t i = 0; i < order_.size(); ++i) SetRank(order_[i], static_cast<uint32_t>(i));
}

void Physics2DWorld::AddBody(Rigidbody2D& body) { bodies_.Add(body); }
void Physics2DWorld::RemoveBody(Rigidbody2D& body) { bodies_.Remove(body); }

void Physics2DWorld::SetSettings(const Physics2DSettings& settings) {
    const float oldCell = settings_.cellSize;
    settings_ = settings;
    // Written as a negated comparison so that NaN is rejected too. Zero, negative and infinite
    // sizes likewise keep the old cell side, while the new gravity still applies.
    if (!(settings_.cellSize > 0.f) || !std::isfinite(settings_.cellSize)) settings_.cellSize = oldCell;
    if (settings_.cellSize != oldCell) rebuildWanted_ = true;
}

void Physics2DWorld::Shutdown() {
    // The objects may be freed already: drop the lists without touching them.
    proxies_.clear();
    hot_.clear();
    owners_.clear();
    freeProxies_.clear();
    order_.clear();
    cells_.clear();
    overflow_.clear();
    bodies_.Clear();
    live_ = 0;
}

// ---- the step -----------------------------------------------------------------------------

void Physics2DWorld::Run(Phase phase) {
    if (phase != Phase::FixedStep) return;
    Integrate(Time::fixedDeltaTime());
    // Runs after Integrate so that the proxies pick up the positions the bodies have just been
    // given.
    Sync();
}

void Physics2DWorld::Integrate(float dt) {
    const Vector2 g = settings_.gravity;
    bodies_.ForEach([&](Rigidbody2D& b) {
        if (b.bodyType == RigidbodyType2D::Static || !b.IsAlive()) return;
        if (b.bodyType == RigidbodyType2D::Dynamic && b.gravityScale != 0.f) {
            // Velocity is updated before position, so this step's gravity already affects this
            // step's movement: with gravity -9.81, scale 1 and dt 0.02, a resting body reaches
            // -0.1962 and moves by -0.003924. Bodies that are neither static nor dynamic skip
            // gravity but still move by their velocity.
            b.velocity += g * (b.gravityScale * dt);
        }
        const Vector2 v = b.velocity;
        if (v.x == 0.f && v.y == 0.f) return;
        Transform& t = b.transform();
        const Vector3 at = t.position();
        t.SetPosition({at.x + v.x * dt, at.y + v.y * dt, at.z});
    });
}

// ---- keeping proxies current --------------------------------------------------------------

void Physics2DWorld::Sync() {
    if (watch_ != nullptr) {
        changedScratch_.clear();
        watch_->TakeChanged(changedScratch_);
        for (const Ref<Transform>& r : changedScratch_) {
            Transform* t = r.Get();
            if (t == nullptr) continue;
            TransformWatch::ForEachWatched(*t, [&](Transform&, uint32_t token) {
                // The token is the head of the chain built in Add, so every collider on the
                // transform is refreshed.
                for (uint32_t at = token; at != 0; at = proxies_[at - 1].nextOnTransform) Refresh(at - 1);
            });
        }
    }
    if (!dirty_.empty()) {
        for (uint32_t id : dirty_) {
            if (proxies_[id].collider != nullptr) Refresh(id);
        }
        dirty_.clear();
    }
    // Only growth since the last rebuild counts: what stays in overflow then (shapes at no
    // finite place, say) would not leave by rebuilding again.
    if (rebuildWanted_ || overflow_.size() > overflowAtRebuild_ + kOverflowSlack + static_cast<size_t>(live_) / 8) Rebuild();
}

void Physics2DWorld::Refresh(uint32_t id) {
    ComputeShape(id);
    // Without a grid every proxy sits in the overflow list, whose search reads hot_ directly, so
    // the new shape is already in effect.
    if (!gridBuilt_) return;
    const Proxy& p = proxies_[id];
    const Hot& h = hot_[id];
    // The radius is tested as well as the cell, since a shape that has outgrown half a cell must
    // move to the overflow list.
    if (p.cell >= 0 && h.r <= 0.5f * cell_ && CellIndexOf(h.x, h.y) == p.cell) {
        // Same cell: only the cell's copy of the bounding circle changes.
        maxBinnedRadius_ = std::max(maxBinnedRadius_, h.r);
        for (Entry& e : Cell(p.cell)) {
            if (e.id == id) {
                e.x = h.x;
                e.y = h.y;
                e.r = h.r;
                break;
            }
        }
        return;
    }
    Unbin(id);
    Bin(id);
}

void Physics2DWorld::ComputeShape(uint32_t id) {
    Proxy& p = proxies_[id];
    Hot& h = hot_[id];
    const Collider2D& c = *p.collider;
    const Transform& t = c.transform();
    const Vector2 o = c.offset_;
    const Vector3 centre = t.TransformPoint({o.x, o.y, 0.f});
    h.x = centre.x;
    h.y = centre.y;
    if (!p.box) {
        const Vector3 s = t.lossyScale();
        // The larger axis scale applies, so a circle stays a circle under uneven scaling: radius
        // 0.5 at scale (2, -3) becomes 1.5.
        const float r = std::fabs(static_cast<const CircleCollider2D&>(c).radius()) * std::max(std::fabs(s.x), std::fabs(s.y));
        h.r = r;
        return;
    }
    // The images of the local axes carry rotation, scale and mirroring at once.
    const Vector2 size = static_cast<const BoxCollider2D&>(c).size();
    const Vector3 ax = t.TransformPoint({o.x + 1.f, o.y, 0.f}) - centre;
    const Vector3 ay = t.TransformPoint({o.x, o.y + 1.f, 0.f}) - centre;
    const float lx = std::sqrt(ax.x * ax.x + ax.y * ax.y);
    const float ly = std::sqrt(ay.x * ay.x + ay.y * ay.y);
    // (ux, uy) is the unit direction of the box's local x axis. If that axis is scaled to nothing,
    // the y axis turned by a quarter circle replaces it, and if both are, the world x axis does,
    // so nothing is divided by zero.
    if (lx > 1e-12f) {
        p.ux = ax.x / lx;
        p.uy = ax.y / lx;
    } else if (ly > 1e-12f) {
        p.ux = ay.y / ly;
        p.uy = -ay.x / ly;
    } else {
        p.ux = 1.f;
        p.uy = 0.f;
    }
    // Half extents in world units: size (2, 1) at scale (3, 1) gives hx = 3 and hy = 0.5.
    p.hx = std::fabs(size.x) * 0.5f * lx;
    p.hy = std::fabs(size.y) * 0.5f * ly;
    // The bounding circle only narrows the search: a hair larger, so rounding never drops a box.
    h.r = std::sqrt(p.hx * p.hx + p.hy * p.hy) * (1.f + 1e-5f);
}

int32_t Physics2DWorld::CellIndexOf(float x, float y) const {
    const int32_t cx = CellOf(x, originX_, invCell_, nx_), cy = CellOf(y, originY_, invCell_, ny_);
    if (cx < 0 || cy < 0 || cx >= nx_ || cy >= ny_) return -1;
    return cy * nx_ + cx;
}

void Physics2DWorld::Bin(uint32_t id) {
    Proxy& p = proxies_[id];
    const Hot& h = hot_[id];
    // A binned radius never exceeds half a cell, which limits how far UseGrid must widen a search.
    // Larger shapes, centres outside the grid and NaN values go to the overflow list.
    const int32_t cell = gridBuilt_ && h.r <= 0.5f * cell_ ? CellIndexOf(h.x, h.y) : -1;
    if (cell < 0) {
        p.cell = -1;
        p.overflowIndex = static_cast<uint32_t>(overflow_.size());
        overflow_.push_back(id);
        return;
    }
    p.cell = cell;
    maxBinnedRadius_ = std::max(maxBinnedRadius_, h.r);
    Cell(cell).push_back(Entry{h.x, h.y, h.r, id});
}

void Physics2DWorld::Unbin(uint32_t id) {
    Proxy& p = proxies_[id];
    if (p.overflowIndex != kHole) {
        const uint32_t i = p.overflowIndex;
        // The last entry fills the gap, and its stored index must follow it. When the removed
        // entry was itself the last, there is nothing to correct.
        overflow_[i] = overflow_.back();
        overflow_.pop_back();
        if (i < overflow_.size()) proxies_[overflow_[i]].overflowIndex = i;
        p.overflowIndex = kHole;
        return;
    }
    if (p.cell < 0) return;
    auto& cell = Cell(p.cell);
    auto it = std::find_if(cell.begin(), cell.end(), [id](const Entry& e) { return e.id == id; });
    *it = cell.back();
    cell.pop_back();
    p.cell = -1;
}

void Physics2DWorld::Rebuild() {
    rebuildWanted_ = false;
    for (auto& cell : cells_) cell.clear();
    overflow_.clear();
    for (Proxy& p : proxies_) {
        p.cell = -1;
        p.overflowIndex = kHole;
    }
    gridBuilt_ = false;
    maxBinnedRadius_ = 0.f;
    overflowAtRebuild_ = 0;
    // With no colliders the grid stays unbuilt, and later arrivals collect in the overflow list
    // until Sync rebuilds.
    if (live_ == 0) return;

    // Bounds and cell side from the bulk of the colliders: a few far away or very large
    // ones (a base, a stray) wait in the overflow list instead of stretching every cell.
    std::vector<float> xs, ys, rs;
    xs.reserve(static_cast<size_t>(live_));
    ys.reserve(static_cast<size_t>(live_));
    rs.reserve(static_cast<size_t>(live_));
    for (uint32_t id : order_) {
        if (id == kHole) continue;
        const Hot& h = hot_[id];
        // Non-finite shapes would spoil the bounds. They are still binned below, where they end up
        // in the overflow list.
        if (!std::isfinite(h.x) || !std::isfinite(h.y) || !std::isfinite(h.r)) continue;
        xs.push_back(h.x);
        ys.push_back(h.y);
        rs.push_back(h.r);
    }
    float lo[2] = {0.f, 0.f}, hi[2] = {0.f, 0.f}, bulkRadius = 0.f;
    if (!xs.empty()) {
        // Cuts 2% off each end of the positions and 5% off the largest radii: for n = 100 the
        // indices are 2, 97 and 94. Integer division cuts nothing from the positions below 50
        // colliders, nor from the radii below 20.
        const size_t n = xs.size(), a = n / 50, b = n - 1 - n / 50, c = n - 1 - n / 20;
        auto at = [](std::vector<float>& v, size_t k) {
            // Reorders the vector, which is harmless because xs, ys and rs are used separately and
            // needn't stay matched by index.
            std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
            return v[k];
        };
        lo[0] = at(xs, a);
        hi[0] = at(xs, b);
        lo[1] = at(ys, a);
        hi[1] = at(ys, b);
        bulkRadius = at(rs, c);
    }
    // Twice the bulk radius makes those shapes meet the half-cell limit in Bin.
    float cell = std::max(settings_.cellSize, 2.f * bulkRadius);
    // Room to move: the fighters walk, and each move out of the grid is a trip to the overflow.
    const float w0 = hi[0] - lo[0], h0 = hi[1] - lo[1];
    const float mx = std::max(2.f * cell, 0.25f * w0), my = std::max(2.f * cell, 0.25f * h0);
    const double w = static_cast<double>(w0) + 2.0 * mx, h = static_cast<double>(h0) + 2.0 * my;
    // For an area of 512 by 512 with side 0.5, about a million cells would be needed, so the side
    // grows to sqrt(512 * 512 / 65536) = 2, giving 256 by 256.
    if (w * h / (static_cast<double>(cell) * cell) > kMaxCells) {
        cell = static_cast<float>(std::sqrt(w * h / kMaxCells));
    }
    cell_ = cell;
    invCell_ = 1.f / cell;
    originX_ = lo[0] - mx;
    originY_ = lo[1] - my;
    nx_ = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(w / cell)));
    ny_ = std::max<int32_t>(1, static_cast<int32_t>(std::ceil(h / cell)));
    cells_.resize(static_cast<size_t>(nx_) * static_cast<size_t>(ny_));
    gridBuilt_ = true;
    for (uint32_t id : order_) {
        if (id != kHole) Bin(id);
    }
    overflowAtRebuild_ = overflow_.size();
}

// ---- queries ------------------------------------------------------------------------------

bool Physics2DWorld::Found(uint32_t id, float qx, float qy, float r, int layerMask) const {
    if ((hot_[id].rankAndBox & kBoxBit) != 0) {
        const Proxy& p = proxies_[id];
        const float dx = qx - hot_[id].x, dy = qy - hot_[id].y;
        // The offset is turned into the box's own axes, and ex and ey are the distances beyond its
        // sides, 0 when inside. For half extents 0.5 and an offset of (0.8, 0.7) they are 0.3 and
        // 0.2, so the corner is about 0.36 away.
        const float ex = std::max(std::fabs(dx * p.ux + dy * p.uy) - p.hx, 0.f);
        const float ey = std::max(std::fabs(dy * p.ux - dx * p.uy) - p.hy, 0.f);
        if (ex * ex + ey * ey > r * r) return false;
    }
    const Owner& o = owners_[id];
    const int layer = o.object->layer;
    if (layer < 0 || layer > 31 || ((static_cast<unsigned>(layerMask) >> layer) & 1u) == 0) return false;
    // Destroyed this frame: still registered until the end-of-frame flush disables it.
    return static_cast<bool>(o.collider);
}

namespace {
// The bounding-circle test: exact for circles, a first cut for boxes.
inline bool Reaches(float hx, float hy, float hr, float qx, float qy, float r) {
    const float dx = qx - hx, dy = qy - hy, rr = hr + r;
    return dx * dx + dy * dy <= rr * rr;
}
}  // namespace

template <class Visit>
void Physics2DWorld::ForEachCandidate(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float qx, float qy, float r,
                                      Visit&& visit) {
    for (int32_t y = y0; y <= y1; ++y) {
        for (int32_t x = x0; x <= x1; ++x) {
            for (const Entry& e : Cell(x, y)) {
                if (Reaches(e.x, e.y, e.r, qx, qy, r)) visit(e.id);
            }
        }
    }
    for (uint32_t id : overflow_) {
        const Hot& h = hot_[id];
        if (Reaches(h.x, h.y, h.r, qx, qy, r)) visit(id);
    }
}

bool Physics2DWorld::UseGrid(float qx, float qy, float r, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const {
    if (!gridBuilt_) return false;
    // Entries are stored by centre alone, so the search widens by the largest binned radius. With
    // cells of 0.5 from origin 0, a query at 0.5 with radius 0.4 ends in cell 1, yet touches a
    // circle of radius 0.2 centred at 1.05 in cell 2.
    const float reach = r + maxBinnedRadius_;
    x0 = std::max(0, CellOf(qx - reach, originX_, invCell_, nx_));
    x1 = std::min(nx_ - 1, CellOf(qx + reach, originX_, invCell_, nx_));
    y0 = std::max(0, CellOf(qy - reach, originY_, invCell_, ny_));
    y1 = std::min(ny_ - 1, CellOf(qy + reach, originY_, invCell_, ny_));
    if (x0 > x1 || y0 > y1) {
        x0 = 0;
        x1 = -1;  // no cell: the overflow list only
        return true;
    }
    // Past a quarter of the grid the cell walk meets most proxies anyway.
    const int64_t cells = static_cast<int64_t>(x1 - x0 + 1) * (y1 - y0 + 1);
    // In a grid of 400 cells, 99 use the grid and 100 make the caller scan the whole order list
    // instead.
    return cells * 4 < static_cast<int64_t>(nx_) * ny_;
}

int Physics2DWorld::OverlapCircle(Vector2 point, float radius, int layerMask, std::vector<Collider2D*>& out) {
    // Emptied before the early return, so a NaN query leaves no old results behind.
    out.clear();
    Sync();
    if (live_ == 0 || std::isnan(radius) || std::isnan(point.x) || std::isnan(point.y)) return 0;
    const float r = std::max(radius, 0.f);
    const float qx = point.x, qy = point.y;
    int32_t x0, y0, x1, y1;
    if (!UseGrid(qx, qy, r, x0, y0, x1, y1)) {
        // This list is already in creation order, so the hits need no sorting.
        for (uint32_t id : order_) {
            if (id == kHole) continue;
            const Hot& h = hot_[id];
            if (Reaches(h.x, h.y, h.r, qx, qy, r) && Found(id, qx, qy, r, layerMask)) out.push_back(proxies_[id].collider);
        }
        return static_cast<int>(out.size());
    }

    // One bit per rank: rank 70 is bit 6 of word 1. The words are all zero between calls because
    // the loop that reads them also clears them.
    hitBits_.resize((order_.size() + 63) / 64);
    size_t lowWord = hitBits_.size(), highWord = 0;
    // Reached by the bounding circle: the rest of the tests.
    auto visit = [&](uint32_t id) {
        if (!Found(id, qx, qy, r, layerMask)) return;
        const uint32_t rank = RankOf(id);
        const size_t word = rank >> 6;
        hitBits_[word] |= uint64_t{1} << (rank & 63);
        lowWord = std::min(lowWord, word);
        highWord = std::max(highWord, word);
    };
    ForEachCandidate(x0, y0, x1, y1, qx, qy, r, visit);
    // Ranks are creation order: reading the bits back in order sorts the hits.
    for (size_t w = lowWord; w <= highWord && w < hitBits_.size(); ++w) {
        uint64_t bits = hitBits_[w];
        hitBits_[w] = 0;
        while (bits != 0) {
            const int b = std::countr_zero(bits);
            // Clears the lowest set bit, the one just read.
            bits &= bits - 1;
            out.push_back(proxies_[order_[w * 64 + static_cast<size_t>(b)]].collider);
        }
    }
    return static_cast<int>(out.size());
}

Collider2D* Physics2DWorld::OverlapCircleFirst(Vector2 point, float radius, int layerMask) {
    Sync();
    if (live_ == 0 || std::isnan(radius) || std::isnan(point.x) || std::isnan(point.y)) return nullptr;
    const float r = std::max(radius, 0.f);
    const float qx = point.x, qy = point.y;
    int32_t x0, y0, x1, y1;
    if (!UseGrid(qx, qy, r, x0, y0, x1, y1)) {
        for (uint32_t id : order_) {
            if (id == kHole) continue;
            const Hot& h = hot_[id];
            if (Reaches(h.x, h.y, h.r, qx, qy, r) && Found(id, qx, qy, r, layerMask)) return proxies_[id].collider;
        }
        return nullptr;
    }
    uint32_t best = kHole, bestRank = kHole;
    auto visit = [&](uint32_t id) {
        const uint32_t rank = RankOf(id);
        // Candidates arrive in cell order, so the lowest rank must be kept. Comparing ranks first
        // spares the box and layer tests for a proxy that couldn't win.
        if (rank >= bestRank || !Found(id, qx, qy, r, layerMask)) return;
        best = id;
        bestRank = rank;
    };
    ForEachCandidate(x0, y0, x1, y1, qx, qy, r, visit);
    return best != kHole ? proxies_[best].collider : nullptr;
}

}  // namespace eng
