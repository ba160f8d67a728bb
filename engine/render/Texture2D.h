#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace eng {

// A picture in memory: RGBA bytes, row by row from the top. Downloaded pictures and skins land
// here; the window backend may draw them, the headless one ignores them.
class Texture2D : public Asset {
public:
    Texture2D() = default;
    Texture2D(int width, int height) { Resize(width, height); }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Negative sizes give an empty texture; the pixels become transparent black.
    void Resize(int width, int height) {
        width_ = width > 0 && height > 0 ? width : 0;
        height_ = width_ > 0 ? height : 0;
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
    }
    [[nodiscard]] const std::vector<Color32>& pixels() const { return pixels_; }
    std::vector<Color32>& pixels() { return pixels_; }
    // Outside the texture reads transparent black and writes nothing.
    [[nodiscard]] Color32 GetPixel(int x, int y) const {
        return Inside(x, y) ? pixels_[Index(x, y)] : Color32(0, 0, 0, 0);
    }
    void SetPixel(int x, int y, Color32 c) {
        if (Inside(x, y)) pixels_[Index(x, y)] = c;
    }

private:
    [[nodiscard]] bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    [[nodiscard]] size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace eng
