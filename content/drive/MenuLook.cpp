/*
 * Looks up the battle menu's screens and bar entries from the UI manager down, keeping nothing
 * between calls.
 */
#include "content/drive/MenuLook.h"

#include "screens/MenuPane_GridEvent.h"
#include "screens/UIManager.h"

namespace content::drive {

UIManager* Ui() { return UIManager::Instance(); }

MenuPane_GridEvent* Bar() { return Ui() != nullptr ? Ui()->mainMenu.Get() : nullptr; }

eng::GameObject* ScreenObject(Screens screen) {
    UIScreen* s = Ui() != nullptr ? Ui()->screen(screen) : nullptr;
    return s != nullptr ? &s->gameObject() : nullptr;
}

bool ScreenOpen(Screens screen) {
    eng::GameObject* s = ScreenObject(screen);
    return s != nullptr && s->activeInHierarchy();
}

eng::GameObject* BarButton(Screens screen) {
    MenuPane_GridEvent* bar = Bar();
    const auto i = static_cast<size_t>(screen);
    // The enum's value is the index into the bar's items; one past the end gives null, as an empty
    // slot does.
    return bar != nullptr && i < bar->items.size() ? bar->items[i].Get() : nullptr;
}

}  // namespace content::drive
