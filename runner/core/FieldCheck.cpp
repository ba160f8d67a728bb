/*
 * Passes a presence test through to the caller and logs an error the first time each field name
 * fails it.
 */
#include "runner/core/FieldCheck.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Lanekit::Core {

bool FieldCheck::Require(bool present, const eng::Component& owner, const char* type, const char* field) {
    if (present) return true;
    const bool seen = std::any_of(reported_.begin(), reported_.end(), [&](const char* f) { return std::strcmp(f, field) == 0; });
    if (!seen) {
        // Only the pointer is kept, not the text, so the name must outlive this check, as a string
        // literal does.
        reported_.push_back(field);
        eng::Debug::LogError(std::string(type) + " on '" + owner.gameObject().name + "': " + field + " is not set");
    }
    return false;
}

}  // namespace Lanekit::Core
