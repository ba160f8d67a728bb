/*
 * Decodes an encoded picture to RGBA with stb_image in steps of rising cost: byte count, header,
 * size limits, then the pixels. The first failure sets the error text and returns false before
 * `out` is touched.
 */
#include "sdk/image/DecodeImage.h"

#include <limits>

#include <stb_image.h>

namespace sdk {

bool DecodeImage(std::string_view bytes, eng::Texture2D& out, std::string& error, const ImageLimits& limits) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = bytes.empty() ? "no picture: the answer is empty" : "no picture: the answer is too large";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(data, length, &w, &h, &channels) == 0) {
        error = std::string("not a picture: ") + stbi_failure_reason();
        return false;
    }
    // Both limits apply: by default 4096 x 2048 just passes and 4096 x 4096 does not. The cast
    // keeps the product from overflowing an int.
    if (w <= 0 || h <= 0 || w > limits.maxSide || h > limits.maxSide ||
        static_cast<long long>(w) * h > limits.maxPixels) {
        error = "picture too large: " + std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    // The 4 asks for RGBA whatever the file holds; channels still reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (pixels == nullptr) {
        error = std::string("picture cannot be decoded: ") + stbi_failure_reason();
        return false;
    }
    out.Resize(w, h);
    auto& dst = out.pixels();
    for (size_t i = 0; i < dst.size(); ++i) {
        dst[i] = eng::Color32(pixels[4 * i], pixels[4 * i + 1], pixels[4 * i + 2], pixels[4 * i + 3]);
    }
    stbi_image_free(pixels);
    return true;
}

}  // namespace sdk
