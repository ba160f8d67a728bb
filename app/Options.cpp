/*
 * Turns a command line into checked settings, prepares the program for a run, and decides where it
 * runs and with which exit code it ends. A command loops over Reader, offers each option to
 * ReadCommon, and runs CheckCommon once all are read, since a clash shows only then. Output paths
 * are compared by file identity rather than by spelling, which has to happen before any of them is
 * opened. Failures are printed here on stderr, so callers only pass on the result.
 */
#include "app/Options.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <sys/stat.h>

#include "engine/app/Application.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/util/Random.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkSettings.h"
#include "sdk/http/HttpClient.h"
#ifdef GORRAN_HAS_WINDOW
#include "app/window/Window.h"
#endif

namespace gorran::options {
namespace {

enum class Parsed { Number, NotANumber, TooLarge };

// `out` is written only on success. The whole word must be the number: for "12x" stoi stops after
// 2 of 3 characters, which gives NotANumber.
Parsed ParseInt(std::string_view text, int& out) {
    try {
        size_t used = 0;
        const int v = std::stoi(std::string(text), &used);
        if (used != text.size()) return Parsed::NotANumber;
        out = v;
        return Parsed::Number;
    } catch (const std::out_of_range&) {
        // A number too far below zero is not called too large: "-99999999999" gives NotANumber, so
        // the user reads about the minimum, while "99999999999" gives TooLarge and the message
        // with both bounds.
        return text.find('-') == std::string_view::npos ? Parsed::TooLarge : Parsed::NotANumber;
    } catch (...) {
        return Parsed::NotANumber;
    }
}

namespace fs = std::filesystem;

// Where a path leads when it names no file yet: absolute, with every symbolic link on the way
// followed, the last one too (a dangling link names the file it would create).
fs::path Resolved(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    if (ec) p = path;
    // The kernel's own bound on links followed in one lookup.
    constexpr int kMostLinks = 40;
    // Each pass makes the folder canonical, then follows the last name if it is a link. With
    // /a/out linking to sub/real, the first pass gives /a/sub/real and the second stops there. The
    // bound ends a circle of links.
    for (int hops = 0; hops < kMostLinks; ++hops) {
        const fs::path parent = fs::weakly_canonical(p.parent_path(), ec);
        p = (ec ? p.parent_path() : parent) / p.filename();
        if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        // A relative target counts from the folder that holds the link, not from the working
        // directory.
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.lexically_normal();
}

// What decides whether two paths are one file.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    fs::path place;  // when it does not exist
};

// stat follows links, so an existing file is known by device and inode under any of its names.
// When stat fails, for a missing file or another reason, the resolved path has to serve.
Identity Identify(const std::string& path) {
    Identity id;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        id.exists = true;
        id.device = st.st_dev;
        id.inode = st.st_ino;
    } else {
        id.place = Resolved(path);
    }
    return id;
}

bool SameFile(const Identity& a, const Identity& b) {
    // One path led to a file and the other did not, so they differ; the fields of the two kinds
    // are not comparable.
    if (a.exists != b.exists) return false;
    return a.exists ? a.device == b.device && a.inode == b.inode : a.place == b.place;
}

}  // namespace

std::vector<RunFile> StoreFiles(const std::string& path) {
    std::vector<RunFile> files;
    // The store's companions sit beside the file that a link names, where SQLite puts them.
    const std::string target = Resolved(path).string();
    for (const char* suffix : eng::kPrefsFileSuffixes) {
        const std::string s = suffix;
        const std::string what = s.empty()     ? "the preference store"
                                 : s == "-wal" ? "the preference store's WAL"
                                 : s == "-shm" ? "the preference store's WAL index"
                                               : "the preference store's journal";
        files.push_back({what, path + suffix});
        // A companion is listed beside the path as given and beside the link's target: for p.db
        // linking to /d/q.db, both p.db-wal and /d/q.db-wal. The database needs one entry, as
        // Identify follows the link itself. For a plain path the two entries name one file, which
        // does no harm.
        if (!s.empty()) files.push_back({what, target + suffix});
    }
    return files;
}

bool CheckOutputs(const std::vector<RunFile>& outputs, const std::vector<RunFile>& used) {
    std::vector<std::pair<RunFile, Identity>> taken;
    for (const RunFile& f : used) taken.emplace_back(f, Identify(f.path));
    for (const RunFile& out : outputs) {
        const Identity id = Identify(out.path);
        for (const auto& [file, other] : taken) {
            if (!SameFile(id, other)) continue;
            const std::string also = file.path == out.path ? "" : " ('" + file.path + "')";
            std::fprintf(stderr, "gorran: %s: '%s' is %s%s: nothing was written; name another file\n", out.what.c_str(),
                         out.path.c_str(), file.what.c_str(), also.c_str());
            return false;
        }
        // An accepted output joins the taken files, so a later output is checked against it too:
        // if --events and a second option both name x, the second is refused because x is "the
        // --events file".
        taken.emplace_back(RunFile{"the " + out.what + " file", out.path}, id);
    }
    return true;
}

bool Reader::Next() {
    if (next_ >= argc_) return false;
    option_ = argv_[next_++];
    return true;
}

// The next word is taken whatever it looks like: in "--frames --verbose" the value is "--verbose",
// which Number then refuses.
std::optional<std::string_view> Reader::Value() {
    if (next_ >= argc_) return std::nullopt;
    return std::string_view(argv_[next_++]);
}

