#pragma once
#include <string>

#include "engine/core/Subsystem.h"

namespace eng {

// What the device says about itself.
class SystemInfo {
public:
    // 32 lower-case hexadecimal digits, stable for this machine and app identifier; it is
    // derived from the machine id by a one-way mix, so it does not reveal it.
    [[nodiscard]] static const std::string& deviceUniqueIdentifier();
    // Tests and scripted runs may fix it.
    static void SetDeviceUniqueIdentifier(std::string id);
    [[nodiscard]] static std::string deviceModel();
    [[nodiscard]] static std::string operatingSystem();
};

// Per-engine state behind SystemInfo.
class SystemInfoState : public Subsystem {
public:
    std::string deviceId;
};

}  // namespace eng
