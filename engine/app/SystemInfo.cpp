/*
 * Answers questions about the device from Linux files and POSIX calls. The identifier is computed
 * on first request from the app identifier and a machine seed, then kept in the engine's
 * SystemInfoState. Model and system name are asked of uname on each call, with fixed text when
 * that fails.
 */
#include "engine/app/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

// Takes the first source that yields a non-empty line, then the host name, then a constant that
// all machines reaching it share.
std::string MachineSeed() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string line;
        if (in && std::getline(in, line) && !line.empty()) return line;
    }
    // The zeroed array and the length one short of its size keep the name terminated even if it is
    // cut.
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) return host;
    return "gorran";
}

// Two independent 64-bit FNV-1a lanes with a final avalanche: 128 bits of spread, not a
// cryptographic hash, which an identifier for analytics does not need.
std::string Mix128(const std::string& text) {
    uint64_t a = 14695981039346656037ull, b = 0x9E3779B97F4A7C15ull;
    // Reading bytes as unsigned keeps those above 0x7F from being sign-extended into the upper
    // bits.
    for (unsigned char c : text) {
        a = (a ^ c) * 1099511628211ull;
        b = (b ^ c) * 0x100000001B3ull + 0x632BE59BD9B4E019ull;
    }
    auto fin = [](uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        x ^= x >> 33;
        return x;
    };
    // Two lanes of 16 digits plus the terminator.
    char out[33];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(fin(a)), static_cast<unsigned long long>(fin(b ^ a)));
    return out;
}

}  // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    SystemInfoState& s = Engine::Current().Get<SystemInfoState>();
    // Empty means not computed yet, so setting an empty identifier brings the derived one back.
    if (s.deviceId.empty()) s.deviceId = Mix128(Application::identifier() + "/" + MachineSeed());
    return s.deviceId;
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) { Engine::Current().Get<SystemInfoState>().deviceId = std::move(id); }

std::string SystemInfo::deviceModel() {
    utsname u{};
    if (::uname(&u) != 0) return "Unknown";
    return std::string("Linux ") + u.machine;
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (::uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace eng
