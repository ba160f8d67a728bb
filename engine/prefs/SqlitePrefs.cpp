// The preference store in an SQLite file.
//
// Layout: one row per key in
//     prefs(key TEXT PRIMARY KEY, kind INTEGER, value ANY) STRICT, WITHOUT ROWID
// where kind is 0 int (value INTEGER), 1 float (value REAL, NULL for NaN: SQLite turns a bound
// NaN into NULL) or 2 text (value TEXT). STRICT keeps each value in the storage class it was
// bound with, so a float comes back as the double it was written as, and float -> double ->
// float is exact. The kind column says what the caller wrote even where the value alone could
// not (NaN), and lets a reader skip a row it does not understand instead of guessing.
//
// Durability: WAL journal, synchronous=NORMAL, every write an autocommit statement. A commit has
// reached the WAL file (the OS page cache) when the call returns, so a crash of the process loses
// no acknowledged write; a power loss may lose the last commits but never damages the file.
// synchronous=FULL would add an fsync to every write (ten times the cost of the write here),
// which a game setting does not need; it is set explicitly because Debian's SQLite defaults WAL
// databases to FULL. Flush() checkpoints the WAL, which syncs both files to the device.
//
// Transactions (PrefsStore) are one SQLite transaction each, BEGIN IMMEDIATE to COMMIT, so the
// writes between reach the WAL in one commit record: a crash leaves all of them or none.
//
// Every value is loaded once at open and kept in memory, so a read costs a hash lookup and never
// touches the file. One connection, used from the main thread only. Because of that cache, the
// connection holds the file exclusively for its lifetime: a second game on the same file finds
// it locked instead of writing over values it never saw. The exclusive lock also keeps the WAL
// index in memory (no -shm file) and spares every commit its lock calls; with 1 KiB pages (a row
// is tens of bytes) that makes a write about three times cheaper than the SQLite defaults here.

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Stored in the files: never renumber.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };
static_assert(std::variant_size_v<PrefValue> == 3 && std::is_same_v<std::variant_alternative_t<kInt, PrefValue>, int> &&
              std::is_same_v<std::variant_alternative_t<kFloat, PrefValue>, float> &&
              std::is_same_v<std::variant_alternative_t<kText, PrefValue>, std::string>,
              "a value's kind is its index in PrefValue");

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY)"
    " STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

// Another process with the same file may hold the write lock for the length of one commit.
constexpr int kBusyTimeoutMs = 1000;

struct CloseDb {
    void operator()(sqlite3* db) const {
        if (sqlite3_close(db) != SQLITE_OK) {
            Debug::LogError(std::string("Preference store \"") + sqlite3_db_filename(db, nullptr) +
                            "\": close failed: " + sqlite3_errmsg(db));
        }
    }
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

// Why an open failed. A corrupt file is moved aside and replaced; any other failure (locked,
// unreadable path, I/O error) is not the file's fault and leaves it where it is.
struct OpenError {
    bool corrupt = false;
    std::string reason;
};

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenError ErrorOf(sqlite3* db, int rc) { return {IsCorruption(rc), sqlite3_errmsg(db)}; }

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string_view();
}

// Decodes one row's value, or says why it cannot.
std::optional<PrefValue> Decode(sqlite3_stmt* row, std::string& why) {
    if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
        why = "kind is not an integer";
        return std::nullopt;
    }
    const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    switch (kind) {
        case kInt:
            if (type == SQLITE_INTEGER) {
                const sqlite3_int64 v = sqlite3_column_int64(row, 2);
                if (v >= INT_MIN && v <= INT_MAX) return PrefValue(static_cast<int>(v));
                why = "int value " + std::to_string(v) + " out of range";
                return std::nullopt;
            }
            why = "int kind without an integer value";
            return std::nullopt;
        case kFloat:
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
            if (type == SQLITE_NULL) return PrefValue(std::nanf(""));
            why = "float kind without a number";
            return std::nullopt;
        case kText:
            if (type == SQLITE_TEXT) return PrefValue(std::string(ColumnText(row, 2)));
            why = "text kind without a text value";
            return std::nullopt;
        default:
            why = "unknown kind " + std::to_string(kind);
            return std::nullopt;
    }
}

