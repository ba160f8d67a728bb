/*
 * Reads the sound list from JSON; Finish comes last in both loaders, so that keys no Required call
 * named are refused.
 */
#include "game/SoundInfo.h"

#include "game/AssetJson.h"

void from_json(const nlohmann::json& j, SoundData& d) {
    asset_json::Reader r(j);
    r.Required("nameSound", d.nameSound).Required("soundClip", d.soundClip).Required("volume", d.volume);
    r.Finish();
}

void from_json(const nlohmann::json& j, SoundInfo& d) {
    asset_json::Reader r(j);
    r.Required("sounds", d.sounds);
    r.Finish();
}
