#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// One stored value: each key holds an int, a float or a text.
using PrefValue = std::variant<int, float, std::string>;

// The key-value preference store behind PlayerPrefs. A write is durable when the call returns.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    [[nodiscard]] virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() {}
};

// A store that lives in memory only (tests, and the fallback when no file can be opened).
std::unique_ptr<PrefsStore> MakeMemoryPrefs();

// A store in an SQLite file. A corrupt or unreadable file is moved aside with an error line
// and a fresh store is started.
std::unique_ptr<PrefsStore> OpenPrefsFile(const std::filesystem::path& path);

// Where the game keeps its store unless told otherwise: $XDG_DATA_HOME/gorran/prefs.sqlite3.
std::filesystem::path DefaultPrefsPath();

}  // namespace eng
