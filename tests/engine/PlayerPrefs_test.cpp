/*
 * Exercises an SQLite-backed preference store on real files, checking both what it answers and
 * what it leaves on disk. The fixture gives a test an empty directory and captures the log; the
 * test opens a store, changes it, closes it by scope or reset, then looks at the file through a
 * second raw connection or a reopened store. Closing first matters, because an open store keeps
 * the file locked. Parameterised suites run one test body over files or paths prepared by small
 * functions, covering damaged, foreign and unusable places. The last tests go through Engine and
 * the static PlayerPrefs calls instead of the store itself.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// One captured log call. The text is an owned string because the sink is handed only a view, which
// need not outlive the call.
struct Logged {
    LogLevel level;
    std::string text;
};

// Reads in binary so that bytes compare exactly. A file that cannot be opened yields an empty
// string, not an error, so tests that depend on real content check the size or emptiness first.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary that is destroyed at the end of the statement, so the bytes are
// flushed and the file is closed before the function returns and a store can open it.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A second connection straight to the file: it sees what has been committed, nothing cached.
class RawDb {
public:
    // sqlite3_open creates a missing file, which is how the functions below build databases from
    // nothing. The check is EXPECT because gtest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    explicit RawDb(const fs::path& p) { EXPECT_EQ(sqlite3_open(p.c_str(), &db_), SQLITE_OK); }
    ~RawDb() { sqlite3_close(db_); }
    // The handle has one owner; a copy would close the same connection twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // sqlite3_exec runs every statement in the string, so callers may pass several separated by
    // semicolons. The message it allocates belongs to the caller, and sqlite3_free accepts null
    // when there was no error.
    void Exec(const std::string& sql) {
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "") << " in " << sql;
        sqlite3_free(err);
    }
    // The first column of the first row, as text; nullopt when there is no row.
    std::optional<std::string> Text(const std::string& sql, std::string_view bind = {}) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        if (!bind.empty() || sqlite3_bind_parameter_count(s) > 0)
            sqlite3_bind_text(s, 1, bind.data(), static_cast<int>(bind.size()), SQLITE_TRANSIENT);
        std::optional<std::string> out;
        if (sqlite3_step(s) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            // An SQL NULL comes back as a null pointer and is turned into the text "NULL", which
            // keeps it apart from the nullopt of a missing row. The length comes from
            // sqlite3_column_bytes, so a value with a zero byte inside is not cut short.
            out = t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(s, 0))) : "NULL";
        }
        // Finalizing is needed before the destructor: sqlite3_close refuses to close a connection
        // that still has a statement open.
        sqlite3_finalize(s);
        return out;
    }
    // Gives -1 when the query returns no row, for instance because there is no prefs table, so
    // that case cannot pass for an empty table, which counts 0.
    int Rows() { return std::stoi(Text("SELECT count(*) FROM prefs").value_or("-1")); }

private:
    sqlite3* db_ = nullptr;
};

// A fresh directory per test, removed afterwards, and every log line captured.
class PrefsFile : public ::testing::Test {
protected:
    PrefsFile() {
        static int counter = 0;
        // The process id keeps test processes that run at the same time apart, and the counter
        // separates tests within one process. The directory is still cleared first, since an
        // earlier process may have had the same id.
        dir_ = fs::temp_directory_path() /
               ("gorran-prefs-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "prefs.sqlite3";
        // The sink captures this and appends to log_, so it may be installed only while the
        // fixture lives; the sink it replaces is kept for the destructor.
        previous_ = SetLogSink([this](LogLevel level, std::string_view text) { log_.push_back({level, std::string(text)}); });
    }
    ~PrefsFile() override {
        // Restored in the destructor body, before log_ is destroyed, so no later log line can
        // reach a dead vector. Stores held as locals of a test body are gone by then, and what
        // they log while closing is still captured.
        SetLogSink(std::move(previous_));
        std::error_code ec;
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the process.
        fs::remove_all(dir_, ec);
    }

    // Uses path_ as it stands at the call, so a test may point it elsewhere before opening.
    std::unique_ptr<PrefsStore> Open() { return OpenPrefsFile(path_); }

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : log_)
            if (l.level == LogLevel::Error) out.push_back(l.text);
        return out;
    }
    // Every file of the directory whose name starts with `prefix`.
    std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
        // Directory order is unspecified. Sorting makes the result comparable and puts a database
        // ahead of the same name with "-wal" appended, so element 0 is the main file when both
        // were moved.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir_, path_;
    std::vector<Logged> log_;
    LogSink previous_;
};

// Same kind and same value; floats compare by bits (signed zero), any NaN equals any NaN.
::testing::AssertionResult Same(const std::optional<PrefValue>& got, const PrefValue& want) {
    if (!got) return ::testing::AssertionFailure() << "no value";
    // The kind is compared first, so an int 3 never matches a float 3, and the std::get<float>
    // below cannot throw once want is known to be a float.
    if (got->index() != want.index()) return ::testing::AssertionFailure() << "kind " << got->index() << ", want " << want.index();
    if (const float* f = std::get_if<float>(&want)) {
        const float g = std::get<float>(*got);
        // Plain == would be wrong both ways here: it calls 0.f and -0.f equal, and it calls a NaN
        // different from itself.
        if ((std::isnan(*f) && std::isnan(g)) || std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(g))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << std::hexfloat << g << ", want " << *f;
    }
    if (*got == want) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "value differs";
}

// The inner scope closes the store before the raw connection opens. One row, for "Gem", proves
// that the two failed reads of "Coin", before and after a write, left no entry behind. The journal
// mode can be read afterwards because WAL mode is recorded in the file.
TEST_F(PrefsFile, AReadOfAMissingKeyWritesNothing) {
    {
        auto store = Open();
        EXPECT_FALSE(store->Get("Coin").has_value());
        store->Set("Gem", "1000"s);
        EXPECT_FALSE(store->Get("Coin").has_value());
    }
    RawDb raw(path_);
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Rows(), 1);
    EXPECT_FALSE(raw.Text("SELECT key FROM prefs WHERE key = ?1", "Coin").has_value());
    EXPECT_TRUE(log_.empty());
}

// A value with the way it must look on disk. The kind column must hold the variant index of the
// value: later tests depend on 0 meaning int and 2 meaning text, so reordering the alternatives
// would misread existing files.
struct KindCase {
    const char* name;
    PrefValue value;
    const char* storedAs;  // SQLite's typeof() of the value column
};

class PrefsKind : public PrefsFile, public ::testing::WithParamInterface<KindCase> {};

// Checks the value three times: from the store that wrote it, as raw columns in the closed file,
// and from a store opened afresh. The first alone could be answered from memory without the file
// being right.
TEST_P(PrefsKind, RoundTripsInMemoryAndThroughTheFile) {
    const KindCase& c = GetParam();
    {
        auto store = Open();
        store->Set("Key", c.value);
        EXPECT_TRUE(Same(store->Get("Key"), c.value));
    }
    {
        RawDb raw(path_);
        EXPECT_EQ(raw.Text("SELECT typeof(value) FROM prefs WHERE key = 'Key'"), c.storedAs);
        EXPECT_EQ(raw.Text("SELECT kind FROM prefs WHERE key = 'Key'"), std::to_string(c.value.index()));
    }
    auto reopened = Open();
    EXPECT_TRUE(Same(reopened->Get("Key"), c.value));
    EXPECT_TRUE(log_.empty());
}

// The values sit at edges of the conversion. "1500000" must stay text and 500.f must stay real,
// not turn into integers. SQLite stores a NaN as NULL, so only the kind column can tell that entry
// is a float. The s suffix on "a\0b" keeps all 3 bytes, where a plain C string would end after the
// first.
INSTANTIATE_TEST_SUITE_P(
    Values, PrefsKind,
    ::testing::Values(KindCase{"IntZero", 0, "integer"}, KindCase{"IntMin", INT_MIN, "integer"},
                      KindCase{"IntMax", INT_MAX, "integer"}, KindCase{"FloatTenth", 0.18f, "real"},
                      KindCase{"FloatIntegral", 500.f, "real"}, KindCase{"FloatNegativeZero", -0.f, "real"},
                      KindCase{"FloatSmallestSubnormal", std::numeric_limits<float>::denorm_min(), "real"},
                      KindCase{"FloatMax", FLT_MAX, "real"}, KindCase{"FloatMinusInfinity", -INFINITY, "real"},
                      KindCase{"FloatNaN", NAN, "null"}, KindCase{"TextEmpty", ""s, "text"},
                      KindCase{"TextDecimal", "1500000"s, "text"},
                      KindCase{"TextJsonUnicode", R"({"name":"Ærø 🧟","list":[1,2]})"s, "text"},
                      KindCase{"TextEmbeddedNul", "a\0b"s, "text"},
                      KindCase{"TextLarge", std::string(300000, 'x'), "text"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Slot" goes through int, float and text, "Other" through text and int. Two rows at the end show
// that a key has a single row whatever its kind, so an old kind cannot come back on reopening.
TEST_F(PrefsFile, AKeyRewrittenWithAnotherKindHoldsOnlyTheLast) {
    {
        auto store = Open();
        store->Set("Slot", 7);
        store->Set("Slot", 2.5f);
        store->Set("Slot", "seven"s);
        EXPECT_TRUE(Same(store->Get("Slot"), "seven"s));
        store->Set("Other", "x"s);
        store->Set("Other", 3);
    }
    {
        auto store = Open();
        EXPECT_TRUE(Same(store->Get("Slot"), "seven"s));
        EXPECT_TRUE(Same(store->Get("Other"), 3));
    }
    RawDb raw(path_);
    EXPECT_EQ(raw.Rows(), 2);
}

TEST_F(PrefsFile, DeleteKeyAndDeleteAllPersist) {
    {
        auto store = Open();
        store->Set("A", 1);
        store->Set("B", 2.f);
        store->Set("C", "three"s);
        store->Delete("B");
        // Deleting a key that was never set must be a silent no-op; the empty log at the end of
        // the test covers it.
        store->Delete("Never there");
        EXPECT_FALSE(store->Get("B").has_value());
    }
    {
        auto store = Open();
        EXPECT_TRUE(Same(store->Get("A"), 1));
        EXPECT_FALSE(store->Get("B").has_value());
        EXPECT_TRUE(Same(store->Get("C"), "three"s));
        store->DeleteAll();
        EXPECT_FALSE(store->Get("A").has_value());
        // A write after DeleteAll has to survive it. If the two reached the file in the other
        // order, the final count would be 0 instead of 1.
        store->Set("After", 4);
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->Get("A").has_value());
        EXPECT_FALSE(store->Get("C").has_value());
        EXPECT_TRUE(Same(store->Get("After"), 4));
    }
    RawDb raw(path_);
    EXPECT_EQ(raw.Rows(), 1);
    EXPECT_TRUE(log_.empty());
}

// The process dies without closing anything: every write it returned from is in the file.
TEST_F(PrefsFile, AKilledProcessLosesNoAcknowledgedWrite) {
    // The child inherits path_ and so writes into the parent's directory. It reports nothing
    // itself; the parent judges by the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Open();
        for (int i = 0; i < 200; ++i) store->Set("Key" + std::to_string(i), i);
        store->Set("Food Production", 0.18f);
        store->Delete("Key7");
        // SIGKILL cannot be handled, so no destructor runs, no connection closes and no final
        // checkpoint happens. The _exit is reached only if the kill fails; it keeps the child out
        // of the fixture's teardown and makes the signal check in the parent fail.
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    int status = 0;
    // Waiting until the child is gone also ensures that its lock on the file is released before
    // the parent opens the store.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    auto store = Open();
    for (int i = 0; i < 200; ++i) {
        if (i == 7) {
            EXPECT_FALSE(store->Get("Key7").has_value());
        } else {
            EXPECT_TRUE(Same(store->Get("Key" + std::to_string(i)), i)) << i;
        }
    }
    EXPECT_TRUE(Same(store->Get("Food Production"), 0.18f));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsFile, KeysAreDataNotSql) {
    // "nul\0inside" and "nul" are separate keys: binding that stopped at the zero byte would merge
    // them. The empty string is a valid key as well. Values are the positions in this list, so a
    // mix-up between two keys shows as a wrong number.
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --", R"("quoted" key)", "O'Brien", "a;b;c", "Key Dungeon0", "Ключ 🔑", "", "nul\0inside"s, "nul",
        "?1", "%_*",
    };
    {
        auto store = Open();
        for (size_t i = 0; i < keys.size(); ++i) store->Set(keys[i], static_cast<int>(i));
    }
    {
        auto store = Open();
        for (size_t i = 0; i < keys.size(); ++i) EXPECT_TRUE(Same(store->Get(keys[i]), static_cast<int>(i))) << keys[i];
        // A key cut at its quote would turn "O'Brien" into "O". With 11 keys written and that one
        // deleted, 10 rows must remain.
        EXPECT_FALSE(store->Get("O").has_value());
        store->Delete("O'Brien");
    }
    RawDb raw(path_);
    EXPECT_EQ(raw.Rows(), static_cast<int>(keys.size()) - 1);
    EXPECT_TRUE(log_.empty());
}

// Each fixture makes the file at `path` unreadable in one way.
struct CorruptCase {
    const char* name;
    void (*make)(const fs::path& path);
};

// The junk is computed, so it is identical on every run: the first two bytes are 13 and 151. The
// "-wal" file beside it has to travel with the database when it is moved aside.
void GarbageWithWal(const fs::path& path) {
    std::string junk;
    for (int i = 0; i < 5000; ++i) junk.push_back(static_cast<char>((i * 7919 + 13) % 251));
    WriteFile(path, junk);
    WriteFile(path.string() + "-wal", "not a wal either");
}

// Five bytes, far less than the 100-byte header of an SQLite file.
void ShortText(const fs::path& path) { WriteFile(path, "hello"); }

// The table has the expected name but other columns, so recognising the file by table name alone
// would not be enough.
void ForeignSchema(const fs::path& path) {
    RawDb raw(path);
    raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('Coin', x'35')");
}

void DamagedPage(const fs::path& path) {
    {
        RawDb raw(path);
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID");
        // 400 rows of 200 characters make about 80000 bytes, which spreads the table over many
        // pages and leaves some to damage beyond the first.
        raw.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                 "INSERT INTO prefs SELECT 'Key' || i, 2, printf('%.200c', 'v') FROM n");
    }
    std::string bytes = ReadFile(path);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    // With 4096-byte pages this overwrites offsets 8200 to 12287, the third page except its first
    // 8 bytes. Page 1, with the file header and the schema, stays intact, so the file opens
    // normally and the damage shows only when that page is read. The size check above keeps the
    // loop within the string.
    for (size_t i = 2 * 4096 + 8; i < 3 * 4096; ++i) bytes[i] = '\x5a';
    WriteFile(path, bytes);
}

class CorruptPrefs : public PrefsFile, public ::testing::WithParamInterface<CorruptCase> {};

// The contents and the presence of a WAL are recorded before Open, because Open moves both away.
// The damaged bytes must survive unchanged under the new name, the single log line must name both
// paths, and the replacement store must be able to save.
TEST_P(CorruptPrefs, IsMovedAsideWithOneErrorAndAFreshStoreStarts) {
    GetParam().make(path_);
    const std::string original = ReadFile(path_);
    const bool hadWal = fs::exists(path_.string() + "-wal");
    log_.clear();

    auto store = Open();
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0].level, LogLevel::Error);
    EXPECT_EQ(log_[0].text.find('\n'), std::string::npos) << log_[0].text;
    const auto moved = FilesStartingWith("prefs.sqlite3.corrupt-");
    // The prefix also matches a moved "-wal" file, so there may be two results; the sort order
    // makes the first one the database.
    ASSERT_FALSE(moved.empty());
    EXPECT_TRUE(ReadFile(moved[0]) == original) << "the moved file differs from the original";
    EXPECT_NE(log_[0].text.find("\"" + path_.string() + "\" is unreadable ("), std::string::npos) << log_[0].text;
    EXPECT_NE(log_[0].text.find("moved it to \"" + moved[0].string() + "\""), std::string::npos) << log_[0].text;
    if (hadWal) {
        EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "not a wal either");
    }

    EXPECT_FALSE(store->Get("Coin").has_value());
    store->Set("Coin", "5"s);
    store.reset();
    // The temporary store lives until the end of the statement, long enough for Get, and then
    // closes and frees the file.
    EXPECT_TRUE(Same(Open()->Get("Coin"), "5"s));
    EXPECT_EQ(log_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptPrefs,
                         ::testing::Values(CorruptCase{"GarbageWithWal", GarbageWithWal}, CorruptCase{"ShortText", ShortText},
                                           CorruptCase{"DamagedPage", DamagedPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program's database at the store's path. By default it is moved aside whole (its
// WAL with it) and a fresh store starts; named by the user, it is refused and not touched at
// all: not its tables, not its journal mode.
struct ForeignCase {
    const char* name;
    void (*make)(const fs::path& path);
};

// No application id is set here, so the file can be told from a store of the game only by its
// tables.
void NotesTable(const fs::path& path) {
    RawDb raw(path);
    raw.Exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('buy milk')");
}
// The reverse case: the prefs table has exactly the right shape and only the application id
// differs.
void OtherApplicationId(const fs::path& path) {
    RawDb raw(path);
    raw.Exec("PRAGMA application_id=1234; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY)"
             " STRICT, WITHOUT ROWID");
}
void EmptyWithOtherApplicationId(const fs::path& path) { RawDb(path).Exec("PRAGMA application_id=99; PRAGMA user_version=3"); }
void PrefsTableOfAnotherShape(const fs::path& path) { ForeignSchema(path); }

class ForeignPrefs : public PrefsFile, public ::testing::WithParamInterface<ForeignCase> {};

// Exactly one moved file is expected because the prepared database has no WAL beside it. The new
// store is closed before its application id is read through a raw connection.
TEST_P(ForeignPrefs, ByDefaultIsMovedAsideWholeAndAFreshStoreStarts) {
    GetParam().make(path_);
    const std::string original = ReadFile(path_);
    auto store = Open();
    ASSERT_EQ(Errors().size(), 1u);
    const auto moved = FilesStartingWith("prefs.sqlite3.foreign-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(ReadFile(moved[0]) == original);
    EXPECT_NE(Errors()[0].find("\"" + path_.string() + "\" is another program's database ("), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("moved it to \"" + moved[0].string() + "\" and started a fresh store"), std::string::npos)
        << Errors()[0];
    store->Set("Coin", "5"s);
    store.reset();
    EXPECT_EQ(RawDb(path_).Text("PRAGMA application_id"), std::to_string(0x476f7272));
}

// Comparing whole contents catches even a header change, such as the one a switch to WAL mode
// makes. The directory listing then shows that no sidecar file was created and nothing was
// renamed.
TEST_P(ForeignPrefs, NamedIsRefusedAndNotTouched) {
    GetParam().make(path_);
    const std::string original = ReadFile(path_);
    const std::string mode = RawDb(path_).Text("PRAGMA journal_mode").value_or("");
    std::string error;
    EXPECT_EQ(OpenNamedPrefsFile(path_, error), nullptr);
    EXPECT_NE(error.find("\"" + path_.string() + "\" is not a preference store of this game ("), std::string::npos) << error;
    EXPECT_NE(error.find("it is left as it is"), std::string::npos) << error;
    EXPECT_TRUE(ReadFile(path_) == original);
    EXPECT_EQ(FilesStartingWith("prefs"), std::vector<fs::path>{path_});
    EXPECT_EQ(RawDb(path_).Text("PRAGMA journal_mode"), mode);
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignPrefs,
                         ::testing::Values(ForeignCase{"NotesTable", NotesTable},
                                           ForeignCase{"OtherApplicationId", OtherApplicationId},
                                           ForeignCase{"EmptyWithOtherApplicationId", EmptyWithOtherApplicationId},
                                           ForeignCase{"PrefsTableOfAnotherShape", PrefsTableOfAnotherShape}),
                         [](const auto& info) { return std::string(info.param.name); });

// A named file that is no database at all may be anything the user keeps there: by default
// such a file is moved aside as damaged, named it is left alone.
TEST_F(PrefsFile, ANamedFileThatIsNoDatabaseIsRefusedAndNotTouched) {
    WriteFile(path_, "my notes, not a database");
    std::string error;
    EXPECT_EQ(OpenNamedPrefsFile(path_, error), nullptr);
    EXPECT_NE(error.find("is not a preference store of this game ("), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path_), "my notes, not a database");
    EXPECT_EQ(FilesStartingWith("prefs"), std::vector<fs::path>{path_});
}

// A damaged store of this game, named, is still moved aside and replaced: it is ours.
TEST_F(PrefsFile, ANamedDamagedStoreOfThisGameIsMovedAsideAndReplaced) {
    // The temporary store closes at the end of this statement, which brings the row into the main
    // file; the bytes read next are therefore the complete store.
    Open()->Set("Coin", "5"s);
    std::string bytes = ReadFile(path_);
    ASSERT_GT(bytes.size(), 1024u);
    // The first 1024 bytes are kept. They include the SQLite header with the application id, which
    // is what still identifies the file as a store of this game after the rest is overwritten.
    for (size_t i = 1024; i < bytes.size(); ++i) bytes[i] = '\x5a';
    WriteFile(path_, bytes);
    std::string error;
    auto store = OpenNamedPrefsFile(path_, error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_FALSE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("is unreadable ("), std::string::npos) << Errors()[0];
}

// A store written before the files carried the id (app id 0, only the prefs table) is ours.
TEST_F(PrefsFile, AStoreWithoutTheIdIsTakenAndMarked) {
    {
        RawDb raw(path_);
        raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID");
        // Kind 2 is text, so '77' must be read as a string although it looks like a number.
        raw.Exec("INSERT INTO prefs VALUES('Coin', 2, '77')");
    }
    EXPECT_TRUE(Same(Open()->Get("Coin"), "77"s));
    EXPECT_EQ(RawDb(path_).Text("PRAGMA application_id"), std::to_string(0x476f7272));
    std::string error;
    EXPECT_NE(OpenNamedPrefsFile(path_, error), nullptr) << error;
    EXPECT_TRUE(log_.empty());
}

// Another database's WAL left beside our store is not replayed over it: our rows stay, the WAL
// is moved aside and the log says where.
TEST_F(PrefsFile, AForeignWalBesideTheStoreIsMovedAsideUnreplayed) {
    // Runs the same steps through both ways of opening, as neither may replay the foreign WAL. The
    // directory is rebuilt each round; otherwise the second round would also find the file moved
    // aside in the first.
    for (const bool named : {false, true}) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Open()->Set("Coin", "123"s);
        const fs::path other = dir_ / "other.sqlite3";
        std::string wal;
        {
            RawDb raw(other);
            // The page size is set before WAL mode, since it cannot be changed afterwards, and
            // automatic checkpoints are off so that the changes stay in the WAL for copying.
            raw.Exec("PRAGMA page_size=1024; PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE notes(body TEXT);"
                     "INSERT INTO notes VALUES('a'), ('b')");
            wal = ReadFile(other.string() + "-wal");  // while it is open, before its checkpoint
        }
        ASSERT_FALSE(wal.empty());
        // The store was closed above and left no WAL of its own, so this copy takes the place
        // where SQLite would look for one.
        WriteFile(path_.string() + "-wal", wal);
        log_.clear();
        std::unique_ptr<PrefsStore> store;
        std::string error;
        store = named ? OpenNamedPrefsFile(path_, error) : Open();
        ASSERT_NE(store, nullptr) << error;
        EXPECT_TRUE(Same(store->Get("Coin"), "123"s)) << named;
        const auto moved = FilesStartingWith("prefs.sqlite3-wal.foreign-");
        ASSERT_EQ(moved.size(), 1u) << named;
        EXPECT_TRUE(ReadFile(moved[0]) == wal);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("has another database's WAL beside it"), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find("moved it to \"" + moved[0].string() + "\" without replaying it"), std::string::npos)
            << Errors()[0];
        store.reset();
        // Read again after a close, to show that the value is in the file and not just in the
        // memory of the first store.
        EXPECT_TRUE(Same(Open()->Get("Coin"), "123"s));
    }
}

// Three rows are spoiled from outside in different ways: an unknown kind, an int kind over a text
// value, and an integer too big for an int (5000000000 against a maximum of 2147483647). They read
// as missing with one error apiece, but their rows stay, so data the store does not understand is
// not destroyed.
TEST_F(PrefsFile, ARowThatCannotBeDecodedIsSkippedAndKept) {
    {
        auto store = Open();
        store->Set("Good", 1);
        store->Set("Future", 2);
        store->Set("Mislabelled", "text"s);
        store->Set("Huge", 3);
    }
    {
        RawDb raw(path_);
        raw.Exec("UPDATE prefs SET kind = 7 WHERE key = 'Future'");
        raw.Exec("UPDATE prefs SET kind = 0 WHERE key = 'Mislabelled'");
        raw.Exec("UPDATE prefs SET value = 5000000000 WHERE key = 'Huge'");
    }
    {
        auto store = Open();
        EXPECT_TRUE(Same(store->Get("Good"), 1));
        EXPECT_FALSE(store->Get("Future").has_value());
        EXPECT_FALSE(store->Get("Mislabelled").has_value());
        EXPECT_FALSE(store->Get("Huge").has_value());
    }
    const std::string where = "Preference store \"" + path_.string() + "\": skipped key ";
    // The expected lines are in key order, Future, Huge, Mislabelled, not in the order the keys
    // were written. They are compared before the file is opened again, since another open could
    // report the remaining rows once more.
    EXPECT_EQ(Errors(), (std::vector<std::string>{where + "\"Future\" (unknown kind 7)",
                                                  where + "\"Huge\" (int value 5000000000 out of range)",
                                                  where + "\"Mislabelled\" (int kind without an integer value)"}));
    EXPECT_EQ(RawDb(path_).Rows(), 4);
    // Deleting a skipped key removes its row too.
    Open()->Delete("Future");
    EXPECT_EQ(RawDb(path_).Rows(), 3);
}

// The function both prepares the obstacle inside the test's directory and returns the path to
// open, because the obstacle may be the path itself or its parent.
struct UnusablePath {
    const char* name;
    fs::path (*make)(const fs::path& dir);  // returns the store path
};

class PrefsUnusable : public PrefsFile, public ::testing::WithParamInterface<UnusablePath> {};

// The fallback must be a working store, so it is written and read back. No "corrupt" file may
// appear: a place that cannot be opened is no evidence of damaged data.
TEST_P(PrefsUnusable, FallsBackToMemoryWithOneErrorAndTouchesNothing) {
    const fs::path path = GetParam().make(dir_);
    auto store = OpenPrefsFile(path);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("Preference store \"" + path.string() + "\" cannot be opened ("), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("using an in-memory store"), std::string::npos);
    store->Set("Coin", "9"s);
    EXPECT_TRUE(Same(store->Get("Coin"), "9"s));
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
}

// The same places named by the user: nothing is played from memory; the caller gets the reason.
TEST_P(PrefsUnusable, ANamedFileIsRefusedWithItsReason) {
    const fs::path path = GetParam().make(dir_);
    std::string error;
    EXPECT_EQ(OpenNamedPrefsFile(path, error), nullptr);
    EXPECT_NE(error.find("Preference store \"" + path.string() + "\" cannot be opened ("), std::string::npos) << error;
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, PrefsUnusable,
                         ::testing::Values(UnusablePath{"ParentIsAFile",
                                                        [](const fs::path& dir) {
                                                            // A regular file stands where a directory is needed,
                                                            // so the parent of the store path cannot be created.
                                                            WriteFile(dir / "blocker", "x");
                                                            return dir / "blocker" / "prefs.sqlite3";
                                                        }},
                                           UnusablePath{"PathIsADirectory",
                                                        [](const fs::path& dir) {
                                                            // The inner directory makes this one non-empty, so a
                                                            // plain remove could not clear it out of the way
                                                            // either.
                                                            fs::create_directories(dir / "prefs.sqlite3" / "inside");
                                                            return dir / "prefs.sqlite3";
                                                        }}),

                         [](const auto& info) { return std::string(info.param.name); });

// A clean close checkpoints the WAL away: anything left beside the file means a statement or
// the connection was not closed.
TEST_F(PrefsFile, ClosingLeavesOnlyTheDatabaseFile) {
    {
        auto store = Open();
        store->Set("A", 1);
        store->Delete("A");
        store->Set("B", "b"s);
        store->DeleteAll();
        store->Set("C", 3.f);
        // The WAL must exist while the store is open; otherwise its absence after the close would
        // prove nothing.
        EXPECT_TRUE(fs::exists(path_.string() + "-wal"));
    }
    EXPECT_EQ(FilesStartingWith("prefs"), std::vector<fs::path>{path_});
    EXPECT_TRUE(Same(Open()->Get("C"), 3.f));
    EXPECT_TRUE(log_.empty());
}

// Caps the size any file of this process may grow to (as a full disk would), for its scope.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
        // By default SIGXFSZ ends the process. Once it is ignored, a write beyond the limit fails
        // with an ordinary error that SQLite can report.
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit capped = old_;
        // Only the soft limit is lowered. The hard limit stays as it was, which lets an
        // unprivileged process raise the soft one again in the destructor.
        capped.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    }
    ~FileSizeCap() {
        // The limit is lifted before the signal handling is restored; in the other order a write
        // in between could kill the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// Capping at the current size refuses any append to the WAL while leaving what it already holds
// readable. The WAL must exist, as file_size throws otherwise, so callers make one successful
// write first.
rlim_t WalSize(const fs::path& db) { return static_cast<rlim_t>(fs::file_size(db.string() + "-wal")); }

// The file may not grow (as on a full disk): the write is reported, the run keeps the value,
// and the next write, once the file may grow again, brings the refused one to the file too.
TEST_F(PrefsFile, AWriteTheFileRefusedIsWrittenAgainWithTheNextWrite) {
    auto store = Open();
    store->Set("Gem", "1"s);
    {
        FileSizeCap cap(WalSize(path_));
        store->Set("Coin", "40"s);
        store->Delete("Gem");
        // A refused deletion counts as an unsaved change just like a refused value, and is listed
        // under its key.
        EXPECT_EQ(store->Unsaved(), (std::vector<std::string>{"Coin", "Gem"}));
    }
    ASSERT_EQ(Errors().size(), 2u);
    // rfind with position 0 can match only at the start, so this is a "begins with" test.
    EXPECT_EQ(Errors()[0].rfind("Preference store \"" + path_.string() + "\": could not write \"Coin\": ", 0), 0u) << Errors()[0];
    EXPECT_NE(Errors()[0].find("it is kept and written again with the next change"), std::string::npos) << Errors()[0];
    EXPECT_TRUE(Same(store->Get("Coin"), "40"s));
    store->Set("Level", 3);
    EXPECT_TRUE(store->Unsaved().empty());  // in the file, before any close could help
    store.reset();
    // The count is still 2: neither the later write nor the close reported anything new.
    EXPECT_EQ(Errors().size(), 2u);
    RawDb raw(path_);
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'Coin'"), "40");
    EXPECT_FALSE(raw.Text("SELECT value FROM prefs WHERE key = 'Gem'").has_value());
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key = 'Level'"), "3");
}

// Nothing more is written: Flush, and the close, still bring the refused change to the file.
TEST_F(PrefsFile, ARefusedWriteIsSavedByFlushOrAtTheClose) {
    // The directory is not cleared between rounds, so the second starts with "43" in the file. Its
    // own values, "42" and "44", make sure that a leftover cannot pass for a saved change.
    for (const bool flush : {true, false}) {
        auto store = Open();
        store->Set("Gem", "1"s);
        {
            FileSizeCap cap(WalSize(path_));
            store->Set("Coin", flush ? "41"s : "42"s);
            store->DeleteAll();
            store->Set("Coin", flush ? "43"s : "44"s);
            // DeleteAll replaces the pending change of "Coin" and is listed as "*"; the "Coin"
            // written after it is listed behind it. They must reach the file in that order, or the
            // deletion would wipe out the new value.
            EXPECT_EQ(store->Unsaved(), (std::vector<std::string>{"*", "Coin"}));
        }
        if (flush) {
            store->Flush();
            EXPECT_TRUE(store->Unsaved().empty());
        }
        store.reset();
        auto reopened = Open();
        EXPECT_TRUE(Same(reopened->Get("Coin"), flush ? "43"s : "44"s)) << flush;
        EXPECT_FALSE(reopened->Get("Gem").has_value()) << flush;
    }
}

// What the medium still refuses when the store closes is named: it is lost with the run.
TEST_F(PrefsFile, ChangesStillRefusedAtTheCloseAreNamed) {
    auto store = Open();
    store->Set("Gem", "1"s);
    {
        FileSizeCap cap(WalSize(path_));
        store->Set("Coin", "40"s);
        store->Set("Number Play", 2);
        EXPECT_EQ(store->Unsaved(), (std::vector<std::string>{"Coin", "Number Play"}));
        // Drops the errors of the two refused writes, leaving only what the close reports.
        log_.clear();
        // Closed while the cap still holds, so the last attempt to save is refused as well.
        // Outside this scope the close would succeed.
        store.reset();
    }
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), "Preference store \"" + path_.string() + "\": 2 changes could not be saved: \"Coin\", \"Number Play\"");
    auto reopened = Open();
    EXPECT_TRUE(Same(reopened->Get("Gem"), "1"s));
    EXPECT_FALSE(reopened->Get("Coin").has_value());
}

// A second game on the same file would write over values it never saw: it finds the file locked,
// leaves it where it is (a locked file is not a damaged one) and runs from memory.
TEST_F(PrefsFile, ASecondStoreOnTheSameFileRunsFromMemory) {
    {
        auto first = Open();
        first->Set("Coin", "700"s);
        // The lock works between two connections of one process too, so no second process is
        // needed here.
        auto second = Open();
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(Errors()[0], "Preference store \"" + path_.string() +
                                   "\" cannot be opened (database is locked); using an in-memory store: changes will not be saved");
        EXPECT_FALSE(second->Get("Coin").has_value());
        // Must stay in the second store's memory. If it reached the file, the value read after
        // both have closed could be "1" instead of "800".
        second->Set("Coin", "1"s);
        first->Set("Coin", "800"s);
    }
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite3.corrupt-").empty());
    EXPECT_TRUE(Same(Open()->Get("Coin"), "800"s));
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PrefsFile, ANamedFileLockedByAnotherStoreIsRefused) {
    auto first = Open();
    first->Set("Coin", "700"s);
    std::string error;
    EXPECT_EQ(OpenNamedPrefsFile(path_, error), nullptr);
    // The reason is the same as for the default open but ends there: with no fallback, nothing is
    // said of an in-memory store.
    EXPECT_EQ(error, "Preference store \"" + path_.string() + "\" cannot be opened (database is locked)");
    first.reset();
    EXPECT_TRUE(Same(Open()->Get("Coin"), "700"s));
}

// A relative name that looks like an SQLite URI is still a plain file name.
TEST_F(PrefsFile, ARelativeNameIsAFileNotAUri) {
    // The working directory belongs to the whole process, so it is saved here and put back before
    // the checks that follow.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir_);
    // Taken as a URI, this name would mean a database in memory, and the second open would find no
    // "Key". The later check looks for a file whose name includes the question mark and what
    // follows it.
    OpenPrefsFile("file:prefs.sqlite3?mode=memory")->Set("Key", 1);
    EXPECT_TRUE(Same(OpenPrefsFile("file:prefs.sqlite3?mode=memory")->Get("Key"), 1));
    fs::current_path(cwd);
    EXPECT_TRUE(fs::exists(dir_ / "file:prefs.sqlite3?mode=memory"));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsFile, OpeningCreatesTheDirectory) {
    // Two directory levels are missing, so creating only the immediate parent would not be enough.
    path_ = dir_ / "data" / "gorran" / "prefs.sqlite3";
    Open()->Set("TimeLine", 2);
    EXPECT_TRUE(Same(Open()->Get("TimeLine"), 2));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsFile, FlushMergesTheWalIntoTheDatabase) {
    auto store = Open();
    store->Set("Gem", "900"s);
    store->Flush();
    EXPECT_TRUE(log_.empty());
    // Only the main file, opened as a plain database without its WAL, must hold the value.
    fs::copy_file(path_, dir_ / "copy.sqlite3");
    // The store is still open when the file is copied, so the merge can only be the work of Flush
    // and not of a close. The copy has no WAL beside it, which leaves the main file as the only
    // source of the value.
    RawDb copy(dir_ / "copy.sqlite3");
    EXPECT_EQ(copy.Text("SELECT value FROM prefs WHERE key = 'Gem'"), "900");
}

// Sets an environment variable for a scope, or unsets it when the value is null, and then restores
// the earlier state, including "not set". The name is kept as a pointer and must outlive the
// object; the callers pass literals.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may become invalid when
        // setenv changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// XDG_DATA_HOME counts only when it is an absolute path. Unset, empty and relative values all fall
// back to .local/share under HOME.
TEST(DefaultPrefsPath, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* want;
    };
    for (const Case& c : {Case{"/data/xdg", "/home/p", "/data/xdg/gorran/prefs.sqlite3"},
                          Case{nullptr, "/home/p", "/home/p/.local/share/gorran/prefs.sqlite3"},
                          Case{"", "/home/p", "/home/p/.local/share/gorran/prefs.sqlite3"},
                          Case{"relative/dir", "/home/p", "/home/p/.local/share/gorran/prefs.sqlite3"}}) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(DefaultPrefsPath(), fs::path(c.want)) << (c.xdg ? c.xdg : "(unset)");
    }
}

// PlayerPrefs over a file store, through the engine.
EngineDef OnFile(const fs::path& path) {
    // Only the preferences are set; the rest of the definition keeps its defaults. The engine
    // built from it holds the store, so the file stays open until that engine is destroyed or
    // given other preferences.
    EngineDef def;
    def.prefs = OpenPrefsFile(path);
    return def;
}

TEST_F(PrefsFile, PlayerPrefsReadsDefaultsWithoutWritingThemAndPersistsWrites) {
    {
        Engine engine(OnFile(path_));
        EXPECT_EQ(PlayerPrefs::GetInt("Number Play", 0), 0);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Food Production", 0.18f), 0.18f);
        EXPECT_EQ(PlayerPrefs::GetString("Coin", "5"), "5");
        EXPECT_FALSE(PlayerPrefs::HasKey("Coin"));
        PlayerPrefs::SetInt("Number Play", 3);
        PlayerPrefs::SetFloat("Coin Upgrade Food", 9.44f);
        PlayerPrefs::SetString("Coin", "1500000");
        PlayerPrefs::SetString("Gone", "x");
        PlayerPrefs::DeleteKey("Gone");
        PlayerPrefs::Save();
    }
    // Three rows: "Number Play", "Coin Upgrade Food" and "Coin". The defaults read earlier, among
    // them "Food Production", added none, and "Gone" was deleted.
    EXPECT_EQ(RawDb(path_).Rows(), 3);
    Engine engine(OnFile(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("Number Play", 0), 3);
    // The default differs from the stored value, so a failed lookup would give 8 and be noticed.
    EXPECT_EQ(PlayerPrefs::GetFloat("Coin Upgrade Food", 8.f), 9.44f);
    EXPECT_EQ(PlayerPrefs::GetString("Coin", "5"), "1500000");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    EXPECT_TRUE(log_.empty());
    // Another kind reads as the default, with one error line per key, and the read leaves the
    // entry as it was.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 5), 5);
    // The repeated read must add no second line to the log, which the exact list of errors below
    // confirms.
    EXPECT_EQ(PlayerPrefs::GetInt("Coin", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetString("Number Play", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetString("Coin", ""), "1500000");
    EXPECT_EQ(Errors(), (std::vector<std::string>{"PlayerPrefs: \"Coin\" holds a text, read as an int: reading the default",
                                                  "PlayerPrefs: \"Number Play\" holds an int, read as a text: reading the default"}));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Number Play"));
    engine.SetPrefs(nullptr);  // closes the file
    EXPECT_EQ(RawDb(path_).Rows(), 0);
    EXPECT_EQ(Errors().size(), 2u);
}

// A reader that derives something costly from an entry asks whether it changed.
TEST_F(PrefsFile, RevisionsMoveOnlyWithChangesOfTheirKey) {
    Engine engine(OnFile(path_));
    // A key that was never changed starts at 0, so a reader can treat 0 as "nothing written yet".
    EXPECT_EQ(PlayerPrefs::Revision("Coin"), 0u);
    PlayerPrefs::SetString("Coin", "5");
    const uint64_t first = PlayerPrefs::Revision("Coin");
    EXPECT_GT(first, 0u);
    PlayerPrefs::SetInt("Number Play", 1);
    (void)PlayerPrefs::GetString("Coin");
    // Neither the write to another key nor the read of "Coin" may move the number, or readers
    // would redo their work for nothing.
    EXPECT_EQ(PlayerPrefs::Revision("Coin"), first);
    PlayerPrefs::SetString("Coin", "5");  // same value, still a write
    const uint64_t second = PlayerPrefs::Revision("Coin");
    EXPECT_GT(second, first);
    PlayerPrefs::DeleteKey("Coin");
    EXPECT_GT(PlayerPrefs::Revision("Coin"), second);
    const uint64_t gem = PlayerPrefs::Revision("Gem");
    PlayerPrefs::DeleteAll();
    // DeleteAll moves the revision even of a key that was never written, so a reader watching any
    // such key does not miss the wipe.
    EXPECT_GT(PlayerPrefs::Revision("Gem"), gem);
}

}  // namespace
}  // namespace eng
