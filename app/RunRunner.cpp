/*
 * Runs the `runner` command from its arguments to its exit code: options are parsed and checked,
 * the engine and the game content are set up, and one of three ways to play is chosen. A
 * screenshot run and a headless run put a bot on an object and let it act as frames go by; a
 * window run loads the scene for a person. The bots replace the wall clock with dates of their
 * own, so the dates are checked against the calendar before the engine exists, and the clock is
 * put back when the run returns.
 */
#include "app/RunRunner.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunnerLevels.h"
#include "app/RunnerTour.h"
#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/util/DateTimeOffset.h"
#include "engine/util/WallClock.h"
#include "sdk/http/HttpClient.h"
#ifdef GORRAN_HAS_WINDOW
#include "app/window/Window.h"
#endif

namespace gorran {

// The defaults named here are repeated from the code: 2 days and seed 1 from Options, frame 600
// from the screenshot branch of RunRunner. A change there has to be made here too.
const char* const kRunnerHelp = R"(options of runner:
  --window            play in a window (fails when there is no display)
  --headless          no window: the bot tours the menus (as with --autopilot)
  --autopilot         a bot tours the casual menus through the real UI, headless, one visit
                      per local date, and prints a line per action, then the stored slots
  --days N            visits the bot makes (default 2)
  --levels N          instead of the tour, a bot plays N levels of the lane runner through the
                      real UI (holding the finger down and steering to coins and past
                      obstacles), buys the cheapest skin it can afford between levels, and
                      prints a line per level, then the stored slots
  --date YYYY-MM-DD   the local date of the first visit (default today); the visits must end
                      by 9999-12-31, the calendar's last date
  --seed S            seed of the random numbers (default 1)
  --prefs FILE        the preference store (default $XDG_DATA_HOME/gorran/prefs.sqlite3)
  --content DIR       the game's content folder (as for play)
  --sdk FILE          what the simulated platform services do (default: sdk.json in the
                      content folder)
  --landscape         a 1920x1080 screen instead of 1080x1920
  --frames N          stop after N frames
  --screenshot FILE   let the level bot play (the tour with --days) and render frame --frames
                      (default 600) to a PNG, then exit
  --verbose           print the engine log's information lines too (else warnings and errors only)

In the window, Play on the main menu starts the level: hold the left mouse button to run and
drag sideways to steer (Space holds the finger down too, the left and right arrows drag it).
Gates change the runner's speed or size, coins fly to the counter, an obstacle ends the run,
the finish line wins the level.

The tour's first visit claims the daily reward, spins the wheel, buys the cheapest skin it can
afford and plays a run; the second only claims; each later visit opens one more menu in turn
(achievements, rating, settings, super pack, spin, shop) and plays a run.

Exit status: 0 when done, 1 on a problem at start or when the bot stops (a wait that outlasted
its patience, or a failure of its routine; the message names it), 2 on a bad command line.
)";

