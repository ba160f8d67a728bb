#pragma once
#include "battle/PlayerPersistentData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

// The popup that says coins or gems are short and leads to the shop.
class OutofCurrency : public eng::Behaviour {
public:
    eng::Ref<eng::Sprite> coinIcon;
    eng::Ref<eng::Sprite> gemIcon;
    eng::Ref<eng::Image> icon;

    void OpenPane(CurrencyType type);
    void ClosePane();
    // Switches to the shop through the bottom bar, then closes.
    void GoShopBtn();
};
