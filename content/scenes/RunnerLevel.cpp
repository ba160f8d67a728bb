/*
 * Makes a level in two stages: PlanLevel turns a level number and a design into plain data, and
 * BuildLevel turns that data into objects under one root. The registered template joins them,
 * reading the profile's level and the design at each build. The plan also settles the depth of the
 * triggers, which BuildLevel then uses along z. from_json holds a design to the limits that the
 * planner's loop relies on. The order of the random draws is part of a level: a draw added,
 * removed or moved in PlanLevel changes everything laid out after it.
 */
#include "content/scenes/RunnerLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include <nlohmann/json.hpp>

#include "content/scenes/UiBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Random.h"
#include "framework/save/PlayerProfile.h"
#include "game/AssetJson.h"
#include "runner/core/BobAndSpin.h"
#include "runner/runner/Spawnable.h"

namespace content::runner {
namespace {

using eng::Vector3;
using ui::Rgb;

// The level's own random stream: seeded by the level's number alone, the same on every machine,
// and apart from the game's shared stream, which the menus draw from. A level's layout follows
// from these exact draws, so the generator and the two mappings below stay as they are.
eng::Rng LevelRandom(int level) {
    // The product wraps modulo 2^64, which unsigned arithmetic defines, so a high level still gets
    // a proper seed.
    return eng::Rng::SplitMix64(0x9E3779B97F4A7C15ull * static_cast<uint64_t>(level + 1));
}
// In [0, 1).
float Fraction(eng::Rng& rng) { return static_cast<float>(rng.NextULong() >> 40) / static_cast<float>(1ull << 24); }
// In [lo, hi].
int Between(eng::Rng& rng, int lo, int hi) {
    // hi must not lie below lo: with hi == lo - 1 the divisor would be zero. For lanes, (-1, 1)
    // takes a remainder of 0 to 2 and shifts it to -1 to 1.
    return lo + static_cast<int>(rng.NextULong() % static_cast<uint64_t>(hi - lo + 1));
}

// Speed-up gates stop once the level has offered this much: a runner past ~34 units a second
// is no fun to steer, and the triggers' depth follows the top speed.
constexpr float kSpeedUpBudget = 24.f;
// And grow-gates once the player could reach this much above its size: a player grown past
// 2.2 times would no longer fit through the lane that two obstacles leave open.
constexpr float kSizeUpBudget = 1.2f;

}  // namespace

void from_json(const nlohmann::json& j, LevelDesign& d) {
    asset_json::Reader r(j);
    r("startLength", d.startLength)("lengthPerLevel", d.lengthPerLevel)("maxLength", d.maxLength);
    r("obstacleChance", d.obstacleChance)("obstacleChancePerLevel", d.obstacleChancePerLevel)("maxObstacleChance", d.maxObstacleChance);
    r("gateEvery", d.gateEvery)("gateEveryPerLevel", d.gateEveryPerLevel)("minGateEvery", d.minGateEvery);
    r("gapAfterObstacle", d.gapAfterObstacle)("gapAfterObstaclePerLevel", d.gapAfterObstaclePerLevel);
    r("minGapAfterObstacle", d.minGapAfterObstacle)("minCoinsInRow", d.minCoinsInRow)("maxCoinsInRow", d.maxCoinsInRow);
    r("doubleObstacleFromLevel", d.doubleObstacleFromLevel);
    r.Finish();
    // Pieces start at 14 and stop 10 before the finish line, so a track of 40 units still has z
    // from 14 to 30 to fill.
    if (d.startLength < 40.f) asset_json::FailValue(j.at("startLength"), "a level needs at least 40 units of track");
    if (d.maxLength < d.startLength) asset_json::FailValue(j.at("maxLength"), "shorter than startLength");
    // Between needs max >= min, and a coin row needs a first coin to be spaced from. When the JSON
    // has no maxCoinsInRow the failure is reported on the whole object, because j.at throws for a
    // key that is absent.
    if (d.minCoinsInRow < 1 || d.maxCoinsInRow < d.minCoinsInRow)
        asset_json::FailValue(j.contains("maxCoinsInRow") ? j.at("maxCoinsInRow") : j, "coin rows need 1 <= min <= max");
    if (d.minGateEvery < 12.f) asset_json::FailValue(j.contains("minGateEvery") ? j.at("minGateEvery") : j, "gates closer than 12 units");
    // Besides leaving room to dodge, a positive gap is what moves PlanLevel's loop on after an
    // obstacle; at zero it could stay at the same z.
    if (d.minGapAfterObstacle < 5.f)
        asset_json::FailValue(j.contains("minGapAfterObstacle") ? j.at("minGapAfterObstacle") : j, "less than 5 units to dodge");
}

// Walks z from the first piece towards the finish line. Each step places one thing, a gate pair if
// one is due, else an obstacle row or a coin row by chance, and moves z past it. What depends on
// the whole level, the top speed, the trigger depth and the coins' spacing, is worked out after
// the walk.
LevelPlan PlanLevel(int level, const LevelDesign& d) {
    // A number below 1 plans level 1, so steps is never negative.
    level = std::max(level, 1);
    const float steps = static_cast<float>(level - 1);
    LevelPlan plan;
    plan.level = level;
    // With the default numbers level 5 is 120 + 15 * 4 = 180 units long, and the limit of 600 is
    // met at level 33.
    plan.length = std::min(d.startLength + d.lengthPerLevel * steps, d.maxLength);
    // The three densities move the same way and stop at their limits: with the defaults the
    // obstacle chance at about level 11, the gate distance at level 21 and the gap at level 17.
    const float obstacleChance = std::clamp(d.obstacleChance + d.obstacleChancePerLevel * steps, 0.f, d.maxObstacleChance);
    const float gateEvery = std::max(d.gateEvery + d.gateEveryPerLevel * steps, d.minGateEvery);
    const float gap = std::max(d.gapAfterObstacle + d.gapAfterObstaclePerLevel * steps, d.minGapAfterObstacle);

    eng::Rng rng = LevelRandom(level);
    float speedUps = 0.f, sizeUps = 0.f;
    // Lies outside the lanes -1 to 1, so it cannot be mistaken for one.
    constexpr int kNoLane = 2;
    // Track a grown player needs to go from one side of the track to the other.
    constexpr float kCrossing = 12.f;
    int keepOpen = kNoLane;
    float lastRow = -1000.f;
    float z = Track::kFirstPiece;
    // The first pair comes after half an interval: 14 + 22.5 = 36.5 at level 1 with the defaults.
    // A pair stands at the first step that reaches this z, not exactly on it.
    float nextGate = Track::kFirstPiece + gateEvery * 0.5f;
    const float end = plan.length - Track::kBeforeFinish;
    // Coins are spaced by their triggers' depth, which is known only once the gates are: lay
    // the pieces out in units of "coin steps" first, then space them.
    struct Row {
        // An index, not a pointer, since push_back may move the pieces. It holds until the sort at
        // the end, so the coins are spaced before that.
        size_t first;
        int count;
    };
    std::vector<Row> rows;
    while (z < end) {
        if (z >= nextGate) {
            // The draw comes first in the condition, so it is taken whatever the budgets say. A
            // spent size budget turns the choice to speed, and a spent speed budget turns it to
            // size.
            const bool speed = (Fraction(rng) < 0.6f || sizeUps >= kSizeUpBudget) && speedUps < kSpeedUpBudget;
            const bool goodLeft = Fraction(rng) < 0.5f;
            float good, bad;
            if (speed) {
                // The last gate is cut to what is left: with 23 of 24 offered, a draw of 4 becomes
                // 1. The budget counts the good side alone, as if the player took each good gate
                // and no bad one.
                good = std::min(static_cast<float>(Between(rng, 2, 4)), kSpeedUpBudget - speedUps);
                bad = -static_cast<float>(Between(rng, 2, 3));
                speedUps += good;
            } else {
                // Trimmed in the same way: after 1.0 of the 1.2, a draw of 0.5 becomes about 0.2.
                good = std::min(Fraction(rng) < 0.5f ? 0.3f : 0.5f, kSizeUpBudget - sizeUps);
                bad = -0.3f;
                sizeUps += good;
            }
            const PieceKind kind = speed ? PieceKind::SpeedGate : PieceKind::SizeGate;
            // Both gates share one z and carry opposite choices, so goodLeft just decides which
            // side gets the good value.
            plan.pieces.push_back({kind, -Track::kGateCentre, z, goodLeft ? good : bad, -1});
            plan.pieces.push_back({kind, Track::kGateCentre, z, goodLeft ? bad : good, 1});
            // Leaves 7 units free behind the pair, and the next interval counts from there: a pair
            // at z 40 with gateEvery 45 makes the next one due at 92.
            z += 7.f;
            nextGate = z + gateEvery;
            continue;
        }
        if (Fraction(rng) < obstacleChance) {
            // A row close behind a row that left one lane open keeps that lane open: a grown
            // player could not cross the whole track between the two.
            const bool close = keepOpen != kNoLane && z - lastRow < kCrossing;
            // Below doubleObstacleFromLevel the second test is not evaluated and takes no draw.
            // Swapping the two tests would change the layout of those levels.
            if (level >= d.doubleObstacleFromLevel && Fraction(rng) < 0.5f) {
                // A close row reuses the open lane without drawing a new one.
                const int open = close ? keepOpen : Between(rng, -1, 1);
                for (int lane = -1; lane <= 1; ++lane) {
                    if (lane != open)
                        plan.pieces.push_back({PieceKind::Obstacle, static_cast<float>(lane) * Track::kLaneSpacing, z, 0.f, lane});
                }
                keepOpen = open;
            } else {
                int lane = Between(rng, -1, 1);
                // A single block drawn on the lane that must stay open steps to another: -1 goes
                // to 0, 0 to 1, and 1 round to -1.
                if (close && lane == keepOpen) lane = lane == 1 ? -1 : lane + 1;
                plan.pieces.push_back({PieceKind::Obstacle, static_cast<float>(lane) * Track::kLaneSpacing, z, 0.f, lane});
                // One block leaves two lanes open, so the next row is not tied to a lane.
                keepOpen = kNoLane;
            }
            lastRow = z;
            z += gap;
            continue;
        }
        const int count = Between(rng, d.minCoinsInRow, d.maxCoinsInRow);
        const int lane = Between(rng, -1, 1);
        // Taken before the coins are added, so the index is that of the row's first coin. Until
        // the spacing below, the whole row sits at the same z.
        rows.push_back({plan.pieces.size(), count});
        for (int i = 0; i < count; ++i) plan.pieces.push_back({PieceKind::Coin, static_cast<float>(lane) * 0.95f, z, 0.f, lane});
        // Reserves the row's track at the basic spacing: 4 coins take 4 * 2.4 + 3 = 12.6 units.
        z += Track::kCoinSpacing * static_cast<float>(count) + 3.f;
    }
    plan.topSpeed = Track::kBaseSpeed + speedUps;
    // Up to 20 units a second the depth stays at 1; with the whole speed budget offered it is (10
    // + 24) * 0.05 = 1.7.
    plan.triggerDepth = std::max(1.f, plan.topSpeed * Track::kLongestSweep);
    // Coin triggers one behind the other never touch.
    const float spacing = std::max(Track::kCoinSpacing, plan.triggerDepth + 0.3f);
    // The first coin keeps its z and the others follow it. As the depth is at most 1.7 under the
    // present budget, 1.7 + 0.3 stays below 2.4 and rows keep to the track reserved for them. A
    // larger budget or a longer sweep could stretch them beyond it.
    for (const Row& row : rows) {
        for (int i = 1; i < row.count; ++i) plan.pieces[row.first + static_cast<size_t>(i)].z = plan.pieces[row.first].z + spacing * static_cast<float>(i);
    }
    plan.pieces.push_back({PieceKind::FinishLine, 0.f, plan.length, 0.f, 0});
    // Pieces at the same z, such as a gate pair or two blocks of one row, keep the order they were
    // planned in, so equal plans list them equally.
    std::stable_sort(plan.pieces.begin(), plan.pieces.end(), [](const PlannedPiece& a, const PlannedPiece& b) { return a.z < b.z; });
    return plan;
}

namespace {

// The size goes into the mesh's bounds and the transform's scale is left alone. The centre is
// relative to the parent, so a model moves with its piece.
eng::MeshRenderer* Solid(eng::GameObject& parent, std::string name, Vector3 centre, Vector3 size, eng::Color colour,
                         eng::MeshShape shape = eng::MeshShape::Box) {
    eng::GameObject* obj = eng::GameObject::Create(std::move(name), &parent.transform());
    obj->transform().SetLocalPosition(centre);
    auto* mesh = obj->AddComponent<eng::MeshRenderer>();
    mesh->shape = shape;
    mesh->localBounds = eng::Bounds({}, size);
    mesh->SetSharedMaterial(Paint(colour));
    return mesh;
}

eng::BoxCollider* Trigger(eng::GameObject& obj, Vector3 centre, Vector3 size) {
    auto* box = obj.AddComponent<eng::BoxCollider>();
    box->isTrigger = true;
    box->center = centre;
    box->size = size;
    return box;
}

// The height 0 is the track's surface, so each part adds its own: a block 1.1 high is centred at
// 0.55 to stand on it.
eng::GameObject* Piece(eng::GameObject& level, std::string name, float x, float z) {
    eng::GameObject* obj = eng::GameObject::Create(std::move(name), &level.transform());
    obj->transform().SetLocalPosition({x, 0.f, z});
    return obj;
}

// The plus flag prints the sign of gains too: 3 reads "+3 SPEED" and -0.3 reads "-0.3 SIZE".
std::string GateText(PieceKind kind, float value) {
    char text[32];
    if (kind == PieceKind::SpeedGate) std::snprintf(text, sizeof text, "%+.0f SPEED", static_cast<double>(value));
    else std::snprintf(text, sizeof text, "%+.1f SIZE", static_cast<double>(value));
    return text;
}

// A label over a gate: a small canvas in the world, facing the player.
eng::RectTransform* GateLabel(eng::GameObject& gate, const std::string& text, eng::Color colour) {
    eng::GameObject* obj = eng::GameObject::Create<eng::RectTransform>("Label", &gate.transform());
    auto& rect = ui::RectOf(*obj);
    auto* canvas = obj->AddComponent<eng::Canvas>();
    canvas->SetRenderMode(eng::RenderMode::WorldSpace);
    // Scaled by 0.005 these units make a label 1.2 wide and 0.4 high in the world, as wide as the
    // gate under it.
    rect.SetSizeDelta({240.f, 80.f});
    rect.SetLocalPosition({0.f, 2.25f, 0.f});
    rect.SetLocalScale({0.005f, 0.005f, 0.005f});
    ui::Panel(*obj, "Plate", ui::Fill(), Rgb(0x101522, 0.75f));
    ui::Label(*obj, "Text", ui::Fill(6.f), text, 52, colour);
    return &rect;
}

}  // namespace

// One shared material per colour (per engine: a handle from an earlier engine reads empty).
// Levels are rebuilt at every win, and assets live as long as the engine, so a material per
// piece would pile up.
eng::Material* Paint(eng::Color colour) {
    struct Entry {
        eng::Color colour;
        eng::Ref<eng::Material> material;
    };
    // Outlives an engine, which is why an entry counts only while its handle still leads to a
    // material.
    static std::vector<Entry> cache;
    for (const Entry& e : cache)
        if (e.colour == colour && e.material) return e.material.Get();
    auto material = std::make_unique<eng::Material>();
    material->color = colour;
    material->name = "Paint";
    auto* made = static_cast<eng::Material*>(eng::detail::AdoptAsset(std::move(material)));
    // An entry of this colour that is still here has lost its material, or it would have been
    // returned above. Removing it with the other dead ones keeps one entry per colour and stops
    // the list from growing.
    std::erase_if(cache, [&](const Entry& e) { return e.colour == colour || !e.material; });
    cache.push_back({colour, made});
    return made;
}

// Hangs everything under the returned root, at positions relative to it. Triggers take their depth
// from the plan, while the visible models keep their own size.
eng::GameObject* BuildLevel(const LevelPlan& plan) {
    eng::GameObject* level = eng::GameObject::Create("Level " + std::to_string(plan.level));
    const float depth = plan.triggerDepth;

    // The track in tiles of two greys, so that running shows; drawn before everything on it.
    constexpr float kTile = 10.f;
    int tile = 0;
    // Starts 12 units behind the start and goes on until the track beyond the finish line is
    // covered. A level of 120 units gets 18 tiles, the last starting at 158 and ending at 168.
    for (float z = -Track::kBehindStart; z < plan.length + Track::kAfterFinish; z += kTile, ++tile) {
        eng::MeshRenderer* ground = Solid(*level, "Track", {0.f, -0.1f, z + kTile * 0.5f}, {Track::kHalfWidth * 2.f, 0.2f, kTile},
                                          tile % 2 == 0 ? Rgb(0x5B6478) : Rgb(0x666F84));
        ground->sortingOrder = -10;
        // The rail's inner face meets the track's edge at 1.6; being 0.1 shorter than a tile, it
        // leaves a small break at each joint.
        for (float side : {-1.f, 1.f}) {
            Solid(*level, "Rail", {side * (Track::kHalfWidth + 0.08f), 0.12f, z + kTile * 0.5f}, {0.16f, 0.24f, kTile - 0.1f},
                  Rgb(0x39404F));
        }
    }

    for (const PlannedPiece& p : plan.pieces) {
        switch (p.kind) {
            case PieceKind::Coin: {
                eng::GameObject* coin = Piece(*level, "Coin", p.x, p.z);
                auto* c = coin->AddComponent<Lanekit::Runner::Collectable>();
                c->m_Sound = Lanekit::Runner::SoundID::CoinSound;
                c->m_Particle = CollectableParticleID::Coin;
                Trigger(*coin, {0.f, 0.6f, 0.f}, {Track::kCoinHalfWidth * 2.f, 1.2f, depth});
                eng::MeshRenderer* model = Solid(*coin, "Model", {0.f, 0.6f, 0.f}, {0.56f, 0.56f, 0.56f}, Rgb(0xF5C518), eng::MeshShape::Sphere);
                // The bobbing is put on the model, not on the coin that holds the trigger, so the
                // trigger is not the object being moved.
                auto* bob = model->gameObject().AddComponent<Lanekit::Core::BobAndSpin>();
                bob->BobHeight = 0.15f;
                break;
            }
            case PieceKind::Obstacle: {
                eng::GameObject* block = Piece(*level, "Obstacle", p.x, p.z);
                block->AddComponent<Lanekit::Runner::Obstacle>();
                const float w = Track::kObstacleHalfWidth * 2.f;
                // At least as deep as the visible block, so no part of the block's 0.8 sticks out
                // of its trigger.
                Trigger(*block, {0.f, 0.55f, 0.f}, {w, 1.1f, std::max(0.8f, depth)});
                Solid(*block, "Block", {0.f, 0.55f, 0.f}, {w, 1.1f, 0.8f}, Rgb(0xD84343));
                break;
            }
            case PieceKind::SpeedGate:
            case PieceKind::SizeGate: {
                const bool speed = p.kind == PieceKind::SpeedGate;
                eng::GameObject* obj = Piece(*level, speed ? "SpeedGate" : "SizeGate", p.x, p.z);
                auto* gate = obj->AddComponent<Lanekit::Runner::Gate>();
                gate->m_GateType = speed ? Lanekit::Runner::Gate::GateType::ChangeSpeed : Lanekit::Runner::Gate::GateType::ChangeSize;
                gate->m_Value = p.value;
                const float w = Track::kGateHalfWidth * 2.f;
                Trigger(*obj, {0.f, 0.9f, 0.f}, {w, 1.8f, depth});
                // The sign of the value alone picks the colours of panel and label, so they cannot
                // disagree with each other.
                const bool good = p.value > 0.f;
                Solid(*obj, "Panel", {0.f, 0.9f, 0.f}, {w, 1.8f, 0.12f}, good ? Rgb(0x43A047, 0.55f) : Rgb(0xE53935, 0.55f));
                gate->m_Text = GateLabel(*obj, GateText(p.kind, p.value), good ? Rgb(0xB9F6CA) : Rgb(0xFFCDD2));
                break;
            }
            case PieceKind::FinishLine: {
                eng::GameObject* finish = Piece(*level, "FinishLine", 0.f, p.z);
                finish->AddComponent<Lanekit::Runner::FinishLine>();
                Trigger(*finish, {0.f, 1.f, 0.f}, {Track::kHalfWidth * 2.f, 2.f, depth});
                constexpr int kSquares = 8;
                // Eight squares across 3.2 units are 0.4 each. The two rows lie at z -0.2 and 0.2
                // around the line, and the parity of i + row alternates the colours both ways.
                const float square = Track::kHalfWidth * 2.f / kSquares;
                for (int row = 0; row < 2; ++row) {
                    for (int i = 0; i < kSquares; ++i) {
                        Solid(*finish, "Square", {-Track::kHalfWidth + square * (static_cast<float>(i) + 0.5f), 0.01f, (static_cast<float>(row) - 0.5f) * square},
                              {square, 0.02f, square}, (i + row) % 2 == 0 ? Rgb(0xFAFAFA) : Rgb(0x212121));
                    }
                }
                for (float side : {-1.f, 1.f}) Solid(*finish, "Post", {side * (Track::kHalfWidth + 0.1f), 1.4f, 0.f}, {0.2f, 2.8f, 0.2f}, Rgb(0xFAFAFA));
                Solid(*finish, "Banner", {0.f, 2.9f, 0.f}, {Track::kHalfWidth * 2.f + 0.4f, 0.5f, 0.1f}, Rgb(0x1E88E5));
                break;
            }
        }
    }
    return level;
}

int CurrentLevelNumber() { return VosselCore::PlayerProfile::instance().Level() + 1; }

void RegisterLevelTemplates() {
    eng::Templates::Register(kLevelTemplate, [] {
        const eng::Ref<LevelDesign> design = eng::Resources::Load<LevelDesign>(kLevelDesign);
        // A missing design is reported but still gives a level, planned from the initial values of
        // LevelDesign's fields.
        if (!design) eng::Debug::LogError(std::string("Runner level: no level design at ") + kLevelDesign + "; the defaults are used");
        if (design) return BuildLevel(PlanLevel(CurrentLevelNumber(), *design));
        const LevelDesign defaults;
        return BuildLevel(PlanLevel(CurrentLevelNumber(), defaults));
    });
}

}  // namespace content::runner
