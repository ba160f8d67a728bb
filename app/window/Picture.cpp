/*
 * Writes a drawn frame to disk as a PNG without exposing a half-written file. WritePng checks the
 * pixel count, drops alpha, encodes into memory, writes a temporary file beside the target and
 * renames it. CheckPngTarget is asked twice, before the temporary file is made and again just
 * before the rename.
 */
#include "app/window/Picture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gorran::window {
namespace {

// The encoder hands over its output in pieces; `context` is the vector they are joined in, in the
// order of the calls.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool CheckPngTarget(const std::string& path, std::string& error) {
    struct stat st {};
    // lstat looks at a link itself, where stat would follow it and report the file behind it.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    const char* what = S_ISDIR(st.st_mode)    ? "a directory"
                       : S_ISLNK(st.st_mode)  ? "a symbolic link"
                       : S_ISFIFO(st.st_mode) ? "a named pipe"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "not a regular file";
    error = "'" + path + "' is " + what + ", not a picture file: it is left as it is";
    return false;
}

bool WritePng(const Picture& picture, const std::string& path, std::string& error) {
    // The loops below trust this size: a 2 x 2 picture must hold exactly 16 bytes.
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
    if (!CheckPngTarget(path, error)) return false;
    // Written beside the target and renamed over it, so a reader never sees half a file. The
    // temporary name is new (O_EXCL) and never a link: a link planted there cannot send the
    // bytes into another file.
    std::string temp;
    int fd = -1;
    // A name already taken (EEXIST) moves on to the next number; another error ends the search,
    // since a new name would not cure it.
    for (int n = 0; n < 100 && fd < 0; ++n) {
        temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".part";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    int writeErrno = 0;
    // write may take fewer bytes than offered, so `done` marks where to go on. A result of zero
    // counts as EIO, or the loop might not end.
    while (done < png.size()) {
        const ssize_t n = ::write(fd, png.data() + done, png.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            writeErrno = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // close can report a write error that came late; an earlier error is kept.
    if (::close(fd) != 0 && writeErrno == 0) writeErrno = errno;
    std::error_code ec;
    if (writeErrno != 0) {
        error = "cannot write '" + path + "': " + std::strerror(writeErrno);
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Checked again: the target may have appeared while the picture was encoded.
    if (!CheckPngTarget(path, error)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Both names lie in one directory, so the rename stays on one file system and replaces the
    // target in a single step.
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write '" + path + "': " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace gorran::window
