/*
 * Turns a control into a touch at its centre and finds controls by name below a root. Tap goes
 * through Reachable and TopAt, so input is queued only when the raycast at that point hits the
 * control or something inside it.
 */
#include "content/drive/Taps.h"

#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "sdk/overlay/SdkOverlay.h"

namespace content::drive {
namespace {

// Null when the object has a plain transform; TopAt checks for this. Queue does not, and relies on
// Tap having asked Reachable first.
const eng::RectTransform* RectOf(const eng::GameObject& obj) {
    return dynamic_cast<const eng::RectTransform*>(&obj.transform());
}

void Queue(eng::PointerInput::Kind kind, const eng::GameObject& obj) {
    eng::Input::Queue({kind, RectOf(obj)->screenCenter(), 0, eng::PointerSource::Touch});
}

}  // namespace

eng::GameObject* TopAt(eng::GameObject& obj) {
    const eng::RectTransform* rt = RectOf(obj);
    if (rt == nullptr || !obj.activeInHierarchy()) return nullptr;
    // Pending layout is applied first, so the centre is where the control will be drawn.
    eng::Canvas::ForceUpdateCanvases();
    return eng::EventSystem::Get().RaycastTop(rt->screenCenter());
}

bool Reachable(eng::GameObject& obj) {
    const eng::GameObject* top = TopAt(obj);
    return top != nullptr && top->transform().IsChildOf(obj.transform());
}

bool Tap(eng::GameObject& obj) {
    if (!Reachable(obj)) return false;
    Queue(eng::PointerInput::Kind::Down, obj);
    Queue(eng::PointerInput::Kind::Up, obj);
    return true;
}

eng::GameObject* FindChild(eng::GameObject& root, std::string_view name, bool includeInactive) {
    for (eng::Transform* t : root.transform().children()) {
        if (!t->IsAlive()) continue;
        eng::GameObject& child = t->gameObject();
        // Skipping an inactive child skips everything below it as well.
        if (!includeInactive && !child.activeSelf()) continue;
        if (child.name == name) return &child;
        if (eng::GameObject* deeper = FindChild(child, name, includeInactive)) return deeper;
    }
    return nullptr;
}

// Names need not be direct children: "Body/Close" finds Body, then the first Close at any depth
// below it. An empty path gives `root` itself, and a missing name ends the search with null.
eng::GameObject* FindPath(eng::GameObject& root, std::string_view path, bool includeInactive) {
    eng::GameObject* at = &root;
    while (at != nullptr && !path.empty()) {
        const size_t slash = path.find('/');
        at = FindChild(*at, path.substr(0, slash), includeInactive);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

bool AnswerServicesScreen(Purchase purchase) {
    sdk::SdkOverlay& overlay = eng::Registry::Plain<sdk::SdkOverlay>();
    if (!overlay.panelShown()) return false;
    // Cancel comes last for a buyer too: a dialog that offers no Buy is still closed.
    for (const char* answer : {"Consent", "Close", purchase == Purchase::Buy ? "Buy" : "Cancel", "Cancel"}) {
        if (eng::GameObject* button = overlay.ButtonObject(answer)) {
            Tap(*button);
            return true;
        }
    }
    return true;
}

}  // namespace content::drive
