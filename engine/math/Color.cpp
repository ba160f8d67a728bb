/*
 * Converts colours to and from text. FromHex treats text starting with '#' as hex digits and
 * anything else as a name to look up; both routes build a Color32, whose conversion to Color
 * divides by 255. ToHex goes the other way through Color32, which does the clamping and rounding.
 */
#include "engine/math/Color.h"

#include <array>

namespace eng {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Names must be lower case, since EqualsIgnoreCase folds only its first argument. A value may
// differ from the Color constant of the same name: "green" is (0, 128, 0) here, while
// Color::green() has g = 1.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", {255, 0, 0}},        {"cyan", {0, 255, 255}},      {"blue", {0, 0, 255}},
    {"darkblue", {0, 0, 160}},   {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},
    {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},        {"fuchsia", {255, 0, 255}},
    {"white", {255, 255, 255}},  {"silver", {192, 192, 192}},  {"grey", {128, 128, 128}},
    {"black", {0, 0, 0}},        {"orange", {255, 165, 0}},    {"brown", {165, 42, 42}},
    {"maroon", {128, 0, 0}},     {"green", {0, 128, 0}},       {"olive", {128, 128, 0}},
    {"navy", {0, 0, 128}},       {"teal", {0, 128, 128}},      {"aqua", {0, 255, 255}},
    {"magenta", {255, 0, 255}},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) return Color(named.value);
        }
        return std::nullopt;
    }
    std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // Short forms repeat each digit: "#F80" is "#FF8800".
    const size_t width = n <= 4 ? 1 : 2;
    // The preset 255 stays as alpha when the text has only three components.
    std::array<uint8_t, 4> c{0, 0, 0, 255};
    for (size_t i = 0; i < n / width; ++i) {
        int hi = HexDigit(digits[i * width]);
        // In "#F80" the 8 serves as both digits: 8 * 16 + 8 = 136.
        int lo = width == 2 ? HexDigit(digits[i * width + 1]) : hi;
        if (hi < 0 || lo < 0) return std::nullopt;
        c[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color(Color32{c[0], c[1], c[2], c[3]});
}

std::string Color::ToHex(bool withAlpha) const {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Color32 c(*this);
    std::string out = "#";
    for (uint8_t v : {c.r, c.g, c.b, c.a}) {
        // After red, green and blue the text is '#' plus six digits, seven characters, so alpha
        // comes next.
        if (out.size() == 7 && !withAlpha) break;
        out += kDigits[v >> 4];
        out += kDigits[v & 15];
    }
    return out;
}

}  // namespace eng
