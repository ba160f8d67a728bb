// The skin shop: its cells, buying, ads, selecting and the colour events.
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/shop/ShopUI.h"
#include "framework/shop/SkinClaimPopup.h"
#include "framework/ui/NoticeController.h"
#include "tests/framework/CasualWorld.h"

namespace casual_test {
namespace {

using Shop::ShopSkin_Item;
using UI::eMenuName;

// Each test starts from a registry of three skins: 0 is free, 1 is banned and 2 costs 250 coins or
// three ads. The shop menu holds one list, whose cells come from the template registered in the
// constructor.
class SkinShop : public CasualWorld {
protected:
    static constexpr const char* kCell = "Test/ShopCell";

    SkinShop() {
        runnerColour = eng::CreateAsset<Shop::ChangeSkinEvent>();
        previewColour = eng::CreateAsset<Shop::ChangeSkinEvent>();
        // The factory runs when the list makes a cell, not here. It reads both events through the
        // captured fixture, so they have to be set before the shop is first shown.
        eng::Templates::Register(kCell, [this] {
            eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>("Cell");
            auto* cell = root->AddComponent<ShopSkin_Item>();
            auto child = [&](const char* name) { return eng::GameObject::Create<eng::RectTransform>(name, &root->transform()); };
            cell->itemNameTxt = child("Name")->AddComponent<eng::Text>();
            cell->itemCoinPriceTxt = child("Price")->AddComponent<eng::Text>();
            cell->itemAdsTxt = child("Ads")->AddComponent<eng::Text>();
            cell->buyBtn = child("Buy");
            cell->adsBtn = child("WatchAd");
            cell->equippedGO = child("Equipped");
            cell->changeSkinEvent = runnerColour;
            cell->preivewChangeSkinEvent = previewColour;
            return root;
        });
        // The listeners keep each colour in order of arrival, so a test can check how often an
        // event fired as well as what it carried.
        runnerColour->AddListener([this](eng::Color c) { runner.push_back(c); });
        previewColour->AddListener([this](eng::Color c) { preview.push_back(c); });
        classic = Skin(0, 0, 0);
        // The banned skin sits in the middle so that list positions and ids differ: skin 2 ends up
        // at position 1.
        registry().skins = {classic, Skin(1, 50, 2, /*banned=*/true), Skin(2, 250, 3)};
        AddMenu<TestMenu>("MainMenu")->which = eMenuName::MainMenu;
        shop = AddMenu<Shop::ShopUI>("Shop");
        eng::GameObject* list = eng::GameObject::Create<eng::RectTransform>("List", &shop->screenContent->transform());
        shop->shopSkin = list->AddComponent<Shop::ShopSkin>();
        shop->shopSkin->itemTemplate = eng::TemplateRef{kCell};
        // Cells become children of the list object itself, which lets the tests count them through
        // the hierarchy too.
        shop->shopSkin->itemContainer = &list->transform();
        AddMenu<Shop::SkinClaimPopup>("SkinClaimPopup");
        RunFrames(1);
    }

    // Takes a position in the list, not a skin id: Cell(1) is skin 2. There is no range check, and
    // the list has to be showing, since hiding it empties items().
    ShopSkin_Item* Cell(size_t i) { return shop->shopSkin->items()[i].as<ShopSkin_Item>(); }
    int SkinId(size_t i) { return Cell(i)->info()->ID(); }

    Shop::ShopUI* shop = nullptr;
    Shop::SkinData* classic = nullptr;
    Shop::ChangeSkinEvent* runnerColour = nullptr;
    Shop::ChangeSkinEvent* previewColour = nullptr;
    std::vector<eng::Color> runner, preview;
};

TEST_F(SkinShop, ListsTheSkinsThatAreNotBannedInTheirOrderAndPutsTheEquippedColourOnTheModels) {
    controller().ShowShopUI();
    ASSERT_EQ(shop->shopSkin->items().size(), 2u);
    EXPECT_EQ(SkinId(0), 0);
    EXPECT_EQ(SkinId(1), 2);
    EXPECT_EQ(Cell(1)->itemCoinPriceTxt->text(), "250");
    EXPECT_EQ(Cell(1)->itemAdsTxt->text(), "0/3");
    EXPECT_FALSE(Cell(0)->buyBtn->activeSelf());
    EXPECT_TRUE(Cell(0)->equippedGO->activeSelf());
    RunFrames(2);  // the cells' first frame, then one more
    // Comparing with a vector of one colour also proves that the event fired once, although there
    // are two cells and several frames have run.
    EXPECT_EQ(runner, std::vector<eng::Color>{classic->SkinColor()});
    EXPECT_EQ(preview, std::vector<eng::Color>{classic->SkinColor()});

    shop->OnClick_ShopSkin();  // the tab again: a fresh list, one cell per skin
    RunFrames(1);
    EXPECT_EQ(shop->shopSkin->items().size(), 2u);
    // Cells of the former list left under the container would show up here, while items() alone
    // would not reveal them.
    EXPECT_EQ(shop->shopSkin->GetComponentsInChildren<ShopSkin_Item>().size(), 2u);
    controller().CloseMenu(shop, false);
    RunFrames(1);
    EXPECT_TRUE(shop->shopSkin->items().empty());  // hidden, the list goes
}

TEST_F(SkinShop, BuyingTakesThePriceAndGainsTheSkinWithoutEquippingIt) {
    // One coin short of the price of 250.
    StoreText("Coin", "249");
    controller().ShowShopUI();
    Cell(1)->OnClick_Buy();
    EXPECT_EQ(profile().Coin(), 249);
    EXPECT_FALSE(profile().CheckSkinObtain(2));
    ASSERT_NE(UI::NoticeController::instance(), nullptr);
    RunFor(0.3f);  // the first notice of a run is dropped within 0.2 s of its start
    // Pressed again because the notice of the first press falls in the span where it is dropped.
    // That is also why just one text is expected below.
    Cell(1)->OnClick_Buy();
    auto notices = UI::NoticeController::instance()->GetComponentsInChildren<eng::Text>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->text(), "Not enough coin");

