#include "runner/core/AudioSettings.h"

#include <charconv>
#include <cstdlib>

#include "engine/util/JsonReader.h"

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

void from_json(const nlohmann::json& j, AudioSettings& s) {
    eng::json::Reader r(j);
    r("EnableMusic", s.EnableMusic)("EnableSfx", s.EnableSfx).InRange("MasterVolume", s.MasterVolume, 0.f, 1.f);
    r.Finish();
}

}  // namespace Lanekit::Core
