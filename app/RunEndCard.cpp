#include "app/RunEndCard.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/ContentFolder.h"
#include "app/EndCardBot.h"
#include "content/Content.h"
#include "content/scenes/EndCardScene.h"
#include "engine/app/Application.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#ifdef GORRAN_HAS_WINDOW
#include "app/window/Window.h"
#endif

namespace gorran {

const char* const kEndCardHelp = R"(options of endcard:
  --window            show the card in a window (fails when there is no display)
  --headless          no window: a bot watches the card (as with --autopilot)
  --autopilot         a bot waits for the card to open, taps its button, turns the screen to
                      landscape and back (portrait, with --landscape), and prints what it saw
  --landscape         start on a 1920x1080 screen instead of 1080x1920
  --frames N          stop after N frames
  --screenshot FILE   render frame --frames (default 180, the card open) to a PNG, then exit
  --content DIR       the game's content folder (as for play)
  --verbose           print the engine log's information lines too (else warnings and errors only)

The card opens 2 s in; a click on its button prints "call to action" (the host would open the
store page: the address is only recorded). Resizing the window lays the card out again for
the new orientation.
)";

namespace {

struct Options {
    bool window = false;
    bool headless = false;
    bool autopilot = false;
    bool landscape = false;
    bool verbose = false;
    std::optional<int> frames;
    std::string screenshot;
    std::string content;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string_view(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kEndCardHelp, stdout);
            std::exit(0);
        }
        if (a == "--window") o.window = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--autopilot") o.autopilot = true;
        else if (a == "--landscape") o.landscape = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--frames") {
            auto v = value();
            int n = 0;
            try {
                size_t used = 0;
                n = v ? std::stoi(std::string(*v), &used) : 0;
                if (v && used != v->size()) n = 0;
            } catch (...) {
                n = 0;
            }
            if (n < 1) {
                std::fprintf(stderr, "gorran: --frames needs a whole number of at least 1\n");
                return false;
            }
            o.frames = n;
        } else if (a == "--screenshot" || a == "--content") {
            auto v = value();
            if (!v || v->empty()) {
                std::fprintf(stderr, "gorran: %.*s needs a %s name\n", static_cast<int>(a.size()), a.data(),
                             a == "--content" ? "folder" : "file");
                return false;
            }
            (a == "--screenshot" ? o.screenshot : o.content) = std::string(*v);
        } else {
            std::fprintf(stderr, "gorran: unknown option '%.*s' (try endcard --help)\n", static_cast<int>(a.size()), a.data());
            return false;
        }
    }
    if (o.window && o.headless) {
        std::fprintf(stderr, "gorran: --window and --headless exclude each other\n");
        return false;
    }
    return true;
}

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Every call to action the card's host hears is printed, whoever clicked.
void PrintCallsToAction() {
    if (auto* host = eng::FindObjectOfType<content::endcard::EndCardHost>()) {
        host->onCallToAction.AddListener(host, [] { PrintLine("call to action"); });
    }
}

int Headless(eng::Engine& engine, const Options& o) {
    constexpr float kFrame = 1.f / 60.f;
    eng::GameObject* host = eng::GameObject::Create("EndCardBot");
    eng::DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<EndCardBot>();
    bot->print = PrintLine;
    eng::Ref<EndCardBot> alive = bot;
    for (int f = 0; alive && !bot->finished() && (!o.frames || f < *o.frames); ++f) {
        engine.Tick(kFrame);
        if (f == 0) PrintCallsToAction();
    }
    if (!alive) {
        std::fprintf(stderr, "gorran: the bot was lost\n");
        return 1;
    }
    if (!bot->problem().empty()) {
        std::fprintf(stderr, "gorran: the bot stopped: %s\n", bot->problem().c_str());
        return 1;
    }
    if (!bot->finished()) std::fprintf(stderr, "gorran: stopped before the bot was done (frame limit)\n");
    return 0;
}

}  // namespace

int RunEndCard(int argc, char** argv) {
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
    // The card stores nothing: its engine keeps its preferences in memory.
    eng::Engine engine(eng::EngineDef{.prefs = nullptr, .resourcesRoot = content->resources().string()});
    eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
    content::RegisterContent();
    if (o.landscape) eng::Screen::SetResolution(eng::Screen::kDefaultHeight, eng::Screen::kDefaultWidth);
    eng::SceneManager::LoadScene(content::kEndCardScene);

#ifdef GORRAN_HAS_WINDOW
    if (!o.screenshot.empty()) {
        return window::RenderScreenshot(engine, o.frames.value_or(180), o.screenshot) ? 0 : 1;
    }
    const bool display = window::DisplayAvailable();
    if (o.window && !display) {
        std::fprintf(stderr, "gorran: --window: no display to open a window on (is DISPLAY set?)\n");
        return 1;
    }
    if (o.window || (!o.headless && !o.autopilot && display)) {
        window::WindowOptions w;
        w.title = "Gorran end card";
        w.beforeFrame = [](int frame) {
            if (frame == 1) PrintCallsToAction();
        };
        return window::RunWindow(engine, w);
    }
    if (!o.headless && !o.autopilot) std::printf("gorran: no display; a bot watches the end card headless\n");
#else
    if (!o.screenshot.empty() || o.window) {
        std::fprintf(stderr, "gorran: this build has no window front-end (SDL2 was not found at configure time)\n");
        return 1;
    }
    if (!o.headless && !o.autopilot) std::printf("gorran: no window in this build; a bot watches the end card headless\n");
#endif
    return Headless(engine, o);
}

}  // namespace gorran
