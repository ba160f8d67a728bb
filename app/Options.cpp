#include "app/Options.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/FakeConnectivity.h"
#include "engine/core/Log.h"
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

Parsed ParseInt(std::string_view text, int& out) {
    try {
        size_t used = 0;
        const int v = std::stoi(std::string(text), &used);
        if (used != text.size()) return Parsed::NotANumber;
        out = v;
        return Parsed::Number;
    } catch (const std::out_of_range&) {
        return text.find('-') == std::string_view::npos ? Parsed::TooLarge : Parsed::NotANumber;
    } catch (...) {
        return Parsed::NotANumber;
    }
}

}  // namespace

bool Reader::Next() {
    if (next_ >= argc_) return false;
    option_ = argv_[next_++];
    return true;
}

std::optional<std::string_view> Reader::Value() {
    if (next_ >= argc_) return std::nullopt;
    return std::string_view(argv_[next_++]);
}

bool Reader::Number(int& out, int min) {
    const auto v = Value();
    int n = 0;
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
    eng::ApplicationSettings settings = eng::Application::settings();
    settings.streamingAssetsPath = content.streaming().string();
    eng::Application::Configure(std::move(settings));
    eng::Random::InitState(seed);
    const std::string sdkPath = sdkFile.empty() ? (content.folder / "sdk.json").string() : sdkFile;
    eng::Registry::Plain<sdk::SdkHost>().Configure(sdk::LoadSdkSettings(sdkPath), static_cast<uint32_t>(seed));
}

void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void SimulateNetwork() {
    eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::Simulated);
}

bool AsksNoWindow(const Common& c) {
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
    if (!problem.empty()) {
        std::fprintf(stderr, "gorran: the bot stopped: %s\n", problem.c_str());
        return 1;
    }
    if (!finished) std::fprintf(stderr, "gorran: %s\n", unfinished);
    return 0;
}

}  // namespace gorran::options