    // 249 + 1 is exactly the price, so this checks that an equal balance is enough and that the
    // whole 250 is taken.
    profile().AddCoin(1);
    Cell(1)->OnClick_Buy();
    EXPECT_EQ(profile().Coin(), 0);
    EXPECT_EQ(Stored("SkinObtainIds"), "[0,2]");
    EXPECT_FALSE(Cell(1)->buyBtn->activeSelf());
    EXPECT_FALSE(Cell(1)->adsBtn->activeSelf());
    EXPECT_EQ(profile().GetSkinEquipped(), 0);
    EXPECT_TRUE(Cell(0)->equippedGO->activeSelf());
    // The skin's popup shows what was bought; its claim adds nothing more.
    auto* popup = dynamic_cast<Shop::SkinClaimPopup*>(controller().GetMenu(eMenuName::SkinClaimPopup));
    ASSERT_TRUE(popup->screenContent->activeSelf());
    popup->OnClick_ClaimReward();
    EXPECT_EQ(Stored("SkinObtainIds"), "[0,2]");
    Cell(1)->OnClick_Buy();  // owned: a stale press costs nothing
    EXPECT_EQ(profile().Coin(), 0);
}

// The count goes 0/3, 1/3, 2/3, and the third ad gives the skin. No frame runs between the
// presses, so each one has to update the label and the buttons of the same cell within its own
// call.
TEST_F(SkinShop, TheLastAdNeededUnlocksTheSkin) {
    controller().ShowShopUI();
    ShopSkin_Item* mint = Cell(1);
    mint->OnClick_Ads();
    EXPECT_EQ(mint->itemAdsTxt->text(), "1/3");
    mint->OnClick_Ads();
    EXPECT_EQ(mint->itemAdsTxt->text(), "2/3");
    // Until the last ad the skin can still be bought with coins.
    EXPECT_TRUE(mint->buyBtn->activeSelf());
    mint->OnClick_Ads();
    EXPECT_TRUE(profile().CheckSkinObtain(2));
    EXPECT_FALSE(mint->buyBtn->activeSelf());
    EXPECT_FALSE(mint->adsBtn->activeSelf());
}

TEST_F(SkinShop, SelectingPreviewsAnySkinButEquipsOnlyAnOwnedOne) {
    controller().ShowShopUI();
    // Opening the shop sends the equipped colour to both events. These frames let that happen
    // before the records are cleared, so what follows comes from the selections alone.
    RunFrames(2);
    runner.clear();
    preview.clear();
    const eng::Color mint = dynamic_cast<Shop::SkinData*>(Cell(1)->info())->SkinColor();
    Cell(1)->OnItemSelected();
    EXPECT_EQ(profile().GetSkinEquipped(), 0);
    EXPECT_TRUE(runner.empty());
    EXPECT_EQ(preview, std::vector<eng::Color>{mint});
    // The skin is given straight to the profile, without telling the cell. The next selection
    // therefore has to look up ownership at that moment rather than rely on what the cell showed
    // before.
    profile().GainSkin(2);
    Cell(1)->OnItemSelected();
    EXPECT_EQ(profile().GetSkinEquipped(), 2);
    EXPECT_EQ(runner, std::vector<eng::Color>{mint});
    EXPECT_TRUE(Cell(1)->equippedGO->activeSelf());
    // Equipping has to refresh the cell that loses the mark as well as the one that gains it.
    EXPECT_FALSE(Cell(0)->equippedGO->activeSelf());
}

}  // namespace
}  // namespace casual_test
