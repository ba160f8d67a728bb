#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/app/Connectivity.h"
#include "engine/core/Subsystem.h"

namespace eng {

// The platform names, for the game's platform branches and its log lines.
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, WebGLPlayer };
[[nodiscard]] const char* ToString(RuntimePlatform platform);
// False for an unknown name.
[[nodiscard]] bool ParsePlatform(std::string_view name, RuntimePlatform& out);

// What the platform reports about the app. The game was written for a phone, so the platform
// is Android unless a setting says otherwise.
struct ApplicationSettings {
    std::string identifier = "com.gorran.game";
    std::string version = "1.0.0";
    std::string productName = "Gorran";
    std::string companyName = "Gorran";
    RuntimePlatform platform = RuntimePlatform::Android;
    // The packaged-assets folder; "" is <source>/content/streaming.
    std::string streamingAssetsPath;
    // The app's own writable folder; "" is $XDG_DATA_HOME/gorran (or ~/.local/share/gorran).
    std::string persistentDataPath;
};
// Every field optional: {"identifier", "version", "productName", "companyName", "platform"
// (a RuntimePlatform name), "streamingAssetsPath", "persistentDataPath"}.
void from_json(const nlohmann::json& j, ApplicationSettings& settings);

// The running application (of the current engine).
class Application {
public:
    static void Configure(ApplicationSettings settings);
    [[nodiscard]] static const ApplicationSettings& settings();

    [[nodiscard]] static const std::string& identifier() { return settings().identifier; }
    [[nodiscard]] static const std::string& version() { return settings().version; }
    [[nodiscard]] static const std::string& productName() { return settings().productName; }
    [[nodiscard]] static const std::string& companyName() { return settings().companyName; }
    [[nodiscard]] static RuntimePlatform platform() { return settings().platform; }
    [[nodiscard]] static bool isMobilePlatform();
    [[nodiscard]] static constexpr bool isEditor() { return false; }
    [[nodiscard]] static constexpr bool isPlaying() { return true; }
    [[nodiscard]] static std::string streamingAssetsPath();
    [[nodiscard]] static std::string persistentDataPath();

    // -1: the platform's default pace. The window front-end paces its frames by it.
    [[nodiscard]] static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Through the current connectivity service.
    [[nodiscard]] static NetworkReachability internetReachability() { return Connectivity::Current().Reachability(); }

    // Logs "OpenURL: <url>" and records it. Only http and https addresses reach the URL handler
    // (the window front-end's browser hook); other schemes are recorded and go nowhere.
    static void OpenURL(std::string_view url);
    [[nodiscard]] static const std::vector<std::string>& openedURLs();
    static void SetURLHandler(std::function<void(const std::string&)> handler);

    // Asks the run to end: the main loop stops after the frame (tests read quitRequested()).
    static void Quit(int exitCode = 0);
    [[nodiscard]] static bool quitRequested();
    [[nodiscard]] static int exitCode();
};

// Per-engine state behind Application.
class ApplicationState : public Subsystem {
public:
    ApplicationSettings settings;
    int targetFrameRate = -1;
    std::vector<std::string> openedURLs;
    std::function<void(const std::string&)> urlHandler;
    bool quitRequested = false;
    int exitCode = 0;
};

}  // namespace eng
