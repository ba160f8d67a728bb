#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/EventHolder.h"

// The bottom menu bar: five entries in Screens order. Entries unlock with the stored play count
// (upgrades from the first battle, the rest from the fourth), each unlock's tutorial arrow shows
// once per install, and badges shake while an upgrade, an evolution or a card pull is affordable.
class MenuPane_GridEvent : public EventHolder {
public:
    // Child 1 of each entry is its selection highlight, child 2 its icon.
    std::vector<eng::Ref<eng::GameObject>> items;
    eng::Ref<eng::GameObject> upgradeNotice;
    eng::Ref<eng::GameObject> itemNotice;
    eng::Ref<eng::RectTransform> upgradeArrow;
    eng::Ref<eng::RectTransform> itemArrow;
    eng::Ref<eng::GameObject> dungeonLock;
    eng::Ref<eng::GameObject> upgradeLock;
    eng::Ref<eng::GameObject> itemLock;
    eng::Ref<eng::GameObject> shopLock;

    // Opens screen `index` and marks its entry.
    void Load(int index);
    void IsShowUpgradeNotice();
    void IsShowItemNotice();

protected:
    // The scene's screens, UIManager and the stored values are in place.
    void Start() override;
    // "FirstItem": the entry at the hit's sibling index; "SecondItem" (a lock): the toast.
    bool ClickAction(eng::PointerEventData& eventData, eng::GameObject& clicked) override;

private:
    void Set();
    static void Bounce(eng::RectTransform& arrow);
    static void Shake(eng::GameObject& notice);
};
