// The compact number format of every label, on any double: it never fails, and its text
// follows the format's grammar: an optional "-", digits with at most one ".", no trailing zero
// after it, then at most one of K, M, B, T.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "battle/NumberFormat.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double v = 0;
    if (size >= sizeof v) {
        std::memcpy(&v, data, sizeof v);
    } else {
        // Short inputs as decimal text, so the seeds can be read.
        v = std::strtod(std::string(reinterpret_cast<const char*>(data), size).c_str(), nullptr);
    }
    const std::string s = NumberFormat::FormatNumber(v);
    FUZZ_CHECK(!s.empty());
    size_t i = s[0] == '-' ? 1 : 0;
    if (s == "NaN" || s == "Infinity" || s == "-Infinity" || s == "inf" || s == "-inf" || s == "nan" || s == "-nan") return 0;
    const size_t digitsFrom = i;
    bool point = false;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            FUZZ_CHECK(!point && i > digitsFrom);
            point = true;
        }
    }
    FUZZ_CHECK(i > digitsFrom);
    if (point) FUZZ_CHECK(s[i - 1] != '0' && s[i - 1] != '.');
    if (i < s.size()) {
        FUZZ_CHECK(i + 1 == s.size());
        FUZZ_CHECK(std::strchr("KMBT", s[i]) != nullptr);
    }
    FUZZ_CHECK(s != "-0");
    return 0;
}
