#include "engine/assets/Sprite.h"

#include <array>
#include <string>

#include "engine/util/JsonReader.h"

namespace eng {

Vector2 Vector2FromJson(const nlohmann::json& j) {
    Vector2 v;
    if (j.is_array()) {
        std::array<float, 2> xy{};
        json::Read(j, xy);
        return {xy[0], xy[1]};
    }
    json::Reader r(j);
    r.Required("x", v.x).Required("y", v.y);
    r.Finish();
    return v;
}

Color ColorFromJson(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if (auto c = Color::FromHex(text)) return *c;
        json::FailValue(j, "not a colour: \"" + text + "\"");
    }
    Color c;
    if (j.is_array()) {
        if (j.size() != 3 && j.size() != 4) json::FailValue(j, "a colour needs 3 or 4 numbers, got " + std::to_string(j.size()));
        json::Read(j[0], c.r);
        json::Read(j[1], c.g);
        json::Read(j[2], c.b);
        c.a = 1.f;
        if (j.size() == 4) json::Read(j[3], c.a);
        return c;
    }
    json::Reader r(j);
    c.a = 1.f;
    r.Required("r", c.r).Required("g", c.g).Required("b", c.b)("a", c.a);
    r.Finish();
    return c;
}

void from_json(const nlohmann::json& j, Sprite& sprite) {
    // As strict as the game's own data assets: an object of known fields only.
    json::Reader r(j);
    if (const Json* size = r.Field("size")) {
        const Vector2 v = Vector2FromJson(*size);
        if (!(v.x >= 0.f) || !(v.y >= 0.f)) json::FailValue(*size, "a size is not negative");
        sprite.size = v;
    }
    if (const Json* color = r.Field("color")) sprite.color = ColorFromJson(*color);
    if (const Json* ppu = r.Field("pixelsPerUnit")) {
        float v = 0.f;
        json::Read(*ppu, v);
        if (!(v > 0.f)) json::FailValue(*ppu, "pixelsPerUnit must be positive");
        sprite.pixelsPerUnit = v;
    }
    r.Finish();
}

}  // namespace eng
