// The simulated platform's settings as the program reads them at start: any document gives
// settings (its bad sections their defaults, with error lines), never an exception or a crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzWorld.h"
#include "sdk/SdkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] eng::Engine& engine = fuzz::World();
    const nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return 0;
    (void)sdk::ParseSdkSettings(j, "sdk.json");
    return 0;
}
