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
// Ownership: the file carries this game's application id in its header. A database without it
// is taken only when it is empty or holds nothing but a prefs table of this shape (a store
// written before the id was set); any other database belongs to another program and is never
// written: not even its journal mode is changed. A new store gets its id and its table in one
// transaction, and a file with our id and nothing else (what a first start of an earlier build
// could leave when it stopped between the two) is taken as a store being created. A WAL file found beside a store of ours that
// turns it into something else is another database's WAL: it is moved aside, not replayed.
//
// A write the medium refuses (full disk, I/O error) is not lost: the key stays pending, and the
// next write, Flush and the close try it again, all pending keys in one transaction. Unsaved()
// names what is still pending, so that the program can say so when it ends.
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
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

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
// 1 when the prefs table has exactly this game's columns, key first, and is STRICT and WITHOUT ROWID.
constexpr const char* kShape =
    "SELECT (SELECT group_concat(c, ',') FROM (SELECT name || ' ' || type || ' ' || pk AS c"
    " FROM pragma_table_info('prefs') ORDER BY cid))"
    " = 'key TEXT 1,kind INTEGER 0,value ANY 0'"
    " AND (SELECT strict = 1 AND wr = 1 FROM pragma_table_list('prefs'))";

// "Gorr": marks the files of this game's store.
constexpr int32_t kApplicationId = 0x476f7272;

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

// Why an open failed.
enum class Failure {
    kUnusable,    // locked, unreadable path, I/O error: not the file's fault; it stays where it is
    kCorrupt,     // a store of ours, or an unknown file, that cannot be read
    kForeign,     // a database of another program
    kForeignWal,  // a store of ours (or none) with another database's WAL beside it
};
struct OpenError {
    Failure failure = Failure::kUnusable;
    std::string reason;
    bool ours = false;  // kCorrupt: the header says the file is a store of this game
};

bool IsCorruption(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenError ErrorOf(sqlite3* db, int rc) { return {IsCorruption(rc) ? Failure::kCorrupt : Failure::kUnusable, sqlite3_errmsg(db)}; }

// What the database file's own header says, read before SQLite opens it (and so before any
// WAL beside it is replayed).
struct Header {
    bool exists = false;
    uintmax_t size = 0;
    bool sqlite = false;  // starts with the SQLite magic
    int32_t applicationId = 0;
};

Header ReadHeader(const fs::path& path) {
    Header h;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return h;
    h.exists = true;
    h.size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    unsigned char bytes[100] = {};
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return h;
    h.sqlite = std::memcmp(bytes, "SQLite format 3", 16) == 0;
    h.applicationId = static_cast<int32_t>(uint32_t{bytes[68]} << 24 | uint32_t{bytes[69]} << 16 |
                                           uint32_t{bytes[70]} << 8 | uint32_t{bytes[71]});
    return h;
}

std::string Hex(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", static_cast<uint32_t>(v));
    return buf;
}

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
        // The run keeps the value even when the disk refuses it; it stays pending until it has
        // reached the file.
        Keep(key, value);
        Persist(key, "write \"" + std::string(key) + "\"");
    }

    // Runs even for a key not in memory: a row skipped at load is deleted too.
    void Delete(std::string_view key) override {
        Remember(key);
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
        Persist(key, "delete \"" + std::string(key) + "\"");
    }

    void DeleteAll() override {
        for (const auto& [key, value] : values_) Remember(key);
        values_.clear();
        if (InTransaction()) {
            // Whatever the transaction wrote before is gone with the rest.
            txCleared_ = true;
            txKeys_.clear();
            if (!SkipFile() && !Run(eraseAll_.get())) WriteFailed("delete every key");
            return;
        }
        pending_.clear();  // whatever was pending is gone with the rest
        clearPending_ = true;
        if (!Sync()) LogWriteError("delete every key");
    }

    // Every write is already in the WAL; a checkpoint syncs the WAL and then the database to the
    // device, so that what was written so far survives a power loss too.
    void Flush() override {
        if (!Sync()) LogWriteError("save the pending changes");
        const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK) Debug::LogError(Where() + ": flush failed: " + sqlite3_errmsg(db_.get()));
    }

    std::vector<std::string> Unsaved() const override {
        std::vector<std::string> keys;
        if (clearPending_) keys.emplace_back("*");
        keys.insert(keys.end(), pending_.begin(), pending_.end());
        return keys;
    }

    ~SqlitePrefs() override {
        if (!db_ || (pending_.empty() && !clearPending_)) return;
        // One last try; what still fails is named, since it is lost with the run.
        if (Sync()) return;
        std::string keys;
        for (const std::string& k : Unsaved()) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
        Debug::LogError(Where() + ": " + std::to_string(Unsaved().size()) + " changes could not be saved: " + keys);
    }