// The integrity check reports one problem per line, under a banner: the log line gets the first.
std::string FirstProblem(std::string_view report) {
    constexpr std::string_view kBanner = "*** in database main ***\n";
    if (report.starts_with(kBanner)) report.remove_prefix(kBanner.size());
    const size_t end = report.find('\n');
    if (end == std::string_view::npos) return std::string(report);
    size_t more = 0;
    for (size_t i = end; i != std::string_view::npos; i = report.find('\n', i + 1)) ++more;
    return std::string(report.substr(0, end)) + " (and " + std::to_string(more) + " more)";
}

class SqlitePrefs final : public PrefsStore {
public:
    // Opens (or creates) the file and loads every row; null with `error` set when it cannot.
    static std::unique_ptr<SqlitePrefs> Open(const fs::path& path, OpenError& error) {
        auto store = std::unique_ptr<SqlitePrefs>(new SqlitePrefs(path));
        if (auto e = store->Init()) {
            error = std::move(*e);
            // A damaged file keeps its WAL beside it, unmerged, for whoever inspects it.
            if (store->db_) sqlite3_db_config(store->db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            return nullptr;
        }
        return store;
    }

    std::optional<PrefValue> Get(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

    void Set(std::string_view key, const PrefValue& value) override {
        Remember(key);
        Keep(key, value);
        if (SkipFile()) return;
        sqlite3_stmt* s = upsert_.get();
        BindKey(s, key);
        sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
        switch (value.index()) {
            case kInt: sqlite3_bind_int(s, 3, std::get<kInt>(value)); break;
            case kFloat: sqlite3_bind_double(s, 3, std::get<kFloat>(value)); break;
            case kText: {
                const std::string& text = std::get<kText>(value);
                sqlite3_bind_text64(s, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
                break;
            }
        }
        if (!Run(s)) WriteFailed("write \"" + std::string(key) + "\"");
    }

    // Runs even for a key not in memory: a row skipped at load is deleted too.
    void Delete(std::string_view key) override {
        Remember(key);
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
        if (SkipFile()) return;
        BindKey(erase_.get(), key);
        if (!Run(erase_.get())) WriteFailed("delete \"" + std::string(key) + "\"");
    }

    void DeleteAll() override {
        for (const auto& [key, value] : values_) Remember(key);
        values_.clear();
        if (SkipFile()) return;
        if (!Run(eraseAll_.get())) WriteFailed("delete every key");
    }

    // Every write is already in the WAL; a checkpoint syncs the WAL and then the database to the
    // device, so that what was written so far survives a power loss too.
    void Flush() override {
        const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK) Debug::LogError(Where() + ": flush failed: " + sqlite3_errmsg(db_.get()));
    }

protected:
    void BeginDurable() override {
        txFailed_ = false;
        if (!Run(begin_.get())) {
            // Writes made now would each commit on their own; keeping them in memory only is the
            // lesser harm: the file stays as it was.
            txFailed_ = true;
            Debug::LogError(Where() + ": could not begin a transaction: " + sqlite3_errmsg(db_.get()) +
                            "; its changes last for this run only");
        }
    }

    bool CommitDurable() override {
        if (txFailed_) {
            RollbackFile();
            return false;
        }
        if (Run(commit_.get())) return true;
        Debug::LogError(Where() + ": could not commit a transaction: " + sqlite3_errmsg(db_.get()) +
                        "; its changes last for this run only");
        RollbackFile();
        return false;
    }

    void RollbackDurable() override { RollbackFile(); }

    void Restore(std::string_view key, const std::optional<PrefValue>& value) override {
        if (value) {
            Keep(key, *value);
        } else if (auto it = values_.find(key); it != values_.end()) {
            values_.erase(it);
        }
    }

private:
    explicit SqlitePrefs(const fs::path& path) : path_(path.string()) {}

    // This run keeps a value even when the disk refuses it: the error line says so.
    void Keep(std::string_view key, const PrefValue& value) {
        if (auto it = values_.find(key); it != values_.end()) {
            it->second = value;
        } else {
            values_.emplace(std::string(key), value);
        }
    }

    // Inside a transaction that already failed, the file is left alone: after some errors
    // SQLite has rolled the transaction back by itself, and a further statement would commit
    // on its own, half a transaction.
    [[nodiscard]] bool SkipFile() const { return InTransaction() && txFailed_; }

    void WriteFailed(const std::string& what) {
        if (!InTransaction()) {
            LogWriteError(what);
            return;
        }
        txFailed_ = true;
        Debug::LogError(Where() + ": could not " + what + " in a transaction: " + sqlite3_errmsg(db_.get()) +
                        "; none of the transaction's changes reach the file, they last for this run only");
    }

    void RollbackFile() {
        txFailed_ = false;
        if (sqlite3_get_autocommit(db_.get()) != 0) return;  // nothing open (SQLite may have ended it)
        if (!Run(rollback_.get())) Debug::LogError(Where() + ": could not roll back: " + sqlite3_errmsg(db_.get()));
    }

    std::string Where() const { return "Preference store \"" + path_ + "\""; }

    std::optional<OpenError> Init() {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path_.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                 nullptr);
        db_.reset(raw);  // a failed open still hands back a handle to close
        if (rc != SQLITE_OK) return raw ? ErrorOf(raw, rc) : OpenError{false, "out of memory"};
        // Without write permission SQLite opens read-only and every write would fail, one by one.
        if (sqlite3_db_readonly(raw, "main") == 1) return OpenError{false, "the file is read-only"};
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        // Before the first access, or the WAL index goes to shared memory.
        if (auto e = Exec("PRAGMA locking_mode=EXCLUSIVE")) return e;

        // Read-only checks first, so that a damaged file is moved aside exactly as it was found.
        // The first statement reads the header: a file that is not a database fails here.
        std::string check;
        if (auto e = Exec("PRAGMA quick_check", &check)) return e;
        if (check != "ok") return OpenError{true, "integrity check failed: " + FirstProblem(check)};
        std::string existing;
        if (auto e = Exec("SELECT type FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE", &existing)) return e;
        if (!existing.empty()) {
            if (auto e = PrepareAll()) return e;
        }

        // Takes effect only on a new file, before its first page is written.
        if (auto e = Exec("PRAGMA page_size=1024")) return e;
        std::string mode;
        if (auto e = Exec("PRAGMA journal_mode=WAL", &mode)) return e;
        if (mode != "wal") return OpenError{false, "cannot use a WAL journal (journal mode " + mode + ")"};
        if (auto e = Exec("PRAGMA synchronous=NORMAL")) return e;
        if (existing.empty()) {
            if (auto e = Exec(kSchema)) return e;
            if (auto e = PrepareAll()) return e;
        }

        sqlite3_stmt* row = select_.get();
        while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
            std::string why;
            std::string key(ColumnText(row, 0));
            if (auto value = Decode(row, why)) {
                values_.emplace(std::move(key), std::move(*value));
            } else {
                Debug::LogError(Where() + ": skipped key \"" + key + "\" (" + why + ")");
            }
        }
        select_.reset();  // it is used once
        if (rc != SQLITE_DONE) {
            values_.clear();
            return ErrorOf(raw, rc);
        }
        return std::nullopt;
    }

