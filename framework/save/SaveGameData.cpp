/*
 * Stores save values as text in the engine's prefs and parses them back, using a default and
 * logging an error when an entry cannot be read. Load and Save serve the typed slots through
 * Form<T>, and Cached and Keep hold a changeable object in front of the list and map slots. Coins
 * take their own path, because their total may exceed any machine integer. State kept in memory is
 * dropped when the rollback count moves, so that check comes before its use. Writes meet in Write,
 * which sets an unreadable old entry aside before replacing it.
 */
#include "framework/save/SaveGameData.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/BigInteger.h"
#include "engine/util/Json.h"

namespace VosselCore {
namespace {

using eng::PlayerPrefs;

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = s.find_first_not_of(kSpace);
    // A text of nothing but white space gives an empty view, which the number and bool parsers
    // refuse.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// A decimal 32-bit integer with an optional sign and surrounding white space.
std::optional<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars accepts a minus sign but no plus, so one plus is taken off here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Both tests are needed: "12x" gives 12 but stops before the end, and "3000000000" is out of
    // int's range.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "True" or "False" in any letter case, with surrounding white space.
std::optional<bool> ParseBool(std::string_view text) {
    const std::string_view s = Trim(text);
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // Only `x` is folded to lower case, so the second text has to be in lower case
                   // already.
                   return (x >= 'A' && x <= 'Z' ? x + 32 : x) == y;
               });
    };
    if (same(s, "true")) return true;
    if (same(s, "false")) return false;
    return std::nullopt;
}

std::optional<int> JsonInt(const nlohmann::json& j) {
    // The library also answers true to is_number_integer for unsigned values, so they are taken
    // first: a value above the int64 range would be misread in the other branch. A fraction such
    // as 5.0, a string or a bool gives no value.
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
    }
    return std::nullopt;
}

// The one parse of the program's JSON: a stored text nested past the depth limit is unreadable.
std::optional<nlohmann::json> ParseJson(std::string_view text) { return eng::ParseJson(text); }

