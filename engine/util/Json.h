#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using Json = nlohmann::json;

// No data file of ours nests deeper than a few levels; a document nested deeper is refused
// before it is parsed, so that nothing walks it recursively (a copy, a dump, a destructor).
inline constexpr int kMaxJsonDepth = 64;
// No data file of ours comes near this; a larger one (or an endless device) is refused
// instead of read into memory.
inline constexpr std::uintmax_t kMaxJsonFileBytes = 16u << 20;

// How deep the arrays and objects of a JSON text nest (0 for a plain value), counted without
// parsing; brackets inside strings do not count.
[[nodiscard]] int JsonNestingDepth(std::string_view text);

// Parses a whole JSON document. Never throws: on malformed text, or text nested deeper than
// kMaxJsonDepth, it returns nullopt and, if error is given, stores what is wrong (the parser's
// message has line and column).
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Reads and parses a data file: the one way the program opens the JSON files it reads. Only a
// regular file of at most kMaxJsonFileBytes is read (a device or a pipe would never end or
// never answer); anything else gives nullopt and, in error, what is wrong with the file.
std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string* error = nullptr);

// Serialises without throwing: invalid UTF-8 in strings is written as U+FFFD instead of
// raising, so a bad string cannot stop a save. indent < 0 gives the compact form.
std::string ToJsonText(const Json& value, int indent = -1);

}  // namespace eng