    // A table of another shape fails to prepare against these statements.
    std::optional<OpenError> PrepareAll() {
        for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, {kDelete, &erase_}, {kDeleteAll, &eraseAll_},
                                 {kSelectAll, &select_}, {kBegin, &begin_}, {kCommit, &commit_}, {kRollback, &rollback_}}) {
            sqlite3_stmt* s = nullptr;
            const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
            stmt->reset(s);
            if (rc != SQLITE_OK) {
                if ((rc & 0xff) == SQLITE_ERROR) return OpenError{true, "unexpected schema: " + std::string(sqlite3_errmsg(db_.get()))};
                return ErrorOf(db_.get(), rc);
            }
        }
        return std::nullopt;
    }

    // Runs one statement to its end; `firstValue` receives its first row's first column.
    std::optional<OpenError> Exec(const char* sql, std::string* firstValue = nullptr) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
        Stmt s(raw);
        if (rc != SQLITE_OK) return ErrorOf(db_.get(), rc);
        bool first = true;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            if (first && firstValue) *firstValue = std::string(ColumnText(raw, 0));
            first = false;
        }
        if (rc != SQLITE_DONE) return ErrorOf(db_.get(), rc);
        return std::nullopt;
    }

    static void BindKey(sqlite3_stmt* s, std::string_view key) {
        sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    // Steps an autocommit write. The bindings point into the caller's strings: every caller
    // binds afresh before stepping, so the stale pointers left after reset are never read.
    static bool Run(sqlite3_stmt* s) {
        const bool done = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        return done;
    }

    void LogWriteError(const std::string& what) const {
        Debug::LogError(Where() + ": could not " + what + ": " + sqlite3_errmsg(db_.get()) +
                        "; the change lasts for this run only");
    }

    std::string path_;
    ValueMap values_;
    Db db_;  // declared before the statements, so that they are finalized before it closes
    Stmt upsert_, erase_, eraseAll_, select_, begin_, commit_, rollback_;
    bool txFailed_ = false;  // a write of the open transaction did not reach the file
};

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// Moves the file and its companions to `<file>.corrupt-<timestamp>` (then -wal, -shm, ...),
// so that the moved database still opens with its own WAL. Returns the new name, or "" with
// `error` set. Nothing is deleted.
std::string MoveAside(const fs::path& path, std::string& error) {
    const std::string base = path.string();
    const std::string stamp = base + ".corrupt-" + UtcStamp();
    std::string target = stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = stamp + "-" + std::to_string(n);
    // A leftover WAL would be replayed into the fresh database: if it cannot move, nothing starts.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path from = base + suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, target + suffix, ec);
        if (ec) {
            error = "cannot move " + from.string() + ": " + ec.message();
            return {};
        }
    }
    return target;
}

