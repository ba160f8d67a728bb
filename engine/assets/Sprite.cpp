/*
 * Converts JSON into sprites, vectors and colours, and maps shape names to enum values and back.
 * The sprite reader hands its size and colours to the shared readers, which accept a compact form
 * as well as an object with named fields. Bad input is reported by throwing from the json helpers;
 * for files loaded through Resources, AssetCache::Parse catches that and logs it. Absent sprite
 * fields keep the value the sprite already has.
 */
#include "engine/assets/Sprite.h"

#include <array>
#include <string>
#include <utility>

#include "engine/util/JsonReader.h"

namespace eng {

// Accepts [x, y] or an object in which both x and y are required.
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

// Accepts hex text, an array of 3 or 4 numbers, or an object. In the array and object forms alpha
// is 1 when left out: [1, 0, 0] is opaque red.
Color ColorFromJson(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        if (auto c = Color::FromHex(text)) return *c;
        json::FailValue(j, "not a colour: \"" + text + "\"");
    }
    Color c;
    if (j.is_array()) {
        // The count is checked first because j[3] is read only for four elements, and other
        // lengths must not be silently cut or padded.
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

namespace {

// One table serves both lookups, so the names written and read cannot drift apart. A new shape
// needs a row here and a larger array size; without a row, SpriteShapeName would return "rect" for
// it.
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

}  // namespace

std::string_view SpriteShapeName(SpriteShape shape) {
    for (const auto& [name, s] : kShapes) {
        if (s == shape) return name;
    }
    return "rect";
}

// Matching is exact and case-sensitive: "Tower" finds nothing.
std::optional<SpriteShape> SpriteShapeFromName(std::string_view name) {
    for (const auto& [n, s] : kShapes) {
        if (n == name) return s;
    }
    return std::nullopt;
}

// Fields are assigned as they are read, so a throw leaves the sprite partly filled.
// Resources::Load and the in-place reference reader parse into a fresh object that is discarded on
// failure; a caller passing a live sprite has no such protection.
void from_json(const nlohmann::json& j, Sprite& sprite) {
    // As strict as the game's own data assets: an object of known fields only.
    json::Reader r(j);
    if (const Json* size = r.Field("size")) {
        const Vector2 v = Vector2FromJson(*size);
        // The negated comparison also refuses NaN, which v.x < 0 would let through. Zero is
        // allowed.
        if (!(v.x >= 0.f) || !(v.y >= 0.f)) json::FailValue(*size, "a size is not negative");
        sprite.size = v;
    }
    if (const Json* color = r.Field("color")) sprite.color = ColorFromJson(*color);
    if (const Json* ppu = r.Field("pixelsPerUnit")) {
        float v = 0.f;
        json::Read(*ppu, v);
        // Zero is refused here, unlike for size, and NaN fails the test too.
        if (!(v > 0.f)) json::FailValue(*ppu, "pixelsPerUnit must be positive");
        sprite.pixelsPerUnit = v;
    }
    if (const Json* shape = r.Field("shape")) {
        if (!shape->is_string()) json::FailType(*shape, "a shape's name");
        const std::string& name = shape->get_ref<const std::string&>();
        const std::optional<SpriteShape> known = SpriteShapeFromName(name);
        if (!known) json::FailValue(*shape, "unknown shape \"" + name + "\"");
        sprite.shape = *known;
    }
    if (const Json* outline = r.Field("outline")) sprite.outline = ColorFromJson(*outline);
    if (const Json* glyph = r.Field("glyph")) {
        std::string text;
        json::Read(*glyph, text);
        // The limit counts bytes, not characters: four characters of three UTF-8 bytes each fill
        // the 12. Longer text is refused, not cut, so a character is never split.
        if (text.size() > Sprite::kMaxGlyphBytes)
            json::FailValue(*glyph, "at most " + std::to_string(Sprite::kMaxGlyphBytes) + " bytes, got " +
                                        std::to_string(text.size()));
        sprite.glyph = std::move(text);
    }
    if (const Json* segments = r.Field("segments")) {
        if (!segments->is_array()) json::FailType(*segments, "a list of colours");
        if (segments->size() > Sprite::kMaxSegments)
            json::FailValue(*segments, "at most " + std::to_string(Sprite::kMaxSegments) + " colours");
        // The list replaces the sprite's former colours, and an empty list leaves none.
        sprite.segments.clear();
        for (const Json& c : *segments) sprite.segments.push_back(ColorFromJson(c));
    }
    r("skeleton", sprite.skeleton);
    // Comes after all fields have been asked for, since the reader can tell unknown fields only by
    // then.
    r.Finish();
}

}  // namespace eng
