#include "app/RunRunner.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/ContentFolder.h"
#include "app/RunnerLevels.h"
#include "app/RunnerTour.h"
#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "engine/app/Application.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/util/DateTimeOffset.h"
#include "engine/util/Random.h"
#include "engine/util/WallClock.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkSettings.h"
#include "sdk/http/HttpClient.h"
#ifdef GORRAN_HAS_WINDOW
#include "app/window/Window.h"
#endif

namespace gorran {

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
  --date YYYY-MM-DD   the local date of the first visit (default today)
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
)";

namespace {

struct Options {
    bool window = false;
    bool headless = false;
    bool autopilot = false;
    bool verbose = false;
    bool landscape = false;
    int days = 2;
    std::optional<int> levels;
    bool daysGiven = false;
    int seed = 1;
    std::optional<int> frames;
    std::optional<eng::DateTime> date;
    std::string prefs;
    std::string screenshot;
    std::string content;
    std::string sdk;
};

std::optional<int> ParseInt(std::string_view text) {
    try {
        size_t used = 0;
        const int v = std::stoi(std::string(text), &used);
        if (used != text.size()) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        auto number = [&](int& out, int min) {
            auto v = value();
            auto n = v ? ParseInt(*v) : std::nullopt;
            if (!n || *n < min) {
                std::fprintf(stderr, "gorran: %.*s needs a whole number of at least %d\n", static_cast<int>(a.size()), a.data(), min);
                return false;
            }
            out = *n;
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kRunnerHelp, stdout);
            std::exit(0);
        }
        if (a == "--window") o.window = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--autopilot") o.autopilot = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--landscape") o.landscape = true;
        else if (a == "--days") {
            if (!number(o.days, 1)) return false;
            o.daysGiven = true;
        } else if (a == "--levels") {
            int n = 0;
            if (!number(n, 1)) return false;
            o.levels = n;
        }
        else if (a == "--seed") { if (!number(o.seed, 0)) return false; }
        else if (a == "--frames") {
            int f = 0;
            if (!number(f, 1)) return false;
            o.frames = f;
        } else if (a == "--date") {
            auto v = value();
            auto parsed = v ? eng::DateTimeOffset::ParseIso8601(*v) : std::nullopt;
            if (!parsed || v->size() != 10) {
                std::fprintf(stderr, "gorran: --date needs a date written YYYY-MM-DD\n");
                return false;
            }
            o.date = parsed->WallTime();
        } else if (a == "--prefs" || a == "--screenshot" || a == "--content" || a == "--sdk") {
            auto v = value();
            if (!v || v->empty()) {
                std::fprintf(stderr, "gorran: %.*s needs a %s name\n", static_cast<int>(a.size()), a.data(),
                             a == "--content" ? "folder" : "file");
                return false;
            }
            (a == "--prefs" ? o.prefs : a == "--screenshot" ? o.screenshot : a == "--content" ? o.content : o.sdk) = std::string(*v);
        } else {
            std::fprintf(stderr, "gorran: unknown option '%.*s' (try runner --help)\n", static_cast<int>(a.size()), a.data());
            return false;
        }
    }
    if (o.window && o.headless) {
        std::fprintf(stderr, "gorran: --window and --headless exclude each other\n");
        return false;
    }
    if (o.levels && o.daysGiven) {
        std::fprintf(stderr, "gorran: --levels and --days exclude each other (one bot at a time)\n");
        return false;
    }
    return true;
}

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The bot on an object of its own that survives its visits' scene loads.
RunnerTour& StartTour(const Options& o) {
    eng::GameObject* host = eng::GameObject::Create("RunnerTour");
    eng::DontDestroyOnLoad(host);
    auto* tour = host->AddComponent<RunnerTour>();
    tour->def.days = o.days;
    tour->def.firstDate = o.date ? *o.date : eng::WallClock::LocalNow().Date();
    tour->def.print = PrintLine;
    return *tour;
}

RunnerLevels& StartLevels(const Options& o) {
    eng::GameObject* host = eng::GameObject::Create("RunnerLevels");
    eng::DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<RunnerLevels>();
    bot->def.levels = o.levels.value_or(1);
    bot->def.print = PrintLine;
    return *bot;
}

// The simulated network, so that nothing outside decides what a scripted run sees. The bot's
// visits set the wall clock themselves.
void Simulate() {
    eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);
}

