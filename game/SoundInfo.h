/*
 * Holds the sound list as data, each entry tying a name to a clip path and a volume.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/AssetPath.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/Asset.h"

struct SoundData {
    std::string nameSound;
    AssetPath<eng::AudioClip> soundClip;
    float volume = 1;
};

// The sound list of the sound manager.
class SoundInfo : public eng::Asset {
public:
    // Searched in order: of two entries with the same name, the first whose clip loads is played.
    std::vector<SoundData> sounds;
};

void from_json(const nlohmann::json& j, SoundData& d);
void from_json(const nlohmann::json& j, SoundInfo& d);
