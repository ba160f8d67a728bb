/*
 * Refreshes the lock state of the evolution tab each time the bar is enabled, and switches to that
 * tab when an evolution is available. A press on a tab goes through the same Load, which hands one
 * index to both the panes and the buttons.
 */
#include "screens/TabPane_GridEvent.h"

#include "battle/PlayerPersistentData.h"
#include "engine/core/Transform.h"
#include "screens/EvolutionPane.h"

namespace {
constexpr int kEvolutionTab = 1;
}

void TabPane_GridEvent::OnEnable() { Show(); }

void TabPane_GridEvent::Show() {
    bool unlocked = false;
    if (PlayerPersistentData* data = PlayerPersistentData::Instance()) {
        unlocked = data->NumberPlay() > 1 || data->GetBattleEnemyinTimeLine() >= 2;
    }
    if (lockEvolution) lockEvolution->SetActive(!unlocked);
    if (unlockEvolution) unlockEvolution->SetActive(unlocked);
    // A locked tab lets a press fall through to what lies under it.
    if (evolutionBtn) evolutionBtn->SetRaycastTarget(unlocked);
    if (EvolutionPane::HasEvolutionAvailable()) Load(kEvolutionTab);
}

bool TabPane_GridEvent::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    // The sibling position of the pressed object is the tab index, so reordering the buttons in
    // the scene changes which pane they open.
    Load(clicked.transform().GetSiblingIndex());
    return true;
}

void TabPane_GridEvent::Load(int index) {
    if (mainPane) mainPane->Show(index);
    if (tabPane) tabPane->ShowTab(index);
}
