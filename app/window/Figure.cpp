/*
 * Draws a jointed figure out of plain shapes, from its skeleton and the animations it is playing.
 * FigurePartsOf turns a live skeleton, or the data of one at rest, into a list of parts sorted
 * from back to front, and FigureMotionOf boils the current clips down to a few numbers.
 * PaintFigure takes both with a set of colours, places the whole body, and has PaintPart draw the
 * parts one by one in their own frames. Nothing is remembered between calls: the caller owns the
 * list and the motion. In skeleton space y points up and the figure faces +x.
 */
#include "app/window/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "app/window/Painter.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace gorran::window {
namespace {

using eng::Color;
using Kind = FigurePartKind;

// A full turn in radians; rotations of bones and parts are in degrees and go through kDegrees, so
// 90 becomes about 1.571.
constexpr float kTau = 6.2831853f;
constexpr float kDegrees = kTau / 360.f;
// Where the feet stand in the skeleton's space, and the point a falling figure turns about.
constexpr float kGround = -0.47f;

// Bone names must match exactly, and this order has no bearing on the drawing order. Keep the 16
// in step with the rows: with fewer rows the rest would be filled with empty names, which would
// match a bone without a name.
constexpr std::array<std::pair<std::string_view, Kind>, 16> kParts{{
    {"tail", Kind::Tail},     {"tank", Kind::Tank},         {"torso", Kind::Torso},   {"cabin", Kind::Cabin},
    {"head", Kind::Head},     {"plume", Kind::Plume},       {"carriage", Kind::Carriage}, {"barrel", Kind::Barrel},
    {"wheel", Kind::Wheel},   {"shield", Kind::Shield},     {"sword", Kind::Sword},   {"spear", Kind::Spear},
    {"bow", Kind::Bow},       {"nozzle", Kind::Nozzle},     {"gun", Kind::Gun},       {"rotor", Kind::Rotor},
}};

// The order of the values in FigurePartKind is the painting order, so moving one there changes
// what covers what. The stable sort leaves parts of one kind, such as two wheels, in the order of
// their bones.
void BackToFront(std::vector<FigurePart>& parts) {
    std::stable_sort(parts.begin(), parts.end(),
                     [](const FigurePart& a, const FigurePart& b) { return static_cast<int>(a.kind) < static_cast<int>(b.kind); });
}

// A bone with no parent part (a corpse's root only): a body and a head.
void PlainBody(std::vector<FigurePart>& out) {
    // At scale 1 the torso's top is at 0.12 + 0.15 = 0.27 and the head's lower edge at 0.36 - 0.1
    // = 0.26, so the two overlap without a gap.
    out.push_back({Kind::Torso, 0.f, 0.12f});
    out.push_back({Kind::Head, 0.f, 0.36f});
}

// Keeps the alpha of a. At t = 0.8 a red of 0.5 mixed towards 1 gives 0.9. t is not clamped here;
// PaintFigure keeps it between 0 and 0.8.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// Turns a direction, so the frame's origin is left out.
SDL_FPoint Dir(const ShapeFrame& f, float x, float y) { return {f.ux.x * x + f.uy.x * y, f.ux.y * x + f.uy.y * y}; }

// The frame of a part: its origin at (x, y) of `space`, turned by `degrees`, scaled.
ShapeFrame PartFrame(const ShapeFrame& space, float x, float y, float degrees, float sx, float sy) {
    // The scale works along the part's own axes, before the turn: with 90 degrees and sx = 2 the
    // part's x axis points along the space's y, twice as long.
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const SDL_FPoint ux = Dir(space, c * sx, s * sx), uy = Dir(space, -s * sy, c * sy);
    return {space.At(x, y), ux, uy};
}

// PaintFigure fills this by position, so the order of the fields matters. The colours arrive with
// flash and fading already worked in.
struct Inks {
    Color body, limbs, trim, skin, metal, wood, dark;
};

// The two legs swing by opposite angles, up to 0.45 radians at a stride of 1 or -1, and hang
// straight down at 0. Their length does not change with the swing.
void Legs(ShapeBrush& b, float hipY, float length, float stride, const Inks& ink) {
    const float swing = 0.45f * stride;
    for (int side = -1; side <= 1; side += 2) {
        const float a = swing * static_cast<float>(side);
        const SDL_FPoint hip{0.03f * static_cast<float>(side), hipY};
        const SDL_FPoint foot{hip.x + length * std::sin(a), hipY - length * std::cos(a)};
        b.Stroke(hip, foot, 0.09f, ink.limbs);
        b.Stroke(foot, {foot.x + 0.05f, foot.y}, 0.04f, ink.dark);
    }
}

// Draws about the part's own origin; within a case, later shapes cover earlier ones. boneY is used
// by the torso alone. There is no default case, so a new kind draws nothing until it has a case
// here, and is not found on a skeleton until it has a row in kParts.
void PaintPart(Painter& painter, const ShapeFrame& f, const FigurePart& p, float boneY, const Inks& ink,
               const FigureMotion& m) {
    ShapeBrush b(painter, f);
    switch (p.kind) {
        case Kind::Torso: {
            // The legs reach from the hips to the ground whatever the bone's height.
            const float hip = -0.13f;
            // Kept at 0.1 or more because the leg length below is divided by it.
            const float sy = std::max(p.scaleY, 0.1f);
            // The division by sy turns the distance to the ground into the torso's own units. For
            // a bone at 0.12 the length is 0.46 at scale 1. At scale 2 it is 0.165, drawn as 0.33
            // from a hip at -0.14, which again ends at -0.47. The legs come first so the body
            // covers the hips.
            Legs(b, hip, std::max(0.08f, (boneY + hip * sy - kGround) / sy), m.walking ? m.stride : 0.f, ink);
            b.RoundedBox(-0.13f, -0.15f, 0.13f, 0.15f, 0.05f, ink.body);
            b.Box(-0.13f, -0.1f, 0.13f, -0.06f, ink.trim);
            // The arm swings with the stride, against the legs.
            const float a = m.walking ? -0.35f * m.stride : 0.f;
            // The arm hangs 0.5 radians forward at rest and moves between 0.15 and 0.85 as the
            // stride goes from 1 to -1.
            b.Stroke({0.02f, 0.1f}, {0.02f + 0.16f * std::sin(a + 0.5f), 0.1f - 0.16f * std::cos(a + 0.5f)}, 0.07f, ink.skin);
            break;
        }
        case Kind::Head: {
            b.Ellipse(0.f, 0.f, 0.1f, 0.1f, ink.skin, 16);
            // The helmet in the side's trim, and an eye on the side it looks to.
            const SDL_FPoint cap[7] = {{-0.115f, 0.01f}, {-0.1f, 0.07f}, {-0.05f, 0.11f}, {0.f, 0.12f},
                                       {0.05f, 0.11f},   {0.1f, 0.07f},  {0.115f, 0.01f}};
            b.Polygon(cap, ink.trim);
            b.Ellipse(0.055f, -0.01f, 0.02f, 0.02f, ink.dark, 6);
            break;
        }
        case Kind::Plume: b.Ellipse(0.f, 0.05f, 0.05f, 0.09f, ink.body, 10); break;
        case Kind::Tank:
            b.RoundedBox(-0.06f, -0.12f, 0.06f, 0.12f, 0.04f, ink.metal);
            b.Box(-0.06f, 0.02f, 0.06f, 0.05f, ink.body);
            break;
        case Kind::Shield:
            b.RoundedBox(-0.06f, -0.17f, 0.06f, 0.15f, 0.05f, ink.trim);
            b.Ellipse(0.f, 0.f, 0.03f, 0.03f, ink.dark, 8);
            break;
        case Kind::Sword:
            // Drawn upright with the hand at the origin; PaintFigure adds the tilt and the blow.
            b.Stroke({0.f, -0.06f}, {0.f, 0.f}, 0.035f, ink.wood);
            b.Stroke({-0.06f, 0.f}, {0.06f, 0.f}, 0.03f, ink.dark);
            b.Stroke({0.f, 0.f}, {0.f, 0.3f}, 0.045f, ink.metal);
            break;
        case Kind::Spear: {
            // Lies level along +x, so a turn of 0 is the full thrust and the 65 degrees
            // PaintFigure adds at rest hold it raised.
            b.Stroke({-0.28f, 0.f}, {0.34f, 0.f}, 0.03f, ink.wood);
            const SDL_FPoint tip[3] = {{0.46f, 0.f}, {0.33f, 0.04f}, {0.33f, -0.04f}};
            b.Polygon(tip, ink.metal);
            break;
        }
        case Kind::Bow: {
            // The stave bends round the hand; the string is drawn back as the shot gathers.
            SDL_FPoint arc[7];
            // Seven points from -70 to 70 degrees, about 23.3 apart, on a circle of radius 0.2
            // around x = -0.1; the middle one lies at x = 0.1.
            for (int i = 0; i < 7; ++i) {
                const float a = (-70.f + 140.f * static_cast<float>(i) / 6.f) * kDegrees;
                arc[i] = {-0.1f + 0.2f * std::cos(a), 0.2f * std::sin(a)};
            }
            for (int i = 0; i < 6; ++i) b.Stroke(arc[i], arc[i + 1], 0.035f, ink.wood);
            // The string's middle moves from x = -0.02 at rest to -0.14 at full lunge. The arrow
            // starts there and shows once the lunge passes 0.05.
            const SDL_FPoint nock{-0.02f - 0.12f * m.lunge, 0.f};
            b.Stroke(arc[0], nock, 0.012f, ink.trim);
            b.Stroke(nock, arc[6], 0.012f, ink.trim);
            if (m.lunge > 0.05f) b.Stroke(nock, {nock.x + 0.3f, 0.f}, 0.02f, ink.metal);
            break;
        }
        case Kind::Nozzle:
            b.Stroke({0.f, 0.f}, {0.16f, 0.f}, 0.05f, ink.dark);
            b.Box(0.14f, -0.035f, 0.18f, 0.035f, ink.metal);
            break;
        case Kind::Gun: b.Stroke({-0.02f, 0.f}, {0.15f, 0.f}, 0.04f, ink.dark); break;
        case Kind::Carriage: {
            const SDL_FPoint q[4] = {{-0.24f, -0.07f}, {0.18f, -0.07f}, {0.12f, 0.06f}, {-0.2f, 0.06f}};
            b.Polygon(q, ink.body);
            b.Box(-0.24f, -0.07f, 0.18f, -0.04f, ink.trim);
            break;
        }
        case Kind::Barrel:
            b.Stroke({-0.2f, 0.f}, {0.24f, 0.f}, 0.12f, ink.dark);
            b.Ellipse(0.24f, 0.f, 0.025f, 0.07f, ink.metal, 8);
            b.Ellipse(-0.21f, 0.f, 0.06f, 0.06f, ink.dark, 8);
            break;
        case Kind::Wheel: {
            b.Ellipse(0.f, 0.f, 0.13f, 0.13f, ink.dark, 16);
            b.Ellipse(0.f, 0.f, 0.095f, 0.095f, ink.wood, 14);
            const float a = m.spin;
            // Two strokes across the whole wheel, a quarter turn apart, look like four spokes.
            for (int k = 0; k < 2; ++k) {
                const float t = a + static_cast<float>(k) * kTau / 4.f;
                b.Stroke({-0.09f * std::cos(t), -0.09f * std::sin(t)}, {0.09f * std::cos(t), 0.09f * std::sin(t)}, 0.025f,
                         ink.dark);
            }
            break;
        }
        case Kind::Cabin:
            b.Stroke({-0.16f, -0.2f}, {0.18f, -0.2f}, 0.03f, ink.dark);
            b.Stroke({-0.08f, -0.2f}, {-0.08f, -0.1f}, 0.025f, ink.dark);
            b.Stroke({0.08f, -0.2f}, {0.08f, -0.1f}, 0.025f, ink.dark);
            b.Ellipse(0.f, 0.f, 0.26f, 0.14f, ink.body, 20);
            b.Ellipse(0.11f, 0.03f, 0.1f, 0.07f, ink.trim, 12);
            break;
        case Kind::Tail: {
            b.Stroke({0.f, 0.f}, {-0.32f, 0.04f}, 0.06f, ink.body);
            const SDL_FPoint fin[3] = {{-0.34f, 0.02f}, {-0.27f, 0.04f}, {-0.36f, 0.14f}};
            b.Polygon(fin, ink.trim);
            // The width swings between 0.01 and 0.08, so the tail rotor is still a thin line when
            // seen edge-on.
            const float r = 0.07f * std::abs(std::cos(m.spin * 1.3f)) + 0.01f;
            b.Ellipse(-0.33f, 0.04f, r, 0.07f, ink.dark, 8);
            break;
        }
        case Kind::Rotor: {
            b.Stroke({0.f, -0.05f}, {0.f, 0.02f}, 0.03f, ink.dark);
            // A blade seen edge-on as it turns: its span swings between full and short.
            const float span = 0.04f + 0.34f * std::abs(std::cos(m.spin));
            // The half span is 0.38 at a spin of 0 and 0.04 a quarter turn later.
            b.Stroke({-span, 0.03f}, {span, 0.03f}, 0.025f, ink.dark);
            break;
        }
    }
}

}  // namespace

