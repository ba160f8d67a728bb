#include "content/drive/BotRoutine.h"

#include <exception>
#include <utility>

#include "content/drive/Taps.h"
#include "engine/core/Registry.h"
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

void Patience::Begin() {
    if (!running()) Restart();
}

void Patience::Restart() { since_ = eng::Time::time(); }

float Patience::elapsed() const { return running() ? eng::Time::time() - since_ : 0.f; }

std::string StuckAt(std::string_view what, float seconds) {
    return "stuck at " + std::string(what) + " for " + std::to_string(static_cast<int>(seconds)) + " s";
}

eng::Routine WaitFor(std::function<bool()> done, float seconds, bool& ok) {
    const float until = eng::Time::time() + seconds;
    while (!(ok = done()) && eng::Time::time() < until) co_await eng::NextFrame{};
}

eng::Routine ClearServices() {
    sdk::SdkOverlay& overlay = eng::Registry::Plain<sdk::SdkOverlay>();
    Patience wait;
    wait.Begin();
    while (overlay.panelShown()) {
        if (wait.Outlasted(kServicesPatience)) throw GaveUp(StuckAt("the services' screen", kServicesPatience));
        // A player who agrees, watches, and buys what it asked for.
        AnswerServicesScreen(Purchase::Buy);
        co_await eng::WaitFrames{3};
    }
}

eng::Routine TapOn(eng::GameObject* obj, bool& ok) {
    co_await ClearServices();
    ok = obj != nullptr && Tap(*obj);
}

}  // namespace content::drive
