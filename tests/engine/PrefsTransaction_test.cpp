// All-or-nothing groups of preference writes, in memory and through the SQLite file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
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
#include "engine/prefs/PrefsTransaction.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A fresh directory per test, the log captured, and a way to make a store of either kind.
class PrefsTx : public ::testing::TestWithParam<bool> {
protected:
    PrefsTx() {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // the tests of one process apart.
        static int counter = 0;
        dir_ = fs::temp_directory_path() / ("gorran-tx-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "prefs.sqlite3";
        // The sink holds `this` and appends to `errors_`, so it must be replaced before the
        // fixture is destroyed. Only error lines are kept, which lets a test demand an empty list
        // while lower levels are still logged.
        previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors_.emplace_back(text);
        });
    }
    ~PrefsTx() override {
        SetLogSink(std::move(previous_));
        // The overload taking an error code does not report a failed removal by throwing, which
        // inside a destructor would end the test process.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The parameter exists only in TEST_P tests. A TEST_F test on a derived fixture must not call
    // this, nor `Open` or `Reopened`, which depend on it.
    [[nodiscard]] bool file() const { return GetParam(); }
    std::unique_ptr<PrefsStore> Open() { return file() ? OpenPrefsFile(path_) : MakeMemoryPrefs(); }
    // What a fresh start reads: the file reopened, or for memory the same store.
    PrefsStore& Reopened(std::unique_ptr<PrefsStore>& store) {
        // The old store is closed before the file is opened again. Assigning `Open()` directly
        // would open the second store while the first still held the file. References to the old
        // store dangle after this.
        if (file()) {
            store.reset();
            store = Open();
        }
        return *store;
    }

    fs::path dir_, path_;
    std::vector<std::string> errors_;
    LogSink previous_;
};

// Flattens a value to text that still shows its type: the int 4 becomes "int 4", the string "4"
// stays "4", and a missing key gives nullopt. A float gives only the word "float", so its value is
// not compared.
std::optional<std::string> Text(const PrefsStore& s, std::string_view key) {
    auto v = s.Get(key);
    if (!v) return std::nullopt;
    if (const auto* t = std::get_if<std::string>(&*v)) return *t;
    if (const auto* i = std::get_if<int>(&*v)) return "int " + std::to_string(*i);
    return "float";
}

TEST_P(PrefsTx, ACommitKeepsEveryWriteAndReadsSeeThemMeanwhile) {
    auto store = Open();
    store->Set("Coin", "100"s);
    store->BeginTransaction();
    store->Set("OnlineDay", "3"s);
    store->Set("Coin", "250"s);
    // This key was never set: deleting an absent key must not spoil the commit.
    store->Delete("Stale");
    EXPECT_EQ(Text(*store, "Coin"), "250");
    EXPECT_TRUE(store->CommitTransaction());
    PrefsStore& again = Reopened(store);
    EXPECT_EQ(Text(again, "Coin"), "250");
    EXPECT_EQ(Text(again, "OnlineDay"), "3");
    EXPECT_TRUE(errors_.empty());
}

TEST_P(PrefsTx, ARollbackPutsBackWhatWasThereAndRemovesWhatWasNot) {
    auto store = Open();
    store->Set("Coin", "100"s);
    store->Set("Level", 4);
    store->Set("Gone", "x"s);
    const uint64_t before = store->rollbacks();
    store->BeginTransaction();
    store->Set("Coin", "0"s);
    store->Set("Coin", "7"s);  // the first old value is the one restored
    // The new value has another type, so the rollback must bring back the type as well as the
    // number: "int 4", not "float".
    store->Set("Level", 2.5f);
    store->Set("New", "y"s);
    store->Delete("Gone");
    store->RollbackTransaction();
    EXPECT_EQ(store->rollbacks(), before + 1);
    // What reads return now, then what a fresh start finds.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass reads the live store, the second a reopened one, so a rollback that only
        // repaired memory or only the file would fail. The order matters, since `Reopened`
        // destroys the store the first pass reads.
        PrefsStore& s = pass == 0 ? *store : Reopened(store);
        EXPECT_EQ(Text(s, "Coin"), "100");
        EXPECT_EQ(Text(s, "Level"), "int 4");
        EXPECT_EQ(Text(s, "Gone"), "x");
        EXPECT_FALSE(s.Get("New").has_value());
    }
}

