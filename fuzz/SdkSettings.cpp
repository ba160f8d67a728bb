// The simulated platform's settings as the program reads them at start: any document gives
// settings (its bad sections their defaults, with error lines), never an exception or a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "fuzz/FuzzWorld.h"
#include "sdk/SdkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] eng::Engine& engine = fuzz::World();
    // Parsed as every data file is: a document nested past the depth limit is refused here.
    const std::optional<nlohmann::json> parsed = eng::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const nlohmann::json& j = *parsed;
    (void)sdk::ParseSdkSettings(j, "sdk.json");
    return 0;
}
