#pragma once
#include <string_view>

// Registers a builder for every name of ContentTemplates() (the units of every kind and side,
// the bases) and for the pieces they refer to: the bases' health bar "Base/HealthBar" and the
// battle's flying coin "Battle/Coin" (TotalCoin.coin). Safe to call again.
void RegisterBattleTemplates();

// The names of the pieces, for scene builders.
inline constexpr std::string_view kBaseHealthBarTemplate = "Base/HealthBar";
inline constexpr std::string_view kCoinTemplate = "Battle/Coin";
