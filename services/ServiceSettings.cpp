/*
 * Reads the service settings from JSON, each key spelled exactly like the field it fills, so
 * renaming a key here means renaming it in the data file too.
 */
#include "services/ServiceSettings.h"

#include "engine/util/JsonReader.h"

void from_json(const nlohmann::json& j, ServiceSettings& s) {
    eng::json::Reader r(j);
    r.Required("adSdkKey", s.adSdkKey)
        .Required("adUnitIdInter", s.adUnitIdInter)
        .Required("adUnitIdReward", s.adUnitIdReward)
        .Required("bannerAdUnitID", s.bannerAdUnitID)
        .Required("appOpenId", s.appOpenId)
        .Required("solarAppKey", s.solarAppKey)
        .Required("consentTestDeviceHashedIds", s.consentTestDeviceHashedIds)
        .Required("storePagePrefix", s.storePagePrefix)
        .Required("bannerProbeUrl", s.bannerProbeUrl)
        // A probe that never times out would hold the banner's connectivity check for ever.
        .Required("probeTimeoutSeconds", s.probeTimeoutSeconds, 0.1, 60.0);
    // Comes last: leftover keys can be told apart only after the expected ones were asked for.
    r.Finish();
}
