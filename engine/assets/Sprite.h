#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

// A named placeholder picture: there are no image files, so a sprite is its size in world
// units and the colour it is drawn in. The name (the asset's) is what the window shows on it.
struct Sprite : Asset {
    Vector2 size{1.f, 1.f};
    Color color = Color::white();
    float pixelsPerUnit = 100.f;

    // Centred on the object's origin.
    [[nodiscard]] Bounds bounds() const { return Bounds({}, Vector3(size.x, size.y, 0.f)); }
    // Size in pixels.
    [[nodiscard]] Vector2 pixelSize() const { return size * pixelsPerUnit; }
};

// {"size": [w, h] or {"x": w, "y": h}, "color": "#RRGGBB" or [r, g, b, a], "pixelsPerUnit": 100};
// every field optional.
void from_json(const nlohmann::json& j, Sprite& sprite);

// Shared readers for placeholder assets, on the one data-file reader: bad input throws an
// error naming its place.
Vector2 Vector2FromJson(const nlohmann::json& j);
Color ColorFromJson(const nlohmann::json& j);

}  // namespace eng
