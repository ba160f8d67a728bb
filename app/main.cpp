// gorran: the game's command line.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Autopilot.h"
#include "app/ContentFolder.h"
#include "app/EventsFile.h"
#include "app/Options.h"
#include "app/RunEndCard.h"
#include "app/RunRunner.h"
#include "battle/PlayerPersistentData.h"
#include "content/Content.h"
#include "content/drive/ScreenRoutes.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/util/DateTime.h"
#include "engine/util/Json.h"
#include "sdk/SdkHost.h"
#include "sdk/http/HttpClient.h"
#ifdef GORRAN_HAS_WINDOW
#include "app/window/Picture.h"
#include "app/window/Window.h"
#endif

namespace {

// The exit status of a run whose --events file lost events to a write error.
constexpr int kEventsLost = 5;

// The most frames a walk to a screen may take (a minute of game time).
constexpr int kScreenFrames = 3600;

// The defaults and exit codes named in this text repeat values held in the code: 3 battles and
// seed 1 in Options, frame 600 in PlayOn, 4 in SaveAtExit and 5 in kEventsLost. Change both places
// together. The text ends in a newline, so the extra one main prints after it makes a blank line
// before the next help.
constexpr const char* kHelp = R"(usage: gorran <command> [options]

commands:
  play          boot the first scene and play the battle game
  runner        the lane runner inside its casual menus (see "options of runner" below)
  endcard       the playable advertisement's end card (see "options of endcard" below)
  help          this text

options of play:
  --window            play in a window (fails when there is no display)
  --headless          no window: the bot plays (as with --autopilot)
  --autopilot         a bot plays through the real UI, headless, and prints a line per battle
  --battles N         battles the bot plays (default 3)
  --frames N          stop after N frames
  --seed S            seed of the random numbers (default 1)
  --prefs FILE        the preference store (default $XDG_DATA_HOME/gorran/prefs.sqlite3); a
                      named file that cannot be used stops the program with exit 1
  --content DIR       the game's content folder, which holds resources/ (default: the one
                      installed with gorran, under <prefix>/share/gorran/content, else the
                      source tree's content/ folder)
  --screenshot FILE   let the bot play and render frame --frames (default 600) to a PNG, then exit;
                      with --screen, render the screen once the taps have reached it
  --screen NAME       tap the way to a screen of the menu (upgrades, evolution, chart, unit-detail,
                      cards, card-detail, summoning, dungeons, dungeon-detail, zombie-rush, shop,
                      settings, rate, spin), then draw it (--screenshot) or open the window on it;
                      headless it says whether it got there. A lock on the way stops it, named
  --sdk FILE          how the simulated ad, consent, analytics and store services behave
                      (default: sdk.json in the content folder)
  --events FILE       write every analytics event as a JSON line: frame, game time, name,
                      parameters, and whether it was sent to the service or only logged
  --verbose           print the engine log's information lines too (else warnings and errors only)

Without options, play opens a window when a display is available, else the bot plays
headless. Simulated time runs as fast as the machine allows when headless, on a simulated
network that is always online (nothing is sent out; the wall clock follows simulated time),
so a run repeats exactly for one seed. In the window the ads, the consent form and the
purchase dialog show over the game; the banner runs along the bottom of the menu.

An output file (--events, --screenshot) may not be the preference store, one of its
companions (its -wal, -shm or -journal), the --sdk file or the other output, by any name
(a link, another spelling): the program refuses it before anything is written.

Exit status: 0 when done, 1 on a problem at start, when the bot gives up (each of its waits
has a patience in game time; the message names what it waited for) or when a screenshot
could not be drawn or written (the message says why), 2 on a bad command line (an output
that is another file of the run too), 4 when changes could not be saved to the preference
store (the message names them), 5 when events could not be written to the --events file (a
full disk, an I/O error: the message says from which frame on), even when changes were
unsaved too.
)";

// An empty string means the option was not given: prefs then stands for the default store, and
// events and screen for nothing to do. Fields used below but not declared here, such as frames and
// screenshot, come from Common.
struct Options : gorran::options::Common {
    int battles = 3;
    int seed = 1;
    std::string prefs;
    std::string sdk;
    std::string events;
    std::string screen;
};

