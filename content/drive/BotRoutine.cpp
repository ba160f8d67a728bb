#include "content/drive/BotRoutine.h"

#include <exception>
#include <utility>

#include "content/drive/Taps.h"
#include "engine/time/Time.h"
#include "sdk/overlay/SdkOverlay.h"

namespace content::drive {

eng::Routine Watched(eng::Routine body, std::string owner, std::function<void(const std::string&)> failed) {
    std::string why;
    bool ended = true;
    try {
        co_await std::move(body);
    } catch (const GaveUp& e) {
        ended = false;
        why = e.what();
    } catch (const std::exception& e) {
        ended = false;
        why = "Exception in routine of '" + owner + "': " + e.what();
    } catch (...) {
        ended = false;
        why = "Exception in routine of '" + owner + "': an exception of unknown type";
    }
    if (!ended && failed) failed(why);
}

eng::Routine WaitFor(std::function<bool()> done, float seconds, bool& ok) {
    const float until = eng::Time::time() + seconds;
    while (!(ok = done()) && eng::Time::time() < until) co_await eng::NextFrame{};
}

eng::Routine ClearServices() {
    sdk::SdkOverlay& overlay = sdk::SdkOverlay::Get();
    const float since = eng::Time::time();
    while (overlay.panelShown()) {
        if (eng::Time::time() - since > kServicesPatience) {
            throw GaveUp("stuck at the services' screen for " + std::to_string(static_cast<int>(kServicesPatience)) + " s");
        }
        // A player who agrees, watches, and buys what it asked for.
        for (const char* answer : {"Consent", "Close", "Buy", "Cancel"}) {
            if (eng::GameObject* button = overlay.ButtonObject(answer)) {
                Tap(*button);
                break;
            }
        }
        co_await eng::WaitFrames{3};
    }
}

eng::Routine TapOn(eng::GameObject* obj, bool& ok) {
    co_await ClearServices();
    ok = obj != nullptr && Tap(*obj);
}

}  // namespace content::drive