protected:
    void BeginDurable() override {
        txFailed_ = false;
        txCleared_ = false;
        txKeys_.clear();
        if (!Run(begin_.get())) {
            // Writes made now would each commit on their own; keeping them in memory (pending,
            // to be written together later) is the lesser harm: the file stays as it was.
            txFailed_ = true;
            Debug::LogError(Where() + ": could not begin a transaction: " + sqlite3_errmsg(db_.get()) +
                            "; its changes are kept and written together with the next change");
        }
    }

    bool CommitDurable() override {
        if (txFailed_) {
            RollbackFile();
            KeepTransactionPending();
            return false;
        }
        if (Run(commit_.get())) {
            txKeys_.clear();
            txCleared_ = false;
            Sync();  // changes refused before the transaction, if any: best effort, logged
            return true;
        }
        Debug::LogError(Where() + ": could not commit a transaction: " + sqlite3_errmsg(db_.get()) +
                        "; its changes are kept and written together with the next change");
        RollbackFile();
        KeepTransactionPending();
        return false;
    }

    void RollbackDurable() override {
        RollbackFile();
        txKeys_.clear();
        txCleared_ = false;
    }

    void Restore(std::string_view key, const std::optional<PrefValue>& value) override {
        if (value) {
            Keep(key, *value);
        } else if (auto it = values_.find(key); it != values_.end()) {
            values_.erase(it);
        }
    }

