#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotList.h"
#include "engine/core/Subsystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace eng {

class Collider2D;
class GameObject;
class Transform;
class TransformWatch;

// The 2D side of the current engine: the registered colliders and bodies, the query grid and
// the physics step (bodies move by their velocity at Phase::FixedStep).
//
// Each collider has a proxy holding its world shape and its grid cell. A proxy is brought up
// to date when its transform (or an ancestor) changes, reported through TransformWatch, and
// when a shape parameter changes; each query first applies those, so a query costs the
// proxies it looks at, not the number of colliders. Proxies outside the grid, or too large
// for it, wait in an overflow list that every query scans; the grid is rebuilt around the
// colliders when that list grows. A query covering a large part of the grid scans every proxy
// in creation order instead, which is then the cheaper walk. Hits are collected as bits by
// creation rank, so reading the bits back gives them in order without a sort.
class Physics2DWorld final : public Subsystem {
public:
    void Run(Phase phase) override;
    void Shutdown() override;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void ShapeChanged(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);

    int OverlapCircle(Vector2 point, float radius, int layerMask, std::vector<Collider2D*>& out);
    Collider2D* OverlapCircleFirst(Vector2 point, float radius, int layerMask);

    [[nodiscard]] const Physics2DSettings& settings() const { return settings_; }
    void SetSettings(const Physics2DSettings& settings);

    // The cell side in use (see Physics2DSettings::cellSize).
    [[nodiscard]] float gridCellSize() const { return cell_; }

private:
    static constexpr uint32_t kHole = ~0u;
    static constexpr uint32_t kBoxBit = 1u << 31;

    // What a query reads for every proxy it meets, kept dense and apart from the rest so the
    // cell walk stays in cache: the shape's bounding circle (a circle's own), its rank in
    // creation order and whether it is a box (kBoxBit).
    struct Hot {
        float x = 0.f, y = 0.f, r = 0.f;
        uint32_t rankAndBox = 0;
    };
    // What a query reads for a proxy whose shape it touches.
    struct Owner {
        GameObject* object = nullptr;  // for its layer
        Ref<Collider2D> collider;      // null once destroyed, even before the end-of-frame flush
    };
    struct Proxy {
        Collider2D* collider = nullptr;  // null: a free slot
        uint64_t seq = 0;                // creation order
        bool box = false;
        float ux = 1.f, uy = 0.f, hx = 0.f, hy = 0.f;  // a box's unit x axis and half sides
        int32_t cell = -1;               // the cell holding it, or -1
        uint32_t overflowIndex = kHole;  // its place in the overflow list, or kHole
        uint32_t nextOnTransform = 0;  // next proxy + 1 on the same transform
    };

    void Sync();
    void Refresh(uint32_t id);
    void ComputeShape(uint32_t id);
    void Bin(uint32_t id);
    void Unbin(uint32_t id);
    void Rebuild();
    void InsertOrder(uint32_t id);
    void CompactOrder();
    void SetRank(uint32_t id, uint32_t rank) { hot_[id].rankAndBox = (hot_[id].rankAndBox & kBoxBit) | rank; }
    [[nodiscard]] uint32_t RankOf(uint32_t id) const { return hot_[id].rankAndBox & ~kBoxBit; }
    void Integrate(float dt);
    // Whether proxy `id` is found by the circle, given that its bounding circle reaches it.
    [[nodiscard]] bool Found(uint32_t id, float qx, float qy, float r, int layerMask) const;
    [[nodiscard]] int32_t CellIndexOf(float x, float y) const;
    [[nodiscard]] bool UseGrid(float qx, float qy, float r, int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1) const;
    // Every collider of the cells x0..x1, y0..y1 and of the overflow list whose bounds reach the
    // query circle; `visit` decides what a candidate is worth.
    template <class Visit>
    void ForEachCandidate(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float qx, float qy, float r, Visit&& visit);

    // A proxy as a cell holds it: its bounding circle, so the walk reads the cell in order.
    struct Entry {
        float x, y, r;
        uint32_t id;
    };
    std::vector<Entry>& Cell(int32_t x, int32_t y) { return cells_[static_cast<size_t>(y) * nx_ + x]; }
    std::vector<Entry>& Cell(int32_t index) { return cells_[static_cast<size_t>(index)]; }

    Physics2DSettings settings_;
    TransformWatch* watch_ = nullptr;

    // By proxy id.
    std::vector<Proxy> proxies_;
    std::vector<Hot> hot_;
    std::vector<Owner> owners_;
    std::vector<uint32_t> freeProxies_;
    std::vector<uint32_t> order_;  // proxy ids in creation order; kHole where one left
    uint32_t holes_ = 0;
    int live_ = 0;

    // The grid: cells of side cell_ from (originX_, originY_), nx_ by ny_. A proxy lies in
    // the cell of its centre only (a loose grid): a query widens by the largest bounding
    // radius held, which is at most half a cell; larger shapes wait in the overflow list.
    std::vector<std::vector<Entry>> cells_;
    std::vector<uint32_t> overflow_;
    float originX_ = 0.f, originY_ = 0.f, cell_ = 0.5f, invCell_ = 2.f;
    float maxBinnedRadius_ = 0.f;
    int32_t nx_ = 0, ny_ = 0;
    size_t overflowAtRebuild_ = 0;
    bool gridBuilt_ = false;
    bool rebuildWanted_ = false;

    std::vector<uint32_t> dirty_;                // proxies whose shape parameters changed
    std::vector<Ref<Transform>> changedScratch_;
    std::vector<uint64_t> hitBits_;              // by rank; all zero between queries

    SlotList<Rigidbody2D, &Rigidbody2D::slot_> bodies_;
};

}  // namespace eng
