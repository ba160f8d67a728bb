// The program as a user runs it, in a child process: what it prints, how it exits, and what
// its preference store holds afterwards, also when it is killed at any moment.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;  // -1 when killed
    int signal = 0;
    std::string out, err;
};

// Runs gorran with `args`; `inChild` runs in the child before exec (limits, signals). With
// `killAfter`, the child gets SIGKILL then, if it is still running.
Outcome Gorran(const std::vector<std::string>& args, std::optional<std::chrono::milliseconds> killAfter = std::nullopt,
           const std::function<void()>& inChild = {}) {
    const fs::path dir = fs::temp_directory_path();
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(std::rand());
    const fs::path outFile = dir / ("gorran-out-" + tag), errFile = dir / ("gorran-err-" + tag);
    const pid_t child = fork();
    if (child == 0) {
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (inChild) inChild();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(GORRAN_PROGRAM));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(GORRAN_PROGRAM, argv.data());
        _exit(127);
    }
    Outcome run;
    int status = 0;
    if (killAfter) {
        const auto until = std::chrono::steady_clock::now() + *killAfter;
        while (std::chrono::steady_clock::now() < until && ::waitpid(child, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (::waitpid(child, &status, WNOHANG) == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
    } else {
        ::waitpid(child, &status, 0);
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    run.out = slurp(outFile);
    run.err = slurp(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return run;
}

// A look at a store file, as the next run would take it: opened for writing, so that SQLite
// first finishes what a killed writer left (a hot journal rolled back, the WAL recovered);
// a read-only connection cannot, and would answer "busy" instead of reading.
class Store {
public:
    explicit Store(const fs::path& p) {
        EXPECT_EQ(sqlite3_open_v2(p.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        sqlite3_busy_timeout(db_, 2000);
    }
    ~Store() { sqlite3_close(db_); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    // The first column of the first row; nothing for no row or NULL. An error fails the test,
    // naming it.
    std::optional<std::string> Text(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return std::nullopt;
        }
        std::optional<std::string> out;
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        }
        sqlite3_finalize(s);
        return out;
    }
    std::optional<std::string> Value(const std::string& key) {
        return Text("SELECT value FROM prefs WHERE key = '" + key + "'");
    }

private:
    sqlite3* db_ = nullptr;
};

class Program : public ::testing::Test {
protected:
    Program() {
        dir_ = fs::temp_directory_path() / ("gorran-program-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        prefs_ = dir_ / "prefs.sqlite3";
    }
    ~Program() override { fs::remove_all(dir_); }
    fs::path dir_, prefs_;
};

long long Number(const std::optional<std::string>& v, long long absent) { return v ? std::stoll(*v) : absent; }

// Runs `sql` on the store file at `p`, as another tool would; creates the file if need be.
void Sql(const fs::path& p, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A store as an earlier build of the game left it (a prefs table of the game's shape, not yet
// marked), with the base at stage 5 and upgrades the bot cannot afford.
constexpr const char* kStageFive =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
    "INSERT INTO prefs VALUES('BattleInTimeLine', 0, 5), ('Coin Upgrade Food', 1, 1e12), ('Coin Upgrade Base', 1, 1e12);";
// Before each run: 1000 coins, the stage's first enemy battle and no battle played. In three
// battles the bot then earns neither the stage's evolution (121500 coins, or enemy battle 6)
// nor an upgrade, and the card screen (open from the fourth battle) stays shut, so that its
// coins and gems only grow.
constexpr const char* kFreshStage =
    "INSERT INTO prefs VALUES('Coin', 2, '1000'), ('BattleEnemyInTimeLine', 0, 1), ('Number Play', 0, 0)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";

// Killed with SIGKILL at varied moments of a headless run, the game leaves a store that passes
// its integrity check, where no counter went back and every result the run printed is kept;
// the next run opens that store and goes on.
TEST_F(Program, AKilledRunLosesNothingItPrinted) {
    const std::vector<std::string> args = {"play", "--headless", "--battles", "3", "--prefs", prefs_.string()};
    // One whole run first, timed: the kills then fall all through a run, from the store's
    // opening to the last result, however fast this build plays (a sanitizer build is slower).
    const fs::path whole = dir_ / "whole.sqlite3";
    Sql(whole, std::string(kStageFive) + kFreshStage);
    const auto start = std::chrono::steady_clock::now();
    const Outcome full = Gorran({"play", "--headless", "--battles", "3", "--prefs", whole.string()});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_EQ(full.exitCode, 0) << full.err;
    {
        // Every result a finished run prints is in its store.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(full.out, m, std::regex("progress · ([0-9]+) coins"))) << full.out;
        Store store(whole);
        EXPECT_EQ(store.Value("Coin"), m[1].str());
        EXPECT_EQ(store.Value("Number Play"), "3");
    }
    Sql(prefs_, kStageFive);
    std::mt19937 rng(17);
    long long gems = 0;
    int printed = 0, killed = 0;
    for (int i = 0; i < 10; ++i) {
        Sql(prefs_, kFreshStage);
        const auto after = std::chrono::milliseconds(
            std::uniform_int_distribution<long long>(took.count() / 50, took.count() * 11 / 10)(rng));
        std::vector<std::string> seeded = args;
        seeded.insert(seeded.end(), {"--seed", std::to_string(i)});
        const Outcome run = Gorran(seeded, after);
        ASSERT_TRUE(run.signal == SIGKILL || run.exitCode == 0) << run.err;
        killed += run.signal == SIGKILL ? 1 : 0;
        EXPECT_EQ(run.out.find("upgrades ·"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("evolve ·"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("cards ·"), std::string::npos) << run.out;
        long long banked = 0, claimed = 0, furthest = 1;
        int battles = 0;
        const std::regex battle("battle [0-9]+ .* enemy battle ([0-9]+) · (won|lost)[^\n]* ([0-9]+) coins banked");
        for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), battle); it != std::sregex_iterator(); ++it) {
            if ((*it)[2] == "won") furthest = std::max(furthest, std::stoll((*it)[1]) + 1);
            banked += std::stoll((*it)[3]);
            ++battles;
        }
        const std::regex quest("quest · daily [0-9]+/5 claimed · ([0-9]+) gems");
        for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), quest); it != std::sregex_iterator(); ++it) {
            claimed += std::stoll((*it)[1]);
        }
        printed += battles;
        Store store(prefs_);
        ASSERT_EQ(store.Text("PRAGMA integrity_check"), "ok") << "kill " << i;
        const long long nowCoins = Number(store.Value("Coin"), 5);
        const long long nowPlays = Number(store.Value("Number Play"), 0);
        const long long nowGems = Number(store.Value("Gem"), 0);
        EXPECT_GE(nowCoins, 1000 + banked) << "kill " << i << " after " << after.count() << " ms";
        EXPECT_GE(nowPlays, battles) << "kill " << i;
        EXPECT_GE(nowGems, gems + claimed) << "kill " << i;
        EXPECT_GE(Number(store.Value("BattleEnemyInTimeLine"), 1), furthest) << "kill " << i;
        EXPECT_EQ(store.Value("BattleInTimeLine"), "5") << "kill " << i;
        gems = nowGems;
    }
    EXPECT_GT(printed, 0) << "no kill came late enough to follow a result";
    EXPECT_GE(killed, 4) << "too few runs were killed for the test to mean anything";
}

// After the first battle on a store at stage 6 where nothing is affordable, the bot taps Fight
// at once, in the frame the app-open ad opens over the menu; the ad swallows the tap, and the
// bot taps again instead of waiting out a battle that never began.
TEST_F(Program, AFightTapThatAnAdSwallowedIsTappedAgain) {
    Sql(prefs_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
                "INSERT INTO prefs VALUES('BattleInTimeLine', 0, 6), ('Coin Upgrade Food', 1, 1e12),"
                " ('Coin Upgrade Base', 1, 1e12), ('Coin', 2, '1000');");
    const Outcome run = Gorran({"play", "--headless", "--battles", "3", "--prefs", prefs_.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("the bot stopped"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("battle 3 · timeline 1 stage 6"), std::string::npos) << run.out;
}

// A run killed just after Fight of its third battle leaves "Number Play" at 3 with no result, so
// the next run's menu opens with the rating prompt over it (it once swallowed every Fight the bot
// tapped, with no end and no output). The bot closes it wherever it shows and plays on.
TEST_F(Program, TheRatingPromptOverTheFirstMenuIsClosedAndTheRunPlays) {
    const std::vector<std::string> args = {"play", "--headless", "--battles", "2", "--prefs", prefs_.string()};
    ASSERT_EQ(Gorran(args).exitCode, 0);
    Sql(prefs_, "UPDATE prefs SET value = 3 WHERE key = 'Number Play';");
    const Outcome run = Gorran(args, std::chrono::seconds(90));
    ASSERT_EQ(run.signal, 0) << "the run did not end: " << run.out;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\nrating prompt · closed\nbattle 1 · "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nbattle 2 · "), std::string::npos) << run.out;
    EXPECT_EQ(Store(prefs_).Value("Show Rate First"), "1");
}

// A stored stage, battle or timeline out of its range once built a battle with no base or level
// that never ended; it plays as the nearest sound one, and the run ends.
TEST_F(Program, AStoredProgressionOutOfRangePlaysABattleThatEnds) {
    struct Case {
        const char* key;
        int value;
        const char* shown;
    };
    for (const Case& c : {Case{"BattleInTimeLine", 1000, "timeline 1 stage 6 · enemy battle 1 · "},
                          Case{"BattleInTimeLine", -7, "timeline 1 stage 1 · enemy battle 1 · "},
                          Case{"BattleEnemyInTimeLine", 0, "timeline 1 stage 1 · enemy battle 1 · "},
                          Case{"TimeLine", -7, "timeline 1 stage 1 · enemy battle 1 · "}}) {
        const fs::path store = dir_ / (std::string(c.key) + std::to_string(c.value) + ".sqlite3");
        Sql(store, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
                   "INSERT INTO prefs VALUES('" + std::string(c.key) + "', 0, " + std::to_string(c.value) + ");");
        const Outcome run = Gorran({"play", "--headless", "--battles", "1", "--prefs", store.string()}, std::chrono::seconds(60));
        ASSERT_EQ(run.signal, 0) << c.key << " " << c.value << ": the run did not end";
        EXPECT_EQ(run.exitCode, 0) << c.key << " " << c.value << ": " << run.err;
        EXPECT_NE(run.out.find("battle 1 · " + std::string(c.shown)), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("Stored \"" + std::string(c.key) + "\" " + std::to_string(c.value) + " is out of range"),
                  std::string::npos)
            << run.err;
        // A win advances the furthest battle from the one played; the rest waits for an evolution.
        const bool won = run.out.find(" · won in ") != std::string::npos;
        if (std::string(c.key) != "BattleEnemyInTimeLine") {
            EXPECT_EQ(Store(store).Value(c.key), std::to_string(c.value)) << "the store keeps what it held";
        } else {
            EXPECT_EQ(Store(store).Value(c.key), won ? "2" : std::to_string(c.value)) << run.out;
        }
    }
}

// The store cannot grow (a full disk): the run says which changes were not saved and fails.
TEST_F(Program, UnsavedChangesAtTheEndAreNamedAndFailTheRun) {
    const Outcome run = Gorran({"play", "--headless", "--battles", "1", "--prefs", prefs_.string()}, std::nullopt, [] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit cap{};
        getrlimit(RLIMIT_FSIZE, &cap);
        cap.rlim_cur = 24 * 1024;
        setrlimit(RLIMIT_FSIZE, &cap);
    });
    EXPECT_EQ(run.exitCode, 4) << run.err;
    EXPECT_NE(run.err.find("changes could not be saved to the preference store: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\"Coin\""), std::string::npos) << run.err;
}

// Every event of a run is a line of the --events file, however many battles the run plays, and
// the tally the run prints counts them all.
TEST_F(Program, EveryEventOfALongRunReachesTheEventsFile) {
    const fs::path events = dir_ / "events.jsonl";
    const Outcome run = Gorran({"play", "--headless", "--battles", "12", "--prefs", prefs_.string(), "--events", events.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m, std::regex("events ([0-9]+) \\(([0-9]+) sent\\)"))) << run.out;
    const int counted = std::stoi(m[1]), sent = std::stoi(m[2]);
    std::ifstream in(events);
    const std::regex shape(R"re(\{"frame":[0-9]+,"kind":"(sent|logged)","name":"[^"]+","parameters":\{.*\},"time":[0-9.e+-]+\})re");
    int lines = 0, sentLines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        std::smatch kind;
        EXPECT_TRUE(std::regex_match(line, kind, shape)) << line;
        sentLines += kind.size() > 1 && kind[1] == "sent";
    }
    // More than the simulated services keep in memory (64): the file must not depend on that list.
    EXPECT_GT(counted, 64) << "too few events for the run to mean anything";
    EXPECT_EQ(lines, counted);
    EXPECT_EQ(sentLines, sent);
}

// An events file that refuses a write (a full device) is named when it happens, the run plays
// on and keeps its store, and it ends with exit 5.
TEST_F(Program, EventsThatCannotBeWrittenAreNamedAndFailTheRun) {
    const Outcome run = Gorran({"play", "--headless", "--battles", "1", "--prefs", prefs_.string(), "--events", "/dev/full"});
    EXPECT_EQ(run.exitCode, 5) << run.err;
    EXPECT_NE(run.err.find("gorran: --events: cannot write '/dev/full' (No space left on device): the events from frame "),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(std::regex_search(run.err, std::regex("gorran: --events: ([0-9]+) of \\1 events were not written to '/dev/full'\n")))
        << run.err;
    EXPECT_NE(run.out.find("battle 1 ·"), std::string::npos) << run.out;
    EXPECT_EQ(Store(prefs_).Value("Number Play"), "1");
}

// A picture the disk refuses (the file may not grow so far) is named, and the run fails; no
// half picture is left under the name.
TEST_F(Program, AScreenshotThatCannotBeWrittenIsNamedAndFailsTheRun) {
    if (!GORRAN_HAS_WINDOW_BUILD) GTEST_SKIP() << "this build draws no pictures";
    const fs::path shot = dir_ / "shot.png";
    const Outcome run = Gorran({"play", "--screenshot", shot.string(), "--frames", "60", "--prefs", prefs_.string()}, std::nullopt, [] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit cap{};
        getrlimit(RLIMIT_FSIZE, &cap);
        cap.rlim_cur = 30 * 1024;  // the store's few pages fit, a picture of the screen does not
        setrlimit(RLIMIT_FSIZE, &cap);
    });
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("gorran: --screenshot: cannot write '" + shot.string() + "': File too large"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(shot));
}

// A store the user named but that cannot be used stops the program before it plays.
TEST_F(Program, ANamedStoreThatCannotBeUsedStopsTheProgram) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path&)> make;
        const char* message;
    };
    const Case cases[] = {
        {"directory", [](const fs::path& d) { fs::create_directories(d / "store"); return d / "store"; }, "cannot be opened"},
        {"under a file",
         [](const fs::path& d) {
             std::ofstream(d / "file") << "x";
             return d / "file" / "prefs.sqlite3";
         },
         "cannot create its directory"},
        {"another program's database",
         [](const fs::path& d) {
             sqlite3* db = nullptr;
             sqlite3_open((d / "notes.db").c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('keep')", nullptr, nullptr, nullptr);
             sqlite3_close(db);
             return d / "notes.db";
         },
         "is not a preference store of this game"},
    };
    for (const Case& c : cases) {
        const fs::path path = c.make(dir_);
        const Outcome run = Gorran({"play", "--headless", "--battles", "1", "--prefs", path.string()});
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("gorran: --prefs: "), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.out.find("battle 1"), std::string::npos) << c.name;
    }
    Store notes(dir_ / "notes.db");
    EXPECT_EQ(notes.Text("SELECT body FROM notes"), "keep");
    EXPECT_EQ(notes.Text("PRAGMA journal_mode"), "delete");
}

