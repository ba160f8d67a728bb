#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/EnumNames.h"
#include "game/Singleton.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/util/BigInteger.h"
#include "engine/util/DateTime.h"

// A currency; its name is also its store key ("Coin", "Gem").
enum class CurrencyType { Coin = 0, Gem = 1 };
template <>
struct EnumNames<CurrencyType> {
    static constexpr std::array<std::string_view, 2> names{"Coin", "Gem"};
};

// What a daily quest counts; "Quest" + the name keys today's progress.
enum class QuestType {
    SpawnUnit = 0,
    SpawnUnit1 = 1,
    SpawnUnit2 = 2,
    SpawnUnit3 = 3,
    ProduceFood = 4,
    DefeatEnemy = 5,
    DealDamage = 6
};
template <>
struct EnumNames<QuestType> {
    static constexpr std::array<std::string_view, 7> names{"SpawnUnit",   "SpawnUnit1",  "SpawnUnit2", "SpawnUnit3",
                                                           "ProduceFood", "DefeatEnemy", "DealDamage"};
};

// Menu functions with a tutorial hint; "Tutorial" + the name keys whether it was shown.
enum class Functions {
    SpawnUnit = 0,
    Upgrades = 1,
    UpgradeFood = 2,
    Card = 3,
    PullCard = 4,
    DailyQuest = 5,
    Dungeon = 6,
    Shop = 7
};
template <>
struct EnumNames<Functions> {
    static constexpr std::array<std::string_view, 8> names{"SpawnUnit", "Upgrades",   "UpgradeFood", "Card",
                                                           "PullCard",  "DailyQuest", "Dungeon",     "Shop"};
};

// The daily resets; the name + "-SavedTime" keys the date of the last one.
enum class DailyChecker { DailyQuest = 0, Spin = 1, ZombieRush = 2 };
template <>
struct EnumNames<DailyChecker> {
    static constexpr std::array<std::string_view, 3> names{"DailyQuest", "Spin", "ZombieRush"};
};

// The battle game's only gateway to the preference store. Coin and gem live in memory (loaded
// once, at the first frame, then authoritative); every other value is read from and written to
// the store on each access. A read never writes: an absent key reads as its default until the
// first write. Setters named after counters add their argument to the stored value.
//
// "Coin" is shared with the framework's save slots: whatever either side writes there must parse
// as an integer, and the battle game sees another side's write only at its next start.
class PlayerPersistentData : public Singleton<PlayerPersistentData> {
public:
    // a + b as the stored 32-bit counters add: wrapping, never overflowing. Every counter the
    // game adds to goes through it.
    [[nodiscard]] static constexpr int AddWrapping(int a, int b) {
        return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
    }

    eng::BigInteger coin;  // 0 until the start-up load
    eng::BigInteger gem;

    // --- currencies -----------------------------------------------------------------------
    [[nodiscard]] const eng::BigInteger& CurrentCoin() const { return coin; }
    void SetCurrentCoin(eng::BigInteger value) { coin = std::move(value); }
    [[nodiscard]] const eng::BigInteger& CurrentGem() const { return gem; }
    void SetCurrentGem(eng::BigInteger value) { gem = std::move(value); }
    // The stored text, not the balance in memory ("5" and "1000" when absent; an integer or a
    // float row as the integer it is read as).
    [[nodiscard]] std::string GetCurrency(CurrencyType type) const;
    // Moves whenever the stored entry of the currency changes: a reader that parses
    // GetCurrency parses again only then.
    [[nodiscard]] uint64_t CurrencyRevision(CurrencyType type) const;
    // Adds the change (negative to spend; no bound check) and stores the new total.
    void SetCurrency(CurrencyType type, const eng::BigInteger& valueChange);

