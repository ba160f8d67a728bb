#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace eng {

// The preference store of the current engine. A read passes a default and never writes (a key
// holding another kind reads as the default, with one error line per key); a write goes to the
// store at once.
class PlayerPrefs {
public:
    // The entry as stored, whatever its kind; nullopt when absent.
    [[nodiscard]] static std::optional<PrefValue> Get(std::string_view key);
    static void Set(std::string_view key, const PrefValue& value);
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
    // See PrefsStore::Revision.
    [[nodiscard]] static uint64_t Revision(std::string_view key);

private:
    template <class T>
    static T Read(std::string_view key, T fallback);
};

}  // namespace eng