std::optional<FigurePartKind> FigurePartNamed(std::string_view boneName) {
    for (const auto& [name, kind] : kParts) {
        if (name == boneName) return kind;
    }
    return std::nullopt;
}

// Reads the skeleton as it is posed now. The list is emptied first, so a caller can use one vector
// again and again. Bones without a known name are skipped, and if no part is left the figure gets
// a plain body.
void FigurePartsOf(eng::Skeleton& skeleton, std::vector<FigurePart>& out) {
    out.clear();
    for (const eng::Bone& bone : skeleton.bones()) {
        const std::optional<Kind> kind = FigurePartNamed(bone.name());
        if (!kind) continue;
        float rotation = 0.f;
        // A bone's rotation is relative to its parent, so the sum up to the root gives its turn in
        // the skeleton: 15 on a parent turned by 30 makes 45.
        for (const eng::Bone* b = &bone; b != nullptr; b = b->parent()) rotation += b->rotation;
        const eng::Vector2 at = bone.SkeletonPosition();
        out.push_back({*kind, at.x, at.y, rotation, bone.scaleX, bone.scaleY});
    }
    if (out.empty()) PlainBody(out);
    BackToFront(out);
}

// Gives the same kind of list from the data alone, using the position, rotation and scale stored
// there for the bones, with no live skeleton needed.
void FigurePartsOf(const eng::SkeletonData& data, std::vector<FigurePart>& out) {
    out.clear();
    // Parents come first, so each bone's place follows from its parent's, already worked out.
    struct Placed {
        float x, y, rotation;
    };
    // On the stack for any skeleton of a sensible size: a menu's icon is drawn every frame.
    std::array<Placed, 64> small{};
    std::vector<Placed> large;
    Placed* placed = small.data();
    // With 65 bones or more the places move to the heap; writing them to the array would run past
    // its end.
    if (data.bones().size() > small.size()) {
        large.resize(data.bones().size());
        placed = large.data();
    }
    for (const eng::BoneData& bone : data.bones()) {
        Placed p{bone.x, bone.y, bone.rotation};
        if (bone.parent >= 0) {
            const Placed& up = placed[static_cast<size_t>(bone.parent)];
            const float c = std::cos(up.rotation * kDegrees), s = std::sin(up.rotation * kDegrees);
            // The offset is turned by the parent's rotation, then added: on a parent at (1, 0)
            // turned by 90 degrees, a bone at (0.5, 0) lands at (1, 0.5).
            p = {up.x + c * bone.x - s * bone.y, up.y + s * bone.x + c * bone.y, up.rotation + bone.rotation};
        }
        // Stored for bones that are not drawn as well, since their children build on it.
        placed[static_cast<size_t>(bone.index)] = p;
        if (const std::optional<Kind> kind = FigurePartNamed(bone.name)) {
            out.push_back({*kind, p.x, p.y, p.rotation, bone.scaleX, bone.scaleY});
        }
    }
    if (out.empty()) PlainBody(out);
    BackToFront(out);
}

