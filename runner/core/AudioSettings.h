#pragma once
#include <nlohmann/json.hpp>

namespace Lanekit::Core {

// The player's sound settings, as the save manager stores them under "AudioSettings":
// {"EnableMusic":true,"EnableSfx":true,"MasterVolume":0.25}.
struct AudioSettings {
    bool EnableMusic = true;
    bool EnableSfx = true;
    float MasterVolume = 0.25f;

    bool operator==(const AudioSettings&) const = default;
};

// The fields in declaration order. A stored object that lacks a field keeps that field's
// default; a field of the wrong type, a volume outside 0 to 1 or an unknown field throws (the
// reader reports the text as malformed).
void to_json(nlohmann::ordered_json& j, const AudioSettings& s);
void from_json(const nlohmann::json& j, AudioSettings& s);

}  // namespace Lanekit::Core
