#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/Sounds.h"

namespace VosselCore::CasualGame::Audio {

struct UISoundData {
    eUISound soundType = eUISound::ButtonClick;
    eng::Ref<eng::AudioClip> clip;
};

struct GamelaySoundData {
    eGameplaySound soundType = eGameplaySound::Count;
    eng::Ref<eng::AudioClip> clip;
    float freq = 0.f;  // the most plays per second; 0 or less: no limit
};

// Which clip each sound plays: {"uiSounds": [{"soundType": "ButtonClick", "clip": "Audio/..."}],
// "gameplaySounds": [...]}. A type without an entry has no clip and no limit.
class SoundConfig : public eng::Asset {
public:
    std::vector<UISoundData> uiSounds;
    std::vector<GamelaySoundData> gameplaySounds;

    [[nodiscard]] eng::AudioClip* GetUISound(eUISound type) const;
    [[nodiscard]] eng::AudioClip* GetGameplaySound(eGameplaySound type) const;
    [[nodiscard]] float GetFreq(eGameplaySound type) const;
};

void from_json(const nlohmann::json& j, UISoundData& d);
void from_json(const nlohmann::json& j, GamelaySoundData& d);
void from_json(const nlohmann::json& j, SoundConfig& d);

}  // namespace VosselCore::CasualGame::Audio