int HeadlessLevels(eng::Engine& engine, const Options& o) {
    constexpr float kFrame = 1.f / 60.f;
    Simulate();
    // The visit's wall clock: 10:00 of the first date, running on with the simulated frames.
    const eng::DateTime first = o.date ? *o.date : eng::WallClock::LocalNow().Date();
    const eng::DateTime utc = eng::WallClock::ToUtc(first.Date().AddHours(10));
    eng::WallClock::SetClockForTesting([utc] { return utc.AddSeconds(static_cast<double>(eng::Time::unscaledTime())); });
    RunnerLevels& bot = StartLevels(o);
    eng::Ref<RunnerLevels> alive = &bot;
    for (int f = 0; alive && !bot.finished() && (!o.frames || f < *o.frames); ++f) engine.Tick(kFrame);
    if (!alive) {
        std::fprintf(stderr, "gorran: the bot was lost\n");
        return 1;
    }
    if (!bot.problem().empty()) {
        std::fprintf(stderr, "gorran: the bot stopped: %s\n", bot.problem().c_str());
        return 1;
    }
    if (!bot.finished()) std::fprintf(stderr, "gorran: stopped before the last level (frame limit)\n");
    return 0;
}

int Headless(eng::Engine& engine, const Options& o) {
    if (o.levels) return HeadlessLevels(engine, o);
    constexpr float kFrame = 1.f / 60.f;
    Simulate();
    RunnerTour& tour = StartTour(o);
    eng::Ref<RunnerTour> alive = &tour;
    for (int f = 0; alive && !tour.finished() && (!o.frames || f < *o.frames); ++f) engine.Tick(kFrame);
    if (!alive) {
        std::fprintf(stderr, "gorran: the bot was lost\n");
        return 1;
    }
    if (!tour.problem().empty()) {
        std::fprintf(stderr, "gorran: the bot stopped: %s\n", tour.problem().c_str());
        return 1;
    }
    if (!tour.finished()) std::fprintf(stderr, "gorran: stopped before the tour's end (frame limit)\n");
    return 0;
}

}  // namespace

int RunRunner(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    if (!o.verbose) {
        eng::SetLogSink([](eng::LogLevel level, std::string_view text) {
            if (level != eng::LogLevel::Info)
                std::fprintf(stderr, "[%s] %.*s\n", eng::ToString(level), static_cast<int>(text.size()), text.data());
        });
    }
    std::string problem;
    const std::optional<ContentFolder> content = FindContent(o.content, problem);
    if (!content) {
        std::fprintf(stderr, "gorran: %s\n", problem.c_str());
        return 1;
    }
    const std::string prefsPath = o.prefs.empty() ? eng::DefaultPrefsPath().string() : o.prefs;
    eng::Engine engine(eng::EngineDef{.prefs = eng::OpenPrefsFile(prefsPath), .resourcesRoot = content->resources().string()});
    eng::ApplicationSettings settings = eng::Application::settings();
    settings.streamingAssetsPath = content->streaming().string();
    eng::Application::Configure(std::move(settings));
    eng::Random::InitState(o.seed);
    sdk::SdkHost::Get().Configure(sdk::LoadSdkSettings(o.sdk.empty() ? (content->folder / "sdk.json").string() : o.sdk),
                                  static_cast<uint32_t>(o.seed));
    content::RegisterContent();
    if (o.landscape) eng::Screen::SetResolution(eng::Screen::kDefaultHeight, eng::Screen::kDefaultWidth);

    // The bot's visits set the wall clock; nothing of theirs outlives the run.
    struct RestoreClock {
        ~RestoreClock() { eng::WallClock::ResetForTesting(); }
    } restore;

#ifdef GORRAN_HAS_WINDOW
    if (!o.screenshot.empty()) {
        Simulate();
        if (o.daysGiven) {
            StartTour(o);
        } else {
            const eng::DateTime first = o.date ? *o.date : eng::WallClock::LocalNow().Date();
            const eng::DateTime utc = eng::WallClock::ToUtc(first.Date().AddHours(10));
            eng::WallClock::SetClockForTesting([utc] { return utc.AddSeconds(static_cast<double>(eng::Time::unscaledTime())); });
            StartLevels(o);
        }
        return window::RenderScreenshot(engine, o.frames.value_or(600), o.screenshot) ? 0 : 1;
    }
    const bool display = window::DisplayAvailable();
    if (o.window && !display) {
        std::fprintf(stderr, "gorran: --window: no display to open a window on (is DISPLAY set?)\n");
        return 1;
    }
    if (o.window || (!o.headless && !o.autopilot && !o.levels && display)) {
        // A person plays: the services' probe and any web request go to the real network.
        sdk::http::SetNetworkMode(sdk::http::NetworkMode::Real);
        eng::SceneManager::LoadScene(content::kRunnerScene);
        return window::RunWindow(engine, {});
    }
    if (!o.headless && !o.autopilot && !o.levels) std::printf("gorran: no display; the bot tours the menus headless\n");
#else
    if (!o.screenshot.empty() || o.window) {
        std::fprintf(stderr, "gorran: this build has no window front-end (SDL2 was not found at configure time)\n");
        return 1;
    }
    if (!o.headless && !o.autopilot && !o.levels) std::printf("gorran: no window in this build; the bot tours the menus headless\n");
#endif
    return Headless(engine, o);
}

}  // namespace gorran
