/*
 * Gives coroutine bots their means to find objects, tap them and wait on the screen. Tap checks by
 * raycast that the object is really on top before it queues a press and release. TapOn first runs
 * ClearServices, so that an overlay does not take the tap, and the menu helpers look a screen up
 * through the UIController on each call.
 */
#include "app/BotKit.h"

#include <string>

#include "content/drive/BotRoutine.h"
#include "content/drive/Taps.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIController.h"
#include "sdk/overlay/SdkOverlay.h"

namespace gorran::bot {

using VosselCore::CasualGame::UI::eMenuName;
using VosselCore::CasualGame::UI::MenuBase;
using VosselCore::CasualGame::UI::UIController;

// Searches each child's whole subtree before its next sibling. The root itself is not compared,
// destroyed objects are skipped with all below them, and hidden ones can still be returned.
eng::GameObject* FindChild(eng::GameObject& root, std::string_view name) {
    for (eng::Transform* t : root.transform().children()) {
        if (!t->IsAlive()) continue;
        if (t->gameObject().name == name) return &t->gameObject();
        if (eng::GameObject* deeper = FindChild(t->gameObject(), name)) return deeper;
    }
    return nullptr;
}

bool Tap(eng::GameObject* obj) {
    if (obj == nullptr || !obj->activeInHierarchy()) return false;
    // The layout is brought up to date first, so that the centre and the raycast use current
    // positions.
    eng::Canvas::ForceUpdateCanvases();
    const auto* rt = dynamic_cast<const eng::RectTransform*>(&obj->transform());
    if (rt == nullptr) return false;
    const eng::Vector2 p = rt->screenCenter();
    eng::GameObject* top = eng::EventSystem::Get().RaycastTop(p);
    // A hit on a child, such as a label on the button, counts as the button.
    if (top == nullptr || !top->transform().IsChildOf(obj->transform())) return false;
    eng::Input::Queue({eng::PointerInput::Kind::Down, p, 0, eng::PointerSource::Touch});
    eng::Input::Queue({eng::PointerInput::Kind::Up, p, 0, eng::PointerSource::Touch});
    return true;
}

UIController* Controller() { return eng::FindObjectOfType<UIController>(); }

MenuBase* Menu(eMenuName name) {
    UIController* ui = Controller();
    if (ui == nullptr) return nullptr;
    for (const auto& m : ui->_menus)
        if (m && m->id() == name) return m.Get();
    return nullptr;
}

bool Shown(eMenuName name) {
    MenuBase* m = Menu(name);
    return m != nullptr && m->screenContent && m->screenContent->activeInHierarchy();
}

eng::GameObject* InMenu(eMenuName name, std::string_view child) {
    MenuBase* m = Menu(name);
    if (m == nullptr || !m->screenContent) return nullptr;
    return FindChild(*m->screenContent, child);
}

eng::Routine WaitFor(std::function<bool()> done, float seconds, bool& ok) {
    // `done` is tested before the clock, so it is asked at least once even with zero seconds. `ok`
    // is a reference and must outlive the routine.
    const float until = eng::Time::time() + seconds;
    while (!(ok = done()) && eng::Time::time() < until) co_await eng::NextFrame{};
}

eng::Routine ClearServices() {
    sdk::SdkOverlay& overlay = sdk::SdkOverlay::Get();
    const float since = eng::Time::time();
    while (overlay.panelShown()) {
        if (eng::Time::time() - since > content::drive::kServicesPatience) {
            throw content::drive::GaveUp("stuck at the services' screen for " +
                                         std::to_string(static_cast<int>(content::drive::kServicesPatience)) + " s");
        }
        // A player who agrees, watches, and buys what it asked for.
        for (const char* answer : {"Consent", "Close", "Buy", "Cancel"}) {
            if (eng::GameObject* button = overlay.ButtonObject(answer)) {
                Tap(button);
                break;
            }
        }
        // Leaves time for the tap to be handled before the overlay is read again.
        co_await eng::WaitFrames{3};
    }
}

eng::Routine TapOn(eng::GameObject* obj, bool& ok) {
    co_await ClearServices();
    ok = Tap(obj);
}

}  // namespace gorran::bot
