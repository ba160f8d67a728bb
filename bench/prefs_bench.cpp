// One preference write, as the game makes it (PlayerPrefs over the SQLite file store), beside
// the floor under it (a bare prepared SQLite upsert: same schema, same pragmas) and beside the
// naive durable alternative (rewrite a 50-key text file, fsync, rename, at every write).
//
//   prefs_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Goals: a store write within 1.5x of the bare upsert's median, and at least 20x cheaper than
// the whole-file rewrite.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory for one benchmark run, removed afterwards.
class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("gorran-prefs-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count_))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    static inline int count_ = 0;
    fs::path path_;
};

// Text values cycled through, so that no write repeats the previous one.
const std::array<std::string, 8>& Texts() {
    static const std::array<std::string, 8> texts = {"1500000", "1500017", "1499983", "2000000",
                                                     "12",      "987654",  "5",       "1000"};
    return texts;
}

enum class Kind { Int, Float, Text };

// --- The store, through PlayerPrefs ---------------------------------------------------------

void StoreWrite(benchmark::State& state, Kind kind) {
    TempDir dir;
    eng::EngineDef def;
    def.prefs = eng::OpenPrefsFile(dir.path() / "prefs.sqlite3");
    eng::Engine engine(std::move(def));
    int i = 0;
    for (auto _ : state) {
        switch (kind) {
            case Kind::Int: eng::PlayerPrefs::SetInt("Number Play", i); break;
            case Kind::Float: eng::PlayerPrefs::SetFloat("Food Production", 0.18f + static_cast<float>(i & 1023) * 0.02f); break;
            case Kind::Text: eng::PlayerPrefs::SetString("Coin", Texts()[i & 7]); break;
        }
        ++i;
    }
}
void BM_StoreSetInt(benchmark::State& s) { StoreWrite(s, Kind::Int); }
void BM_StoreSetFloat(benchmark::State& s) { StoreWrite(s, Kind::Float); }
void BM_StoreSetText(benchmark::State& s) { StoreWrite(s, Kind::Text); }
BENCHMARK(BM_StoreSetInt);
BENCHMARK(BM_StoreSetFloat);
BENCHMARK(BM_StoreSetText);

void BM_StoreGetInt(benchmark::State& state) {
    TempDir dir;
    eng::EngineDef def;
    def.prefs = eng::OpenPrefsFile(dir.path() / "prefs.sqlite3");
    eng::Engine engine(std::move(def));
    for (int k = 0; k < 50; ++k) eng::PlayerPrefs::SetInt("Key " + std::to_string(k), k);
    eng::PlayerPrefs::SetInt("Number Play", 3);
    for (auto _ : state) benchmark::DoNotOptimize(eng::PlayerPrefs::GetInt("Number Play", 0));
}
BENCHMARK(BM_StoreGetInt);

// --- The floor: a bare prepared upsert with the store's schema and pragmas ------------------

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
}

void BareUpsert(benchmark::State& state, Kind kind, const char* synchronous) {
    TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open_v2((dir.path() / "bare.sqlite3").c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Exec(db, "PRAGMA locking_mode=EXCLUSIVE");
    Exec(db, "PRAGMA page_size=1024");
    Exec(db, "PRAGMA journal_mode=WAL");
    Exec(db, synchronous);
    Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY)"
             " STRICT, WITHOUT ROWID");
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
                       " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    int i = 0;
    for (auto _ : state) {
        switch (kind) {
            case Kind::Int:
                sqlite3_bind_text(upsert, 1, "Number Play", 11, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, 0);
                sqlite3_bind_int(upsert, 3, i);
                break;
            case Kind::Float:
                sqlite3_bind_text(upsert, 1, "Food Production", 15, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, 1);
                sqlite3_bind_double(upsert, 3, 0.18f + static_cast<float>(i & 1023) * 0.02f);
                break;
            case Kind::Text: {
                const std::string& t = Texts()[i & 7];
                sqlite3_bind_text(upsert, 1, "Coin", 4, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, 2);
                sqlite3_bind_text(upsert, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
                break;
            }
        }
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
        ++i;
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
void BM_BareUpsertInt(benchmark::State& s) { BareUpsert(s, Kind::Int, "PRAGMA synchronous=NORMAL"); }
void BM_BareUpsertFloat(benchmark::State& s) { BareUpsert(s, Kind::Float, "PRAGMA synchronous=NORMAL"); }
void BM_BareUpsertText(benchmark::State& s) { BareUpsert(s, Kind::Text, "PRAGMA synchronous=NORMAL"); }
BENCHMARK(BM_BareUpsertInt);
BENCHMARK(BM_BareUpsertFloat);
BENCHMARK(BM_BareUpsertText);
// What durability against power loss at every write would cost (an fsync per commit).
void BM_BareUpsertIntSyncFull(benchmark::State& s) { BareUpsert(s, Kind::Int, "PRAGMA synchronous=FULL"); }
BENCHMARK(BM_BareUpsertIntSyncFull)->UseRealTime();

// --- The naive alternative: rewrite the whole key-value file at each write ------------------

void BM_RewriteWholeFileFsync(benchmark::State& state) {
    TempDir dir;
    const std::string file = (dir.path() / "prefs.txt").string();
    const std::string temp = file + ".tmp";
    std::array<std::string, 50> values;
    for (size_t k = 0; k < values.size(); ++k) values[k] = std::to_string(k * 1000);
    std::string text;
    int i = 0;
    for (auto _ : state) {
        values[static_cast<size_t>(i) % values.size()] = Texts()[i & 7];
        text.clear();
        for (size_t k = 0; k < values.size(); ++k) text += "Key " + std::to_string(k) + "=" + values[k] + "\n";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        ::close(fd);
        if (std::rename(temp.c_str(), file.c_str()) != 0) state.SkipWithError("rename failed");
        ++i;
    }
}
BENCHMARK(BM_RewriteWholeFileFsync)->UseRealTime();

}  // namespace
