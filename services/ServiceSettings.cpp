#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, ServiceSettings& s) {
    j.at("adSdkKey").get_to(s.adSdkKey);
    j.at("adUnitIdInter").get_to(s.adUnitIdInter);
    j.at("adUnitIdReward").get_to(s.adUnitIdReward);
    j.at("bannerAdUnitID").get_to(s.bannerAdUnitID);
    j.at("appOpenId").get_to(s.appOpenId);
    j.at("solarAppKey").get_to(s.solarAppKey);
    j.at("consentTestDeviceHashedIds").get_to(s.consentTestDeviceHashedIds);
    j.at("storePagePrefix").get_to(s.storePagePrefix);
    j.at("bannerProbeUrl").get_to(s.bannerProbeUrl);
    j.at("probeTimeoutSeconds").get_to(s.probeTimeoutSeconds);
}