TEST_P(PrefsTx, DeleteAllInsideATransactionIsUndoneToo) {
    auto store = Open();
    store->Set("A", 1);
    store->Set("B", "b"s);
    store->BeginTransaction();
    store->DeleteAll();
    // Written after the wipe, so the undo has to remove this key as well as bring back the two
    // wiped ones.
    store->Set("C", 3);
    store->RollbackTransaction();
    PrefsStore& s = Reopened(store);
    EXPECT_EQ(Text(s, "A"), "int 1");
    EXPECT_EQ(Text(s, "B"), "b");
    EXPECT_FALSE(s.Get("C").has_value());
}

TEST_P(PrefsTx, NestedLevelsJoinTheOutermostAndAnInnerRollbackKeepsNothing) {
    auto store = Open();
    store->Set("Coin", "1"s);
    store->BeginTransaction();
    store->Set("Coin", "2"s);
    store->BeginTransaction();
    store->Set("Level", 9);
    EXPECT_TRUE(store->CommitTransaction());  // inner: nothing durable yet
    EXPECT_TRUE(store->InTransaction());
    store->BeginTransaction();
    store->Set("Skin", "3"s);
    store->RollbackTransaction();  // inner rollback: the whole transaction is lost
    // The old values are back as soon as the inner level rolls back, although the outer level is
    // still open.
    EXPECT_EQ(Text(*store, "Coin"), "1");
    // The lost transaction still takes writes until its outermost level ends, but they are
    // dropped, and the outer commit reports false.
    store->Set("After", "z"s);
    EXPECT_FALSE(store->CommitTransaction());
    EXPECT_FALSE(store->InTransaction());
    PrefsStore& s = Reopened(store);
    EXPECT_EQ(Text(s, "Coin"), "1");
    EXPECT_FALSE(s.Get("Level").has_value());
    EXPECT_FALSE(s.Get("Skin").has_value());
    EXPECT_FALSE(s.Get("After").has_value());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("rolled back inside another"), std::string::npos) << errors_[0];
}

TEST_P(PrefsTx, TheScopedTransactionRollsBackUnlessCommitted) {
    Engine engine(EngineDef{.prefs = Open()});
    PlayerPrefs::SetString("Coin", "5");
    {
        // The destructor at the closing brace does the rollback, so the object needs a name: an
        // unnamed temporary would end on this very line.
        PrefsTransaction claim;
        PlayerPrefs::SetString("Coin", "105");
        PlayerPrefs::SetInt("OnlineDay", 1);
    }  // left without Commit, as an exception would leave it
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "5");
    EXPECT_FALSE(PlayerPrefs::HasKey("OnlineDay"));
    EXPECT_EQ(PlayerPrefs::RollbackCount(), 1u);
    {
        PrefsTransaction claim;
        PlayerPrefs::SetString("Coin", "105");
        EXPECT_TRUE(claim.Commit());
        EXPECT_TRUE(claim.Commit());  // a second call changes nothing
    }
    EXPECT_EQ(PlayerPrefs::GetString("Coin"), "105");
    EXPECT_EQ(PlayerPrefs::RollbackCount(), 1u);
}

// Runs each TEST_P twice, false for the memory store and true for the file.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsTx, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

// Its tests use TEST_F, so they run once, without a parameter, and call `OpenPrefsFile`
// themselves.
class PrefsTxFile : public PrefsTx {};

