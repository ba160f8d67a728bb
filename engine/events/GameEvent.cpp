/*
 * Checks an event asset's JSON and throws on a non-object, an unknown field or a description that
 * is not text; from_json stores nothing, so this is the whole load.
 */
#include "engine/events/GameEvent.h"

#include <nlohmann/json.hpp>

namespace eng::detail {

void CheckEventAsset(const nlohmann::json& j) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "an event asset is an object", &j);
    for (const auto& [name, value] : j.items()) {
        if (name != "description") throw nlohmann::json::other_error::create(501, "unknown event field '" + name + "'", &j);
        if (!value.is_string()) throw nlohmann::json::type_error::create(302, "an event's description is a text", &value);
    }
}

}  // namespace eng::detail