// Fills `o` from the arguments after the command; prints the problem and returns false on a bad one.
bool ParseOptions(int argc, char** argv, Options& o) {
    // main has already cut off the program name and the command, so argc counts just what follows
    // them.
    gorran::options::Reader r(argc, argv);
    while (r.Next()) {
        gorran::options::HelpIfAsked(r, kHelp);
        // Two answers are kept apart: ReadCommon returning false means the option is unknown,
        // while ok turns false when a known option has a bad value.
        bool ok = true;
        if (r.Is("--battles")) ok = r.Number(o.battles, 1);
        else if (r.Is("--seed")) ok = r.Number(o.seed, 0);
        else if (r.Is("--prefs")) ok = r.Name(o.prefs, "file");
        else if (r.Is("--sdk")) ok = r.Name(o.sdk, "file");
        else if (r.Is("--events")) ok = r.Name(o.events, "file");
        else if (r.Is("--screen")) ok = r.Name(o.screen, "screen");
        else if (!gorran::options::ReadCommon(r, o, ok)) return r.Unknown("--help");
        if (!ok) return false;
    }
    // Checked after the loop, once the whole command line has been read, so the result does not
    // depend on the order of the options.
    if (!gorran::options::CheckCommon(o)) return false;
    // This test is what lets WalkTo and PlayOn dereference the result of FindRoute without looking
    // for null.
    if (!o.screen.empty() && content::drive::FindRoute(o.screen) == nullptr) {
        std::fprintf(stderr, "gorran: --screen: no screen '%s' (one of %s)\n", o.screen.c_str(),
                     content::drive::RouteNames().c_str());
        return false;
    }
    // Holds the outputs that were asked for. With --events out --screenshot out the same file
    // stands here twice, and CheckOutputs turns the command line down.
    std::vector<gorran::options::RunFile> outputs;
    if (!o.events.empty()) outputs.push_back({"--events", o.events});
    if (!o.screenshot.empty()) outputs.push_back({"--screenshot", o.screenshot});
    // Without --prefs the default store is listed, so an output cannot land on that one either.
    std::vector<gorran::options::RunFile> used =
        gorran::options::StoreFiles(o.prefs.empty() ? eng::DefaultPrefsPath().string() : o.prefs);
    if (!o.sdk.empty()) used.push_back({"the --sdk file", o.sdk});
    return gorran::options::CheckOutputs(outputs, used);
}

// Prints nothing when there is no player data. Strings made by ToString live until the printf
// statement ends, so the pointers from c_str stay valid for the call.
void PrintProgress() {
    auto* data = PlayerPersistentData::Instance();
    if (data == nullptr) return;
    std::printf("progress · %s coins · %s gems · timeline %d stage %d · furthest battle %d · food production %.2f\n",
                data->CurrentCoin().ToString().c_str(), data->CurrentGem().ToString().c_str(), data->TimeLine(),
                data->GetBattleinTimeLine(), data->GetBattleEnemyinTimeLine(), static_cast<double>(data->FoodProduction()));
}

// A simulated run repeats exactly for one seed: the network is simulated too (always online,
// every probe answered here, nothing sent out), and the wall clock that the ad policy reads
// follows simulated time from the moment of launch.
void SimulateWorld(eng::Engine& engine) {
    gorran::options::SimulateNetwork();
    // Read before the clock is replaced, because the new clock counts from this moment.
    const eng::DateTime launch = eng::DateTime::Now();
    // realMicros is in microseconds: at 90,000,000 the game reads launch plus 90 seconds. The
    // launch time is copied into the function but the engine is held by reference, so the engine
    // must be alive whenever the clock is read.
    eng::DateTime::SetClockForTesting(
        [&engine, launch] { return launch.AddSeconds(static_cast<double>(engine.clock().realMicros) / 1e6); });
}