// The child writes one transaction's worth of values and is killed before, or after, its commit.
TEST_F(PrefsTxFile, AKilledProcessLeavesAWholeTransactionOrNone) {
    for (const bool commit : {false, true}) {
        fs::remove(path_);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The store is opened after the fork, because an SQLite connection must not be carried
            // into a child process.
            auto store = OpenPrefsFile(path_);
            store->Set("Before", "kept"s);
            store->BeginTransaction();
            for (int i = 0; i < 100; ++i) store->Set("Key" + std::to_string(i), i);
            if (commit) store->CommitTransaction();
            // SIGKILL cannot be caught, so no destructor runs and the store is never closed.
            // Should the child get past it, the exit code fails the signal check in the parent.
            kill(getpid(), SIGKILL);
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto store = OpenPrefsFile(path_);
        // Written before the transaction began, so it must survive in both rounds.
        EXPECT_EQ(Text(*store, "Before"), "kept");
        for (int i = 0; i < 100; ++i) {
            if (commit) {
                EXPECT_EQ(Text(*store, "Key" + std::to_string(i)), "int " + std::to_string(i));
            } else {
                EXPECT_FALSE(store->Get("Key" + std::to_string(i)).has_value()) << i;
            }
        }
    }
    EXPECT_TRUE(errors_.empty());
}

// A write the disk refuses inside a transaction: none of its writes reach the file then, the run
// keeps them, and the next write that the disk takes brings all of them to the file together.
TEST_F(PrefsTxFile, ARefusedTransactionReachesTheFileWholeWithTheNextWrite) {
    auto store = OpenPrefsFile(path_);
    store->Set("Gem", "1"s);
    store->BeginTransaction();
    store->Set("Coin", "40"s);
    {
        // The limit is set to the log's present size, so the log cannot grow by even one byte. The
        // earlier "Gem" write is already counted in it.
        const auto walSize = static_cast<rlim_t>(fs::file_size(path_.string() + "-wal"));
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, it
        // lets the write fail with an error the store can handle.
        const auto oldSignal = signal(SIGXFSZ, SIG_IGN);
        rlimit capped = old;
        capped.rlim_cur = walSize;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
        store->Set("Big", std::string(64 * 1024, 'x'));
        store->Set("Level", 3);
        const bool committed = store->CommitTransaction();
        // The limit covers every file the process writes, so it is lifted before any expectation
        // can print or return early.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldSignal);
        EXPECT_FALSE(committed);
    }
    ASSERT_FALSE(errors_.empty());
    EXPECT_EQ(Text(*store, "Coin"), "40");
    // The keys come sorted, not in the order written (Coin, Big, Level). "Gem" is absent because
    // it was saved before the transaction.
    EXPECT_EQ(store->Unsaved(), (std::vector<std::string>{"Big", "Coin", "Level"}));
    {
        // Nothing of it is in the file yet: a process killed now loses the whole transaction.
        fs::copy_file(path_, dir_ / "now.sqlite3");
        // Committed pages may still be only in the log, so the copy needs it too, under the name
        // SQLite derives from the copied database.
        if (fs::exists(path_.string() + "-wal")) fs::copy_file(path_.string() + "-wal", dir_ / "now.sqlite3-wal");
        auto now = OpenPrefsFile(dir_ / "now.sqlite3");
        EXPECT_FALSE(now->Get("Coin").has_value());
        EXPECT_FALSE(now->Get("Big").has_value());
    }
    // An ordinary write outside any transaction is enough to carry the three held-back values to
    // the file with it.
    store->Set("Gem", "7"s);
    EXPECT_TRUE(store->Unsaved().empty());
    store.reset();
    auto reopened = OpenPrefsFile(path_);
    EXPECT_EQ(Text(*reopened, "Coin"), "40");
    EXPECT_EQ(Text(*reopened, "Big"), std::string(64 * 1024, 'x'));
    EXPECT_TRUE(reopened->Get("Level").has_value());
    EXPECT_EQ(Text(*reopened, "Gem"), "7");
}

}  // namespace
}  // namespace eng
