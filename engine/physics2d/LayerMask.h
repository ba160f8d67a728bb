#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace eng {

// The names of the 32 layers (GameObject::layer) are project data: content fills the table
// at boot with Layers::SetNames. Until then, and under every name a table leaves out, the
// built-in names hold: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
// The table belongs to the current engine.
class Layers {
public:
    static constexpr int kCount = 32;

    // Restores the built-in names, then applies `names` (layer, name) on top. A layer outside
    // 0..31 is logged as an error and skipped.
    static void SetNames(std::initializer_list<std::pair<int, std::string>> names);
    // "" for an unnamed layer or one outside 0..31.
    [[nodiscard]] static const std::string& Name(int layer);
    // The lowest layer with that name, or -1.
    [[nodiscard]] static int Find(std::string_view name);
};

// A set of layers as a bit mask (bit n = layer n); converts to and from int like the mask
// fields of the editor data.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: a mask is an int
    constexpr operator int() const { return value; }  // NOLINT

    [[nodiscard]] static int NameToLayer(std::string_view name) { return Layers::Find(name); }
    [[nodiscard]] static std::string LayerToName(int layer) { return Layers::Name(layer); }
    // The mask of the named layers; an unknown name adds nothing and logs a warning.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    [[nodiscard]] static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Whether the mask holds the layer.
    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::kCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
    }
};

}  // namespace eng
