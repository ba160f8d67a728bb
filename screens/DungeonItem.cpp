/*
 * Shows one dungeon's summary and passes taps on to the shared detail pane. Keys and lock state
 * come from DungeonDetail's helpers, so both screens read the stored values by the same rules.
 */
#include "screens/DungeonItem.h"

#include <string>

#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "screens/DungeonDetail.h"
#include "screens/UIManager.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
}  // namespace

void DungeonItem::Set(DungeonData* data) {
    dungeonData = data;
    if (data == nullptr) {
        if (nameDungeon) nameDungeon->SetText("");
        if (keyTxt) keyTxt->SetText("");
        SetActive(enterBtn, false);
        SetActive(adsBtn, false);
        // The overlay goes too, so a blank item shows no button at all.
        SetActive(lockBtn, false);
        return;
    }
    if (nameDungeon) nameDungeon->SetText(data->name);
    const int keys = DungeonDetail::KeysHeld(*data);
    if (keyTxt) keyTxt->SetText(std::to_string(keys) + "/" + std::to_string(DungeonDetail::kMaxKeys));
    // The lock is independent of the keys: a locked dungeon still shows the enter or the ads
    // button along with the overlay.
    SetActive(lockBtn, DungeonDetail::IsLocked(*data));
    SetActive(enterBtn, keys > 0);
    SetActive(adsBtn, keys <= 0);
}

void DungeonItem::EnterBtn() {
    if (!dungeonData) return;
    if (DungeonDetail* detail = DungeonDetail::Instance()) detail->Set(dungeonData.Get());
}

// Uses the same wording as the refusal in DungeonDetail::EnterBtn.
void DungeonItem::LockedNotice() {
    if (!dungeonData) return;
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) {
        ui->notification->ShowNotification("Opens in timeline " + std::to_string(dungeonData->timelineUnlock));
    }
}
