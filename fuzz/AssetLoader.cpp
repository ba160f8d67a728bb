// One data-asset loader, as Resources runs it on a file's text: parse, then the type's
// from_json, whose every failure must be an exception the loader reports (never a crash, an
// overflow or a read out of bounds). Built once per asset type: GORRAN_FUZZ_ASSET names the
// type, GORRAN_FUZZ_HEADER its header.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include GORRAN_FUZZ_HEADER
#include "engine/assets/Resources.h"
#include "engine/util/Json.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = fuzz::World();
    // Parsed as every data file is: a document nested past the depth limit is refused here.
    const std::optional<nlohmann::json> parsed = eng::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const nlohmann::json& j = *parsed;
    try {
        auto asset = std::make_unique<GORRAN_FUZZ_ASSET>();
        from_json(j, *asset);
    } catch (const std::exception&) {
        // The loader's answer to a bad file: Resources logs it and returns null.
    }
    // Assets referenced by path are cached; a long run must not keep every one it made.
    engine.assets().Clear();
    return 0;
}
