#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace gorran::window {

// The colours the window paints figures with, from content/resources/Palette.json: each side's
// body and trim, named by the physics layers its objects stand on, and the shared colours of
// skin, metal, wood and the dark parts.
//
//   {"sides": [{"name": "ally", "layers": ["Ally", "Base Ally", "Ally Projectile"],
//               "body": "#2E6BD6", "trim": "#A8C8FF"}, ...],
//    "skin": "#F2C48D", "metal": "#C9CED6", "wood": "#8A5A2B", "dark": "#23262D", "flash": "#FFFFFF"}
struct Palette : eng::Asset {
    struct Side {
        std::string name;
        std::vector<std::string> layers;
        eng::Color body = eng::Color::white();
        eng::Color trim = eng::Color::white();
    };
    std::vector<Side> sides;
    eng::Color skin{0.95f, 0.77f, 0.55f, 1.f};
    eng::Color metal{0.79f, 0.81f, 0.84f, 1.f};
    eng::Color wood{0.54f, 0.35f, 0.17f, 1.f};
    eng::Color dark{0.14f, 0.15f, 0.18f, 1.f};
    eng::Color flash = eng::Color::white();

    // The side whose layers hold `layer` (by the layer's name); null when none does.
    [[nodiscard]] const Side* SideOfLayer(int layer) const;
};

// Strict: known fields only, each side named, colours as the sprites write them.
void from_json(const nlohmann::json& j, Palette::Side& side);
void from_json(const nlohmann::json& j, Palette& palette);

// Where the content keeps it, for Resources::Load<Palette>.
inline constexpr const char* kPalettePath = "Palette";

}  // namespace gorran::window