// Walks to the screen by taps, headless; false (with the reason on stderr) when it cannot.
bool WalkTo(eng::Engine& engine, const std::string& screen, int maxFrames) {
    // A fixed step, whatever the machine's speed, so the walk takes the same frames on a slow
    // machine as on a fast one.
    constexpr float kFrame = 1.f / 60.f;
    // The name must have passed ParseOptions; an unknown one would dereference null here.
    content::drive::RouteWalker walker(*content::drive::FindRoute(screen));
    // The walker acts before the tick, so a tap is there for the frame that follows. The loop may
    // also end with the walker neither arrived nor failed, when maxFrames runs out.
    for (int f = 0; f < maxFrames && !walker.done(); ++f) {
        walker.BeforeFrame();
        engine.Tick(kFrame);
    }
    if (walker.arrived()) return true;
    // A failed walker names its own problem; otherwise the frame limit was what ended the walk.
    std::fprintf(stderr, "gorran: --screen %s: %s\n", screen.c_str(),
                 walker.failed() ? walker.problem().c_str() : "the way takes too long");
    return false;
}

// With --screen it walks there, says so and returns without starting the bot. Otherwise the bot
// plays until it has finished or --frames is used up. A problem of the bot gives 1, while reaching
// the frame limit is a note on stderr and still gives 0.
int RunHeadless(eng::Engine& engine, const Options& o) {
    constexpr float kFrame = 1.f / 60.f;
    SimulateWorld(engine);
    if (!o.screen.empty()) {
        if (!WalkTo(engine, o.screen, o.frames.value_or(kScreenFrames))) return 1;
        std::printf("screen · %s\n", o.screen.c_str());
        return 0;
    }
    // The steady clock is apart from the simulated one set above and does not jump when the system
    // time is changed.
    const auto wallStart = std::chrono::steady_clock::now();
    gorran::Autopilot pilot({.battles = o.battles});
    // Without --frames there is no limit. With --frames 600 the bot gets at most ten simulated
    // seconds, at 60 frames a second.
    for (int f = 0; !pilot.Finished() && (!o.frames || f < *o.frames); ++f) {
        pilot.BeforeFrame();
        engine.Tick(kFrame);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The tally and the progress are printed before the bot's problem is looked at, so a run that
    // fails still shows how far it came.
    std::printf("%s\n", gorran::FormatTally(pilot.Tally()).c_str());
    PrintProgress();
    // 600 simulated seconds in 2 seconds of wall time print as 300x; a wall time of zero prints 0x
    // instead of dividing by it.
    std::printf("simulated %.0f s in %.1f s of wall time (%.0fx)\n", static_cast<double>(eng::Time::time()), wall,
                wall > 0 ? static_cast<double>(eng::Time::time()) / wall : 0.0);
    if (!pilot.problem().empty()) {
        std::fprintf(stderr, "gorran: the bot stopped: %s\n", pilot.problem().c_str());
        return 1;
    }
    // With --battles 3 and one report this says 1 of 3 battles, and the status stays 0.
    if (static_cast<int>(pilot.reports().size()) < o.battles) {
        std::fprintf(stderr, "gorran: stopped after %d of %d battles (frame limit)\n",
                     static_cast<int>(pilot.reports().size()), o.battles);
    }
    return 0;
}

// Three layers, each ending before the one around it: PlayOn plays, PlayIn keeps the events file
// open meanwhile, and Play owns the engine and saves after both.
int SaveAtExit(eng::Engine& engine, int code);
int PlayIn(eng::Engine& engine, const Options& o, const gorran::ContentFolder& content);
int PlayOn(eng::Engine& engine, const Options& o);

// Returns 2 for a bad command line and 1 when the content or a named store cannot be opened; the
// engine does not exist yet in either case. Once it does, SaveAtExit runs whatever PlayIn
// returned, so a run that failed still saves its changes.
int Play(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;
    // Set before the content and the store are opened, so that what they log already follows
    // --verbose.
    gorran::options::SetUpLog(o.verbose);
    const std::optional<gorran::ContentFolder> content = gorran::options::OpenContent(o.content);
    if (!content) return 1;
    // A store the user named must be the one played on: if it cannot be, nothing is played. The
    // default store may fall back to memory with a warning, as a first start without a home may.
    std::unique_ptr<eng::PrefsStore> store;
    if (o.prefs.empty()) {
        store = eng::OpenPrefsFile(eng::DefaultPrefsPath());
    } else {
        std::string why;
        store = eng::OpenNamedPrefsFile(o.prefs, why);
        if (!store) {
            std::fprintf(stderr, "gorran: --prefs: %s\n", why.c_str());
            return 1;
        }
    }
    // The engine takes over the store, and the local pointer is empty from here on; ask
    // engine.prefs() instead.
    eng::Engine engine(eng::EngineDef{.prefs = std::move(store), .resourcesRoot = content->resources().string()});
    const int code = PlayIn(engine, o, *content);
    return SaveAtExit(engine, code);
}

// Every change reached the store, or the program says which did not and fails: a run that
// printed a result the store does not hold must not look like a success.
int SaveAtExit(eng::Engine& engine, int code) {
    // The save has to come before Unsaved is asked, which then lists what did not get through.
    eng::PlayerPrefs::Save();
    const std::vector<std::string> unsaved = engine.prefs().Unsaved();
    if (unsaved.empty()) return code;
    std::string keys;
    // The key * stands for a delete of every key and is printed in words; the others are quoted
    // and parted by commas.
    for (const std::string& k : unsaved) keys += (keys.empty() ? "" : ", ") + (k == "*" ? std::string("(delete of every key)") : "\"" + k + "\"");
    std::fprintf(stderr, "gorran: %zu changes could not be saved to the preference store: %s\n", unsaved.size(), keys.c_str());
    // An earlier failure keeps its own status: 1 stays 1 and 5 stays 5, and only 0 turns into 4.
    return code != 0 ? code : 4;
}

int PlayIn(eng::Engine& engine, const Options& o, const gorran::ContentFolder& content) {
    eng::Debug::Log("Content from " + content.folder.string());
    // The seed and the services file are handed over before PlayOn loads the first scene.
    gorran::options::SetUpGame(content, o.seed, o.sdk);
    sdk::SdkHost& services = sdk::SdkHost::Get();
    gorran::EventsFile events;
    // Opened and hooked up before PlayOn, so the events of the first scene are written too. If it
    // cannot be opened, the game is not started.
    if (!o.events.empty()) {
        if (std::string why; !events.Open(o.events, why)) {
            std::fprintf(stderr, "gorran: --events: %s\n", why.c_str());
            return 2;
        }
        services.onEvent = [&events](const sdk::EventRecord& e) { events.Write(e); };
    }
    // The file closes with this call; the engine, and its last events, outlive it.
    struct ForgetEvents {
        sdk::SdkHost& host;
        // The guard is declared after events and so is destroyed before it: on an early way out,
        // an exception included, the hook is gone before the file it refers to.
        ~ForgetEvents() { host.onEvent = nullptr; }
    } forget{services};
    const int code = PlayOn(engine, o);
    // The guard would clear the hook only at the return, which is after Close below; cleared here,
    // no event reaches a closed file.
    services.onEvent = nullptr;
    // Events lost to a write error fail the run, as unsaved changes of the store do.
    if (!o.events.empty() && !events.Close() && code == 0) return kEventsLost;
    // A status other than 0 from PlayOn wins over lost events.
    return code;
}

// Picks one way to run: a picture of a screen, a picture of the bot's play, the window, or
// headless. A build without GORRAN_HAS_WINDOW has the last one alone.
int PlayOn(eng::Engine& engine, const Options& o) {
    content::RegisterContent();
    eng::SceneManager::LoadScene(content::kFirstScene);

#ifdef GORRAN_HAS_WINDOW
    // Must stand before the test for --screenshot alone, which would take this case as well and
    // ignore --screen.
    if (!o.screenshot.empty() && !o.screen.empty()) {
        SimulateWorld(engine);
        // Here --frames limits the walk; in the branch below it picks the frame to draw.
        if (!WalkTo(engine, o.screen, o.frames.value_or(kScreenFrames))) return 1;
        return gorran::window::RenderScreenshot(engine, 1, o.screenshot) ? 0 : 1;
    }
    if (!o.screenshot.empty()) {
        // Refused before a frame is played rather than after.
        if (std::string why; !gorran::window::CheckPngTarget(o.screenshot, why)) {
            std::fprintf(stderr, "gorran: --screenshot: %s\n", why.c_str());
            return 1;
        }
        // The bot plays meanwhile, so the picture shows a battle rather than the idle menu, on the
        // simulated network of the headless runs.
        SimulateWorld(engine);
        // The bot's result is not looked at: the status depends on the picture alone. The callback
        // below refers to this object, which must outlive the render call.
        gorran::Autopilot pilot({.battles = o.battles});
        return gorran::window::RenderScreenshot(engine, o.frames.value_or(600), o.screenshot, nullptr,
                                                [&](int) { pilot.BeforeFrame(); })
                   ? 0
                   : 1;
    }
    // --window wins over the other two. With none of the three a window is wanted, and --headless
    // or --autopilot alone turns it off.
    const bool wantWindow = o.window || (!o.headless && !o.autopilot);
    // Held until the window has opened on the display found.
    std::optional<gorran::window::DisplayHold> held;
    std::string why;
    // The display is not touched when no window is wanted. On failure the reason is left in why,
    // for the error or the fallback message below.
    if (wantWindow) held.emplace(&why);
    const bool display = held && held->ok();
    if (o.window && !display) {
        std::fprintf(stderr, "gorran: --window: cannot open a window: %s\n", why.c_str());
        return 1;
    }
    if (wantWindow && display) {
        // A person plays: the banner's probe and any web request go to the real network.
        sdk::http::SetNetworkMode(sdk::http::NetworkMode::Real);
        gorran::window::WindowOptions window;
        // Declared outside the if because the frame callback holds it by reference and runs inside
        // RunWindow.
        std::optional<content::drive::RouteWalker> walker;
        if (!o.screen.empty()) {
            // The person watches the taps find the way, then takes over.
            walker.emplace(*content::drive::FindRoute(o.screen));
            window.beforeFrame = [&](int) {
                if (walker->done()) return;
                walker->BeforeFrame();
                if (walker->failed()) {
                    std::fprintf(stderr, "gorran: --screen %s: %s\n", o.screen.c_str(), walker->problem().c_str());
                    eng::Application::Quit(1);
                }
            };
        }
        return gorran::window::RunWindow(engine, window);
    }
    // Reached when no option asked for the window and no display was found; with --window the
    // function has already returned 1.
    if (wantWindow) std::printf("gorran: %s; playing headless with the autopilot\n", why.c_str());
#else
    if (!gorran::options::AsksNoWindow(o)) return 1;
    if (!o.headless && !o.autopilot) std::printf("gorran: no window in this build; playing headless with the autopilot\n");
#endif
    // RunHeadless sets up the simulated network and clock itself, so nothing on the way here needs
    // to.
    return RunHeadless(engine, o);
}

}  // namespace

// A missing command prints the help but gives 1, help that was asked for gives 0, and an unknown
// command gives 2.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kHelp, stdout);
        return 1;
    }
    // As a string_view, == compares the text; on the bare char pointers it would compare
    // addresses.
    std::string_view command = argv[1];
    if (command == "help" || command == "--help" || command == "-h") {
        std::fputs(kHelp, stdout);
        std::fputs("\n", stdout);
        std::fputs(gorran::kRunnerHelp, stdout);
        std::fputs("\n", stdout);
        std::fputs(gorran::kEndCardHelp, stdout);
        return 0;
    }
    if (command == "play") return Play(argc - 2, argv + 2);
    if (command == "runner") return gorran::RunRunner(argc - 2, argv + 2);
    if (command == "endcard") return gorran::RunEndCard(argc - 2, argv + 2);
    std::fprintf(stderr, "gorran: unknown command '%s' (try --help)\n", argv[1]);
    return 2;
}
