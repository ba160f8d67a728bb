/*
 * Finds menus afresh on each call, from controller to menu to content to child, and answers null
 * or false as soon as one link is missing.
 */
#include "content/drive/CasualMenus.h"

#include "content/drive/Taps.h"
#include "engine/core/Engine.h"
#include "framework/ui/UIController.h"

namespace content::drive {

using VosselCore::CasualGame::UI::eMenuName;
using VosselCore::CasualGame::UI::MenuBase;
using VosselCore::CasualGame::UI::UIController;

UIController* Controller() { return eng::FindObjectOfType<UIController>(); }

MenuBase* Menu(eMenuName name) {
    UIController* ui = Controller();
    if (ui == nullptr) return nullptr;
    // Empty slots are skipped, and of two menus with the same id the first in the list is
    // returned.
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
    return FindChild(*m->screenContent, child, true);
}

}  // namespace content::drive
