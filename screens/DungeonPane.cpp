/*
 * Hands each item its dungeon by position whenever the pane is enabled, and routes clicks to the
 * item that owns the clicked object.
 */
#include "screens/DungeonPane.h"

#include <string>

#include "engine/core/Log.h"

void DungeonPane::OnEnable() {
    size_t i = 0;
    for (DungeonItem* shown : gameObject().GetComponentsInChildren<DungeonItem>()) {
        DungeonData* data = i < dungeonDatas.size() ? dungeonDatas[i].Get() : nullptr;
        if (data == nullptr) {
            eng::Debug::LogError("DungeonPane has no dungeon for item " + std::to_string(i) + " ('" +
                                 shown->gameObject().name + "'): it stays blank");
        }
        shown->Set(data);
        // Advances past blank items too, so one missing dungeon doesn't shift the ones after it.
        ++i;
    }
}

bool DungeonPane::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    item = clicked.GetComponentInParent<DungeonItem>();
    if (item) item->EnterBtn();
    return true;
}
