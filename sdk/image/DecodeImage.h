#pragma once
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

namespace sdk {

struct ImageLimits {
    int maxSide = 4096;           // pixels, either way
    long long maxPixels = 8 << 20;  // width x height
};

// Decodes a PNG, JPEG, GIF, BMP or TGA picture into `out` (RGBA, rows from the top). Checks the
// size in the header before decoding anything, so a small file that claims a huge picture
// costs nothing. False with `error` set on anything it cannot or will not decode.
bool DecodeImage(std::string_view bytes, eng::Texture2D& out, std::string& error, const ImageLimits& limits = {});

}  // namespace sdk
