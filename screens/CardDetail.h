#pragma once
#include <array>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Singleton.h"
#include "screens/CardItem.h"

class CardPane;

// The card detail pane: one card's rarity, level, copies and buff rows, and its upgrade, which
// spends copies only (2 at level 1, 3 at level 2, 4 from level 3 on) and has no highest level.
class CardDetail : public Singleton<CardDetail> {
public:
    static constexpr const char* kTweenId = "detail";

    eng::Ref<CardPane> cardPane;
    eng::Ref<eng::GameObject> mainPane;
    std::array<eng::Ref<eng::Sprite>, 4> iconFrames;  // by CardType
    std::array<eng::Ref<eng::Sprite>, 4> lvFrames;    // by CardType
    std::array<eng::Color, 4> typeTextColors;         // by CardType
    eng::Ref<eng::Text> name, lvTxt, numberCardTxt, type;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Image> iconFrame, lvFrame;
    eng::TemplateRef buffItemTemplate;  // a BuffItem row
    eng::Ref<eng::Transform> buffContent;
    eng::Ref<eng::Image> upgradeBtn, nonUpgradeBtn;
    eng::Ref<eng::Image> upgradeIcon;
    eng::Ref<eng::Image> loading;
    eng::Ref<CardItem> item;  // the entry shown
    eng::Ref<eng::GameObject> shadow;

    void Show(CardItem& cardItem);
    // Spends the copies shown as needed and raises the level. Refused (with a line in the log)
    // when the copies do not cover it: the button offering it may be a frame late.
    void Upgrade();
    void Hide();
};
