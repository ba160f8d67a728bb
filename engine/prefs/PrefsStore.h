#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

// One stored value: each key holds an int, a float or a text.
using PrefValue = std::variant<int, float, std::string>;

// The key-value preference store behind PlayerPrefs. A write is durable when the call returns,
// unless a transaction is open: then it becomes durable with the transaction's commit. A write
// the medium refuses stays in memory, is tried again with the next write and at Flush, and
// Unsaved() names it until it has reached the medium.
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

    // Keys whose latest change has not reached the medium, sorted; "*" stands for a delete of
    // every key. Empty for a store that keeps nothing beyond memory.
    [[nodiscard]] virtual std::vector<std::string> Unsaved() const { return {}; }

    // Changes through PlayerPrefs, counted per key: equal numbers mean the key was not written
    // or deleted in between (0 before its first change in this run). A reader that derives
    // something costly from an entry redoes it only when the number moves.
    [[nodiscard]] uint64_t Revision(std::string_view key) const;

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

    friend class PlayerPrefs;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    void NoteChange(std::string_view key);
    void NoteChangeOfAll();
    // True the first time a key is read as a kind it does not hold.
    bool FirstMismatch(std::string_view key);

    std::unordered_map<std::string, uint64_t, KeyHash, std::equal_to<>> revisions_;
    std::unordered_map<std::string, bool, KeyHash, std::equal_to<>> mismatched_;
    uint64_t changes_ = 0;
    uint64_t allChanged_ = 0;  // the change that deleted every key
};

// A store that lives in memory only (tests, and the fallback when no file can be opened).
std::unique_ptr<PrefsStore> MakeMemoryPrefs();

// The default store, in an SQLite file: it always gives a store. A corrupt or unreadable file,
// or a database of another program at this path, is moved aside with an error line and a fresh
// store is started; a file that cannot be used now (locked, read-only, a directory) is left
// alone and this run keeps its preferences in memory, with an error line.
std::unique_ptr<PrefsStore> OpenPrefsFile(const std::filesystem::path& path);

// A store file the user named. Where the default store would move a file that is not ours aside
// or fall back to memory, this gives null with `error` set and touches nothing: the progress the
// user asked to keep must not silently go elsewhere. A damaged store of this game is still moved
// aside and replaced, as it would be by default.
std::unique_ptr<PrefsStore> OpenNamedPrefsFile(const std::filesystem::path& path, std::string& error);

// The files of a store at a path, as suffixes of its name, the database itself first: its WAL,
// the WAL's shared-memory index and a rollback journal. They move aside together, and nothing
// else of the program may write over any of them.
inline constexpr std::array<const char*, 4> kPrefsFileSuffixes = {"", "-wal", "-shm", "-journal"};

// Where the game keeps its store unless told otherwise: $XDG_DATA_HOME/gorran/prefs.sqlite3.
std::filesystem::path DefaultPrefsPath();

}  // namespace eng