bool Reader::Number(int& out, int min) {
    const auto v = Value();
    int n = 0;
    // A missing value is treated as a word that is no number, so both get the same message.
    const Parsed parsed = v ? ParseInt(*v, n) : Parsed::NotANumber;
    if (parsed == Parsed::TooLarge) {
        std::fprintf(stderr, "gorran: %.*s needs a whole number from %d to %d\n", static_cast<int>(option_.size()),
                     option_.data(), min, INT_MAX);
        return false;
    }
    if (parsed != Parsed::Number || n < min) {
        std::fprintf(stderr, "gorran: %.*s needs a whole number of at least %d\n", static_cast<int>(option_.size()),
                     option_.data(), min);
        return false;
    }
    out = n;
    return true;
}

// Reads into a local first, so that after a bad value the optional is as it was, and empty still
// means "not given".
bool Reader::Number(std::optional<int>& out, int min) {
    int n = 0;
    if (!Number(n, min)) return false;
    out = n;
    return true;
}

bool Reader::Name(std::string& out, const char* kind) {
    const auto v = Value();
    if (!v || v->empty()) {
        std::fprintf(stderr, "gorran: %.*s needs a %s name\n", static_cast<int>(option_.size()), option_.data(), kind);
        return false;
    }
    out = std::string(*v);
    return true;
}

bool Reader::Unknown(const char* help) const {
    std::fprintf(stderr, "gorran: unknown option '%.*s' (try %s)\n", static_cast<int>(option_.size()), option_.data(), help);
    return false;
}

// Two answers: the return value says whether the option belongs here, `ok` whether its value was
// good. A bad --frames returns true with `ok` false, so the caller does not also report an unknown
// option.
bool ReadCommon(Reader& r, Common& c, bool& ok) {
    ok = true;
    if (r.Is("--window")) c.window = true;
    else if (r.Is("--headless")) c.headless = true;
    else if (r.Is("--autopilot")) c.autopilot = true;
    else if (r.Is("--verbose")) c.verbose = true;
    else if (r.Is("--frames")) ok = r.Number(c.frames, 1);
    else if (r.Is("--screenshot")) ok = r.Name(c.screenshot, "file");
    else if (r.Is("--content")) ok = r.Name(c.content, "folder");
    else return false;
    return true;
}

bool CheckCommon(const Common& c) {
    if (c.window && c.headless) {
        std::fprintf(stderr, "gorran: --window and --headless exclude each other\n");
        return false;
    }
    return true;
}

void HelpIfAsked(const Reader& r, const char* help) {
    if (!r.Is("--help") && !r.Is("-h")) return;
    std::fputs(help, stdout);
    // Ends the process without unwinding the callers' locals, so call it before anything needs its
    // destructor to run.
    std::exit(0);
}

void SetUpLog(bool verbose) {
    if (verbose) return;
    eng::SetLogSink([](eng::LogLevel level, std::string_view text) {
        if (level != eng::LogLevel::Info)
            std::fprintf(stderr, "[%s] %.*s\n", eng::ToString(level), static_cast<int>(text.size()), text.data());
    });
}

std::optional<ContentFolder> OpenContent(const std::string& asked) {
    std::string problem;
    std::optional<ContentFolder> content = FindContent(asked, problem);
    if (!content) std::fprintf(stderr, "gorran: %s\n", problem.c_str());
    return content;
}

void SetUpGame(const ContentFolder& content, int seed, const std::string& sdkFile) {
    // Starts from the current settings and changes one field, so that Configure does not reset the
    // others.
    eng::ApplicationSettings settings = eng::Application::settings();
    settings.streamingAssetsPath = content.streaming().string();
    eng::Application::Configure(std::move(settings));
    eng::Random::InitState(seed);
    const std::string sdkPath = sdkFile.empty() ? (content.folder / "sdk.json").string() : sdkFile;
    // The services get the same seed as the random numbers, as unsigned: -1 becomes 4294967295.
    sdk::SdkHost::Get().Configure(sdk::LoadSdkSettings(sdkPath), static_cast<uint32_t>(seed));
}

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Output to a pipe or a file is buffered in blocks; without the flush a reader would see lines
    // late, and a killed run would lose them.
    std::fflush(stdout);
}

void SimulateNetwork() {
    eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);
}

bool AsksNoWindow(const Common& c) {
    // A screenshot counts as asking for a window, because rendering it needs the window front-end.
    if (c.screenshot.empty() && !c.window) return true;
    std::fprintf(stderr, "gorran: this build has no window front-end (SDL2 was not found at configure time)\n");
    return false;
}

Where ChooseWindow(const Common& c, bool botAsked, const char* bot) {
    botAsked = botAsked || c.headless || c.autopilot;
#ifdef GORRAN_HAS_WINDOW
    const bool display = window::DisplayAvailable();
    if (c.window && !display) {
        std::fprintf(stderr, "gorran: --window: no display to open a window on (is DISPLAY set?)\n");
        return Where::Refused;
    }
    // An explicit --window comes before the bot options. With no options at all, a display gives
    // the window and no display gives headless with a notice.
    if (c.window || (!botAsked && display)) return Where::Window;
    if (!botAsked) std::printf("gorran: no display; %s\n", bot);
#else
    if (!AsksNoWindow(c)) return Where::Refused;
    if (!botAsked) std::printf("gorran: no window in this build; %s\n", bot);
#endif
    return Where::Headless;
}

int LostBot() {
    std::fprintf(stderr, "gorran: the bot was lost\n");
    return 1;
}

int BotExit(bool finished, const std::string& problem, const char* unfinished) {
    // A problem decides the exit code even when the bot finished. Running out of frames without
    // one is only mentioned, and the exit code stays 0.
    if (!problem.empty()) {
        std::fprintf(stderr, "gorran: the bot stopped: %s\n", problem.c_str());
        return 1;
    }
    if (!finished) std::fprintf(stderr, "gorran: %s\n", unfinished);
    return 0;
}

}  // namespace gorran::options
