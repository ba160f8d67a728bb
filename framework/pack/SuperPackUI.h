#pragma once
#include <memory>

#include "engine/events/Callback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pack/PackReward.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::Pack {

// The super pack offer: the registry's pack, bought once with real money through the services
// facade (product "super_pack").
class SuperPackUI : public UI::MenuBase {
public:
    static constexpr const char* kProductId = "super_pack";

    eng::Ref<eng::Text> packName;
    eng::Ref<eng::Text> priceTxt;
    eng::Ref<eng::Image> packIcon;
    eng::Ref<eng::Button> buyBtn;
    eng::Ref<PackReward> packReward;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::SuperPack; }
    // Takes the registry's pack and shows it; once bought, the buy button reads "Already Bought"
    // and takes no press. Without a services facade there is nothing to buy with (logged).
    void Init();
    void OnClick_Buy();
    // The purchase's success: the pack closes, then every reward is granted and the pack marked
    // bought, all in one store transaction. A second success (a store that redelivers) grants
    // nothing.
    void BuySuccess();

    // The success event handed to the facade by the last buy press (null before any). Tests
    // raise it to stand for a completed purchase.
    [[nodiscard]] const std::shared_ptr<eng::Callback<>>& purchaseCompleted() const { return purchaseCompleted_; }

private:
    std::shared_ptr<eng::Callback<>> purchaseCompleted_;
};

}  // namespace VosselCore::CasualGame::Pack
