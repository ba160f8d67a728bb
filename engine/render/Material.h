#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace eng {

// How a renderer colours what it draws. There are no shaders: a material is its main colour,
// an optional texture and named values that game code may set and read back.
class Material : public Asset {
public:
    // The main colour, the value of the "_Color" property.
    Color color = Color::white();
    Ref<Texture2D> mainTexture;
    std::string shaderName = "Standard";

    // A copy of the other material's values (not its name).
    void CopyPropertiesFrom(const Material& other);

    void SetColor(std::string_view property, const Color& value);
    // Black for a property never set.
    [[nodiscard]] Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // 0 for a property never set.
    [[nodiscard]] float GetFloat(std::string_view property) const;
    [[nodiscard]] bool HasProperty(std::string_view property) const;

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

// {"color": "#RRGGBB" or [r, g, b, a], "shader": "..."}; every field optional.
void from_json(const nlohmann::json& j, Material& material);

}  // namespace eng
