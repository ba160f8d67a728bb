#pragma once
#include "battle/TimelineData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A card showing one battle's data: on the evolution screen, or as a timeline-chart entry.
class BattleItem : public eng::Behaviour {
public:
    eng::Ref<BattleData> battleData;  // set by Set
    eng::Ref<eng::Text> nameBattle;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Text> time;
    eng::Ref<eng::Sprite> unshowIcon;  // the placeholder of a battle not yet reached

    void Set(BattleData& data);
    // isShow false: the placeholder, texts emptied; battleData is not changed either way.
    void SetInChart(BattleData& data, bool isShow);
};
