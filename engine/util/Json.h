#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::json;

// Parses a whole JSON document. Never throws: on malformed text it returns nullopt and, if
// error is given, stores the parser's message (with line and column).
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Serialises without throwing: invalid UTF-8 in strings is written as U+FFFD instead of
// raising, so a bad string cannot stop a save. indent < 0 gives the compact form.
std::string ToJsonText(const Json& value, int indent = -1);

}  // namespace eng
