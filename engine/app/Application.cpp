/*
 * Serves the static Application interface from a single ApplicationState held by the current
 * engine, so each call reads or changes whichever engine is current at that moment. Settings come
 * in whole through Configure, or field by field from JSON, and the accessors read them back; the
 * two path getters work out a fallback on each call while their setting is empty. OpenURL records
 * a request before offering it to the handler, and Quit only sets flags that are read later.
 */
#include "engine/app/Application.h"
#include "SourceDir.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/util/Json.h"

namespace eng {
namespace {

constexpr std::array<std::pair<RuntimePlatform, const char*>, 6> kPlatforms{{
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
}};

ApplicationState& State() { return Engine::Current().Get<ApplicationState>(); }

bool IsWebAddress(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}  // namespace

const char* ToString(RuntimePlatform platform) {
    for (const auto& [p, name] : kPlatforms) {
        if (p == platform) return name;
    }
    return "Unknown";
}

bool ParsePlatform(std::string_view name, RuntimePlatform& out) {
    for (const auto& [p, n] : kPlatforms) {
        if (name == n) {
            out = p;
            return true;
        }
    }
    return false;
}

// An absent key leaves its field as it was, so the JSON overlays what the settings already hold.
// Fields are assigned in place: when a value of the wrong type or an unknown platform throws, the
// ones read earlier have already changed.
void from_json(const nlohmann::json& j, ApplicationSettings& s) {
    auto text = [&](const char* key, std::string& field) {
        if (auto it = j.find(key); it != j.end()) field = it->get<std::string>();
    };
    text("identifier", s.identifier);
    text("version", s.version);
    text("productName", s.productName);
    text("companyName", s.companyName);
    text("streamingAssetsPath", s.streamingAssetsPath);
    text("persistentDataPath", s.persistentDataPath);
    if (auto it = j.find("platform"); it != j.end()) {
        const std::string name = it->get<std::string>();
        if (!ParsePlatform(name, s.platform)) throw std::invalid_argument("unknown platform \"" + name + "\"");
    }
}

void Application::Configure(ApplicationSettings settings) { State().settings = std::move(settings); }
const ApplicationSettings& Application::settings() { return State().settings; }

bool Application::isMobilePlatform() {
    const RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string Application::streamingAssetsPath() {
    const std::string& set = settings().streamingAssetsPath;
    return set.empty() ? std::string(GORRAN_SOURCE_DIR) + "/content/streaming" : set;
}

std::string Application::persistentDataPath() {
    const std::string& set = settings().persistentDataPath;
    if (!set.empty()) return set;
    // A variable that is set but empty counts as unset; otherwise the path would become "/gorran"
    // at the file system root. With neither variable usable, the result is relative to the working
    // directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/gorran";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return std::string(home) + "/.local/share/gorran";
    return "gorran-data";
}

int Application::targetFrameRate() { return State().targetFrameRate; }
// Zero and negative rates collapse to -1, so readers have one value to test: 60 stays 60, 0
// becomes -1.
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps > 0 ? fps : -1; }

void Application::OpenURL(std::string_view url) {
    ApplicationState& s = State();
    std::string text(url);
    Debug::Log("OpenURL: " + text);
    // Recorded ahead of the handler call, so a handler that reads openedURLs() finds its own
    // address there. The handler gets the local string, not the list element, which a nested
    // OpenURL could move by growing the list.
    s.openedURLs.push_back(text);
    if (s.urlHandler && IsWebAddress(text)) {
        Guard("URL handler", nullptr, [&] { s.urlHandler(text); });
    }
}

const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }
void Application::SetURLHandler(std::function<void(const std::string&)> handler) { State().urlHandler = std::move(handler); }

void Application::Quit(int exitCode) {
    ApplicationState& s = State();
    s.quitRequested = true;
    s.exitCode = exitCode;
}

bool Application::quitRequested() { return State().quitRequested; }
int Application::exitCode() { return State().exitCode; }

}  // namespace eng
