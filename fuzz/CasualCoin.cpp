// The casual layer's coin slot over any stored "Coin" text: the first eight bytes of the input
// are a change (little-endian, two's complement), the rest the stored text. Whatever is stored,
// the balance read lies in [0, the largest int]; a change stores the sum of the change and the
// total (one below 0 or unreadable counting as 0), never below 0, checked against the
// arbitrary-precision sum; and a second read agrees with what was written.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/BigInteger.h"
#include "framework/save/SaveGameData.h"
#include "fuzz/FuzzWorld.h"

namespace {

int Shown(const eng::BigInteger& total) {
    if (total.Sign() < 0) return 0;
    if (total > INT_MAX) return INT_MAX;
    return static_cast<int>(total.ToInt64());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    uint64_t bits = 0;
    const size_t head = size < 8 ? size : 8;
    for (size_t i = 0; i < head; ++i) bits |= uint64_t{data[i]} << (8 * i);
    int64_t change = 0;
    std::memcpy(&change, &bits, sizeof change);
    const std::string text(reinterpret_cast<const char*>(data) + head, size - head);

    eng::PlayerPrefs::DeleteAll();
    eng::PlayerPrefs::SetString("Coin", text);
    VosselCore::SaveGameData slots;
    const std::optional<eng::BigInteger> parsed = eng::BigInteger::Parse(text);
    const eng::BigInteger start = parsed && parsed->Sign() > 0 ? *parsed : eng::BigInteger();
    FUZZ_CHECK(slots.Coin() == (parsed ? Shown(*parsed) : 0));

    eng::BigInteger sum = start + eng::BigInteger(change);
    if (sum.Sign() < 0) sum = eng::BigInteger();
    FUZZ_CHECK(slots.AddCoin(change) == Shown(sum));
    FUZZ_CHECK(eng::PlayerPrefs::GetString("Coin") == sum.ToString());
    FUZZ_CHECK(slots.Coin() == Shown(sum));

    // A balance set is the change from what was shown.
    const int target = static_cast<int>(bits >> 33);
    slots.SetCoin(target);
    const eng::BigInteger set = sum + eng::BigInteger(int64_t{target} - Shown(sum));
    FUZZ_CHECK(eng::PlayerPrefs::GetString("Coin") == set.ToString());
    VosselCore::SaveGameData again;
    FUZZ_CHECK(again.Coin() == Shown(set));
    return 0;
}
