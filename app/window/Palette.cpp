#include "app/window/Palette.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Sprite.h"
#include "engine/physics2d/LayerMask.h"

namespace gorran::window {
namespace {

void KnownOnly(const nlohmann::json& j, std::initializer_list<const char*> fields, const std::string& where) {
    if (!j.is_object()) throw std::invalid_argument(where + ": expected an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* f : fields) known = known || key == f;
        if (!known) throw std::invalid_argument(where + "/" + key + ": unknown field");
    }
}

eng::Color ColourAt(const nlohmann::json& j, const char* key, eng::Color fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return eng::ColorFromJson(*it);
    } catch (const std::exception& e) {
        throw std::invalid_argument(where + "/" + key + ": " + e.what());
    }
}

}  // namespace

const Palette::Side* Palette::SideOfLayer(int layer) const {
    const std::string& name = eng::Layers::Name(layer);
    if (name.empty()) return nullptr;
    for (const Side& side : sides) {
        for (const std::string& l : side.layers) {
            if (l == name) return &side;
        }
    }
    return nullptr;
}

void from_json(const nlohmann::json& j, Palette& p) {
    KnownOnly(j, {"sides", "skin", "metal", "wood", "dark", "flash"}, "");
    p.skin = ColourAt(j, "skin", p.skin, "");
    p.metal = ColourAt(j, "metal", p.metal, "");
    p.wood = ColourAt(j, "wood", p.wood, "");
    p.dark = ColourAt(j, "dark", p.dark, "");
    p.flash = ColourAt(j, "flash", p.flash, "");
    p.sides.clear();
    if (auto it = j.find("sides"); it != j.end()) {
        if (!it->is_array()) throw std::invalid_argument("/sides: expected an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& s = it->at(i);
            const std::string where = "/sides/" + std::to_string(i);
            KnownOnly(s, {"name", "layers", "body", "trim"}, where);
            Palette::Side side;
            if (!s.contains("name") || !s.at("name").is_string()) throw std::invalid_argument(where + "/name: a side is named");
            side.name = s.at("name").get<std::string>();
            if (auto l = s.find("layers"); l != s.end()) side.layers = l->get<std::vector<std::string>>();
            side.body = ColourAt(s, "body", side.body, where);
            side.trim = ColourAt(s, "trim", side.trim, where);
            p.sides.push_back(std::move(side));
        }
    }
}

}  // namespace gorran::window
