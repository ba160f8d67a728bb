#include "runner/core/AudioSettings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <stdexcept>

namespace Lanekit::Core {
namespace {
// The float as its shortest decimal, so that 0.2 is stored as 0.2, not as the double nearest
// the float (0.20000000298...).
double ShortestDecimal(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, v);
    if (ec != std::errc()) return static_cast<double>(v);
    *end = '\0';
    return std::strtod(buf, nullptr);
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const AudioSettings& s) {
    j = nlohmann::ordered_json::object();
    j["EnableMusic"] = s.EnableMusic;
    j["EnableSfx"] = s.EnableSfx;
    j["MasterVolume"] = ShortestDecimal(s.MasterVolume);
}

void from_json(const nlohmann::ordered_json& j, AudioSettings& s) {
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    auto flag = [&](const char* name, bool& out) {
        if (auto it = j.find(name); it != j.end()) {
            if (!it->is_boolean()) throw std::runtime_error(std::string(name) + " is not true or false");
            out = it->get<bool>();
        }
    };
    flag("EnableMusic", s.EnableMusic);
    flag("EnableSfx", s.EnableSfx);
    if (auto it = j.find("MasterVolume"); it != j.end()) {
        if (!it->is_number()) throw std::runtime_error("MasterVolume is not a number");
        // A number past the float range has no float to read as.
        const double volume = it->get<double>();
        if (!(std::fabs(volume) <= std::numeric_limits<float>::max())) throw std::runtime_error("MasterVolume is out of range");
        s.MasterVolume = static_cast<float>(volume);
    }
}

}  // namespace Lanekit::Core