namespace {

struct Options : options::Common {
    bool landscape = false;
    int days = 2;
    std::optional<int> levels;
    // Set when --days is written out: `days` holds 2 by default, so its value alone cannot tell
    // `--days 2` from no option. It is needed to refuse --days with --levels and to pick the tour
    // for a screenshot.
    bool daysGiven = false;
    int seed = 1;
    std::optional<eng::DateTime> date;
    std::string prefs;
    std::string sdk;
};

bool ReadDate(options::Reader& r, std::optional<eng::DateTime>& date) {
    const auto v = r.Value();
    const auto parsed = v ? eng::DateTimeOffset::ParseIso8601(*v) : std::nullopt;
    // The length test turns away longer ISO 8601 forms that carry a time, such as 2024-05-01T10:00
    // (16 characters against 10). A missing value makes `parsed` empty, so `v` is not dereferenced
    // then.
    if (!parsed || v->size() != 10) {
        std::fprintf(stderr, "gorran: --date needs a date written YYYY-MM-DD\n");
        return false;
    }
    date = parsed->WallTime();
    return true;
}

// The visits fall on the first date and the days after it, each from 10:00 local time. A run
// whose visits would pass the calendar's last day (9999-12-31) is refused at the start: no date
// arithmetic of the run can then leave the calendar.
bool VisitsFitTheCalendar(const Options& o) {
    const eng::DateTime first = o.date ? o.date->Date() : eng::WallClock::LocalNow().Date();
    const int visits = o.levels ? 1 : o.days;
    // The first and the last visit are tried, as the days between them lie inside the calendar
    // when both do. With --date 9999-12-30, `--days 2` ends on 9999-12-31 and passes; `--days 3`
    // asks for AddDays(2), which is out of range and ends in the catch.
    try {
        (void)eng::WallClock::ToUtc(first.AddHours(10));
        (void)eng::WallClock::ToUtc(first.AddDays(visits - 1).AddHours(10));
    } catch (const std::out_of_range&) {
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", first.Year(), first.Month(), first.Day());
        std::fprintf(stderr, "gorran: %d visit%s from %s would pass 9999-12-31, the last date of the calendar\n", visits,
                     visits == 1 ? "" : "s", date);
        return false;
    }
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    options::Reader r(argc, argv);
    while (r.Next()) {
        options::HelpIfAsked(r, kRunnerHelp);
        bool ok = true;
        if (r.Is("--landscape")) o.landscape = true;
        else if (r.Is("--days")) {
            ok = r.Number(o.days, 1);
            o.daysGiven = true;
        }
        else if (r.Is("--levels")) ok = r.Number(o.levels, 1);
        else if (r.Is("--seed")) ok = r.Number(o.seed, 0);
        else if (r.Is("--date")) ok = ReadDate(r, o.date);
        else if (r.Is("--prefs")) ok = r.Name(o.prefs, "file");
        else if (r.Is("--sdk")) ok = r.Name(o.sdk, "file");
        else if (!options::ReadCommon(r, o, ok)) return r.Unknown("runner --help");
        if (!ok) return false;
    }
    if (!options::CheckCommon(o)) return false;
    // Checked after the loop, because the two options may come in either order.
    if (o.levels && o.daysGiven) {
        std::fprintf(stderr, "gorran: --levels and --days exclude each other (one bot at a time)\n");
        return false;
    }
    if (!VisitsFitTheCalendar(o)) return false;
    if (o.screenshot.empty()) return true;
    // The screenshot's path is checked against the files the run itself uses: the preference
    // store, resolved to the same default as in RunRunner, and the --sdk file when one is given.
    std::vector<options::RunFile> used = options::StoreFiles(o.prefs.empty() ? eng::DefaultPrefsPath().string() : o.prefs);
    if (!o.sdk.empty()) used.push_back({"the --sdk file", o.sdk});
    return options::CheckOutputs({{"--screenshot", o.screenshot}}, used);
}

// The bot on an object of its own that survives its visits' scene loads.
template <class Bot>
Bot& StartBot(const char* name) {
    eng::GameObject* host = eng::GameObject::Create(name);
    eng::DontDestroyOnLoad(host);
    // The callers set `def` on the bot returned here, so its routine must not read `def` before
    // they have done so.
    auto* bot = host->AddComponent<Bot>();
    bot->print = options::PrintLine;
    return *bot;
}

RunnerTour& StartTour(const Options& o) {
    RunnerTour& tour = StartBot<RunnerTour>("RunnerTour");
    tour.def.days = o.days;
    // The tour needs just the first date: it sets the clock itself at the start of each visit
    // (SetDay).
    tour.def.firstDate = o.date ? *o.date : eng::WallClock::LocalNow().Date();
    return tour;
}

// The level bot plays one visit: its wall clock is 10:00 of the first date, running on with the
// simulated frames.
RunnerLevels& StartLevels(const Options& o) {
    const eng::DateTime first = o.date ? *o.date : eng::WallClock::LocalNow().Date();
    bot::StartWallClock(first.Date().AddHours(10));
    RunnerLevels& bot = StartBot<RunnerLevels>("RunnerLevels");
    // `levels` is unset when --screenshot is given without --levels or --days; the bot then plays
    // one level.
    bot.def.levels = o.levels.value_or(1);
    return bot;
}

// Plays headless on the simulated network, so that nothing outside decides what a scripted run
// sees; the bot's visits set the wall clock themselves.
int Headless(eng::Engine& engine, const Options& o) {
    constexpr float kFrame = 1.f / 60.f;
    options::SimulateNetwork();
    RunnerBot& bot = o.levels ? static_cast<RunnerBot&>(StartLevels(o)) : StartTour(o);
    eng::Ref<RunnerBot> alive = &bot;
    // `alive` turns false if the bot is destroyed, so it is tested before `bot` is touched.
    // Without --frames the loop goes on until the bot finishes; `--frames 600` allows at most 600
    // ticks of 1/60 s, ten seconds of game time.
    for (int f = 0; alive && !bot.finished() && (!o.frames || f < *o.frames); ++f) engine.Tick(kFrame);
    return options::BotExit(alive, o.levels ? "stopped before the last level (frame limit)"
                                            : "stopped before the tour's end (frame limit)");
}

}  // namespace

int RunRunner(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    options::SetUpLog(o.verbose);
    const std::optional<ContentFolder> content = options::OpenContent(o.content);
    if (!content) return 1;
    const std::string prefsPath = o.prefs.empty() ? eng::DefaultPrefsPath().string() : o.prefs;
    eng::Engine engine(eng::EngineDef{.prefs = eng::OpenPrefsFile(prefsPath), .resourcesRoot = content->resources().string()});
    options::SetUpGame(*content, o.seed, o.sdk);
    content::RegisterContent();
    // The default sides change places: 1080x1920 becomes 1920x1080.
    if (o.landscape) eng::Screen::SetResolution(eng::Screen::kDefaultHeight, eng::Screen::kDefaultWidth);

    // The bot's visits set the wall clock; nothing of theirs outlives the run.
    struct RestoreClock {
        // Runs on every way out below. `restore` is declared after `engine` and so is destroyed
        // first: the clock that reads the engine's time is gone before the engine is.
        ~RestoreClock() { eng::WallClock::ResetForTesting(); }
    } restore;

#ifdef GORRAN_HAS_WINDOW
    // Handled before a window is chosen, since it renders one picture and exits. --days has to be
    // written out to get the tour; otherwise the level bot plays.
    if (!o.screenshot.empty()) {
        options::SimulateNetwork();
        if (o.daysGiven) {
            StartTour(o);
        } else {
            StartLevels(o);
        }
        return window::RenderScreenshot(engine, o.frames.value_or(600), o.screenshot) ? 0 : 1;
    }
#endif
    const options::Where where = options::ChooseWindow(o, o.levels.has_value(), "the bot tours the menus headless");
    if (where == options::Where::Refused) return 1;
#ifdef GORRAN_HAS_WINDOW
    if (where == options::Where::Window) {
        // A person plays: the services' probe and any web request go to the real network.
        sdk::http::SetNetworkMode(sdk::http::NetworkMode::Real);
        // With no bot to call OpenRunner, the scene is loaded here.
        eng::SceneManager::LoadScene(content::kRunnerScene);
        return window::RunWindow(engine, {});
    }
#endif
    return Headless(engine, o);
}

}  // namespace gorran
