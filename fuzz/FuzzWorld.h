#pragma once
#include <memory>
#include <string>

#include "SourceDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

// One engine for the whole run, on the content's resources (references between assets resolve
// as in the game) and an in-memory store, with the log silenced: error lines are the expected
// answer to most inputs. Made at the first call.
inline eng::Engine& World() {
    // Never destroyed: the run ends in exit(), after the statics the engine relies on are gone.
    static eng::Engine* engine = [] {
        eng::SetLogSink([](eng::LogLevel, std::string_view) {});
        return new eng::Engine(eng::EngineDef{.resourcesRoot = std::string(GORRAN_SOURCE_DIR) + "/content/resources"});
    }();
    return *engine;
}

// A fuzz finding is a crash: a check that fails aborts with its reason.
#define FUZZ_CHECK(cond)                                                            \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                           \
        }                                                                           \
    } while (0)

}  // namespace fuzz