std::unique_ptr<PrefsStore> InMemory(const std::string& line) {
    Debug::LogError(line + "; using an in-memory store: changes will not be saved");
    return MakeMemoryPrefs();
}

}  // namespace

// A damaged file is moved aside, never deleted, and replaced by a fresh one. A file that only
// cannot be opened now (locked by another process, a directory, no permission) is not damaged:
// it is left alone and this run keeps its preferences in memory.
std::unique_ptr<PrefsStore> OpenPrefsFile(const fs::path& given) {
    // SQLite reads a name starting with "file:" as a URI with options; an absolute path never is.
    std::error_code ec;
    fs::path path = fs::absolute(given, ec);
    if (ec) path = given;
    const std::string where = "Preference store \"" + path.string() + "\"";
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return InMemory(where + " cannot be opened (cannot create its directory: " + ec.message() + ")");

    OpenError error;
    if (auto store = SqlitePrefs::Open(path, error)) return store;
    if (!error.corrupt) return InMemory(where + " cannot be opened (" + error.reason + ")");

    std::string moveError;
    const std::string moved = MoveAside(path, moveError);
    if (moved.empty()) return InMemory(where + " is unreadable (" + error.reason + ") and " + moveError);
    const std::string line = where + " is unreadable (" + error.reason + "); moved it to \"" + moved + "\"";

    OpenError fresh;
    if (auto store = SqlitePrefs::Open(path, fresh)) {
        Debug::LogError(line + " and started a fresh store");
        return store;
    }
    return InMemory(line + " but cannot start a fresh store (" + fresh.reason + ")");
}

fs::path DefaultPrefsPath() {
    // Relative values are invalid by the XDG rules and are ignored.
    auto absolute = [](const char* dir) { return dir != nullptr && dir[0] == '/'; };
    fs::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); absolute(home)) {
        data = fs::path(home) / ".local/share";
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && absolute(pw->pw_dir)) {
        data = fs::path(pw->pw_dir) / ".local/share";
    }
    return data / "gorran" / "prefs.sqlite3";
}

}  // namespace eng
