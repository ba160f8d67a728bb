#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/BigInteger.h"
#include "engine/util/DateTimeOffset.h"

namespace eng {
class PrefsStore;
}

namespace VosselCore {

// The casual layer's typed save slots: each a text entry of the preference store, written at
// once. Plain slots hold the value's text ("42", "True"); the others JSON ("[0,1]", {"3":2},
// "\"2026-12-30T05:42:00+01:00\""). These forms are what installed games have stored: keep them.
//
// A missing slot is created on its first read with its default. A slot that holds something
// else than its form (or an int or float entry) is left alone: its default is read, an error
// names the key and the text (once), and the next write first copies the old text to
// "<key>.unreadable".
//
// A plain slot is parsed again only when its entry has changed since the last read (any write
// through PlayerPrefs moves the entry's revision), so a label that reads one every frame costs
// no parse. The four collection slots are read once and cached; a read returns the live cache,
// which the caller changes in place and then writes back. A rolled-back store transaction
// drops the caches.
//
// "Coin" is shared with the battle game, which stores any whole number there (beyond 32 bits
// too): a read shows the total saturated to [0, the largest int], and a write applies its
// change to the stored total, so that spending 100 of a huge total costs exactly 100. A total
// below 0 reads as 0 with an error line, and changes start from 0. The stored text is parsed
// once per change of the entry, not at every read: a hostile total of millions of digits costs
// one parse.
class SaveGameData final {
public:
    using IdMap = std::map<int, int>;

    [[nodiscard]] int Coin();
    // Stores the total that shows max(value, 0).
    void SetCoin(int value);
    // Adds `change` to the stored total with no upper bound, never going below 0; the new
    // balance, saturated to the int range.
    int AddCoin(int64_t change);

    [[nodiscard]] std::string Name();
    void SetName(const std::string& value);
    // The time of the last daily-reward claim, with the offset of the zone it was claimed in.
    [[nodiscard]] eng::DateTimeOffset LastLogin();
    void SetLastLogin(const eng::DateTimeOffset& value);
    // The last claimed day and the runner level count up from 0: a stored value below 0 reads
    // as 0 with an error line, and is left as it is until the next write.
    [[nodiscard]] int OnlineDay();
    void SetOnlineDay(int value);
    [[nodiscard]] int Level();
    void SetLevel(int value);
    [[nodiscard]] bool IsBuySuperPack();
    void SetIsBuySuperPack(bool value);
    [[nodiscard]] std::vector<int>& SkinObtainIds();
    void SetSkinObtainIds(const std::vector<int>& value);
    [[nodiscard]] int EquippedSkinId();
    void SetEquippedSkinId(int value);
    [[nodiscard]] IdMap& SkinAdsCount();
    void SetSkinAdsCount(const IdMap& value);
    [[nodiscard]] IdMap& achievementProgress();
    void SetachievementProgress(const IdMap& value);
    [[nodiscard]] IdMap& achievementClaimed();
    void SetachievementClaimed(const IdMap& value);
    [[nodiscard]] bool IsSoundOn();
    void SetIsSoundOn(bool value);

    // The stored forms, for the readers and writers above and for tests.
    [[nodiscard]] static std::string ToPlain(int value);
    [[nodiscard]] static std::string ToPlain(bool value);
    [[nodiscard]] static std::string ToJson(const std::vector<int>& value);
    [[nodiscard]] static std::string ToJson(const IdMap& value);
    [[nodiscard]] static std::string ToJson(const eng::DateTimeOffset& value);

private:
    template <class T>
    T Load(std::string_view key, const T& defaultValue, bool isPrimitive = false);
    template <class T>
    void Save(const T& t, std::string_view key, bool isPrimitive = false);
    // The slot's text as it should be stored for a new value; a bad old text is kept aside first.
    void Write(std::string_view key, const std::string& text, bool (*readable)(std::string_view));
    template <class T>
    T& Cached(std::optional<T>& cache, std::string_view key, const T& defaultValue);
    template <class T>
    void Keep(std::optional<T>& cache, const T& value);
    void DropCachesAfterRollback();
    void Report(const std::string& line);
    int NotBelowZero(std::string_view key, int value);

    // The "Coin" entry as last parsed, valid while the store and the entry's revision are
    // those it was read at.
    struct CoinTotal {
        const eng::PrefsStore* store = nullptr;
        uint64_t revision = 0;
        bool present = false;                // the store has the entry
        std::optional<eng::BigInteger> total;  // unset: the entry is not a whole number
        // The total's digits when it is above 0 and stored in the form ToString writes, else empty.
        std::string text;
    };
    const CoinTotal& Total();
    // Adds `change` to the stored total (one below 0 counting as 0), never going below 0, and
    // writes it; the new balance.
    int ChangeTotal(int64_t change);

    std::optional<IdMap> dict_achie_progress;
    std::optional<IdMap> dict_skin_ads;
    std::optional<IdMap> dict_achie_claimed;
    std::optional<std::vector<int>> list_skin_obtain;
    std::optional<CoinTotal> coin_;
    // The value each plain slot was last read as, valid while the store and the entry's
    // revision are those it was read at.
    struct LastRead {
        const eng::PrefsStore* store = nullptr;
        uint64_t revision = 0;
        std::any value;
    };
    std::map<std::string, LastRead, std::less<>> reads_;
    uint64_t rollbacksSeen_ = 0;
    // Keys whose stored text this run has checked and found in form: their writes need not
    // check again.
    std::vector<std::string> readable_;
    std::vector<std::string> reported_;  // the unreadable-slot lines logged so far
};

}  // namespace VosselCore
