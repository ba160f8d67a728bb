#pragma once
#include <cstdint>
#include <vector>

#include "battle/Unit.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"

// The battle's two hot lookups, kept per engine: eng::Registry::Plain<UnitLookup>().
//
// Find: which Unit a collider belongs to (the one on its object or its nearest parent). The
// scans ask this for every collider they get back, so the answer is kept per collider (by its
// object slot) after the first walk up the tree. It assumes a collider stays under the unit it
// was found under; the battle never moves one. A collider without a unit reads null, with one
// error line for that collider.
//
// Seek: the seek step of every warrior. Its radius of 100 covers the whole lane, so each query
// returns every collider on the enemy layers and the step then walks them all for the nearest
// live enemy: N queries of N/2 results a frame. Instead, the colliders of each enemy mask are
// gathered once a frame into a flat list (creation order, positions, units, live enemies by
// side), and a warrior whose circle holds all of their centres reads the answer from it; any
// other warrior takes the query itself. Both give the same answer, to the bit. The live
// enemies of a side are bucketed in a grid, searched in rings of cells outward from the
// warrior until no closer one can remain, so a seek costs the enemies near the nearest one
// rather than all of them; the nearest and its ties (the later in the query's order) come out
// as the plain walk over the whole list finds them (NearestPlain, kept to check and time it).
//
// Crowd: the crowding scan of every warrior (its own layer, radius 0.3) read from the same
// gathered list of that layer, bucketed by cell, when every collider on it is a circle: the
// hits and their order are the query's, computed with the query's own test.
//
// The list is taken at the first seek of a frame. It stays right for the frame because nothing
// moves, adds, removes or re-layers a collider on a battle layer during the update phase:
// bodies move in the physics step, summons come from input, waves from routines, and hits (so
// deaths) from skeleton events and tweens. A death reported through NoteDeath, or Invalidate,
// takes the list again at the next seek.
class UnitLookup final : public eng::Subsystem {
public:
    [[nodiscard]] Unit* Find(eng::Collider2D& collider) {
        const uint32_t slot = collider.InstanceId();
        if (slot < entries_.size()) {
            const Entry& e = entries_[slot];
            if (e.collider == &collider) {
                if (Unit* unit = e.unit.Get()) return unit;
                if (e.none) return nullptr;
            }
        }
        return Resolve(collider);
    }

    struct SeekResult {
        bool found = false;      // false: nothing on the enemy layers within 100
        eng::Vector3 direction;  // toward the nearest live enemy; else toward the first collider
        Unit* last = nullptr;    // the unit of the last collider examined, whatever it is
    };
    // Colliders within `radius` of `point` on `mask`, in the query's order; the nearest by 3D
    // distance from `self` whose unit is not of `side` and not dead (ties: the later one).
    [[nodiscard]] SeekResult Seek(eng::Vector2 point, float radius, const eng::Vector3& self, int mask, Faction side);

    // The same, walking every live enemy: the algorithm the grid search must agree with.
    [[nodiscard]] SeekResult SeekPlain(eng::Vector2 point, float radius, const eng::Vector3& self, int mask, Faction side);

    struct CrowdResult {
        int count = 0;        // colliders found, counted up to 2
        float secondY = 0.f;  // the y of the second one's transform, in the query's order
    };
    // Colliders within `radius` of `point` on `mask`, as OverlapCircle finds them.
    [[nodiscard]] CrowdResult Crowd(eng::Vector2 point, float radius, int mask);

    // False only when no collider on `mask` can touch the circle: the query would find none.
    // A frame's attack scans mostly find nothing, and this answers them without the query.
    [[nodiscard]] bool AnyWithin(eng::Vector2 point, float radius, int mask);

    void NoteDeath() { ++changes_; }
    void Invalidate() { ++changes_; }