private:
    explicit SqlitePrefs(const fs::path& path) : path_(path.string()), header_(ReadHeader(path)) {}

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
                        "; none of the transaction's changes reach the file now, they are kept and written "
                        "together with the next change");
    }

    void RollbackFile() {
        txFailed_ = false;
        if (sqlite3_get_autocommit(db_.get()) != 0) return;  // nothing open (SQLite may have ended it)
        if (!Run(rollback_.get())) Debug::LogError(Where() + ": could not roll back: " + sqlite3_errmsg(db_.get()));
    }

    std::string Where() const { return "Preference store \"" + path_ + "\""; }

    std::optional<OpenError> Init() {
        // Another program's database is judged by its header alone, before SQLite touches it
        // (opening it could roll back that program's hot journal).
        if (header_.sqlite && header_.applicationId != 0 && header_.applicationId != kApplicationId) {
            return OpenError{Failure::kForeign, "application id " + Hex(header_.applicationId) + ", not this game's"};
        }
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path_.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                 nullptr);
        db_.reset(raw);  // a failed open still hands back a handle to close
        if (rc != SQLITE_OK) return raw ? Classify(ErrorOf(raw, rc)) : OpenError{Failure::kUnusable, "out of memory"};
        // Without write permission SQLite opens read-only and every write would fail, one by one.
        if (sqlite3_db_readonly(raw, "main") == 1) return OpenError{Failure::kUnusable, "the file is read-only"};
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        // Before the first access, or the WAL index goes to shared memory.
        if (auto e = Exec("PRAGMA locking_mode=EXCLUSIVE")) return e;

        // Read-only checks first, so that a damaged file is moved aside exactly as it was found.
        // The first statement reads the header: a file that is not a database fails here.
        std::string check;
        if (auto e = Exec("PRAGMA quick_check", &check)) return Classify(*e);
        if (check != "ok") return Classify(OpenError{Failure::kCorrupt, "integrity check failed: " + FirstProblem(check)});
        std::string id, objects, shape;
        if (auto e = Exec("PRAGMA application_id", &id)) return Classify(*e);
        if (auto e = Exec("SELECT count(*) FROM sqlite_schema", &objects)) return Classify(*e);
        if (auto e = Exec(kShape, &shape)) return Classify(*e);
        // A file with our id (or none) and nothing in it is a store of ours whose first start
        // did not finish: an earlier build set the id before it created the table.
        const bool empty = objects == "0";
        const bool ourShape = shape == "1";
        const bool ours = id == std::to_string(kApplicationId);
        if (!ours) {
            const bool legacy = id == "0" && objects == "1" && ourShape;
            if (id != "0") return Classify(OpenError{Failure::kForeign, "application id " + Hex(std::stoi(id)) + ", not this game's"});
            if (!empty && !legacy) return Classify(OpenError{Failure::kForeign, "a database with other tables"});
        } else if (!empty && !ourShape) {
            return Classify(OpenError{Failure::kCorrupt, "unexpected schema: no prefs table of this game's shape"});
        }
        const bool existing = !empty;
        if (existing) {
            if (auto e = PrepareAll()) return Classify(*e);
        }

        // Takes effect only on a new file, before its first page is written.
        if (auto e = Exec("PRAGMA page_size=1024")) return e;
        std::string mode;
        if (auto e = Exec("PRAGMA journal_mode=WAL", &mode)) return e;
        if (mode != "wal") return OpenError{Failure::kUnusable, "cannot use a WAL journal (journal mode " + mode + ")"};
        if (auto e = Exec("PRAGMA synchronous=NORMAL")) return e;
        const std::string markOurs = "PRAGMA application_id=" + std::to_string(kApplicationId);
        if (!existing) {
            // The id and the table in one commit: a first start stopped at any write leaves
            // both or neither, and either way a file the next start takes.
            if (auto e = Exec(kBegin)) return e;
            std::optional<OpenError> e = Exec(markOurs.c_str());
            if (!e) e = Exec(kSchema);
            if (!e) e = Exec(kCommit);
            if (e) {
                if (sqlite3_get_autocommit(raw) == 0) RunSql(kRollback);
                return e;
            }
            if (auto e2 = PrepareAll()) return e2;
        } else if (!ours) {
            if (auto e = Exec(markOurs.c_str())) return e;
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
            return Classify(ErrorOf(raw, rc));
        }
        return std::nullopt;
    }

    // A failure seen through the view SQLite gives of the file, judged against what its own
    // header says: a store of ours that reads as something else has had another database's WAL
    // replayed over it (the file itself is unchanged until a checkpoint, which never comes).
    OpenError Classify(OpenError e) const {
        if (e.failure == Failure::kUnusable) return e;
        const bool walBeside = fs::exists(fs::symlink_status(path_ + "-wal"));
        const bool oursOrNone = (header_.sqlite && header_.applicationId == kApplicationId) || !header_.exists || header_.size == 0;
        if (walBeside && oursOrNone && (e.failure == Failure::kForeign || !header_.exists || header_.size == 0)) {
            return {Failure::kForeignWal, e.reason};
        }
        if (e.failure == Failure::kCorrupt) e.ours = header_.sqlite && header_.applicationId == kApplicationId;
        return e;
    }

    std::optional<OpenError> PrepareAll() {
        for (auto [sql, stmt] : {std::pair{kUpsert, &upsert_}, {kDelete, &erase_}, {kDeleteAll, &eraseAll_},
                                 {kSelectAll, &select_}, {kBegin, &begin_}, {kCommit, &commit_}, {kRollback, &rollback_}}) {
            sqlite3_stmt* s = nullptr;
            const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
            stmt->reset(s);
            if (rc != SQLITE_OK) {
                if ((rc & 0xff) == SQLITE_ERROR) return OpenError{Failure::kCorrupt, "unexpected schema: " + std::string(sqlite3_errmsg(db_.get()))};
                return ErrorOf(db_.get(), rc);
            }
        }
        return std::nullopt;
    }

    // Writes the key's change, and every change still pending before it. Logs when the medium
    // refuses: the key then stays pending.
    void Persist(std::string_view key, const std::string& what) {
        if (InTransaction()) {
            // Inside a transaction the row goes into it; the transaction's end decides.
            if (!txKeys_.contains(key)) txKeys_.emplace(key);
            if (!SkipFile() && !WriteRow(std::string(key))) WriteFailed(what);
            return;
        }
        if (!pending_.contains(key)) pending_.emplace(key);
        if (!Sync()) LogWriteError(what);
    }

    // A transaction that could not reach the file: its keys join the pending ones, which the
    // next write brings to the file together, in one transaction (so still all or none).
    void KeepTransactionPending() {
        if (txCleared_) {
            clearPending_ = true;
            pending_.clear();
        }
        pending_.insert(txKeys_.begin(), txKeys_.end());
        txKeys_.clear();
        txCleared_ = false;
    }

    // Brings the file up to memory: one autocommit statement for the usual single change, one
    // transaction for a backlog, so that it lands whole or not at all.
    bool Sync() {
        if (pending_.empty() && !clearPending_) return true;
        // An open transaction owns the file's transaction: its end brings the backlog along.
        if (InTransaction()) return false;
        const bool backlog = pending_.size() + (clearPending_ ? 1 : 0) > 1;
        if (backlog && !RunSql("BEGIN IMMEDIATE")) return false;
        bool ok = !clearPending_ || Run(eraseAll_.get());
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteRow(*it);
        if (ok && backlog) ok = RunSql("COMMIT");
        if (!ok) {
            if (backlog && sqlite3_get_autocommit(db_.get()) == 0) RunSql("ROLLBACK");
            failed_ = true;
            return false;
        }
        if (failed_) {
            failed_ = false;
            Debug::Log(Where() + ": saved " + std::to_string(pending_.size() + (clearPending_ ? 1 : 0)) +
                       " changes that had failed before");
        }
        pending_.clear();
        clearPending_ = false;
        return true;
    }

    // The row of `key` as memory holds it: its value, or no row.
    bool WriteRow(const std::string& key) {
        auto it = values_.find(key);
        if (it == values_.end()) {
            BindKey(erase_.get(), key);
            return Run(erase_.get());
        }
        const PrefValue& value = it->second;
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
        return Run(s);
    }

    bool RunSql(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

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
                        "; it is kept and written again with the next change");
    }

    std::string path_;
    Header header_;
    ValueMap values_;
    std::set<std::string, std::less<>> pending_;  // keys whose latest change is not in the file
    bool clearPending_ = false;                   // a delete of every key that is not
    bool failed_ = false;                         // the last try failed
    std::set<std::string, std::less<>> txKeys_;   // keys the open transaction changed
    bool txCleared_ = false;                      // the open transaction deleted every key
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

