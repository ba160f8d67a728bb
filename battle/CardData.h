#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "battle/BaseData.h"
#include "game/EnumNames.h"
#include "engine/core/Object.h"

// Rarity; the value indexes frame sprites, colours and the odds of a summoning level.
enum class CardType { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
template <>
struct EnumNames<CardType> {
    static constexpr std::array<std::string_view, 4> names{"Common", "Rare", "Epic", "Legendary"};
};

// The battle value that one buff of a card raises.
enum class BuffCard { HP = 0, ATK = 1, Food = 2, Base = 3, Coin = 4 };
template <>
struct EnumNames<BuffCard> {
    static constexpr std::array<std::string_view, 5> names{"HP", "ATK", "Food", "Base", "Coin"};
};

// One boost of a card. The value shown for card level L is baseBuff + levelMultiplier x (L - 1);
// the totals that the battle uses combine differently (TotalBoosts).
struct Buff {
    BuffCard buff = BuffCard::HP;
    float baseBuff = 0;
    float levelMultiplier = 0;
};

// One card. Its id must equal its position in the card list: owned cards are stored by id and
// looked up by position.
class CardData : public BaseData {
public:
    CardType type = CardType::Common;
    std::vector<Buff> buffs;
};

// The whole card list.
class CardInfo : public eng::Asset {
public:
    std::vector<eng::Ref<CardData>> infos;
};

void from_json(const nlohmann::json& j, Buff& b);
void from_json(const nlohmann::json& j, CardData& d);
void from_json(const nlohmann::json& j, CardInfo& d);
