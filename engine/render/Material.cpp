/*
 * Keeps a material's colour, texture and named values, and reads a material from JSON. Named
 * colours and floats sit in two separate lists searched by name, while "_Color" is routed to the
 * public `color` field. The setters overwrite an existing entry or append a new one, so a name
 * occurs at most once in each list.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/util/Json.h"
#include "engine/util/JsonReader.h"

namespace eng {
namespace {
constexpr std::string_view kColor = "_Color";

template <class V>
V* Find(std::vector<std::pair<std::string, V>>& list, std::string_view key) {
    // The result points into the list, and a later append may move the elements, so use it before
    // adding anything.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == key; });
    return it == list.end() ? nullptr : &it->second;
}
template <class V>
const V* Find(const std::vector<std::pair<std::string, V>>& list, std::string_view key) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == key; });
    return it == list.end() ? nullptr : &it->second;
}
}  // namespace

void Material::CopyPropertiesFrom(const Material& other) {
    color = other.color;
    mainTexture = other.mainTexture;
    shaderName = other.shaderName;
    // The lists are replaced, not merged: named values that only this material had are lost.
    colors_ = other.colors_;
    floats_ = other.floats_;
}

void Material::SetColor(std::string_view property, const Color& value) {
    // "_Color" never enters `colors_`, so the property and the field cannot disagree; GetColor and
    // HasProperty make the same test.
    if (property == kColor) {
        color = value;
    } else if (Color* c = Find(colors_, property)) {
        *c = value;
    } else {
        colors_.emplace_back(std::string(property), value);
    }
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    const Color* c = Find(colors_, property);
    return c != nullptr ? *c : Color::black();
}

void Material::SetFloat(std::string_view property, float value) {
    // Floats have their own list, so one name can hold a colour and a float at once.
    if (float* f = Find(floats_, property)) *f = value;
    else floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const float* f = Find(floats_, property);
    return f != nullptr ? *f : 0.f;
}

bool Material::HasProperty(std::string_view property) const {
    return property == kColor || Find(colors_, property) != nullptr || Find(floats_, property) != nullptr;
}

void from_json(const nlohmann::json& j, Material& material) {
    json::Reader r(j);
    // Without this field the material keeps the colour it already had.
    if (const Json* color = r.Field("color")) material.color = ColorFromJson(*color);
    r("shader", material.shaderName);
    r.Finish();
}

}  // namespace eng
