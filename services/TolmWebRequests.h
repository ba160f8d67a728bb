#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"

namespace Brakko {

// HTTP GET for the game: text, pictures and files fetched in the background and reported through
// callbacks on the main thread, and one blocking fetch of the start of a page (a connectivity
// probe). Callbacks may be left empty; with an owner they are dropped once it has been destroyed.
class TolmWebRequests {
public:
    // Hosts the request routines; a scene load destroys it, and with it every request in flight
    // (those end with neither callback).
    class WebRequestsRunner : public eng::Behaviour {};

    [[nodiscard]] static WebRequestsRunner* webRequestsRunner() {
        return eng::Registry::Current().Find<WebRequestsRunner>(eng::Absent::ReadNull);
    }

    using OnError = std::function<void(const std::string&)>;

    static void Init();
    static void Get(const std::string& url, OnError onError, std::function<void(const std::string&)> onSuccess,
                    eng::Object* owner = nullptr);
    // The picture, decoded (with size caps); a download that is no picture goes to onError.
    static void GetTexture(const std::string& url, OnError onError,
                           std::function<void(eng::Ref<eng::Texture2D>)> onSuccess, eng::Object* owner = nullptr);
    // Saves the answer as `name` directly inside the packaged-assets folder. `name` must be a
    // plain file name: "", ".", "..", a path with separators or an absolute one go to onError
    // and nothing is written. The file is written beside its place and renamed into it, so a
    // failed download never leaves half a file under the name.
    static void GetVideo(const std::string& name, const std::string& url, OnError onError,
                         std::function<void()> onSuccess, eng::Object* owner = nullptr);
    // The first 80 characters of the answer for a status from 200 to 298, padded with NUL
    // characters to 80; "" for any other status or any failure (time-out included).
    [[nodiscard]] static std::string GetHtmlFromUrl(const std::string& resource);

    // Seconds a blocking probe waits at most (a setting).
    static inline double probeTimeoutSeconds = 5.0;
    // Seconds a background request waits at most.
    static inline double requestTimeoutSeconds = 30.0;

    // Whether `name` is a plain file name (see GetVideo).
    [[nodiscard]] static bool PlainFileName(const std::string& name);
};

}  // namespace Brakko
