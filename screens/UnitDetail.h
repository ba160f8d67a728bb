#pragma once
#include "battle/UnitData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Singleton.h"
#include "screens/UnitItem.h"

// The popup that compares a unit of the stage with its enemy counterpart, page by page (three
// pages: 0, 1, 2). The page arrows show only where a page lies.
class UnitDetail : public Singleton<UnitDetail> {
public:
    static constexpr int kPages = 3;

    eng::Ref<eng::GameObject> mainPane;
    eng::Ref<eng::GameObject> shadow;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> timeline;
    eng::Ref<UnitItem> allyUnit;
    eng::Ref<UnitItem> enemyUnit;
    eng::Ref<eng::Image> nextPage;
    eng::Ref<eng::Image> prevPage;
    eng::Ref<UnitInfo> ally;
    eng::Ref<UnitInfo> enemy;
    int numberUnit = 0;  // the page shown

    // A page outside either roster shows nothing and logs the rosters' sizes.
    void Show(UnitInfo& allyInfo, UnitInfo& enemyInfo, int index);
    void Next();
    void Prev();
    void Hide();
};
