#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The enumerator names of an enum whose values count 0, 1, 2, ...: specialise with
//   template <> struct EnumNames<E> { static constexpr std::array<std::string_view, N> names{...}; };
// Store keys and data assets use these names, so they are spelt exactly as the enumerators.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names.size(); };

// The enumerator's name; a value without a name gives its number in decimal, as a key built
// from a stray value would read.
template <NamedEnum E>
[[nodiscard]] std::string EnumName(E value) {
    const auto i = static_cast<long long>(value);
    const auto& names = EnumNames<E>::names;
    if (i >= 0 && i < static_cast<long long>(names.size())) return std::string(names[static_cast<size_t>(i)]);
    return std::to_string(i);
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <NamedEnum E>
[[nodiscard]] constexpr int EnumCount() {
    return static_cast<int>(EnumNames<E>::names.size());
}
