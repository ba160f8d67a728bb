#include "app/RunRunner.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/ContentFolder.h"
#include "app/RunnerTour.h"
#include "content/Content.h"
#include "content/scenes/RunnerScene.h"
#include "engine/app/Application.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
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
  --date YYYY-MM-DD   the local date of the first visit (default today)
  --seed S            seed of the random numbers (default 1)
  --prefs FILE        the preference store (default $XDG_DATA_HOME/gorran/prefs.sqlite3)
  --content DIR       the game's content folder (as for play)
  --sdk FILE          what the simulated platform services do (default: sdk.json in the
                      content folder)
  --frames N          stop after N frames
  --screenshot FILE   let the bot tour and render frame --frames (default 600) to a PNG, then exit
  --verbose           print the engine log's information lines too (else warnings and errors only)

The bot's first visit claims the daily reward, spins the wheel, buys the cheapest skin it can
afford and plays a run; the second only claims; each later visit opens one more menu in turn
(achievements, rating, settings, super pack, spin, shop) and plays a run. Until the lane runner
lands, Play runs a stand-in: 5 s paying a coin a second, then a win or a loss by a seeded draw.
)";

namespace {

struct Options {
    bool window = false;
    bool headless = false;
    bool autopilot = false;
    bool verbose = false;
    int days = 2;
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
        else if (a == "--days") { if (!number(o.days, 1)) return false; }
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
    return true;
}

// The bot on an object of its own that survives its visits' scene loads.
RunnerTour& StartTour(const Options& o) {
    eng::GameObject* host = eng::GameObject::Create("RunnerTour");
    eng::DontDestroyOnLoad(host);
    auto* tour = host->AddComponent<RunnerTour>();
    tour->def.days = o.days;
    tour->def.firstDate = o.date ? *o.date : eng::WallClock::LocalNow().Date();
    tour->def.print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    return *tour;
}

// The simulated network, so that nothing outside decides what a scripted run sees. The bot's
// visits set the wall clock themselves.
void Simulate() {
    eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);
}

int Headless(eng::Engine& engine, const Options& o) {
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

    // The bot's visits set the wall clock; nothing of theirs outlives the run.
    struct RestoreClock {
        ~RestoreClock() { eng::WallClock::ResetForTesting(); }
    } restore;

#ifdef GORRAN_HAS_WINDOW
    if (!o.screenshot.empty()) {
        Simulate();
        StartTour(o);
        return window::RenderScreenshot(engine, o.frames.value_or(600), o.screenshot) ? 0 : 1;
    }
    const bool display = window::DisplayAvailable();
    if (o.window && !display) {
        std::fprintf(stderr, "gorran: --window: no display to open a window on (is DISPLAY set?)\n");
        return 1;
    }
    if (o.window || (!o.headless && !o.autopilot && display)) {
        // A person plays: the services' probe and any web request go to the real network.
        sdk::http::SetNetworkMode(sdk::http::NetworkMode::Real);
        eng::SceneManager::LoadScene(content::kRunnerScene);
        return window::RunWindow(engine, {});
    }
    if (!o.headless && !o.autopilot) std::printf("gorran: no display; the bot tours the menus headless\n");
#else
    if (!o.screenshot.empty() || o.window) {
        std::fprintf(stderr, "gorran: this build has no window front-end (SDL2 was not found at configure time)\n");
        return 1;
    }
    if (!o.headless && !o.autopilot) std::printf("gorran: no window in this build; the bot tours the menus headless\n");
#endif
    return Headless(engine, o);
}

}  // namespace gorran
