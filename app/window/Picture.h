#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace gorran::window {

// A drawn frame in memory: RGBA bytes, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    // (x, y) from the top-left; outside reads transparent black.
    [[nodiscard]] eng::Color32 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // (x, y) in screen points: pixels from the bottom-left, as the engine counts them.
    [[nodiscard]] eng::Color32 AtScreen(float x, float y) const {
        return At(static_cast<int>(x), height - 1 - static_cast<int>(y));
    }
};

// Whether a picture may be written at `path`: nothing is there yet, or a regular file that it
// replaces. Anything else (a directory, a link, a pipe, a device) is refused with `error` set.
bool CheckPngTarget(const std::string& path, std::string& error);

// Writes the picture as an 8-bit RGB PNG (alpha dropped: a frame is opaque). False with
// `error` set when the picture is empty, the target is refused by CheckPngTarget or the file
// cannot be written; a failed write leaves no partial file behind.
bool WritePng(const Picture& picture, const std::string& path, std::string& error);

}  // namespace gorran::window
