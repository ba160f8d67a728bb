// `gorran runner --headless --autopilot` as a person runs it: the tour it prints, what it leaves
// in the store, and that one seed gives one run; `--levels N`: the levels it plays.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
};

// Berlin's rules written out, so that no zone database is needed.
constexpr const char* kZone = "TZ='CET-1CEST,M3.5.0,M10.5.0/3'";

Outcome Runner(const std::string& args) {
    const std::string command = std::string(kZone) + " " + GORRAN_BINARY + " runner --headless " + args + " 2>&1";
    Outcome r;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
    r.status = pclose(pipe);
    return r;
}

Outcome Tour(const std::string& args) { return Runner("--autopilot " + args); }

class RunnerTour : public ::testing::Test {
protected:
    RunnerTour() {
        dir = fs::temp_directory_path() / ("gorran-tour-" + std::to_string(getpid()) + "-" + std::to_string(++count));
        fs::remove_all(dir);
        fs::create_directories(dir);
        previous = eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    }
    ~RunnerTour() override {
        eng::SetLogSink(std::move(previous));
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Store(const char* name) { return (dir / name).string(); }
    static std::optional<std::string> Text(eng::PrefsStore& s, const char* key) {
        auto v = s.Get(key);
        if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
        return std::get<std::string>(*v);
    }

    fs::path dir;
    eng::LogSink previous;
    static inline int count = 0;
};

TEST_F(RunnerTour, TwoDaysOnAFileStoreThenTheSameDateAgain) {
    const Outcome first = Tour("--days 2 --seed 1 --date 2026-12-30 --prefs " + Store("prefs.sqlite3"));
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out,
              "day 1 (2026-12-30) · daily reward day 1 · +100 coins · 100\n"
              "day 1 · lucky spin · -3799° · segment 3 · +200 coins · 300\n"
              "day 1 · shop · bought Mint for 250 · 50\n"
              "day 1 · run 1 · won · 9 coins · level 1 · 59\n"
              "day 2 (2026-12-31) · daily reward day 2 · +150 coins · 209\n"
              "stored · Coin 209 · Level 1 · OnlineDay 2 · SkinObtainIds [0,1]\n");
    {
        auto store = eng::OpenPrefsFile(Store("prefs.sqlite3"));
        EXPECT_EQ(Text(*store, "Coin"), "209");
        EXPECT_EQ(Text(*store, "Level"), "1");
        EXPECT_EQ(Text(*store, "OnlineDay"), "2");
        EXPECT_EQ(Text(*store, "SkinObtainIds"), "[0,1]");
        EXPECT_EQ(Text(*store, "EquippedSkinId"), "0");
        EXPECT_EQ(Text(*store, "IsSoundOn"), "True");
        // The claim's moment on the visit's clock, with the zone's offset that day.
        EXPECT_EQ(Text(*store, "LastLogin"), "\"2026-12-31T10:00:01.4+01:00\"");
    }
    const Outcome again = Tour("--days 1 --seed 1 --date 2026-12-31 --prefs " + Store("prefs.sqlite3"));
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.out.substr(0, again.out.find('\n')), "day 1 (2026-12-31) · daily reward · not offered");
}