    // --- progression ----------------------------------------------------------------------
    [[nodiscard]] int TimeLine() const;
    void SetTimeLine(int value);
    [[nodiscard]] int GetBattleinTimeLine() const;       // stage of the player's base, 1 to 6
    void SetBattleinTimeLine();                          // next stage; from stage 6, stage 1 of the next timeline
    [[nodiscard]] int GetBattleEnemyinTimeLine() const;  // furthest enemy battle, 1 to 7
    void SetBattleEnemyinTimeLine();                     // a new furthest battle was won
    // Writes `value`: for a caller that read the battle out of range and mends it when it moves on.
    void SetBattleEnemyinTimeLine(int value);
    void ResetBattleEnemyinTimeLine();                   // the enemy battles of a stage start again
    // The progression as a battle or a menu is built from it. A stored value out of its range
    // (an edited or damaged store) reads as the nearest sound one, with an error line naming the
    // key; nothing is written back: the store stays as it was until the next evolution mends it.
    [[nodiscard]] int TimeLineInRange() const;     // at least 1
    [[nodiscard]] int StageInRange() const;        // 1 to kStages
    [[nodiscard]] int EnemyBattleInRange() const;  // at least 1 (7 and up once battle 6 is won)
    static constexpr int kStages = 6;
    [[nodiscard]] float AllyBaseHealth() const;
    void SetAllyBaseHealth(float value);
    [[nodiscard]] float EnemyBaseHealth() const;
    void SetEnemyBaseHealth(float value);
    [[nodiscard]] int FoodStart() const;
    [[nodiscard]] float FoodProduction() const;
    void SetFoodProduction(float value);
    [[nodiscard]] float CoinUpgradeFood() const;
    void SetCoinUpgradeFood(float value);
    [[nodiscard]] float CoinUpgradeBase() const;
    void SetCoinUpgradeBase(float value);
    [[nodiscard]] int CoinGainedForever() const;
    void SetCoinGainedForever(int value);
    [[nodiscard]] int NumberPlay() const;
    void SetNumberPlay(int value);
    // The economy reset of an evolution: production and upgrade prices to their defaults, coins
    // to 0. Gems and collections are untouched.
    void Evolve();

    // --- collections, quests, keys, flags --------------------------------------------------
    [[nodiscard]] int GetUnitUsed(int id) const;  // 1 = unlocked
    void SetUnitUsed(int id);
    [[nodiscard]] int GetCardUsed(int id) const;  // spare copies; -1 = never pulled
    void SetCardUsed(int id, int changeValue);
    // The owned card ids in first-pull order; no list (not an empty one) when none was stored.
    [[nodiscard]] std::optional<std::vector<int>> GetListCardUsed() const;
    // Appends `index` to the caller's list (which grows) and stores the whole list; with no
    // list, stores `index` alone.
    void SetListCardUsed(std::vector<int>& idList, int index);
    void SetListCardUsed(std::optional<std::vector<int>>& idList, int index);
    [[nodiscard]] int GetLevelCard(int id) const;
    void SetLevelCard(int id);  // + 1
    // Writes `value`: for a caller that read the level out of range and mends it when it moves on.
    void SetLevelCard(int id, int value);
    [[nodiscard]] std::optional<std::vector<int>> GetDailyQuest() const;
    void SetDailyQuest(std::span<const int> idList);
    [[nodiscard]] int DailyQuestReward() const;  // current quest, 1 to 5; 6 and up: the day is done
    void SetDailyQuestReward(int value);
    [[nodiscard]] int GetQuestProgess(QuestType quest) const;
    void SetQuestProgress(QuestType quest, int amount);
    [[nodiscard]] int SummoningLevel() const;
    void SetSummoningLevel(int value);
    [[nodiscard]] int PitySummoning() const;
    void SetPitySummoning(int value);
    [[nodiscard]] int GetKeyDungeon(int id) const;
    void SetKeyDungeon(int id, int value);
    [[nodiscard]] int GetDifficultyDungeon(int id) const;
    void SetDifficultyDungeon(int id);  // + 1
    // Writes `value`: for a caller that read the difficulty out of range and mends it when it moves on.
    void SetDifficultyDungeon(int id, int value);
    [[nodiscard]] int GetNumberTutorial(Functions function) const;
    void SetNumberTutorial(Functions function, int value);
    [[nodiscard]] int GetAdsShopItem(int id) const;
    void SetAdsShopItem(int id, int valueChange);
    [[nodiscard]] int LuckyBundle() const;
    void SetLuckyBundle(int value);
    [[nodiscard]] int UltimateBundle() const;
    void SetUltimateBundle(int value);
    [[nodiscard]] int DemonicContract() const;
    void SetDemonicContract(int value);
    [[nodiscard]] int RateGame() const;
    void SetRateGame(int value);
    [[nodiscard]] int ShowRateFirst() const;
    void SetShowRateFirst(int value);

    // --- saved dates of the daily resets ---------------------------------------------------
    void SaveDaily(DailyChecker dailyChecker, const eng::DateTime& savedTime);   // seconds and coarser
    [[nodiscard]] eng::DateTime GetSavedDaily(DailyChecker dailyChecker) const;  // 10 August 2023 when absent

protected:
    // Base hook first, then the object survives scene loads.
    void Awake() override;
    // The start-up load of the two balances.
    void Start() override;

private:
    [[nodiscard]] float ReadFloat(std::string_view key, float defaultValue) const;
    eng::BigInteger LoadBalance(CurrencyType type);
    void KeepUnreadable(CurrencyType type);

    std::array<std::optional<eng::PrefValue>, 2> unreadable_;  // an entry that did not parse, until copied

    mutable std::set<std::string, std::less<>> reported_;  // keys whose bad value was logged
};
