/*
 * Runs the end card scene on an engine of its own, as a screenshot, in a window, or headless under
 * a bot. RunEndCard reads the options, opens the content, sets up the engine and asks for the
 * scene, then hands the engine to one of the three ways to run. In the window and headless,
 * PrintCallsToAction is hooked up once the frames have begun. The exit code is 2 for a bad command
 * line, 1 for a failed start or run, else 0.
 */
#include "app/RunEndCard.h"

#include <cstdio>
#include <optional>
#include <string>

#include "content/drive/EndCardBot.h"
#include "app/Options.h"
#include "content/Content.h"
#include "content/scenes/EndCardScene.h"
#include "engine/app/Application.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#ifdef GORRAN_HAS_WINDOW
#include "app/window/Window.h"
#endif

namespace gorran {

using content::drive::EndCardBot;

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

struct Options : options::Common {
    bool landscape = false;
};

// The command's own option is tried first, then the common ones; what neither knows is an error.
// `ok` starts true for each option, as --landscape does not set it.
bool ParseOptions(int argc, char** argv, Options& o) {
    options::Reader r(argc, argv);
    while (r.Next()) {
        options::HelpIfAsked(r, kEndCardHelp);
        bool ok = true;
        if (r.Is("--landscape")) o.landscape = true;
        else if (!options::ReadCommon(r, o, ok)) return r.Unknown("endcard --help");
        if (!ok) return false;
    }
    return options::CheckCommon(o);
}

// Every call to action the card's host hears is printed, whoever clicked.
void PrintCallsToAction() {
    // Looks once: if no host is there at the call, nothing is hooked up and no click gets printed.
    // Call it once per run, since each call adds a listener.
    if (auto* host = eng::FindObjectOfType<content::endcard::EndCardHost>()) {
        host->onCallToAction.AddListener(host, [] { options::PrintLine("call to action"); });
    }
}

int Headless(eng::Engine& engine, const Options& o) {
    constexpr float kFrame = 1.f / 60.f;
    eng::GameObject* host = eng::GameObject::Create("EndCardBot");
    // The scene is asked for before this object is made; the mark keeps the bot through a scene
    // load.
    eng::DontDestroyOnLoad(host);
    auto* bot = host->AddComponent<EndCardBot>();
    bot->print = options::PrintLine;
    // The loop tests this reference before it touches `bot`, so a destroyed bot ends the run and
    // BotExit reports it as lost.
    eng::Ref<EndCardBot> alive = bot;
    // Without --frames only the bot ends the loop. With --frames 120 it ticks at most 120 times, 2
    // s of game time at the fixed step.
    for (int f = 0; alive && !bot->finished() && (!o.frames || f < *o.frames); ++f) {
        engine.Tick(kFrame);
        // After the first tick, not before the loop, so the scene asked for has had a frame in
        // which to bring its host.
        if (f == 0) PrintCallsToAction();
    }
    return options::BotExit(alive, "stopped before the bot was done (frame limit)");
}

}  // namespace

int RunEndCard(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    options::SetUpLog(o.verbose);
    const std::optional<ContentFolder> content = options::OpenContent(o.content);
    if (!content) return 1;
    // The card stores nothing: its engine keeps its preferences in memory.
    eng::Engine engine(eng::EngineDef{.prefs = nullptr, .resourcesRoot = content->resources().string()});
    eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
    content::RegisterContent();
    // Height and width are swapped, 1920x1080, before the scene is asked for, so the card starts
    // out in landscape.
    if (o.landscape) eng::Screen::SetResolution(eng::Screen::kDefaultHeight, eng::Screen::kDefaultWidth);
    eng::SceneManager::LoadScene(content::kEndCardScene);

#ifdef GORRAN_HAS_WINDOW
    if (!o.screenshot.empty()) {
        // The screenshot is settled before the choice of window or bot, so it needs neither. A
        // build without the window front-end skips this, and ChooseWindow refuses the option
        // instead.
        return window::RenderScreenshot(engine, o.frames.value_or(180), o.screenshot) ? 0 : 1;
    }
#endif
    const options::Where where = options::ChooseWindow(o, /*botAsked=*/false, "a bot watches the end card headless");
    if (where == options::Where::Refused) return 1;
#ifdef GORRAN_HAS_WINDOW
    if (where == options::Where::Window) {
        window::WindowOptions w;
        w.title = "Gorran end card";
        w.beforeFrame = [](int frame) {
            // The same hook as in Headless, here just before frame 1.
            if (frame == 1) PrintCallsToAction();
        };
        return window::RunWindow(engine, w);
    }
#endif
    return Headless(engine, o);
}

}  // namespace gorran
