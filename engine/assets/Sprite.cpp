#include "engine/assets/Sprite.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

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

constexpr std::array<std::pair<std::string_view, SpriteShape>, 29> kShapes{{
    {"rect", SpriteShape::Rect},         {"rounded", SpriteShape::Rounded},     {"circle", SpriteShape::Circle},
    {"diamond", SpriteShape::Diamond},   {"tower", SpriteShape::Tower},         {"wall", SpriteShape::Wall},
    {"figure", SpriteShape::Figure},     {"coin", SpriteShape::Coin},           {"gem", SpriteShape::Gem},
    {"drop", SpriteShape::Drop},         {"heart", SpriteShape::Heart},         {"arrow", SpriteShape::Arrow},
    {"star", SpriteShape::Star},         {"shell", SpriteShape::Shell},         {"bullet", SpriteShape::Bullet},
    {"flame", SpriteShape::Flame},       {"burst", SpriteShape::Burst},         {"smoke", SpriteShape::Smoke},
    {"wheel", SpriteShape::Wheel},       {"backdrop", SpriteShape::Backdrop},   {"graveyard", SpriteShape::Graveyard},
    {"card", SpriteShape::Card},         {"shield", SpriteShape::Shield},       {"sword", SpriteShape::Sword},
    {"key", SpriteShape::Key},           {"lock", SpriteShape::Lock},           {"food", SpriteShape::Food},
    {"missile", SpriteShape::Missile},   {"pointer", SpriteShape::Pointer},
}};

float Finite(float v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + " must be a finite number");
    return v;
}

// A colour, or an error naming where it stands.
Color FiniteColor(const nlohmann::json& j, const std::string& where) {
    Color c;
    try {
        c = ColorFromJson(j);
    } catch (const std::exception& e) {
        throw std::invalid_argument(where + ": " + e.what());
    }
    for (float v : {c.r, c.g, c.b, c.a}) Finite(v, where.c_str());
    return c;
}

}  // namespace

std::string_view SpriteShapeName(SpriteShape shape) {
    for (const auto& [name, s] : kShapes) {
        if (s == shape) return name;
    }
    return "rect";
}

std::optional<SpriteShape> SpriteShapeFromName(std::string_view name) {
    for (const auto& [n, s] : kShapes) {
        if (n == name) return s;
    }
    return std::nullopt;
}

void from_json(const nlohmann::json& j, Sprite& sprite) {
    // As strict as the game's own data assets: an object of known fields only.
    if (!j.is_object()) throw std::invalid_argument(std::string("a sprite is a JSON object, not ") + j.type_name());
    for (const auto& [key, value] : j.items()) {
        if (key != "size" && key != "color" && key != "pixelsPerUnit" && key != "shape" && key != "outline" &&
            key != "glyph" && key != "segments" && key != "skeleton")
            throw std::invalid_argument("/" + key + ": unknown field");
    }
    if (auto it = j.find("size"); it != j.end()) {
        const Vector2 size = Vector2FromJson(*it);
        if (!(Finite(size.x, "/size") >= 0.f) || !(Finite(size.y, "/size") >= 0.f))
            throw std::invalid_argument("/size: a size is not negative");
        sprite.size = size;
    }
    if (auto it = j.find("color"); it != j.end()) sprite.color = FiniteColor(*it, "/color");
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
        const float ppu = it->get<float>();
        if (!(ppu > 0.f) || !std::isfinite(ppu)) throw std::invalid_argument("pixelsPerUnit must be positive");
        sprite.pixelsPerUnit = ppu;
    }
    if (auto it = j.find("shape"); it != j.end()) {
        if (!it->is_string()) throw std::invalid_argument(std::string("/shape: a shape is a word, not ") + it->type_name());
        const std::string name = it->get<std::string>();
        const std::optional<SpriteShape> shape = SpriteShapeFromName(name);
        if (!shape) throw std::invalid_argument("/shape: unknown shape \"" + name + "\"");
        sprite.shape = *shape;
    }
    if (auto it = j.find("outline"); it != j.end()) sprite.outline = FiniteColor(*it, "/outline");
    if (auto it = j.find("glyph"); it != j.end()) {
        std::string glyph = it->get<std::string>();
        if (glyph.size() > Sprite::kMaxGlyphBytes)
            throw std::invalid_argument("/glyph: at most " + std::to_string(Sprite::kMaxGlyphBytes) + " bytes, got " +
                                        std::to_string(glyph.size()));
        sprite.glyph = std::move(glyph);
    }
    if (auto it = j.find("segments"); it != j.end()) {
        if (!it->is_array()) throw std::invalid_argument("/segments: a list of colours");
        if (it->size() > Sprite::kMaxSegments)
            throw std::invalid_argument("/segments: at most " + std::to_string(Sprite::kMaxSegments) + " colours");
        sprite.segments.clear();
        for (size_t i = 0; i < it->size(); ++i) sprite.segments.push_back(FiniteColor(it->at(i), "/segments/" + std::to_string(i)));
    }
    if (auto it = j.find("skeleton"); it != j.end()) sprite.skeleton = it->get<std::string>();
}

}  // namespace eng