// Rises smoothly from 0 to 1 at the strike, then falls in a straight line to 0 at the end. The
// strike is the clip's first event, or 60% of the clip when it has none. For a clip of 1 second
// without events: 0.5 at 0.3, 1 at 0.6, 0.5 at 0.8.
float StrikeCurve(const eng::Animation& clip, float time) {
    const float d = clip.duration;
    // Written as a negated test so that NaN is turned away along with zero and negative durations.
    if (!(d > 0.f)) return 0.f;
    const float strike = !clip.events.empty() ? std::clamp(clip.events.front().time, 0.f, d) : 0.6f * d;
    const float t = std::clamp(time, 0.f, d);
    if (t <= strike) {
        // A strike at the very start leaves t at 0 too, and the division below would be 0 by 0.
        if (strike <= 0.f) return 1.f;
        const float k = std::sin(0.25f * kTau * t / strike);
        return k * k;
    }
    return d > strike ? 1.f - (t - strike) / (d - strike) : 0.f;
}

// Tracks are combined, so a unit can walk on one and attack on another. Lunge and flash keep their
// highest value and alpha its lowest; for the rest, the last track that sets a value wins.
FigureMotion FigureMotionOf(const eng::AnimationState& state) {
    FigureMotion m;
    for (int track = 0; track < state.trackCount(); ++track) {
        const eng::TrackEntry* entry = state.GetCurrent(track);
        if (entry == nullptr) continue;
        const eng::Animation& clip = entry->Animation();
        const float d = clip.duration;
        const float t = entry->AnimationTime();
        // A clip without length counts as finished: a die clip of duration 0 gives a figure that
        // has fallen and faded out.
        const float phase = d > 0.f ? std::clamp(t / d, 0.f, 1.f) : 1.f;
        if (clip.name == "walk") {
            m.walking = true;
            m.stride = std::sin(kTau * phase);
            // The absolute value gives two rises in a cycle, one for each step.
            m.bob = 0.03f * std::abs(std::sin(kTau * phase));
            // Negative is clockwise with y up, so wheels roll towards +x, where the figure faces.
            m.spin = -kTau * phase;
        } else if (clip.name == "attack") {
            m.lunge = std::max(m.lunge, StrikeCurve(clip, t));
        } else if (clip.name == "hit") {
            m.flash = std::max(m.flash, 1.f - phase);
        } else if (clip.name == "die") {
            // The fall is over at 60% of the clip, eased at both ends, while the fading takes the
            // whole clip. At 30% the figure is half fallen with an alpha of 0.7.
            const float k = std::clamp(phase / 0.6f, 0.f, 1.f);
            m.fall = k * k * (3.f - 2.f * k);
            m.alpha = std::min(m.alpha, 1.f - phase);
        } else if (clip.name == "idle") {
            m.bob = 0.012f * std::sin(kTau * phase);
        } else if (entry->Loop()) {
            // Other looping clips turn the wheels and rotors once per loop.
            m.spin = kTau * phase;
        }
    }
    return m;
}

