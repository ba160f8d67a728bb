// One data-asset loader, as Resources runs it on a file's text: parse, then the type's
// from_json, whose every failure must be an exception the loader reports (never a crash, an
// overflow or a read out of bounds). Built once per asset type: GORRAN_FUZZ_ASSET names the
// type, GORRAN_FUZZ_HEADER its header.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include GORRAN_FUZZ_HEADER
#include "engine/assets/Resources.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = fuzz::World();
    const nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return 0;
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
