#include "content/scenes/BattleMenus.h"

#include <string>

#include "battle/BattleEvents.h"
#include "battle/LosePopup.h"
#include "battle/Notification.h"
#include "battle/WinPopup.h"
#include "screens/DungeonDetail.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/QuestProgress.h"
#include "screens/UIManager.h"

namespace content {

// Each listener finds its menu when the battle speaks rather than when the scene is built: the
// menus of a scene come and go with it, and a missing one is reported by its own lookup.
void ConnectBattleToMenus(BattleEvents& events) {
    events.won.AddListener([] {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->winPopup) ui->winPopup->Show();
    });
    events.lost.AddListener([] {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->losePopup) ui->losePopup->Show();
    });
    events.waveComing.AddListener([](int wave) {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) {
            ui->notification->ShowNotification("Wave " + std::to_string(wave));
        }
    });
    events.zombieRunOver.AddListener([] {
        if (UIManager* ui = UIManager::Instance()) {
            if (ui->mainMenu) ui->mainMenu->gameObject().SetActive(true);
            ui->OpenScreen(Screens::Dungeons);
        }
    });
    events.zombieRunCleared.AddListener([](bool won) {
        if (DungeonDetail* dungeon = DungeonDetail::Instance()) dungeon->ClearDungeon(won);
    });
    events.questProgress.AddListener([](QuestType type, int amount) { CountQuestProgress(type, amount); });
}

}  // namespace content
