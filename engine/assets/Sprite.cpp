#include "engine/assets/Sprite.h"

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

void from_json(const nlohmann::json& j, Sprite& sprite) {
    if (auto it = j.find("size"); it != j.end()) sprite.size = Vector2FromJson(*it);
    if (auto it = j.find("color"); it != j.end()) sprite.color = ColorFromJson(*it);
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        const float ppu = it->get<float>();
        if (!(ppu > 0.f)) throw std::invalid_argument("pixelsPerUnit must be positive");
        sprite.pixelsPerUnit = ppu;
    }
}

}  // namespace eng
