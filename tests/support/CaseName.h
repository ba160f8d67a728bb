#pragma once
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

// Names for the rows of table-driven tests. ctest lists every row by its name, and gtest allows
// only letters, digits and underscores in one, so a row is named by what it holds rather than
// by its position or its bytes.
namespace eng::test {

// A number, spelled: 0.5 -> "0p5", -2 -> "Minus2", 4.56e9 -> "4560000000", infinity -> "Infinity".
// A floating-point one takes the fewest decimals that read back as the same value, so that two
// rows that differ keep different names; only the very large and the very small use exponents.
template <class T>
std::string NumberName(T v) {
    std::string text;
    if constexpr (std::is_integral_v<T>) {
        text = std::to_string(v);
    } else {
        if (std::isnan(v)) return "NaN";
        if (std::isinf(v)) return v < 0 ? "MinusInfinity" : "Infinity";
        const double d = static_cast<double>(v);
        const bool fixed = d == 0.0 || (std::fabs(d) >= 1e-6 && std::fabs(d) < 1e21);
        char buf[64];
        for (int digits = 0; digits <= 40; ++digits) {
            std::snprintf(buf, sizeof buf, fixed ? "%.*f" : "%.*g", fixed ? digits : digits + 1, d);
            if (static_cast<T>(std::strtod(buf, nullptr)) == v) break;
        }
        text = buf;
    }
    std::string out;
    for (const char c : text) {
        if (c == '-') out += "Minus";  // the number's sign or its exponent's
        else if (c == '.') out += 'p';
        else if (c != '+') out += c;
    }
    return out;
}

// Words, joined: "spheres touching" -> "SpheresTouching". For rows that carry a description.
inline std::string WordsName(std::string_view words) {
    std::string out;
    bool start = true;
    for (const char ch : words) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            start = true;
            continue;
        }
        out += start ? static_cast<char>(std::toupper(c)) : ch;
        start = false;
    }
    return out.empty() ? "Empty" : out;
}

// Any text, spelled: letters and digits are kept, every other byte becomes a word of its own
// ("#F80" -> "Hash_F80", " 42" -> "Space_42", "" -> "Empty"), so two different texts get two
// different names.
inline std::string TextName(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string out;
    bool inWord = false;
    auto word = [&](std::string_view w) {
        if (!out.empty()) out += '_';
        out += w;
        inWord = false;
    };
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            if (!inWord && !out.empty()) out += '_';
            out += ch;
            inWord = true;
            continue;
        }
        switch (c) {
            case ' ': word("Space"); break;
            case '\t': word("Tab"); break;
            case '\n': word("Newline"); break;
            case '\r': word("Return"); break;
            case '\v': word("VerticalTab"); break;
            case '\f': word("FormFeed"); break;
            case '\0': word("Nul"); break;
            case '#': word("Hash"); break;
            case '+': word("Plus"); break;
            case '-': word("Minus"); break;
            case '.': word("Dot"); break;
            case ',': word("Comma"); break;
            case ':': word("Colon"); break;
            case '_': word("Underscore"); break;
            case '/': word("Slash"); break;
            case '\\': word("Backslash"); break;
            case '"': word("Quote"); break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "x%02X", c);
                word(hex);
            }
        }
    }
    return out;
}

}  // namespace eng::test
