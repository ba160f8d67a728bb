// The stored balances' integer parse: whatever it accepts prints back canonically, and the
// canonical text parses to the same number.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/util/BigInteger.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<eng::BigInteger> v = eng::BigInteger::Parse(text);
    if (!v) return 0;
    const std::string canonical = v->ToString();
    FUZZ_CHECK(!canonical.empty());
    FUZZ_CHECK(canonical == "0" || (canonical[0] != '0' && canonical.rfind("-0", 0) != 0));
    for (size_t i = canonical[0] == '-' ? 1 : 0; i < canonical.size(); ++i) FUZZ_CHECK(canonical[i] >= '0' && canonical[i] <= '9');
    const std::optional<eng::BigInteger> again = eng::BigInteger::Parse(canonical);
    FUZZ_CHECK(again && *again == *v);
    // Arithmetic the gateway does on a balance.
    const eng::BigInteger doubled = *v * eng::BigInteger(2);
    FUZZ_CHECK(doubled - *v == *v);
    return 0;
}
