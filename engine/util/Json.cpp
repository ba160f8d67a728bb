/*
 * Turns JSON text or files into Json values and back, reporting bad input as nullopt plus an
 * optional message. ReadJsonFile vets and loads a file, then hands its text to ParseJson, which
 * has JsonNestingDepth measure the nesting before the parser builds anything. The calls share no
 * state, and error is written only on failure.
 */
#include "engine/util/Json.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace eng {

int JsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over whatever it is, so in ["\"["] the
            // escaped quote does not end the string, the second bracket is not counted, and the
            // depth is 1.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A closer at depth 0 is ignored, so the count never goes negative: "]][" gives 1.
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    if (const int depth = JsonNestingDepth(text); depth > kMaxJsonDepth) {
        if (error != nullptr) *error = "nested " + std::to_string(depth) + " levels deep, more than " + std::to_string(kMaxJsonDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error != nullptr) {
            // Without the exception's tag: "parse error at line 1, column 9: ..."
            std::string_view what = e.what();
            if (const size_t close = what.find("] "); what.starts_with("[json.exception.") && close != what.npos) {
                what.remove_prefix(close + 2);
            }
            *error = std::string(what);
        }
        return std::nullopt;
    }
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    // Asked before opening: opening a pipe for reading waits for a writer.
    std::error_code ec;
    // ec is not consulted here: a failed query yields a type that one of the next two tests
    // refuses.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return fail("no such file");
    if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return fail("cannot be read (" + ec.message() + ")");
    auto tooLarge = [](std::uintmax_t bytes) {
        return "larger than " + std::to_string(kMaxJsonFileBytes >> 20) + " MiB (" + std::to_string(bytes) + " bytes)";
    };
    if (size > kMaxJsonFileBytes) return fail(tooLarge(size));
    std::ifstream in(file, std::ios::binary);
    if (!in) return fail("cannot be read");
    // Read in pieces up to the cap, in case the file grew since it was measured.
    std::string text;
    text.reserve(static_cast<size_t>(size));
    char piece[1 << 16];
    // The last, short read fails yet still delivers bytes, which gcount() catches: 70000 bytes
    // arrive as 65536 and then 4464.
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxJsonFileBytes) return fail(tooLarge(text.size()));
    }
    // Reaching the end sets failbit as well, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) return fail("cannot be read");
    return ParseJson(text, error);
}

std::string ToJsonText(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace eng
