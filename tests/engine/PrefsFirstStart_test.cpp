// A store's very first start, interrupted: by a kill at any write, or by one write the disk
// refuses. Whatever the first start left, the next start takes the file as this game's store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr int32_t kOurId = 0x476f7272;

// A VFS over the default one that counts the writes to every file and, at the write numbered
// `at`, fails it with `code` once or kills the process (as a crash at that moment would). It is
// the default VFS while it lives, so the store under test uses it without knowing.
class FaultyVfs {
public:
    enum class Fault { kError, kKill };

    FaultyVfs(int at, Fault fault, int code) {
        Current() = this;
        at_ = at;
        fault_ = fault;
        code_ = code;
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = &OpenFile;
        EXPECT_EQ(sqlite3_vfs_register(&vfs_, 1), SQLITE_OK);
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
        Current() = nullptr;
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // Whether the counted write was reached: when it was not, the start ran to its end unhurt.
    [[nodiscard]] bool struck() const { return writes_ >= at_; }

private:
    // Our header, followed by the real VFS's file.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static FaultyVfs*& Current() {
        static FaultyVfs* current = nullptr;
        return current;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int OpenFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        FaultyVfs& self = *Current();
        auto* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        const int rc = self.real_->xOpen(self.real_, name, ours->real, flags, outFlags);
        // Without methods SQLite does not close the file, so the real one is not closed either.
        ours->base.pMethods = ours->real->pMethods != nullptr ? &self.methods_ : nullptr;
        if (ours->real->pMethods != nullptr) {
            self.methods_ = *ours->real->pMethods;
            self.methods_.xWrite = &Write;
            self.methods_.xClose = &Close;
            self.methods_.xRead = &Read;
            self.methods_.xTruncate = &Truncate;
            self.methods_.xSync = &Sync;
            self.methods_.xFileSize = &FileSize;
            self.methods_.xLock = &Lock;
            self.methods_.xUnlock = &Unlock;
            self.methods_.xCheckReservedLock = &CheckReservedLock;
            self.methods_.xFileControl = &FileControl;
            self.methods_.xSectorSize = &SectorSize;
            self.methods_.xDeviceCharacteristics = &DeviceCharacteristics;
            self.methods_.xShmMap = &ShmMap;
            self.methods_.xShmLock = &ShmLock;
            self.methods_.xShmBarrier = &ShmBarrier;
            self.methods_.xShmUnmap = &ShmUnmap;
            // Memory-mapped pages would bypass xWrite: refused, SQLite then reads.
            self.methods_.xFetch = &Fetch;
            self.methods_.xUnfetch = &Unfetch;
        }
        return rc;
    }

    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        FaultyVfs& self = *Current();
        if (++self.writes_ == self.at_) {
            if (self.fault_ == Fault::kKill) ::kill(::getpid(), SIGKILL);
            return self.code_;
        }
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    int at_ = 0;
    int writes_ = 0;
    Fault fault_ = Fault::kError;
    int code_ = SQLITE_IOERR_WRITE;
};

// A fresh directory per test, removed afterwards, and the error lines captured.
class PrefsFirstStart : public ::testing::Test {
protected:
    PrefsFirstStart() {
        dir_ = fs::temp_directory_path() / ("gorran-first-start-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "prefs.sqlite3";
        previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors_.emplace_back(text);
        });
    }
    ~PrefsFirstStart() override {
        SetLogSink(std::move(previous_));
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A first start that writes one value, as the game's first frames do.
    void FirstStart() {
        std::string why;
        if (auto store = OpenNamedPrefsFile(path_, why)) store->Set("Number Play", 1);
    }

    // The start after: the file must open as this game's store, keep what is written to it,
    // and show both the id and the table to any reader.
    void ExpectAStoreOfOurs(const std::string& what) {
        errors_.clear();
        {
            std::string why;
            auto store = OpenNamedPrefsFile(path_, why);
            ASSERT_NE(store, nullptr) << what << ": " << why;
            store->Set("Coin", "77"s);
        }
        std::string why;
        auto again = OpenNamedPrefsFile(path_, why);
        ASSERT_NE(again, nullptr) << what << ": " << why;
        EXPECT_EQ(again->Get("Coin"), PrefValue("77"s)) << what;
        again.reset();
        for (const std::string& e : errors_) EXPECT_EQ(e.find("not a preference store"), std::string::npos) << what << ": " << e;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT (SELECT application_id FROM pragma_application_id), value FROM prefs WHERE key = 'Coin'", -1, &s,
                                     nullptr),
                  SQLITE_OK)
            << what << ": " << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW) << what;
        EXPECT_EQ(sqlite3_column_int(s, 0), kOurId) << what;
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "77") << what;
        sqlite3_finalize(s);
        sqlite3_close(db);
    }

    void Clear() {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path_.string() + suffix);
    }

    fs::path dir_, path_;
    std::vector<std::string> errors_;
    LogSink previous_;
};

// Past this many writes a first start has finished: the loops below stop at the first fault
// that is never reached, and fail if none is.
constexpr int kMostWrites = 60;

TEST_F(PrefsFirstStart, KilledAtAnyWriteTheNextStartTakesTheFile) {
    int reached = 0;
    for (int at = 1; at <= kMostWrites; ++at) {
        Clear();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyVfs vfs(at, FaultyVfs::Fault::kKill, SQLITE_OK);
            FirstStart();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "write " << at;
        ExpectAStoreOfOurs("killed at write " + std::to_string(at));
        if (!killed) break;
        reached = at;
    }
    EXPECT_GT(reached, 3) << "the first start wrote too little for the kills to mean anything";
    EXPECT_LT(reached, kMostWrites) << "the first start never finished";
}

TEST_F(PrefsFirstStart, OneRefusedWriteLeavesAFileTheNextStartTakes) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {{"I/O error", SQLITE_IOERR_WRITE}, {"full disk", SQLITE_FULL}};
    for (const Case& c : cases) {
        int at = 1;
        for (; at <= kMostWrites; ++at) {
            Clear();
            bool struck = false;
            {
                FaultyVfs vfs(at, FaultyVfs::Fault::kError, c.code);
                FirstStart();
                struck = vfs.struck();
            }
            ExpectAStoreOfOurs(std::string(c.name) + " at write " + std::to_string(at));
            if (!struck) break;
        }
        EXPECT_GT(at, 3) << c.name;
        EXPECT_LT(at, kMostWrites) << c.name << ": the first start never finished";
    }
}

// What a first start of an earlier build could leave: the id set, the table not yet created.
TEST_F(PrefsFirstStart, AFileWithOurIdAndNoTableIsAStoreBeingCreated) {
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"rollback journal", "PRAGMA application_id=1198486130"},
        {"WAL", "PRAGMA journal_mode=WAL; PRAGMA application_id=1198486130"},
    };
    for (const Case& c : cases) {
        Clear();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << c.name;
        sqlite3_close(db);
        ExpectAStoreOfOurs(c.name);
        EXPECT_TRUE(errors_.empty()) << c.name << ": " << (errors_.empty() ? "" : errors_.front());
    }
}

}  // namespace
}  // namespace eng
