/*
 * Keeps the player's progress in the preference store: getters fall back to a default when an
 * entry is absent, setters either replace the stored value or add to it. The two balances differ:
 * Start loads them into memory, and SetCurrency changes that copy and then stores its text, so
 * Start must have run before the first SetCurrency. A balance entry that cannot be read is
 * remembered by the load and copied aside just before it is overwritten. Moving to a new stage
 * cascades from SetBattleinTimeLine into ResetBattleEnemyinTimeLine, which rewrites the starting
 * food and both base healths. The helpers at the top turn stored text into lists, dates and
 * numbers and report failure as nullopt.
 */
#include "battle/PlayerPersistentData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

using eng::PlayerPrefs;

namespace {

// The defaults are texts because GetCurrency returns them as they stand. LoadBalance dereferences
// their parsed form without a check, so they must stay valid integers.
constexpr std::string_view kDefaultCoin = "5";
constexpr std::string_view kDefaultGem = "1000";
// Year, month, day, hour, minute, second: the order SaveDaily writes. GetSavedDaily dereferences
// the parsed result unchecked, so this must stay a date that parses.
constexpr std::string_view kDefaultSavedDate = "2023:08:10:00:00:00";
// Serves both the read of an absent entry and the reset in Evolve, so a new player and an evolved
// one start from the same production.
constexpr float kDefaultFoodProduction = 0.18f;
constexpr float kDefaultUpgradePrice = 8.f;

// Stage table, indexed by the stage of the player's base minus 1.
constexpr std::array<int, 6> kStageFoodStart{1, 2, 4, 5, 6, 7};
constexpr std::array<float, 6> kStageAllyBaseHealth{2, 6, 18, 54, 162, 468};

// 500 x 3^(e - 1) for battles 1 to 6; every other battle keeps battle 6's value.
float EnemyBaseHealthOf(int battle) {
    // The range test comes before the cast, so zero or a negative battle cannot turn into a huge
    // index. Battle 2 gives 1500; battle 7, stored once battle 6 is won, gives 121500.
    constexpr std::array<float, 6> kTable{500, 1500, 4500, 13500, 40500, 121500};
    return battle >= 1 && battle <= 6 ? kTable[static_cast<size_t>(battle - 1)] : kTable[5];
}

// The sum is done on unsigned values, so 2147483647 + 1 becomes -2147483648 instead of undefined
// signed overflow.
int Add(int a, int b) { return PlayerPersistentData::AddWrapping(a, b); }

// Nothing is put between prefix and id: "Unit" and 3 give "Unit3", while "Level Card " brings its
// own trailing space. Changing a prefix, even by a space, cuts players off from the entries they
// already have.
std::string Key(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }

// Shortest text that reads back as the same float.
std::string FloatText(float v) {
    // to_chars writes no terminating zero, so the string is built from the range up to `end`. The
    // shortest form of a float fits easily in 32 characters; 0.18f gives "0.18".
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Tab to carriage return is one unbroken run in ASCII. Comparing directly keeps the test
// independent of the locale and well defined for negative char values.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// An integer as the stored texts write it: optional white space around, an optional sign.
std::optional<int> ParseInt(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is removed by hand.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this test "+-5" would lose its plus and then read as -5.
        if (s.empty() || s.front() == '-') return std::nullopt;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Both tests are needed: a number too large for int, or an empty text, sets `ec`, while "12a"
    // parses as 12 and is caught only because `end` stops before the 'a'.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The pieces are views into the caller's text, which must outlive them. Empty pieces are kept:
// "0--3" gives "0", "" and "3", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final piece
    // just as a separator would.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            pieces.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// A stored id list ("0-3-7"). An empty text is no list; a text that does not parse is logged and
// read as no list, so that one bad entry cannot stop every screen that reads it.
std::optional<std::vector<int>> ReadIdList(std::string_view key, std::string_view defaultText) {
    // Held in a local because the pieces split from it below point into it.
    const std::string text = PlayerPrefs::GetString(key, defaultText);
    // The default stands in for an absent entry only. An entry stored as empty text is no list,
    // even where the default names ids.
    if (text.empty()) return std::nullopt;
    std::vector<int> ids;
    for (std::string_view piece : Split(text, '-')) {
        const std::optional<int> id = ParseInt(piece);
        if (!id) {
            eng::Debug::LogError("PlayerPersistentData: \"" + std::string(key) + "\" holds '" + text +
                                 "', which is not a list of ids; reading it as no list");
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    return ids;
}

// Replaces the whole entry. Ids are expected to be 0 or more, since the dash separates them. An
// empty span stores an empty text, which ReadIdList returns as nullopt and not as an empty vector.
void WriteIdList(std::string_view key, std::span<const int> ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += '-';
        text += std::to_string(ids[i]);
    }
    PlayerPrefs::SetString(key, text);
}

std::optional<eng::DateTime> ParseSavedDate(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, ':');
    // Pieces after the sixth are ignored; fewer than six is no date.
    if (pieces.size() < 6) return std::nullopt;
    std::array<int, 6> f{};
    for (size_t i = 0; i < 6; ++i) {
        // ParseInt reads base 10 whatever the leading zeros, so "08" and "8" are the same month.
        const std::optional<int> v = ParseInt(pieces[i]);
        if (!v) return std::nullopt;
        f[i] = *v;
    }
    return eng::DateTime::Make(f[0], f[1], f[2], f[3], f[4], f[5]);
}

std::string SavedDateKey(DailyChecker c) { return EnumName(c) + "-SavedTime"; }

// Goes by the position of the alternatives in PrefValue: integer, float, text. A change of their
// order there has to be followed here.
std::string KindText(const eng::PrefValue& v) {
    switch (v.index()) {
        case 0: return "the integer " + std::to_string(std::get<0>(v));
        case 1: return "the float " + FloatText(std::get<1>(v));
        default: return "'" + std::get<2>(v) + "'";
    }
}

// A balance as stored: its text, or the value of an integer or a finite float row (another
// writer of the entry may store a number; its value is still the balance). Nullopt when the
// entry holds no integer at all.
std::optional<eng::BigInteger> BalanceOf(const eng::PrefValue& v) {
    if (const std::string* text = std::get_if<std::string>(&v)) return eng::BigInteger::Parse(*text);
    if (const int* i = std::get_if<int>(&v)) return eng::BigInteger(*i);
    // Neither text nor integer, so the float is what remains; std::get would throw if PrefValue
    // held anything else.
    const float f = std::get<float>(v);
    if (!std::isfinite(f)) return std::nullopt;
    // Widening a float to double is exact, so no digit is lost before the conversion to an
    // integer.
    return eng::BigInteger(static_cast<double>(f));
}

}  // namespace

// A stored NaN or infinity is no health, price or pace: every reader would compute nonsense from
// it (a base that never dies, a conversion with no result). It reads as the default, with one
// error line per key; the entry stays as it is until the next write.
float PlayerPersistentData::ReadFloat(std::string_view key, float defaultValue) const {
    const float v = PlayerPrefs::GetFloat(key, defaultValue);
    // Only NaN and the infinities are turned away; zero and negative values pass through as
    // stored.
    if (std::isfinite(v)) return v;
    // emplace reports an insertion only the first time, which keeps a getter that is called every
    // frame from flooding the log. The set is mutable because the getters that end up here are
    // const.
    if (reported_.emplace(key).second) {
        // NaN is tested first: comparing it with 0 is false, so it would otherwise be logged as
        // "-inf".
        eng::Debug::LogError("PlayerPersistentData: \"" + std::string(key) + "\" holds " + (std::isnan(v) ? "NaN" : v > 0 ? "inf" : "-inf") +
                             ", which is no number; reading it as " + FloatText(defaultValue));
    }
    return defaultValue;
}

// --- lifecycle ---------------------------------------------------------------------------------

void PlayerPersistentData::Awake() {
    Singleton::Awake();
    eng::DontDestroyOnLoad(&gameObject());
}

void PlayerPersistentData::Start() {
    // Each balance on its own: a bad "Coin" must not cost the gems, nor a bad "Gem" the coins.
    coin = LoadBalance(CurrencyType::Coin);
    gem = LoadBalance(CurrencyType::Gem);
}

// Reads without writing. An absent entry gives the default silently; a finite number row gives its
// value and an error line; an entry with no integer in it gives the default, an error line and a
// copy in `unreadable_`.
eng::BigInteger PlayerPersistentData::LoadBalance(CurrencyType type) {
    const std::string key = EnumName(type);
    const std::string_view defaultText = type == CurrencyType::Coin ? kDefaultCoin : kDefaultGem;
    // Drops what an earlier load may have left, so that KeepUnreadable cannot back up an entry
    // that has since become readable.
    unreadable_[static_cast<size_t>(type)].reset();
    // Fetches the entry with its stored type, where a text getter could not tell a number row from
    // a text or hand over the original for the backup.
    const std::optional<eng::PrefValue> entry = PlayerPrefs::Get(key);
    if (!entry) return *eng::BigInteger::Parse(defaultText);
    if (std::optional<eng::BigInteger> v = BalanceOf(*entry)) {
        // A number row needs no backup: its value lives on in the balance, and the next
        // SetCurrency stores it as text.
        if (!std::holds_alternative<std::string>(*entry)) {
            eng::Debug::LogError("PlayerPersistentData: \"" + key + "\" holds " + KindText(*entry) +
                                 " instead of a text; reading it as " + v->ToString());
        }
        return *v;
    }
    // The entry stays as it is, and is copied to a backup key before the first change of this
    // currency writes over it: nothing of what was there is lost.
    unreadable_[static_cast<size_t>(type)] = *entry;
    eng::Debug::LogError("PlayerPersistentData: \"" + key + "\" holds " + KindText(*entry) +
                         ", which is not an integer; reading it as " + std::string(defaultText));
    return *eng::BigInteger::Parse(defaultText);
}

// The unreadable entry goes to "<key>.unreadable" (or .unreadable2, 3, ... when an earlier,
// different one is kept there already) before the entry is first overwritten.
void PlayerPersistentData::KeepUnreadable(CurrencyType type) {
    // A reference, so that the reset at the end empties the slot itself and later changes of this
    // currency return at once.
    std::optional<eng::PrefValue>& entry = unreadable_[static_cast<size_t>(type)];
    if (!entry) return;
    const std::string key = EnumName(type);
    // Ends at the first key that is free or already holds the same entry. With 'abc' under
    // "Coin.unreadable" and 'xyz' to keep, the first pass moves on and the second writes
    // "Coin.unreadable2".
    for (int n = 1;; ++n) {
        const std::string backup = key + ".unreadable" + (n == 1 ? std::string() : std::to_string(n));
        const std::optional<eng::PrefValue> there = PlayerPrefs::Get(backup);
        // Type and value must both match to count as the same entry. A NaN row equals nothing,
        // itself included, so it goes on to a free key.
        if (there && *there != *entry) continue;
        if (!there) PlayerPrefs::Set(backup, *entry);
        eng::Debug::LogWarning("PlayerPersistentData: the unreadable \"" + key + "\" is kept under \"" + backup + "\"");
        break;
    }
    entry.reset();
}

// --- currencies --------------------------------------------------------------------------------

std::string PlayerPersistentData::GetCurrency(CurrencyType type) const {
    const std::string_view defaultText = type == CurrencyType::Coin ? kDefaultCoin : kDefaultGem;
    const std::optional<eng::PrefValue> entry = PlayerPrefs::Get(EnumName(type));
    if (!entry) return std::string(defaultText);
    // Returned unparsed: a stored 'abc' comes back as 'abc' while `coin` already holds 5, until
    // the next SetCurrency brings the two together.
    if (const std::string* text = std::get_if<std::string>(&*entry)) return *text;
    // A number row shows as the balance it is read as.
    const std::optional<eng::BigInteger> v = BalanceOf(*entry);
    // A NaN or infinite row shows the default, the same value LoadBalance puts in memory.
    return v ? v->ToString() : std::string(defaultText);
}

uint64_t PlayerPersistentData::CurrencyRevision(CurrencyType type) const { return PlayerPrefs::Revision(EnumName(type)); }

void PlayerPersistentData::SetCurrency(CurrencyType type, const eng::BigInteger& valueChange) {
    eng::BigInteger& balance = type == CurrencyType::Coin ? coin : gem;
    // The sum starts from the balance in memory, not from the entry: with 5 in memory, a change of
    // -3 stores "2" whatever the entry held.
    balance += valueChange;
    // Comes before the write, so the backup is already in the store when the original is replaced.
    KeepUnreadable(type);
    PlayerPrefs::SetString(EnumName(type), balance.ToString());
}

// --- progression -------------------------------------------------------------------------------

int PlayerPersistentData::TimeLine() const { return PlayerPrefs::GetInt("TimeLine", 1); }
void PlayerPersistentData::SetTimeLine(int value) { PlayerPrefs::SetInt("TimeLine", value); }

int PlayerPersistentData::GetBattleinTimeLine() const { return PlayerPrefs::GetInt("BattleInTimeLine", 1); }

void PlayerPersistentData::SetBattleinTimeLine() {
    // Read before the increment, because the test below needs the stage just finished. From 2 the
    // stage becomes 3; from 6 it ends at 1 with the timeline one higher.
    const int stage = GetBattleinTimeLine();
    PlayerPrefs::SetInt("BattleInTimeLine", Add(stage, 1));
    // At least 6 and not exactly 6, so a stored stage beyond the table also rolls over into the
    // next timeline.
    if (stage >= 6) {
        SetTimeLine(Add(TimeLine(), 1));
        PlayerPrefs::SetInt("BattleInTimeLine", 1);
    }
    // Has to come last: it reads the stage back to choose the food and health that belong to it.
    ResetBattleEnemyinTimeLine();
}

int PlayerPersistentData::GetBattleEnemyinTimeLine() const { return PlayerPrefs::GetInt("BattleEnemyInTimeLine", 1); }

// Stores the battle and the matching enemy base health together. From battle 1 it stores 2 and
// 1500; from 6 it stores 7 and leaves the health at 121500. The count itself has no upper limit.
void PlayerPersistentData::SetBattleEnemyinTimeLine() {
    const int next = Add(GetBattleEnemyinTimeLine(), 1);
    PlayerPrefs::SetInt("BattleEnemyInTimeLine", next);
    SetEnemyBaseHealth(EnemyBaseHealthOf(next));
}

namespace {
// Clamps to the nearer bound: for stages 1 to 6, a stored 9 reads as 6 and a stored 0 as 1. The
// error line is written on each call with a bad value, not once per key as in ReadFloat.
int InRange(int stored, int low, int high, const char* key) {
    if (stored >= low && stored <= high) return stored;
    const int sound = stored < low ? low : high;
    eng::Debug::LogError(std::string("Stored \"") + key + "\" " + std::to_string(stored) + " is out of range: read as " +
                         std::to_string(sound));
    return sound;
}
// As the upper bound it can never be exceeded, so only the lower bound has effect.
constexpr int kNoLimit = std::numeric_limits<int>::max();
}  // namespace

int PlayerPersistentData::TimeLineInRange() const { return InRange(TimeLine(), 1, kNoLimit, "TimeLine"); }
int PlayerPersistentData::StageInRange() const { return InRange(GetBattleinTimeLine(), 1, kStages, "BattleInTimeLine"); }
int PlayerPersistentData::EnemyBattleInRange() const {
    return InRange(GetBattleEnemyinTimeLine(), 1, kNoLimit, "BattleEnemyInTimeLine");
}

// Unlike the overload without an argument, this leaves the enemy base health as it is; a caller
// that needs the two to agree sets the health too.
void PlayerPersistentData::SetBattleEnemyinTimeLine(int value) { PlayerPrefs::SetInt("BattleEnemyInTimeLine", value); }

void PlayerPersistentData::ResetBattleEnemyinTimeLine() {
    PlayerPrefs::SetInt("BattleEnemyInTimeLine", 1);
    const int stage = GetBattleinTimeLine();
    // A stage outside the table leaves the starting food and ally health at their stored values;
    // the enemy side is reset either way. Stage 3 stores food 4 and health 18.
    if (stage >= 1 && stage <= 6) {
        PlayerPrefs::SetInt("Food Start", kStageFoodStart[static_cast<size_t>(stage - 1)]);
        SetAllyBaseHealth(kStageAllyBaseHealth[static_cast<size_t>(stage - 1)]);
    }
    // The battle was set to 1 above, so this brings the enemy base back to 500.
    SetEnemyBaseHealth(EnemyBaseHealthOf(GetBattleEnemyinTimeLine()));
}

// The default equals the stage 1 entry of the table, as do the 500 of the enemy base and the
// starting food of 1, so an empty store reads like a freshly reset first stage.
float PlayerPersistentData::AllyBaseHealth() const { return ReadFloat("Ally Base Health", 2.f); }
void PlayerPersistentData::SetAllyBaseHealth(float value) { PlayerPrefs::SetFloat("Ally Base Health", value); }
float PlayerPersistentData::EnemyBaseHealth() const { return ReadFloat("Enemy Base Health", 500.f); }
void PlayerPersistentData::SetEnemyBaseHealth(float value) { PlayerPrefs::SetFloat("Enemy Base Health", value); }
int PlayerPersistentData::FoodStart() const { return PlayerPrefs::GetInt("Food Start", 1); }
float PlayerPersistentData::FoodProduction() const { return ReadFloat("Food Production", kDefaultFoodProduction); }
void PlayerPersistentData::SetFoodProduction(float value) { PlayerPrefs::SetFloat("Food Production", value); }
float PlayerPersistentData::CoinUpgradeFood() const { return ReadFloat("Coin Upgrade Food", kDefaultUpgradePrice); }
void PlayerPersistentData::SetCoinUpgradeFood(float value) { PlayerPrefs::SetFloat("Coin Upgrade Food", value); }
float PlayerPersistentData::CoinUpgradeBase() const { return ReadFloat("Coin Upgrade Base", kDefaultUpgradePrice); }
void PlayerPersistentData::SetCoinUpgradeBase(float value) { PlayerPrefs::SetFloat("Coin Upgrade Base", value); }
int PlayerPersistentData::CoinGainedForever() const { return PlayerPrefs::GetInt("Coin Gained Forever", 1); }
// Replaces the stored number. To add to it, a caller reads it first and passes the sum.
void PlayerPersistentData::SetCoinGainedForever(int value) { PlayerPrefs::SetInt("Coin Gained Forever", value); }
int PlayerPersistentData::NumberPlay() const { return PlayerPrefs::GetInt("Number Play", 0); }
void PlayerPersistentData::SetNumberPlay(int value) { PlayerPrefs::SetInt("Number Play", value); }

// Leaves stage and timeline alone; those advance through SetBattleinTimeLine.
void PlayerPersistentData::Evolve() {
    SetFoodProduction(kDefaultFoodProduction);
    SetCoinUpgradeFood(kDefaultUpgradePrice);
    SetCoinUpgradeBase(kDefaultUpgradePrice);
    // Adding the negated balance gives 0 and takes the normal path, so memory and store change
    // together and an unreadable entry is still backed up first.
    SetCurrency(CurrencyType::Coin, -coin);
}

// --- collections, quests, keys, flags ----------------------------------------------------------

int PlayerPersistentData::GetUnitUsed(int id) const {
    // Units 0, 3, 6 and so on count as unlocked with nothing stored. A stored value takes
    // precedence over this rule.
    return PlayerPrefs::GetInt(Key("Unit", id), id % 3 == 0 ? 1 : 0);
}
void PlayerPersistentData::SetUnitUsed(int id) { PlayerPrefs::SetInt(Key("Unit", id), 1); }

int PlayerPersistentData::GetCardUsed(int id) const { return PlayerPrefs::GetInt(Key("Card ID", id), -1); }
void PlayerPersistentData::SetCardUsed(int id, int changeValue) {
    // Counting starts from the -1 of a card never pulled, so a first change of 1 stores 0, owned
    // with no spare, and the second stores 1.
    PlayerPrefs::SetInt(Key("Card ID", id), Add(GetCardUsed(id), changeValue));
}

std::optional<std::vector<int>> PlayerPersistentData::GetListCardUsed() const { return ReadIdList("Card List", ""); }

// Does not look for duplicates, and the list given replaces the entry as a whole, so it should be
// the current one and not yet hold `index`.
void PlayerPersistentData::SetListCardUsed(std::vector<int>& idList, int index) {
    idList.push_back(index);
    WriteIdList("Card List", idList);
}

void PlayerPersistentData::SetListCardUsed(std::optional<std::vector<int>>& idList, int index) {
    if (idList) {
        SetListCardUsed(*idList, index);
    } else {
        // The caller's optional stays empty here, so it must read the list again to see the new
        // id.
        const int single[] = {index};
        WriteIdList("Card List", single);
    }
}

int PlayerPersistentData::GetLevelCard(int id) const { return PlayerPrefs::GetInt(Key("Level Card ", id), 1); }
void PlayerPersistentData::SetLevelCard(int id) {
    // A card with nothing stored is at level 1, so its first upgrade stores 2.
    PlayerPrefs::SetInt(Key("Level Card ", id), Add(GetLevelCard(id), 1));
}
void PlayerPersistentData::SetLevelCard(int id, int value) { PlayerPrefs::SetInt(Key("Level Card ", id), value); }

std::optional<std::vector<int>> PlayerPersistentData::GetDailyQuest() const {
    // The default covers an absent entry only; a text that does not parse still gives nullopt,
    // which callers have to handle.
    return ReadIdList("Daily Quest", "0-1-2-3-4-5");
}
void PlayerPersistentData::SetDailyQuest(std::span<const int> idList) { WriteIdList("Daily Quest", idList); }

int PlayerPersistentData::DailyQuestReward() const { return PlayerPrefs::GetInt("Daily Quest Reward", 1); }
void PlayerPersistentData::SetDailyQuestReward(int value) { PlayerPrefs::SetInt("Daily Quest Reward", value); }

int PlayerPersistentData::GetQuestProgess(QuestType quest) const {
    return PlayerPrefs::GetInt("Quest" + EnumName(quest), 0);
}
void PlayerPersistentData::SetQuestProgress(QuestType quest, int amount) {
    // Adds, so starting a quest again means passing the negative of its progress: 7 and -7 store
    // 0.
    PlayerPrefs::SetInt("Quest" + EnumName(quest), Add(GetQuestProgess(quest), amount));
}

int PlayerPersistentData::SummoningLevel() const { return PlayerPrefs::GetInt("Summoning Level", 1); }
void PlayerPersistentData::SetSummoningLevel(int value) { PlayerPrefs::SetInt("Summoning Level", value); }
int PlayerPersistentData::PitySummoning() const { return PlayerPrefs::GetInt("Pity Summoning", 0); }
void PlayerPersistentData::SetPitySummoning(int value) { PlayerPrefs::SetInt("Pity Summoning", value); }

int PlayerPersistentData::GetKeyDungeon(int id) const { return PlayerPrefs::GetInt(Key("Key Dungeon", id), 2); }
void PlayerPersistentData::SetKeyDungeon(int id, int value) {
    // Adds to a default of 2: spending a first key with -1 stores 1. Nothing here stops the count
    // from going below 0.
    PlayerPrefs::SetInt(Key("Key Dungeon", id), Add(GetKeyDungeon(id), value));
}

int PlayerPersistentData::GetDifficultyDungeon(int id) const {
    return PlayerPrefs::GetInt(Key("Difficulty Dungeon", id), 1);
}
void PlayerPersistentData::SetDifficultyDungeon(int id) {
    PlayerPrefs::SetInt(Key("Difficulty Dungeon", id), Add(GetDifficultyDungeon(id), 1));
}
void PlayerPersistentData::SetDifficultyDungeon(int id, int value) {
    PlayerPrefs::SetInt(Key("Difficulty Dungeon", id), value);
}

int PlayerPersistentData::GetNumberTutorial(Functions function) const {
    // The key holds the name from EnumNames, not the number, so renaming an entry there makes the
    // stored hint state read as 0 again.
    return PlayerPrefs::GetInt("Tutorial" + EnumName(function), 0);
}
void PlayerPersistentData::SetNumberTutorial(Functions function, int value) {
    PlayerPrefs::SetInt("Tutorial" + EnumName(function), value);
}

int PlayerPersistentData::GetAdsShopItem(int id) const { return PlayerPrefs::GetInt(Key("AdsShopItem", id), 0); }
void PlayerPersistentData::SetAdsShopItem(int id, int valueChange) {
    // Adds to the stored count, unlike the bundle and rating setters below, which replace theirs.
    PlayerPrefs::SetInt(Key("AdsShopItem", id), Add(GetAdsShopItem(id), valueChange));
}

int PlayerPersistentData::LuckyBundle() const { return PlayerPrefs::GetInt("Lucky Bundle", 0); }
void PlayerPersistentData::SetLuckyBundle(int value) { PlayerPrefs::SetInt("Lucky Bundle", value); }
int PlayerPersistentData::UltimateBundle() const { return PlayerPrefs::GetInt("Ultimate Bundle", 0); }
void PlayerPersistentData::SetUltimateBundle(int value) { PlayerPrefs::SetInt("Ultimate Bundle", value); }
int PlayerPersistentData::DemonicContract() const { return PlayerPrefs::GetInt("Demonic Contract", 0); }
void PlayerPersistentData::SetDemonicContract(int value) { PlayerPrefs::SetInt("Demonic Contract", value); }
int PlayerPersistentData::RateGame() const { return PlayerPrefs::GetInt("Rate Game", 0); }
void PlayerPersistentData::SetRateGame(int value) { PlayerPrefs::SetInt("Rate Game", value); }
int PlayerPersistentData::ShowRateFirst() const { return PlayerPrefs::GetInt("Show Rate First", 0); }
void PlayerPersistentData::SetShowRateFirst(int value) { PlayerPrefs::SetInt("Show Rate First", value); }

// --- saved dates -------------------------------------------------------------------------------

void PlayerPersistentData::SaveDaily(DailyChecker dailyChecker, const eng::DateTime& t) {
    // Fields are written without padding, so midnight on 10 August 2023 becomes "2023:8:10:0:0:0".
    // The order must stay the one ParseSavedDate reads.
    const std::string text = std::to_string(t.Year()) + ":" + std::to_string(t.Month()) + ":" +
                             std::to_string(t.Day()) + ":" + std::to_string(t.Hour()) + ":" +
                             std::to_string(t.Minute()) + ":" + std::to_string(t.Second());
    PlayerPrefs::SetString(SavedDateKey(dailyChecker), text);
}

eng::DateTime PlayerPersistentData::GetSavedDaily(DailyChecker dailyChecker) const {
    // Parsed once, on the first call, and reused for every checker.
    static const eng::DateTime kDefault = *ParseSavedDate(kDefaultSavedDate);
    const std::string key = SavedDateKey(dailyChecker);
    // An absent entry takes the default text through the same parse, so it returns the default
    // date without an error line.
    const std::string text = PlayerPrefs::GetString(key, kDefaultSavedDate);
    if (std::optional<eng::DateTime> t = ParseSavedDate(text)) return *t;
    // Read as absent: the date lies in the past, so the daily reset runs and writes a good one.
    eng::Debug::LogError("PlayerPersistentData: \"" + key + "\" holds '" + text +
                         "', which is not a saved date; reading it as " + std::string(kDefaultSavedDate));
    // Nothing is written back, so the error line repeats on each read until SaveDaily replaces the
    // entry.
    return kDefault;
}