std::optional<std::vector<int>> ParseIdList(std::string_view text) {
    auto j = ParseJson(text);
    if (!j || !j->is_array()) return std::nullopt;
    std::vector<int> out;
    out.reserve(j->size());
    for (const auto& e : *j) {
        auto v = JsonInt(e);
        // One bad element refuses the whole list, so [1,"2"] counts as unreadable and is reported,
        // instead of quietly becoming [1].
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

std::optional<SaveGameData::IdMap> ParseIdMap(std::string_view text) {
    auto j = ParseJson(text);
    if (!j || !j->is_object()) return std::nullopt;
    SaveGameData::IdMap out;
    for (const auto& [name, value] : j->items()) {
        // Member names are the keys in plain decimal, as they were written: no spaces, no "+".
        int key = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
        auto v = JsonInt(value);
        if (name.empty() || ec != std::errc() || end != name.data() + name.size() || !v) return std::nullopt;
        out[key] = *v;
    }
    return out;
}

std::optional<eng::DateTimeOffset> ParseMoment(std::string_view text) {
    auto j = ParseJson(text);
    // The moment is stored as a JSON string, quotes included, so a bare date without them is
    // refused.
    if (!j || !j->is_string()) return std::nullopt;
    return eng::DateTimeOffset::ParseIso8601(j->get_ref<const std::string&>());
}

// A whole number of any size, as the battle game stores coins.
std::optional<eng::BigInteger> ParseTotal(std::string_view text) {
    // Most totals fit in a machine word: spare them the arbitrary-precision parse.
    std::string_view s = Trim(text);
    // Eighteen characters hold at most eighteen digits, which fit in int64, whose maximum has
    // nineteen. A leading plus, or a character from_chars stops at, leaves the decision to
    // BigInteger::Parse.
    if (!s.empty() && s.size() <= 18 && s.front() != '+') {
        int64_t v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && end == s.data() + s.size()) return eng::BigInteger(v);
    }
    return eng::BigInteger::Parse(text);
}

// The balance a total shows: never negative, and the largest int for a larger total.
int Balance(const eng::BigInteger& total) {
    if (total.Sign() < 0) return 0;
    if (total > INT_MAX) return INT_MAX;
    // The two checks above leave 0 to INT_MAX, so neither the conversion nor the cast loses
    // anything.
    return static_cast<int>(total.ToInt64());
}

// Decimal digits with no sign, no space and no leading zero, the form ToString writes.
bool PlainPositive(std::string_view s) {
    // "0" fails as well, its only digit being a leading zero, so a text that passes is above 0.
    return !s.empty() && s.front() != '0' && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A text of more digits than this is larger than the size of any int64 change.
constexpr size_t kLongerThanAnyChange = 19;

// `plain` (PlainPositive, longer than kLongerThanAnyChange) + `change`, in the same form; only
// the digits the carry or the borrow reaches are touched.
std::string AddToPlain(std::string plain, int64_t change) {
    // The size of the change, also for the smallest int64.
    uint64_t rest = change < 0 ? uint64_t{0} - static_cast<uint64_t>(change) : static_cast<uint64_t>(change);
    // Both loops run from the last digit to the front. `rest` holds what is still to be added or
    // taken, and the carry or borrow is folded into it. On a short text, 199 + 5: 9 + 5 writes 4
    // and leaves 1, 9 + 1 writes 0 and leaves 1, 1 + 1 writes 2, giving 204.
    size_t i = plain.size();
    if (change >= 0) {
        while (rest != 0 && i > 0) {
            --i;
            uint64_t digit = static_cast<uint64_t>(plain[i] - '0') + rest % 10;
            rest /= 10;
            if (digit >= 10) {
                digit -= 10;
                ++rest;
            }
            plain[i] = static_cast<char>('0' + digit);
        }
        // The carry can run off the front: 999 + 1 leaves "000" with a rest of 1, which becomes
        // "1000".
        if (rest != 0) plain.insert(0, std::to_string(rest));
        return plain;
    }
    // The text is larger than the change, so the borrow ends within it.
    while (rest != 0 && i > 0) {
        --i;
        int digit = (plain[i] - '0') - static_cast<int>(rest % 10);
        rest /= 10;
        if (digit < 0) {
            digit += 10;
            ++rest;
        }
        plain[i] = static_cast<char>('0' + digit);
    }
    // A borrow can leave zeros in front: 1000 - 1 becomes "0999" and is cut to "999". A digit
    // other than zero is found, because a text of twenty digits or more is larger than any int64
    // change. Without the cut the text would no longer be PlainPositive.
    const size_t zeros = plain.find_first_not_of('0');
    if (zeros != 0) plain.erase(0, zeros);
    return plain;
}

// How each slot type reads and writes its text; `primitive` picks the plain form.
template <class T>
struct Form;
template <>
struct Form<int> {
    static constexpr const char* kWhat = "a whole number";
    static std::optional<int> Parse(std::string_view s, bool) { return ParseInt(s); }
    static std::string Text(int v, bool) { return SaveGameData::ToPlain(v); }
};
template <>
struct Form<bool> {
    static constexpr const char* kWhat = "True or False";
    static std::optional<bool> Parse(std::string_view s, bool) { return ParseBool(s); }
    // The plain form is "True" or "False", the JSON form "true" or "false". ParseBool ignores
    // case, so either reads back whatever flag the reader passes.
    static std::string Text(bool v, bool primitive) { return primitive ? SaveGameData::ToPlain(v) : (v ? "true" : "false"); }
};
template <>
struct Form<std::string> {
    static constexpr const char* kWhat = "a text";
    // Any text is accepted, so a string slot is unreadable only when its entry is an int or a
    // float.
    static std::optional<std::string> Parse(std::string_view s, bool) { return std::string(s); }
    static std::string Text(const std::string& v, bool) { return v; }
};
template <>
struct Form<eng::DateTimeOffset> {
    static constexpr const char* kWhat = "a JSON date and time";
    static std::optional<eng::DateTimeOffset> Parse(std::string_view s, bool) { return ParseMoment(s); }
    static std::string Text(const eng::DateTimeOffset& v, bool) { return SaveGameData::ToJson(v); }
};
template <>
struct Form<std::vector<int>> {
    static constexpr const char* kWhat = "a JSON list of whole numbers";
    static std::optional<std::vector<int>> Parse(std::string_view s, bool) { return ParseIdList(s); }
    static std::string Text(const std::vector<int>& v, bool) { return SaveGameData::ToJson(v); }
};
template <>
struct Form<SaveGameData::IdMap> {
    static constexpr const char* kWhat = "a JSON map of whole numbers";
    static std::optional<SaveGameData::IdMap> Parse(std::string_view s, bool) { return ParseIdMap(s); }
    static std::string Text(const SaveGameData::IdMap& v, bool) { return SaveGameData::ToJson(v); }
};

// The entry as the text a person would read in the store.
std::string Describe(const eng::PrefValue& v) {
    // A text of a million digits is no log line: its start and its length say what it is.
    constexpr size_t kShown = 40;
    if (const auto* s = std::get_if<std::string>(&v)) {
        if (s->size() <= kShown) return "\"" + *s + "\"";
        return "\"" + s->substr(0, kShown) + "...\" (" + std::to_string(s->size()) + " characters)";
    }
    if (const auto* i = std::get_if<int>(&v)) return "the int " + std::to_string(*i);
    return "the float " + std::to_string(std::get<float>(v));
}

std::string RawText(const eng::PrefValue& v) {
    // Unlike Describe, this keeps the whole value, because the result is what Write stores aside.
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    char buf[32];
    // to_chars gives the shortest text that reads back as the same float, where std::to_string
    // would fix six decimals.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::get<float>(v));
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

std::optional<eng::PrefValue> Stored(std::string_view key) { return eng::Engine::Current().prefs().Get(key); }

std::string UnreadableLine(std::string_view key, const eng::PrefValue& stored, const char* what, const std::string& defaultText) {
    return "Save slot \"" + std::string(key) + "\" holds " + Describe(stored) + ", not " + what + ": reading its default \"" +
           defaultText + "\"";
}

template <class T>
bool Readable(std::string_view text) {
    // The flag makes no difference here, since none of the Form parsers looks at it.
    return Form<T>::Parse(text, true).has_value();
}

bool ReadableTotal(std::string_view text) { return ParseTotal(text).has_value(); }

void AppendInt(std::string& out, int v) {
    // The longest int, "-2147483648", takes eleven characters, so the buffer is large enough and
    // ec needs no check.
    char buf[12];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
}

}  // namespace

// --- forms ---------------------------------------------------------------------------------

std::string SaveGameData::ToPlain(int value) {
    std::string s;
    AppendInt(s, value);
    return s;
}

std::string SaveGameData::ToPlain(bool value) { return value ? "True" : "False"; }

std::string SaveGameData::ToJson(const std::vector<int>& value) {
    std::string s;
    s.reserve(value.size() * 4 + 2);
    s += '[';
    for (size_t i = 0; i < value.size(); ++i) {
        if (i) s += ',';
        AppendInt(s, value[i]);
    }
    s += ']';
    return s;
}

std::string SaveGameData::ToJson(const IdMap& value) {
    std::string s;
    s.reserve(value.size() * 8 + 2);
    s += '{';
    bool first = true;
    for (const auto& [k, v] : value) {
        if (!first) s += ',';
        first = false;
        // JSON member names are strings, so the key is quoted and the value is not: key 7 with
        // value -1 is written as "7":-1, which ParseIdMap reads back.
        s += '"';
        AppendInt(s, k);
        s += "\":";
        AppendInt(s, v);
    }
    s += '}';
    return s;
}

std::string SaveGameData::ToJson(const eng::DateTimeOffset& value) { return nlohmann::json(value.ToIso8601()).dump(); }

// --- the two generic operations ----------------------------------------------------------------

template <class T>
T SaveGameData::Load(std::string_view key, const T& defaultValue, bool isPrimitive) {
    // Has to come before the lookup: after a rollback reads_ may still hold values whose writes
    // were undone.
    DropCachesAfterRollback();
    // A slot shown every frame (the level label) is parsed again only when its entry changes.
    const eng::PrefsStore* store = &eng::Engine::Current().prefs();
    // The store is compared as well as the revision, so a value read from one store is not served
    // for another.
    if (auto it = reads_.find(key); it != reads_.end() && it->second.store == store && it->second.revision == PlayerPrefs::Revision(key)) {
        // The pointer form of any_cast gives null when the slot was last read as another type; the
        // entry is then parsed again.
        if (const T* value = std::any_cast<T>(&it->second.value)) return *value;
    }
    const T value = [&] {
        const std::optional<eng::PrefValue> stored = Stored(key);
        if (!stored) {
            // Reading a missing slot creates it with the default, so Load can write to the store.
            Save(defaultValue, key, isPrimitive);
            return defaultValue;
        }
        if (const auto* text = std::get_if<std::string>(&*stored)) {
            if (auto parsed = Form<T>::Parse(*text, isPrimitive)) {
                // Remembered so that the next Write to this key need not fetch and parse the old
                // text.
                if (std::find(readable_.begin(), readable_.end(), key) == readable_.end()) readable_.emplace_back(key);
                return *parsed;
            }
        }
        // The unreadable entry itself is left in the store; only a later Write moves it aside and
        // replaces it. An entry of int or float type also ends here, even for a whole-number slot,
        // because slots are kept as text.
        Report(UnreadableLine(key, *stored, Form<T>::kWhat, Form<T>::Text(defaultValue, isPrimitive)));
        return defaultValue;
    }();
    auto [it, added] = reads_.try_emplace(std::string(key));
    // The revision is asked for after the lambda has run, because the Save inside it may have
    // changed the entry. A number taken earlier would make the next read miss.
    it->second = LastRead{.store = store, .revision = PlayerPrefs::Revision(key), .value = value};
    return value;
}

template <class T>
void SaveGameData::Save(const T& t, std::string_view key, bool isPrimitive) {
    Write(key, Form<T>::Text(t, isPrimitive), &Readable<T>);
}

void SaveGameData::Write(std::string_view key, const std::string& text, bool (*readable)(std::string_view)) {
    DropCachesAfterRollback();
    // The old entry is examined only while the key is not known to be readable. After one good
    // read or one write it is skipped, so ordinary saves cost no extra parse.
    if (std::find(readable_.begin(), readable_.end(), key) == readable_.end()) {
        if (const std::optional<eng::PrefValue> old = Stored(key)) {
            const auto* oldText = std::get_if<std::string>(&*old);
            // `readable` is the parser of the slot being written, so "abc" is set aside for a
            // number slot but would pass for a text slot.
            if (oldText == nullptr || !readable(*oldText)) {
                const std::string aside = std::string(key) + ".unreadable";
                PlayerPrefs::SetString(aside, RawText(*old));
                eng::Debug::LogWarning("Save slot \"" + std::string(key) + "\": its unreadable " + Describe(*old) +
                                       " is kept under \"" + aside + "\"");
            }
        }
        // Also reached when there was no old entry: the text stored next is in the slot's own
        // form.
        readable_.emplace_back(key);
    }
    PlayerPrefs::SetString(key, text);
}

template <class T>
T& SaveGameData::Cached(std::optional<T>& cache, std::string_view key, const T& defaultValue) {
    DropCachesAfterRollback();
    // Callers may change the object through the returned reference and then pass it to the setter.
    // The reference is good only until a rollback drops the cache, so it should not be held across
    // one.
    if (!cache) cache = Load<T>(key, defaultValue);
    return *cache;
}

template <class T>
void SaveGameData::Keep(std::optional<T>& cache, const T& value) {
    // The count has to be caught up before the value is kept. Save makes the same check on its way
    // through Write, and would otherwise throw away the value just put in the cache.
    if (PlayerPrefs::RollbackCount() != rollbacksSeen_) {
        T copy = value;  // `value` may be the cache about to be dropped
        DropCachesAfterRollback();
        cache = std::move(copy);
    } else if (!cache || &*cache != &value) {
        cache = value;  // the caller's own copy (writing the live cache back copies nothing)
    }
}

void SaveGameData::Report(const std::string& line) {
    // Once per slot and text: a slot read every frame (a level label) must not flood the log.
    if (std::find(reported_.begin(), reported_.end(), line) != reported_.end()) return;
    // The whole line is compared, so the same slot is reported again once its entry reads
    // differently.
    reported_.push_back(line);
    eng::Debug::LogError(line);
}

void SaveGameData::DropCachesAfterRollback() {
    const uint64_t rollbacks = PlayerPrefs::RollbackCount();
    if (rollbacks == rollbacksSeen_) return;
    // Everything learned from the store goes together, readable_ included, since a rollback can
    // bring an unreadable old entry back. reported_ stays, so lines already logged are not
    // repeated.
    rollbacksSeen_ = rollbacks;
    dict_achie_progress.reset();
    dict_skin_ads.reset();
    dict_achie_claimed.reset();
    list_skin_obtain.reset();
    coin_.reset();
    reads_.clear();
    readable_.clear();
}

// --- coin ------------------------------------------------------------------------------------

const SaveGameData::CoinTotal& SaveGameData::Total() {
    DropCachesAfterRollback();
    const eng::PrefsStore* store = &eng::Engine::Current().prefs();
    const uint64_t revision = PlayerPrefs::Revision("Coin");
    // The parsed total is reused only while the store and the entry's revision are both unchanged,
    // so a write to the slot from elsewhere is noticed.
    if (coin_ && coin_->store == store && coin_->revision == revision) return *coin_;
    // `present` separates two cases that both lack a total: no entry at all, and an entry that
    // cannot be read. Coin treats them differently.
    CoinTotal read{.store = store, .revision = revision};
    if (const std::optional<eng::PrefValue> stored = Stored("Coin")) {
        read.present = true;
        if (const auto* text = std::get_if<std::string>(&*stored)) {
            read.total = ParseTotal(*text);
            // The text is kept only in the exact form that digit editing needs. For " 5" or "+5"
            // it stays empty, and ChangeTotal works on the BigInteger instead.
            if (read.total && read.total->Sign() > 0 && PlainPositive(*text)) read.text = *text;
        }
        if (!read.total) {
            Report(UnreadableLine("Coin", *stored, "a whole number", "0"));
        } else {
            // In form: a write need not check the old text again.
            if (std::find(readable_.begin(), readable_.end(), "Coin") == readable_.end()) readable_.emplace_back("Coin");
            if (read.total->Sign() < 0) Report("Save slot \"Coin\" holds " + Describe(*stored) + ", below 0: reading the balance 0");
        }
    }
    coin_ = std::move(read);
    return *coin_;
}

int SaveGameData::ChangeTotal(int64_t change) {
    const CoinTotal& t = Total();
    // A total below 0 (or no total) counts as 0.
    const bool positive = t.total && t.total->Sign() > 0;
    CoinTotal next{.present = true};
    // More than nineteen digits means the total exceeds any change, so the result stays above 0
    // and this branch needs no clamp.
    if (positive && t.text.size() > kLongerThanAnyChange) {
        // Writing a total of millions of digits out again costs far more than the digits a
        // change touches: the change is made on the text itself.
        next.text = AddToPlain(t.text, change);
        // The number is changed along with the text, so both describe the same total when they are
        // cached below.
        next.total = *t.total + eng::BigInteger(change);
    } else {
        eng::BigInteger total = positive ? *t.total : eng::BigInteger();
        total += eng::BigInteger(change);
        // Taking 50 from a total of 30 gives -20, which is stored as 0.
        if (total.Sign() < 0) total = eng::BigInteger();
        next.text = total.ToString();
        next.total = std::move(total);
    }
    const int balance = Balance(*next.total);
    // `t` refers into coin_ and must not be used from here on: Write may drop the caches, and
    // coin_ is replaced below.
    Write("Coin", next.text, &ReadableTotal);
    // What was just written need not be parsed again.
    next.store = &eng::Engine::Current().prefs();
    // Read after the write, so that the next Total() finds the revision equal and takes the cached
    // value.
    next.revision = PlayerPrefs::Revision("Coin");
    coin_ = std::move(next);
    return balance;
}

int SaveGameData::Coin() {
    const CoinTotal& t = Total();
    if (!t.present) {
        // Adding 0 stores "0" for a missing entry, as Load does with its defaults. An unreadable
        // entry is not written here; it only reads as 0.
        ChangeTotal(0);
        return 0;
    }
    return t.total ? Balance(*t.total) : 0;
}

void SaveGameData::SetCoin(int value) {
    const CoinTotal& t = Total();
    // The change from what a read shows, applied to what is stored.
    const int shown = t.total ? Balance(*t.total) : 0;
    // Working by difference keeps the part of the total above the int range. A stored
    // 3,000,000,000 is shown as 2,147,483,647; setting 2,147,483,547 takes 100 and leaves
    // 2,999,999,900.
    ChangeTotal(int64_t{std::max(value, 0)} - shown);
}

int SaveGameData::AddCoin(int64_t change) { return ChangeTotal(change); }

// --- the other slots ----------------------------------------------------------------------------

std::string SaveGameData::Name() { return Load<std::string>("Name", "Your Name", true); }
void SaveGameData::SetName(const std::string& value) { Save(value, "Name", true); }

eng::DateTimeOffset SaveGameData::LastLogin() { return Load<eng::DateTimeOffset>("LastLogin", eng::DateTimeOffset()); }
void SaveGameData::SetLastLogin(const eng::DateTimeOffset& value) { Save(value, "LastLogin"); }

int SaveGameData::NotBelowZero(std::string_view key, int value) {
    if (value >= 0) return value;
    // Only the value read is corrected; the negative number stays stored until the slot is set
    // again.
    Report("Save slot \"" + std::string(key) + "\" holds " + std::to_string(value) + ", below 0: reading 0");
    return 0;
}

int SaveGameData::OnlineDay() { return NotBelowZero("OnlineDay", Load<int>("OnlineDay", 0, true)); }
void SaveGameData::SetOnlineDay(int value) { Save(value, "OnlineDay", true); }

int SaveGameData::Level() { return NotBelowZero("Level", Load<int>("Level", 0, true)); }
void SaveGameData::SetLevel(int value) { Save(value, "Level", true); }

bool SaveGameData::IsBuySuperPack() { return Load<bool>("IsBuySuperPack", false, true); }
void SaveGameData::SetIsBuySuperPack(bool value) { Save(value, "IsBuySuperPack", true); }

// A new save already owns skin 0, which is also the default of EquippedSkinId.
std::vector<int>& SaveGameData::SkinObtainIds() { return Cached(list_skin_obtain, "SkinObtainIds", std::vector<int>{0}); }
void SaveGameData::SetSkinObtainIds(const std::vector<int>& value) {
    // Keep runs first, and Save is given the cached object rather than `value`, which may refer to
    // a cache that a rollback has just dropped. The list and map setters below keep the same
    // order.
    Keep(list_skin_obtain, value);
    Save(*list_skin_obtain, "SkinObtainIds");
}

int SaveGameData::EquippedSkinId() { return Load<int>("EquippedSkinId", 0, true); }
void SaveGameData::SetEquippedSkinId(int value) { Save(value, "EquippedSkinId", true); }

SaveGameData::IdMap& SaveGameData::SkinAdsCount() { return Cached(dict_skin_ads, "SkinAdsCount", IdMap{}); }
void SaveGameData::SetSkinAdsCount(const IdMap& value) {
    Keep(dict_skin_ads, value);
    Save(*dict_skin_ads, "SkinAdsCount");
}

SaveGameData::IdMap& SaveGameData::achievementProgress() { return Cached(dict_achie_progress, "achievementProgress", IdMap{}); }
void SaveGameData::SetachievementProgress(const IdMap& value) {
    Keep(dict_achie_progress, value);
    Save(*dict_achie_progress, "achievementProgress");
}

SaveGameData::IdMap& SaveGameData::achievementClaimed() { return Cached(dict_achie_claimed, "achievementClaimed", IdMap{}); }
void SaveGameData::SetachievementClaimed(const IdMap& value) {
    Keep(dict_achie_claimed, value);
    Save(*dict_achie_claimed, "achievementClaimed");
}

// Sound counts as on until it is switched off, and the first read stores that default.
bool SaveGameData::IsSoundOn() { return Load<bool>("IsSoundOn", true, true); }
void SaveGameData::SetIsSoundOn(bool value) { Save(value, "IsSoundOn", true); }

}  // namespace VosselCore