// A screenshot is never written over a pipe: the program refuses before it plays.
TEST_F(Program, AScreenshotOverAPipeIsRefused) {
    const fs::path pipe = dir_ / "shot.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Outcome run = Gorran({"play", "--screenshot", pipe.string(), "--frames", "2", "--prefs", prefs_.string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    if (GORRAN_HAS_WINDOW_BUILD) {
        EXPECT_NE(run.err.find("is a named pipe"), std::string::npos) << run.err;
    }
    EXPECT_EQ(fs::symlink_status(pipe).type(), fs::file_type::fifo);
}

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An output named by any spelling of a file the run uses (the store and its companions, an
// input, another output) is refused at start: exit 2, the clash named, and not a byte written
// anywhere, neither to the output nor to the store.
TEST_F(Program, AnOutputThatIsAFileOfTheRunIsRefusedAndNothingIsWritten) {
    const std::string store = prefs_.string();
    Sql(prefs_, "PRAGMA application_id=1198486130;"
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID;"
                "INSERT INTO prefs VALUES('Coin', 2, '1234');");
    fs::create_directories(dir_ / "sub");
    fs::create_symlink(prefs_, dir_ / "link");
    fs::create_hard_link(prefs_, dir_ / "hard");
    fs::create_symlink("prefs.sqlite3-wal", dir_ / "wal-link");  // dangling until a run makes the WAL
    std::ofstream(dir_ / "sdk.json") << "{}\n";
    const fs::path xdg = dir_ / "xdg";
    fs::create_directories(xdg / "gorran");
    fs::copy_file(prefs_, xdg / "gorran/prefs.sqlite3");
    const std::string fresh = (dir_ / "fresh.sqlite3").string();
    const std::vector<std::string> play = {"play", "--headless", "--battles", "1"};
    struct Case {
        const char* name;
        std::vector<std::string> args;  // after the command's own
        std::string message;
    };
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    const std::vector<Case> cases = {
        {"same path", with(play, {"--prefs", store, "--events", store}), "--events: '" + store + "' is the preference store:"},
        {"./ and ..", with(play, {"--prefs", store, "--events", (dir_ / "sub/.././prefs.sqlite3").string()}),
         "is the preference store ('" + store + "')"},
        {"symbolic link", with(play, {"--prefs", store, "--events", (dir_ / "link").string()}), "is the preference store ("},
        {"hard link", with(play, {"--prefs", store, "--screenshot", (dir_ / "hard").string()}),
         "--screenshot: '" + (dir_ / "hard").string() + "' is the preference store ("},
        {"the store named by a link", with(play, {"--prefs", (dir_ / "link").string(), "--events", store}), "is the preference store ("},
        {"-wal", with(play, {"--prefs", store, "--events", store + "-wal"}), "is the preference store's WAL:"},
        {"-wal of a store named by a link", with(play, {"--prefs", (dir_ / "link").string(), "--events", store + "-wal"}),
         "is the preference store's WAL"},
        {"-wal through a dangling link", with(play, {"--prefs", store, "--events", (dir_ / "wal-link").string()}),
         "is the preference store's WAL ("},
        {"-shm", with(play, {"--prefs", store, "--screenshot", store + "-shm"}), "is the preference store's WAL index:"},
        {"-journal", with(play, {"--prefs", store, "--events", store + "-journal"}), "is the preference store's journal:"},
        {"--screenshot", with(play, {"--prefs", store, "--screenshot", store}), "--screenshot: '" + store + "' is the preference store:"},
        {"--events == --screenshot",
         with(play, {"--prefs", store, "--events", (dir_ / "out").string(), "--screenshot", (dir_ / "sub/../out").string()}),
         "--screenshot: '" + (dir_ / "sub/../out").string() + "' is the --events file ("},
        {"--events == --sdk", with(play, {"--prefs", store, "--sdk", (dir_ / "sdk.json").string(), "--events", (dir_ / "sdk.json").string()}),
         "is the --sdk file:"},
        {"a store not made yet", with(play, {"--prefs", fresh, "--events", fresh}), "is the preference store:"},
        {"the default store", with(play, {"--events", (xdg / "gorran/prefs.sqlite3").string()}), "is the preference store:"},
        {"runner --screenshot", {"runner", "--levels", "1", "--prefs", store, "--screenshot", (dir_ / "link").string()},
         "--screenshot: '" + (dir_ / "link").string() + "' is the preference store ("},
        {"runner's default store", {"runner", "--levels", "1", "--screenshot", (xdg / "gorran/prefs.sqlite3").string()},
         "is the preference store:"},
    };
    const std::string storeBytes = Bytes(prefs_), sdkBytes = Bytes(dir_ / "sdk.json");
    for (const Case& c : cases) {
        const Outcome run = Gorran(c.args, std::nullopt, [&xdg] { ::setenv("XDG_DATA_HOME", xdg.c_str(), 1); });
        EXPECT_EQ(run.exitCode, 2) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("nothing was written; name another file\n"), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(Bytes(prefs_), storeBytes) << c.name;
        EXPECT_EQ(Bytes(xdg / "gorran/prefs.sqlite3"), storeBytes) << c.name;
        EXPECT_EQ(Bytes(dir_ / "sdk.json"), sdkBytes) << c.name;
        for (const char* suffix : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(store + suffix)) << c.name << suffix;
        EXPECT_FALSE(fs::exists(fresh)) << c.name;
        EXPECT_FALSE(fs::exists(dir_ / "out")) << c.name;
    }
    Store kept(prefs_);
    EXPECT_EQ(kept.Value("Coin"), "1234");
}

// A bad command line stops every command before it starts, with exit 2 and one line that says
// what is wrong.
TEST_F(Program, ABadOptionIsRefusedWithWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"play", "--frames", "99999999999999"}, "--frames needs a whole number from 1 to 2147483647"},
        {{"runner", "--days", "2147483648"}, "--days needs a whole number from 1 to 2147483647"},
        {{"endcard", "--frames", "99999999999999"}, "--frames needs a whole number from 1 to 2147483647"},
        {{"play", "--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"play", "--seed", "-99999999999999"}, "--seed needs a whole number of at least 0"},
        {{"play", "--battles", "3x"}, "--battles needs a whole number of at least 1"},
        {{"runner", "--levels"}, "--levels needs a whole number of at least 1"},
        {{"play", "--prefs", ""}, "--prefs needs a file name"},
        {{"runner", "--content"}, "--content needs a folder name"},
        {{"play", "--screen", ""}, "--screen needs a screen name"},
        {{"play", "--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"runner", "--bogus"}, "unknown option '--bogus' (try runner --help)"},
        {{"endcard", "--seed", "1"}, "unknown option '--seed' (try endcard --help)"},
        {{"endcard", "--window", "--headless"}, "--window and --headless exclude each other"},
    };
    for (const Case& c : cases) {
        const Outcome run = Gorran(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_EQ(run.err, "gorran: " + c.message + "\n");
        EXPECT_EQ(run.out, "") << c.message;
    }
}

}  // namespace
