#pragma once
#include <array>

#include "battle/CardData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CardDetail;

// One card: an entry of the collection (copies toward the next upgrade, level, the bouncing
// arrow while an upgrade is possible) or, in its pull form, a card of a pull's result.
class CardItem : public eng::Behaviour {
public:
    static constexpr const char* kUpgradeTweenPrefix = "upgrade";

    eng::Ref<CardData> cardInfo;
    std::array<eng::Ref<eng::Sprite>, 4> paneType;  // backgrounds by CardType
    eng::Ref<eng::Image> pane;
    eng::Ref<eng::Text> numberCardTxt;  // copies + "/" + copies needed
    eng::Ref<eng::Text> levelCard;      // "Lv." + level
    int level = 1;
    int numberCard = 0;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> upgradeIcon;
    eng::Ref<eng::Image> loading;      // copies bar
    eng::Ref<eng::Image> loadingFull;  // the full bar's look
    eng::Ref<CardDetail> cardDetail;        // not read
    eng::Ref<eng::Image> loadingNumberCard;  // not read
    eng::Ref<eng::GameObject> newCardNotification;
    int cardUpgrade = 2;  // copies needed for the next level

    void Set(CardData& info);
    void SetCardPull(CardData& info, bool isNewCard);
    void ShowInfo();
    // Raises the stored level by one, spending nothing; nothing calls it.
    void UpgradeLevel();

private:
    void ShowFace(CardData& info);
};