TEST_F(RunnerTour, OneSeedGivesOneRunAndAnotherSeedAnother) {
    const Outcome a = Tour("--days 9 --seed 5 --date 2027-03-27 --prefs " + Store("a.sqlite3"));
    const Outcome b = Tour("--days 9 --seed 5 --date 2027-03-27 --prefs " + Store("b.sqlite3"));
    const Outcome c = Tour("--days 9 --seed 6 --date 2027-03-27 --prefs " + Store("c.sqlite3"));
    ASSERT_EQ(a.status, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
    // Nine visits tour every menu of the rotation and cross the clock change of that weekend.
    for (const char* part : {"· achievements · ", "· rate us · ", "· settings · ", "· super pack · ", "day 9 (2027-04-04)"}) {
        EXPECT_NE(a.out.find(part), std::string::npos) << part << "\n" << a.out;
    }
    EXPECT_EQ(a.out.find("[warning]"), std::string::npos) << a.out;
    EXPECT_EQ(a.out.find("[error]"), std::string::npos) << a.out;
}

// A picture of the tour at a given frame, with no display needed.
TEST_F(RunnerTour, AScreenshotShowsTheMenusMidTour) {
    const std::string png = (dir / "runner.png").string();
    const Outcome r = Tour("--date 2026-12-30 --frames 100 --screenshot " + png + " --prefs " + Store("shot.sqlite3"));
    if (r.out.find("no window front-end") != std::string::npos) GTEST_SKIP() << "this build has no window front-end";
    ASSERT_EQ(r.status, 0) << r.out;
    std::ifstream in(png, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 10000u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

// The level bot: real runs through the menus, the same for the same store, each level longer.
TEST_F(RunnerTour, TheLevelBotPlaysLevelAfterLevelAndStoresItsProgress) {
    const Outcome first = Runner("--levels 3 --date 2026-12-30 --prefs " + Store("levels.sqlite3"));
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_EQ(first.out,
              "daily reward · day 1 · +100 coins · 100\n"
              "level 1 · won in 10.6 s · 9 coins · skin 0\n"
              "level 2 · won in 11.3 s · 21 coins · skin 0\n"
              "level 3 · won in 12.9 s · 17 coins · skin 0\n"
              "stored · Coin 147 · Level 3 · EquippedSkinId 0 · SkinObtainIds [0]\n");
    const Outcome same = Runner("--levels 3 --date 2026-12-30 --prefs " + Store("same.sqlite3"));
    EXPECT_EQ(same.out, first.out);
    // The next session goes on from the stored level, and buys its first skin on the way.
    eng::SetLogSink([](eng::LogLevel, std::string_view) {});
    {
        auto store = eng::OpenPrefsFile(Store("levels.sqlite3"));
        store->Set("Coin", std::string("600"));
    }
    const Outcome next = Runner("--levels 2 --date 2026-12-30 --prefs " + Store("levels.sqlite3"));
    ASSERT_EQ(next.status, 0) << next.out;
    EXPECT_EQ(next.out.substr(0, next.out.find('\n')), "level 4 · won in 16.9 s · 22 coins · skin 0");
    EXPECT_NE(next.out.find("shop · bought Mint for 250 · skin 1 worn · "), std::string::npos) << next.out;
    EXPECT_NE(next.out.find("level 5 · "), std::string::npos) << next.out;
    EXPECT_NE(next.out.find(" · skin 1\nstored · "), std::string::npos) << next.out;
}

TEST_F(RunnerTour, BadOptionsAreRefusedWithAReason) {
    for (const char* args : {"--days 0", "--date 2026-13-40", "--date tomorrow", "--bogus", "--levels 0", "--levels 2 --days 2"}) {
        const Outcome r = Tour(std::string(args) + " --prefs " + Store("x.sqlite3"));
        EXPECT_NE(r.status, 0) << args;
        EXPECT_NE(r.out.find("gorran: "), std::string::npos) << args << ": " << r.out;
    }
}

// The visits fall on consecutive dates: a run whose visits would pass the calendar's last date
// is refused before it starts (once, it played a day and then spun at 100% CPU after the date
// arithmetic failed in the bot's routine), and one that ends on that date plays to its end.
TEST_F(RunnerTour, VisitsMustEndByTheCalendarsLastDate) {
    struct Case {
        const char* args;
        bool refused;
    };
    for (const Case& c : {Case{"--days 3 --date 9999-12-31", true}, Case{"--days 2 --date 9999-12-31", true},
                          Case{"--days 2147483647 --date 2026-12-30", true}, Case{"--days 2 --date 9999-12-30", false},
                          Case{"--levels 1 --date 9999-12-31", false}}) {
        const std::string store = Store("edge.sqlite3");
        fs::remove(store);
        const Outcome r = Runner((std::string(c.args).starts_with("--levels") ? "" : "--autopilot ") + std::string(c.args) +
                                 " --prefs " + store);
        if (c.refused) {
            EXPECT_EQ(WEXITSTATUS(r.status), 2) << c.args << ": " << r.out;
            EXPECT_NE(r.out.find("would pass 9999-12-31, the last date of the calendar"), std::string::npos)
                << c.args << ": " << r.out;
            EXPECT_FALSE(fs::exists(store)) << c.args << ": nothing is written";
        } else {
            EXPECT_EQ(r.status, 0) << c.args << ": " << r.out;
            EXPECT_NE(r.out.find("\nstored · "), std::string::npos) << c.args << ": " << r.out;
        }
    }
}

}  // namespace