void PaintFigure(Painter& painter, const ShapeFrame& space, const std::vector<FigurePart>& parts, const FigureInks& in,
                 const FigureMotion& m, float stature) {
    if (m.alpha <= 0.f) return;
    // At most 0.8, so a fifth of the part's own colour is left even at the height of a flash.
    const float white = 0.8f * std::clamp(m.flash, 0.f, 1.f);
    auto ink = [&](const Color& c) {
        Color k = Mix(c, in.flash, white);
        k.a = c.a * m.alpha;
        return k;
    };
    // In the order of the fields of Inks. The limbs are the body colour darkened first and then
    // flashed, so they flash with the rest.
    const Inks inks{ink(in.body), ink(Shade(in.body, -0.35f)), ink(in.trim), ink(in.skin), ink(in.metal), ink(in.wood), ink(in.dark)};

    bool gun = false;
    for (const FigurePart& p : parts) gun = gun || p.kind == Kind::Carriage;
    // A gun carriage recoils at the shot; a body steps into its blow.
    const float dx = gun ? -0.05f * m.lunge : 0.09f * m.lunge;
    // Scaled about the point between the feet, which stays where the unit stands.
    ShapeFrame grown = space;
    grown.ux = {space.ux.x * stature, space.ux.y * stature};
    grown.uy = {space.uy.x * stature, space.uy.y * stature};
    // At a stature of 2 the origin moves up to 0.47, and the ground point, now 0.94 below it, is
    // at -0.47 as before.
    grown.origin = space.At(0.f, kGround - kGround * stature);
    ShapeFrame body = grown;
    if (m.fall > 0.f) {
        // Backwards, about the heel.
        const float a = 0.25f * kTau * m.fall;
        const float c = std::cos(a), s = std::sin(a);
        const float px = -0.08f, py = kGround;
        body.ux = Dir(grown, c, s);
        body.uy = Dir(grown, -s, c);
        // The origin is chosen so that the heel maps onto itself. At a full fall, a quarter turn,
        // it is (-0.55, -0.39), and the turned heel adds (0.47, -0.08), which gives (-0.08, -0.47)
        // again.
        body.origin = grown.At(px - (c * px - s * py), py - (s * px + c * py));
    }
    // Painted in the order of the list, which must therefore come sorted, as FigurePartsOf leaves
    // it.
    for (const FigurePart& p : parts) {
        // The motion goes into copies, so the caller's list stays fit for another frame.
        float rotation = p.rotation, x = p.x + dx, y = p.y + m.bob;
        switch (p.kind) {
            // Tilted 25 degrees forward at rest and 125 at the strike, when the blade points ahead
            // and down.
            case Kind::Sword: rotation += -25.f - 100.f * m.lunge; break;
            case Kind::Spear:
                rotation += 65.f - 65.f * m.lunge;
                x += 0.08f * m.lunge;
                break;
            case Kind::Barrel: rotation += 12.f; break;
            // The torso, which carries the legs, takes 40% of the bob: 0.012 when the other parts
            // rise by 0.03.
            case Kind::Torso: y = p.y + m.bob * 0.4f; break;
            default: break;
        }
        // The height passed on is p.y without the bob, so the legs keep their length through a
        // step.
        PaintPart(painter, PartFrame(body, x, y, rotation, p.scaleX, p.scaleY), p, p.y, inks, m);
    }
}

}  // namespace gorran::window
