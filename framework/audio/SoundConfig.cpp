/*
 * Looks up clips and rate limits by sound type and reads both tables from JSON. Lookups scan in
 * list order, so the first entry of a type wins; a type without an entry gives a null clip or a
 * frequency of 0.
 */
#include "framework/audio/SoundConfig.h"

#include <nlohmann/json.hpp>

#include "game/AssetJson.h"

namespace VosselCore::CasualGame::Audio {

eng::AudioClip* SoundConfig::GetUISound(eUISound type) const {
    for (const UISoundData& s : uiSounds)
        if (s.soundType == type) return s.clip.Get();
    return nullptr;
}

eng::AudioClip* SoundConfig::GetGameplaySound(eGameplaySound type) const {
    for (const GamelaySoundData& s : gameplaySounds)
        if (s.soundType == type) return s.clip.Get();
    return nullptr;
}

float SoundConfig::GetFreq(eGameplaySound type) const {
    for (const GamelaySoundData& s : gameplaySounds)
        if (s.soundType == type) return s.freq;
    return 0.f;
}

void from_json(const nlohmann::json& j, UISoundData& d) {
    asset_json::Reader r(j);
    r.Required("soundType", d.soundType).Required("clip", d.clip);
    r.Finish();
}

void from_json(const nlohmann::json& j, GamelaySoundData& d) {
    asset_json::Reader r(j);
    // These keys are read without Required, so the struct's defaults matter: type Count, which
    // AudioController refuses to play, and freq 0.
    r("soundType", d.soundType)("clip", d.clip)("freq", d.freq);
    r.Finish();
}

void from_json(const nlohmann::json& j, SoundConfig& d) {
    asset_json::Reader r(j);
    r.Required("uiSounds", d.uiSounds).Required("gameplaySounds", d.gameplaySounds);
    r.Finish();
}

}  // namespace VosselCore::CasualGame::Audio