    void Shutdown() override;

private:
    struct Entry {
        eng::Ref<eng::Collider2D> collider;
        eng::Ref<Unit> unit;
        bool none = false;  // no unit above it; reported
        // The collider's shape, worked out once (an object's type never changes): the
        // snapshot of every frame reads it instead of two casts a collider.
        const eng::CircleCollider2D* circle = nullptr;
        const eng::BoxCollider2D* box = nullptr;
    };
    // Live enemies of one side, by coordinate, in the query's order: the nearest-enemy loop
    // reads them in whole blocks that the compiler can vectorise, the last one padded with
    // places too far to be anyone's nearest.
    static constexpr size_t kBlock = 16;
    struct Candidates {
        std::vector<float> x, y, z;
        void clear() {
            x.clear();
            y.clear();
            z.clear();
        }
        void push(const eng::Vector3& at) {
            x.push_back(at.x);
            y.push_back(at.y);
            z.push_back(at.z);
        }
        void Pad() {
            constexpr float kNowhere = 1e30f;  // squared: infinity, beyond every bound
            while (x.size() % kBlock != 0) push({kNowhere, kNowhere, kNowhere});
        }
    };
    // The live enemies of one side by cell: cell c holds entries start[c] to start[c + 1] - 1,
    // each with its place in the query's order.
    struct EnemyGrid {
        float ox = 0, oy = 0, cell = 1, inv = 1;
        int32_t nx = 0, ny = 0;
        float margin = 0;  // how far rounding may put an entry outside its cell
        std::vector<uint32_t> start;
        std::vector<float> x, y, z;
        std::vector<uint32_t> index;
        std::vector<uint32_t> at, fill;  // scratch of Build, kept so that a frame allocates nothing
        void Build(const Candidates& c, size_t n);
    };
    // Every collider of a mask by cell: its centre, the radius the query tests for a circle
    // (NaN for any other shape), a radius the shape never reaches past, its transform's y and
    // its place in the query's order.
    struct ShapeGrid {
        float ox = 0, oy = 0, cell = 1, inv = 1, maxR = 0, maxReach = 0, margin = 0;
        float maxX = 0, maxY = 0;  // the centres lie within [ox, maxX] x [oy, maxY]
        int32_t nx = 0, ny = 0;
        std::vector<uint32_t> start;
        struct Shape {
            float x, y, r, reach, posY;
            uint32_t rank;
        };
        std::vector<Shape> shapes;
        std::vector<uint32_t> at, fill;  // scratch of the build
    };
    // Every collider on any layer, as of one frame: what each mask's list is filtered from.
    struct Snapshot {
        int frame = -1;
        uint64_t changes = 0;
        struct Item {
            Unit* unit = nullptr;
            int layer = 0;
            eng::Vector3 position;
            float x = 0, y = 0;  // the shape's centre
            float radius = 0, reach = 0;
        };
        std::vector<Item> items;
    };
    // Every collider on one mask, as of one frame.
    struct Gathered {
        int mask = 0;
        int frame = -1;
        uint64_t changes = 0;
        bool empty = true;
        bool finite = true;  // every centre is a place: else every warrior asks the query
        eng::Vector3 first;  // the first collider's position
        Unit* last = nullptr;
        float minX = 0, maxX = 0, minY = 0, maxY = 0;  // around the shapes' centres
        Candidates live[2];                             // live units not of side [Blue, Red]
        size_t liveCount[2] = {0, 0};                   // before padding
        EnemyGrid liveGrid[2];
        bool gridBuilt[2] = {false, false};  // built at the first seek of the frame for the side
        bool circles = true;  // every collider is a circle: the crowd scan may read `shapes`
        ShapeGrid shapes;
    };
    Unit* Resolve(eng::Collider2D& collider);
    Gathered& Gather(int mask);
    static void NearestPlain(const Candidates& c, const eng::Vector3& self, float radius, SeekResult& r);
    static void Nearest(const EnemyGrid& g, const eng::Vector3& self, float radius, SeekResult& r);
    static void BuildShapes(Gathered& g, const std::vector<ShapeGrid::Shape>& all);
    const Snapshot& All();
    template <class Visit>
    static void ForEachNear(const ShapeGrid& sg, eng::Vector2 point, float reach, Visit&& visit);
    // Whether the gathered list may answer a seek from `point`: every centre inside the circle.
    [[nodiscard]] static bool Covers(const Gathered& g, eng::Vector2 point, float radius);
    SeekResult SeekByQuery(eng::Vector2 point, float radius, const eng::Vector3& self, int mask, Faction side);

    std::vector<Entry> entries_;
    std::vector<Gathered> gathered_;
    std::vector<eng::Collider2D*> hits_;
    std::vector<ShapeGrid::Shape> shapeScratch_;
    Snapshot all_;
    uint64_t changes_ = 0;
};
