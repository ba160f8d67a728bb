/*
 * Reads no data from an IAPEvent's JSON, but throws on a non-object.
 */
#include "services/IAPEvent.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& j, IAPEvent&) {
    if (!j.is_object()) throw std::invalid_argument("an IAPEvent asset is a JSON object");
}
