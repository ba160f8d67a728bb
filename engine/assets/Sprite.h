#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

// What a placeholder picture draws inside its box. The vocabulary is small on purpose: each
// word is a shape a person recognises at a glance (a coin, a heart, a tower), so that content
// can say what a sprite is without an image file.
enum class SpriteShape {
    Rect,       // a box with a notch in its top-front corner, which shows a flip
    Rounded,    // a box with rounded corners: panels, buttons, switches
    Circle,
    Diamond,
    Tower,      // a battlemented tower with a door and a flag on its front side
    Wall,       // a stretch of battlemented wall between two squat towers
    Figure,     // a unit, drawn from its skeleton's bones
    Coin,       // a disc with a rim
    Gem,        // a cut stone
    Drop,       // a drop, point up
    Heart,
    Arrow,      // an arrow pointing to the front: shaft, head, feathers
    Star,       // five points
    Shell,      // a round shot with a fuse
    Bullet,     // a short round-nosed slug
    Flame,      // a flickering tongue of fire
    Burst,      // a blast: a spiky star over a disc
    Smoke,      // a few grey puffs
    Wheel,      // a disc of coloured segments (`segments`), a hub in the middle
    Backdrop,   // a landscape: sky, far hills, ground (`segments`: sky, hills, ground)
    Graveyard,  // a night landscape with a moon and headstones (`segments` as Backdrop)
    Card,       // a card: its face in the fill, a thick border in the outline colour
    Shield,     // a heater shield
    Sword,      // a blade, point up
    Key,
    Lock,       // a padlock
    Food,       // a drumstick
    Missile,    // a rocket, nose up
    Pointer,    // a fat arrow pointing down at what it marks
};

// The shape's word in content files ("rect", "tower", ...).
[[nodiscard]] std::string_view SpriteShapeName(SpriteShape shape);
[[nodiscard]] std::optional<SpriteShape> SpriteShapeFromName(std::string_view name);

// A named placeholder picture: there are no image files, so a sprite is its size in world
// units, the shape drawn in that box, and its colours.
struct Sprite : Asset {
    Vector2 size{1.f, 1.f};
    Color color = Color::white();  // the fill
    float pixelsPerUnit = 100.f;
    SpriteShape shape = SpriteShape::Rect;
    // Drawn round the shape when its alpha is above 0.
    Color outline = Color::clear();
    // A short mark drawn in the middle (a number, a letter, a symbol): what tells two sprites
    // of one shape apart. At most kMaxGlyphBytes bytes of UTF-8.
    std::string glyph;
    // The colours of a wheel's segments, in turn; a landscape's sky, hills and ground.
    std::vector<Color> segments;
    // A figure drawn where no skeleton plays it (a menu's unit icon): the skeleton whose
    // set-up pose gives its parts.
    std::string skeleton;

    static constexpr size_t kMaxGlyphBytes = 12;
    static constexpr size_t kMaxSegments = 16;

    // Centred on the object's origin.
    [[nodiscard]] Bounds bounds() const { return Bounds({}, Vector3(size.x, size.y, 0.f)); }
    // Size in pixels.
    [[nodiscard]] Vector2 pixelSize() const { return size * pixelsPerUnit; }
};

// {"size": [w, h] or {"x": w, "y": h}, "color": "#RRGGBB" or [r, g, b, a], "pixelsPerUnit": 100,
//  "shape": "tower", "outline": colour, "glyph": "x2", "segments": [colour, ...],
//  "skeleton": "Skeletons/Units/Archer"}; every field optional. An unknown shape is refused,
// naming the field.
void from_json(const nlohmann::json& j, Sprite& sprite);

// Shared readers for placeholder assets, on the one data-file reader: bad input throws an
// error naming its place.
Vector2 Vector2FromJson(const nlohmann::json& j);
Color ColorFromJson(const nlohmann::json& j);

}  // namespace eng
