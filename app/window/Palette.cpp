/*
 * Fills a palette from JSON and finds the side that a physics layer belongs to. The palette's
 * reader passes the entries of "sides" on to the side's reader, and SideOfLayer later compares
 * layer names with the lists read there.
 */
#include "app/window/Palette.h"

#include "engine/assets/Sprite.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/util/JsonReader.h"

namespace gorran::window {
namespace {

// A missing key leaves `out` as it was, so the struct's default colour stays.
void ReadColour(eng::json::Reader& r, const char* key, eng::Color& out) {
    if (const eng::Json* c = r.Field(key)) out = eng::ColorFromJson(*c);
}

}  // namespace

void from_json(const nlohmann::json& j, Palette::Side& side) {
    eng::json::Reader r(j);
    r.Required("name", side.name)("layers", side.layers);
    ReadColour(r, "body", side.body);
    ReadColour(r, "trim", side.trim);
    r.Finish();
}

const Palette::Side* Palette::SideOfLayer(int layer) const {
    const std::string& name = eng::Layers::Name(layer);
    if (name.empty()) return nullptr;
    // Sides are tried in file order: the first that lists the name wins.
    for (const Side& side : sides) {
        for (const std::string& l : side.layers) {
            if (l == name) return &side;
        }
    }
    return nullptr;
}

void from_json(const nlohmann::json& j, Palette& p) {
    eng::json::Reader r(j);
    ReadColour(r, "skin", p.skin);
    ReadColour(r, "metal", p.metal);
    ReadColour(r, "wood", p.wood);
    ReadColour(r, "dark", p.dark);
    ReadColour(r, "flash", p.flash);
    p.sides.clear();
    r("sides", p.sides);
    r.Finish();
}

}  // namespace gorran::window
