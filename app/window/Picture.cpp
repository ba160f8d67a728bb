#include "app/window/Picture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gorran::window {
namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool WritePng(const Picture& picture, const std::string& path, std::string& error) {
    if (picture.empty() || picture.rgba.size() != static_cast<size_t>(picture.width) * picture.height * 4) {
        error = "no picture to write";
        return false;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(picture.width) * picture.height * 3);
    for (size_t p = 0, n = rgb.size() / 3; p < n; ++p) std::memcpy(&rgb[p * 3], &picture.rgba[p * 4], 3);
    std::vector<uint8_t> png;
    if (stbi_write_png_to_func(Append, &png, picture.width, picture.height, 3, rgb.data(), picture.width * 3) == 0) {
        error = "PNG encoding failed";
        return false;
    }
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    const int savedErrno = errno;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        error = "cannot write '" + path + "': " + std::strerror(written ? errno : savedErrno);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write '" + path + "': " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace gorran::window