// Moves the file and its companions (those of `suffixes`) to `<file>.<label>-<timestamp>` (then
// -wal, -shm, ...), so that a moved database still opens with its own WAL. Returns the new
// name, or "" with `error` set. Nothing is deleted.
std::string MoveAside(const std::string& base, std::string_view label, std::span<const char* const> suffixes,
                      std::string& error) {
    const std::string stamp = base + "." + std::string(label) + "-" + UtcStamp();
    std::string target = stamp;
    std::error_code ec;
    auto taken = [&](const std::string& t) {
        for (const char* suffix : suffixes)
            if (fs::exists(fs::symlink_status(t + suffix, ec))) return true;
        return false;
    };
    for (int n = 2; taken(target); ++n) target = stamp + "-" + std::to_string(n);
    // A leftover WAL would be replayed into the fresh database: if it cannot move, nothing starts.
    for (const char* suffix : suffixes) {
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

// The one open of both entry points. `named`: the user named the file, so a file that is not
// ours, or one that cannot be used, is refused (null, `problem` set) instead of being moved
// aside or replaced by memory.
std::unique_ptr<PrefsStore> Open(const fs::path& given, bool named, std::string& problem) {
    // SQLite reads a name starting with "file:" as a URI with options; an absolute path never is.
    std::error_code ec;
    fs::path path = fs::absolute(given, ec);
    if (ec) path = given;
    const std::string where = "Preference store \"" + path.string() + "\"";
    auto refuse = [&](const std::string& line) -> std::unique_ptr<PrefsStore> {
        if (named) {
            problem = line;
            return nullptr;
        }
        return InMemory(line);
    };
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return refuse(where + " cannot be opened (cannot create its directory: " + ec.message() + ")");

    OpenError error;
    auto store = SqlitePrefs::Open(path, error);
    if (!store && error.failure == Failure::kForeignWal) {
        // Our data is in the file itself: the WAL goes aside, unreplayed, and the file opens as it is.
        std::string moveError;
        constexpr const char* kAlone[] = {""};
        const std::string moved = MoveAside(path.string() + "-wal", "foreign", kAlone, moveError);
        if (moved.empty()) return refuse(where + " has another database's WAL beside it (" + error.reason + ") and " + moveError);
        Debug::LogError(where + " has another database's WAL beside it (" + error.reason + "); moved it to \"" + moved +
                        "\" without replaying it");
        store = SqlitePrefs::Open(path, error);
    }
    if (store) return store;
    if (error.failure == Failure::kUnusable) return refuse(where + " cannot be opened (" + error.reason + ")");
    if (named && error.failure == Failure::kForeignWal) return refuse(where + " cannot be opened (" + error.reason + ")");
    // A named file is moved only when it is a store of ours: anything else may be what the user
    // keeps there for another purpose.
    if (named && !(error.failure == Failure::kCorrupt && error.ours)) {
        problem = where + " is not a preference store of this game (" + error.reason +
                  "): it is left as it is; name another file";
        return nullptr;
    }

    const bool foreign = error.failure == Failure::kForeign;
    std::string moveError;
    const std::string moved = MoveAside(path.string(), foreign ? "foreign" : "corrupt", kPrefsFileSuffixes, moveError);
    const std::string what = foreign ? " is another program's database (" : " is unreadable (";
    if (moved.empty()) return refuse(where + what + error.reason + ") and " + moveError);
    const std::string line = where + what + error.reason + "); moved it to \"" + moved + "\"";

    OpenError fresh;
    if (auto replacement = SqlitePrefs::Open(path, fresh)) {
        Debug::LogError(line + " and started a fresh store");
        return replacement;
    }
    return refuse(line + " but cannot start a fresh store (" + fresh.reason + ")");
}

}  // namespace

std::unique_ptr<PrefsStore> OpenPrefsFile(const fs::path& path) {
    std::string unused;
    return Open(path, false, unused);
}

std::unique_ptr<PrefsStore> OpenNamedPrefsFile(const fs::path& path, std::string& error) {
    return Open(path, true, error);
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
