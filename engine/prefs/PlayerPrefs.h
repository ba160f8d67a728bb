#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// The preference store of the current engine. A read passes a default and never writes (a key
// holding another kind reads as the default); a write goes to the store at once.
class PlayerPrefs {
public:
    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.f);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Grows at every rollback of a transaction (PrefsTransaction): a cache of values read before
    // may then hold values that were undone.
    [[nodiscard]] static uint64_t RollbackCount();
};

}  // namespace eng
