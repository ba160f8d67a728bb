#include "engine/assets/Sprite.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/util/Json.h"

namespace eng {

Vector2 Vector2FromJson(const nlohmann::json& j) {
    if (j.is_array()) {
        if (j.size() != 2) throw std::invalid_argument("a 2D vector needs two numbers, got " + j.dump());
        return {j.at(0).get<float>(), j.at(1).get<float>()};
    }
    return {j.at("x").get<float>(), j.at("y").get<float>()};
}

Color ColorFromJson(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if (auto c = Color::FromHex(text)) return *c;
        throw std::invalid_argument("not a colour: \"" + text + "\"");
    }
    if (j.is_array()) {
        if (j.size() != 3 && j.size() != 4) throw std::invalid_argument("a colour needs 3 or 4 numbers, got " + j.dump());
        return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.size() == 4 ? j.at(3).get<float>() : 1.f};
    }
    return {j.at("r").get<float>(), j.at("g").get<float>(), j.at("b").get<float>(), j.value("a", 1.f)};
}

namespace {
float Finite(float v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + " must be a finite number");
    return v;
}
}  // namespace

void from_json(const nlohmann::json& j, Sprite& sprite) {
    // As strict as the game's own data assets: an object of known fields only.
    if (!j.is_object()) throw std::invalid_argument(std::string("a sprite is a JSON object, not ") + j.type_name());
    for (const auto& [key, value] : j.items()) {
        if (key != "size" && key != "color" && key != "pixelsPerUnit") throw std::invalid_argument("/" + key + ": unknown field");
    }
    if (auto it = j.find("size"); it != j.end()) {
        const Vector2 size = Vector2FromJson(*it);
        if (!(Finite(size.x, "/size") >= 0.f) || !(Finite(size.y, "/size") >= 0.f))
            throw std::invalid_argument("/size: a size is not negative");
        sprite.size = size;
    }
    if (auto it = j.find("color"); it != j.end()) {
        const Color c = ColorFromJson(*it);
        for (float v : {c.r, c.g, c.b, c.a}) Finite(v, "/color");
        sprite.color = c;
    }
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        const float ppu = it->get<float>();
        if (!(ppu > 0.f) || !std::isfinite(ppu)) throw std::invalid_argument("pixelsPerUnit must be positive");
        sprite.pixelsPerUnit = ppu;
    }
}

}  // namespace eng
