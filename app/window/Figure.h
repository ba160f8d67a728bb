#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "app/window/Shapes.h"
#include "engine/math/Color.h"

namespace eng {
class AnimationState;
class Skeleton;
class SkeletonData;
struct Animation;
}  // namespace eng

namespace gorran::window {

class Painter;

// A unit is drawn from the bones of its skeleton: each bone named after a part below is drawn
// as that part, at the bone's place, turned by its rotation and sized by its scale. Bones with
// other names (a root, a hand) only carry the parts hung below them. A skeleton with no part
// at all (a corpse's) is drawn as a plain body and head.
enum class FigurePartKind {
    Tail, Tank, Torso, Cabin, Head, Plume, Carriage, Barrel, Wheel, Shield, Sword, Spear, Bow, Nozzle, Gun, Rotor
};

// The part a bone's name stands for; none for a bone that only carries others.
[[nodiscard]] std::optional<FigurePartKind> FigurePartNamed(std::string_view boneName);

struct FigurePart {
    FigurePartKind kind = FigurePartKind::Torso;
    float x = 0.f, y = 0.f;  // in the skeleton's space
    float rotation = 0.f;    // degrees, the bone's own and its parents'
    float scaleX = 1.f, scaleY = 1.f;
};

// The parts of a skeleton as it stands now, back to front. `out` is cleared first.
void FigurePartsOf(eng::Skeleton& skeleton, std::vector<FigurePart>& out);
// ... and as its data's set-up pose puts them (a menu's icon, where no skeleton plays).
void FigurePartsOf(const eng::SkeletonData& data, std::vector<FigurePart>& out);

// How a figure moves this instant, read from what its skeleton plays: the clips "walk"
// (stride and bob at the clip's rate), "attack" (a lunge and swing whose strike is at the
// clip's first event), "hit" (a flash that fades over the clip), "die" (a fall backwards, the
// figure fading to nothing by the clip's end), "idle" (a slow breath); any other looping clip
// turns what spins (a rotor).
struct FigureMotion {
    float stride = 0.f;  // leg swing, -1..1
    float bob = 0.f;     // lift, in skeleton units
    float lunge = 0.f;   // 0..1, 1 at the strike
    float flash = 0.f;   // 0..1
    float fall = 0.f;    // 0 upright .. 1 lying
    float alpha = 1.f;
    float spin = 0.f;    // radians
    bool walking = false;
};
[[nodiscard]] FigureMotion FigureMotionOf(const eng::AnimationState& state);

// 0 at the clip's start, rising to 1 at its first event (the strike; at 0.6 of the clip when it
// has none) and back to 0 by its end.
[[nodiscard]] float StrikeCurve(const eng::Animation& clip, float time);

struct FigureInks {
    eng::Color body = eng::Color::white();  // the side's colour
    eng::Color trim = eng::Color::white();
    eng::Color skin, metal, wood, dark, flash;
};

// Paints the parts in `space`, the skeleton's space on the output (one unit of the skeleton
// along ux and uy), facing +u, grown by `stature` about the point between the feet.
void PaintFigure(Painter& painter, const ShapeFrame& space, const std::vector<FigurePart>& parts,
                 const FigureInks& inks, const FigureMotion& motion, float stature = 1.f);

}  // namespace gorran::window
