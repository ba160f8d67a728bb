#pragma once
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/shop/ChangeSkinEvent.h"
#include "framework/shop/SkinData.h"
#include "framework/ui/Interfaces.h"
#include "framework/ui/MenuBase.h"

namespace VosselCore::CasualGame::Shop {

class ShopSkin;

class ShopUI : public UI::MenuBase {
public:
    eng::Ref<ShopSkin> shopSkin;

    [[nodiscard]] UI::eMenuName id() const override { return UI::eMenuName::Shop; }
    // The skin tab: the list is built afresh.
    void OnClick_ShopSkin();
    // There is no coin shop yet.
    void OnClick_ShopCoin() {}

private:
    void HideOtherShop() {}
};

// The shop's list of skins: one cell per skin of the registry that is not banned, in registry
// order. The cells live while the list is shown.
class ShopSkin : public eng::Behaviour, public UI::IUIItemContainer, public UI::IMono {
public:
    eng::TemplateRef itemTemplate;  // a ShopSkin_Item cell
    eng::Ref<eng::Transform> itemContainer;

    [[nodiscard]] std::vector<UI::UIItemRef>& items() override { return items_; }
    [[nodiscard]] eng::Component& mono() override { return *this; }
    void Init();
    void UpdateAllItemUI();

protected:
    // The shop's content is hidden: its cells go.
    void OnDisable() override;

private:
    void Clear();
    std::vector<UI::UIItemRef> items_;
};

class IShopItem : public UI::IUIItem {
public:
    virtual void OnClick_Buy() = 0;
    virtual void OnClick_Ads() = 0;
};

// One skin in the shop: icon, name, description, coin price, ads watched of those needed, and
// while the skin is not owned a buy and an ads button; the equipped mark on the equipped skin.
class ShopSkin_Item : public eng::Behaviour, public IShopItem {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> bgImg;
    eng::Ref<eng::Text> itemNameTxt;
    eng::Ref<eng::Text> itemDescriptionTxt;
    eng::Ref<eng::Text> itemCoinPriceTxt;
    eng::Ref<eng::Text> itemAdsTxt;
    eng::Ref<eng::GameObject> notiDot;
    eng::Ref<eng::GameObject> equippedGO;
    eng::Ref<eng::GameObject> buyBtn;
    eng::Ref<eng::GameObject> adsBtn;
    eng::Ref<ChangeSkinEvent> changeSkinEvent;         // the runner's player hears it
    eng::Ref<ChangeSkinEvent> preivewChangeSkinEvent;  // the shop's preview hears it
    bool IsNoticeable = false;

    [[nodiscard]] Data::GameAssetData* info() const override { return info_.Get(); }
    void Init(Data::GameAssetData* info) override;
    [[nodiscard]] UI::IUIItemContainer* container() const override { return container_.Get(); }
    void SetContainer(ShopSkin* list) { container_ = list; }
    void UpdateUI() override;
    // Equips an owned skin (colouring the runner's model); previews any skin.
    void OnItemSelected() override;
    // Pays the price and gains the skin together (one store transaction), then shows the skin's
    // reward popup; "Not enough coin" when the balance is short.
    void OnClick_Buy() override;
    // Counts one watched ad for the skin; the last one needed gains it.
    void OnClick_Ads() override;
    // Shows the skin's popup without any price or count check.
    void OnClick_Claim();
    void ShowNotice() {}
    void HideNotice() {}
    [[nodiscard]] eng::Component& mono() override { return *this; }

protected:
    // Puts the equipped colour on the models one frame after the shop opens.
    void Start() override;

private:
    void Claim();
    void RaiseColour(const eng::Ref<ChangeSkinEvent>& event) const;

    eng::Ref<Data::GameAssetData> info_;
    eng::Ref<SkinData> skinInfo;
    eng::Ref<ShopSkin> container_;
};

}  // namespace VosselCore::CasualGame::Shop
