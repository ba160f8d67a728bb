#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// One stored value: each key holds an int, a float or a text.
using PrefValue = std::variant<int, float, std::string>;

// The key-value preference store behind PlayerPrefs. A write is durable when the call returns,
// unless a transaction is open: then it becomes durable with the transaction's commit.
//
// A transaction groups writes that only make sense together (a reward and the record that it
// was claimed): they reach the file all together or not at all, whatever stops the process.
// Transactions nest by joining the outermost one, which alone commits. A rollback at any depth
// undoes every write since the outermost begin, both in the file and in what reads return; an
// outer commit after an inner rollback commits nothing and says so. Reads inside a transaction
// see its writes.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    [[nodiscard]] virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    // Inside a transaction, each store calls Remember(key) before it changes the key.
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() {}

    void BeginTransaction();
    // Ends one level. At the outermost level the writes are made durable; false when they could
    // not be (the reason is logged) or when an inner level rolled back (nothing is kept then).
    bool CommitTransaction();
    void RollbackTransaction();
    [[nodiscard]] bool InTransaction() const { return depth_ > 0; }
    // Counts the rollbacks so far: a cache filled from reads before one may hold undone values.
    [[nodiscard]] uint64_t rollbacks() const { return rollbacks_; }

protected:
    // The file's side of a transaction; the base keeps the depth and the undo record.
    virtual void BeginDurable() {}
    virtual bool CommitDurable() { return true; }
    virtual void RollbackDurable() {}
    // Puts a value back (or removes the key) after a rollback. A store with a file transaction
    // of its own has already rolled the file back and only restores its memory; the default, for
    // stores without one (a wrapper around another store), writes the old value back.
    virtual void Restore(std::string_view key, const std::optional<PrefValue>& value) {
        if (value) {
            Set(key, *value);
        } else {
            Delete(key);
        }
    }

    // Records the value a key had before the transaction first changed it; every change made
    // inside a transaction calls it first (DeleteAll once per key).
    void Remember(std::string_view key);

private:
    void UndoAll();

    int depth_ = 0;
    bool doomed_ = false;  // an inner level rolled back: the outer commit keeps nothing
    uint64_t rollbacks_ = 0;
    std::map<std::string, std::optional<PrefValue>, std::less<>> undo_;
};

// A store that lives in memory only (tests, and the fallback when no file can be opened).
std::unique_ptr<PrefsStore> MakeMemoryPrefs();

// A store in an SQLite file. A corrupt or unreadable file is moved aside with an error line
// and a fresh store is started.
std::unique_ptr<PrefsStore> OpenPrefsFile(const std::filesystem::path& path);

// Where the game keeps its store unless told otherwise: $XDG_DATA_HOME/gorran/prefs.sqlite3.
std::filesystem::path DefaultPrefsPath();

}  // namespace eng
