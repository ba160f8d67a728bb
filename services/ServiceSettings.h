#pragma once
#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

// The services' settings of the build: the ad service's key and ad-unit ids, the consent test
// devices, the store page and the probe address. Read from "Services/ServiceSettings".
class ServiceSettings : public eng::Asset {
public:
    std::string adSdkKey;
    std::string adUnitIdInter, adUnitIdReward, bannerAdUnitID, appOpenId, solarAppKey;
    std::array<std::string, 3> consentTestDeviceHashedIds;
    std::string storePagePrefix;
    std::string bannerProbeUrl;
    double probeTimeoutSeconds = 5.0;
};

// Strict: every field must be there with its type, and no other field (the one data-file
// reader); the probe waits 0.1 to 60 s.
void from_json(const nlohmann::json& j, ServiceSettings& s);
