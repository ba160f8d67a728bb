// The shop screen: the three bundles and the offers.
#include <array>
#include <string>

#include "battle/ResourcePaths.h"
#include "battle/ShopData.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/EventHolder.h"
#include "screens/ShopItem.h"
#include "screens/ShopPane.h"
#include "screens/UIScreen.h"
#include "services/IAPEvent.h"

namespace content::main {
namespace {

using namespace ui;

// The column count also sets the shop's capacity: two rows of 4 make 8 offers.
constexpr int kOfferColumns = 4;
constexpr eng::Vector2 kOfferSize{230.f, 290.f};
// A step of 250 leaves 20 between cards 230 wide; the row step of 310 leaves the same 20 between
// cards 290 high. Change a size and its step together.
constexpr float kOfferStep = 250.f;
constexpr float kFirstOfferRow = 635.f;  // from the body's top
constexpr float kOfferRowStep = 310.f;

// The grant events are the purchase manager's own assets: one load by path, one object.
eng::Ref<IAPEvent> GrantEvent(const char* name) {
    // A missing asset is logged and an empty reference returned, so the screen is still built and
    // the log names the path to look for.
    eng::Ref<IAPEvent> e = eng::Resources::Load<IAPEvent>(std::string("IAP/") + name);
    if (!e) eng::Debug::LogError(std::string("No purchase grant event at 'IAP/") + name + "': the shop cannot grant it");
    return e;
}

// Holds pointers to text it does not own; the literals used below outlive it. An unused line is
// null, and three lines is the most a card can take.
struct BundleFace {
    const char* name;
    const char* title;
    std::array<const char*, 3> lines;
    const char* priceCaption;
};

// A bundle card with its purchase button; returns the button's caption, which shows the
// price or "Purchased".
eng::Text* BuildBundle(eng::GameObject& row, const BundleFace& face, ShopPane& pane, void (ShopPane::*buy)(),
                       eng::GameObject*& card) {
    // The card is handed back through the reference parameter, because the return value is already
    // taken by the caption.
    card = &Panel(row, face.name, Centre({0.f, 0.f}, {320.f, 320.f}), kPanel)->gameObject();
    Label(*card, "Title", FromTop(0.f, 45.f, {300.f, 70.f}), face.title, 40, Rgb(0xF5C518));
    // Lines stand at 105, 147 and 189 from the card's top, and a null one takes up no space. The
    // third ends at 209 and the button starts at 212, so there is no room for a fourth.
    float y = 105.f;
    for (const char* line : face.lines) {
        if (line == nullptr) continue;
        Label(*card, "Line", FromTop(0.f, y, {300.f, 40.f}), line, 30);
        y += 42.f;
    }
    eng::Button* button = ButtonObj(*card, "Buy", At({0.5f, 0.f}, {0.f, 60.f}, {260.f, 96.f}),
                                    {.colour = kGreen, .text = face.priceCaption, .fontSize = 44});
    OnClick(*button, &pane, buy);
    // ButtonObj returns the button only, so its caption is found among the children. A second text
    // inside the button could be picked up instead.
    return button->gameObject().GetComponentInChildren<eng::Text>(true);
}

// Index counts from 0 and runs along the rows: index 5 is column 1 of row 1, at x -125 and 945
// from the top. The data must not be null, since it is read while the card is built.
ShopItem* BuildOffer(eng::GameObject& grid, int index, eng::Ref<ShopData> data) {
    const int column = index % kOfferColumns;
    const int row = index / kOfferColumns;
    // Centres the columns on the grid: column 0 lands at (0 - 1.5) * 250 = -375 and column 3 at
    // 375. Dividing by 2.f matters, as a whole-number division would give 1 and shift the row to
    // the right.
    const float x = (static_cast<float>(column) - (kOfferColumns - 1) / 2.f) * kOfferStep;
    eng::GameObject& card = Panel(grid, "Offer" + std::to_string(index + 1),
                                  FromTop(x, kFirstOfferRow + static_cast<float>(row) * kOfferRowStep, kOfferSize),
                                  kPanel)
                                ->gameObject();
    auto* offer = card.AddComponent<ShopItem>();
    offer->data = data;
    // Whatever is neither gems nor keys gets the coin picture, so a new item type shows as coins
    // until it has a case here.
    const char* icon = data->itemType == ShopItemType::Gem   ? "Sprites/UI/Gem"
                       : data->itemType == ShopItemType::Key ? "Sprites/UI/Key"
                                                             : "Sprites/UI/Coin";
    Icon(card, "Icon", FromTop(0.f, 75.f, {100.f, 100.f}), LoadSprite(icon));
    offer->itemAmount = Label(card, "Amount", FromTop(0.f, 160.f, {210.f, 56.f}), "", 46);
    // The price is the offer's only pointer target: the pane hears the tap, by this tag.
    const eng::Color priceColour = data->wayToBuy == WayToBuy::Money ? kGreen
                                   : data->wayToBuy == WayToBuy::Ads ? Rgb(0x8E5BD9)
                                                                     : Rgb(0x3A7BD5);
    eng::GameObject& priceButton = Panel(card, "Price", At({0.5f, 0.f}, {0.f, 52.f}, {200.f, 84.f}), priceColour, true)
                                       ->gameObject();
    priceButton.tag = "FirstItem";
    // Picks the layout of the price. The last branch is the plain price for money, while the
    // colour choice above falls back to the gem colour, so a new way to buy needs a case in both.
    if (data->wayToBuy == WayToBuy::Gem) {
        // The icon covers 15 to 65 from the button's left and the number 75 to 195, inside the
        // width of 200.
        Icon(priceButton, "GemIcon", At({0.f, 0.5f}, {40.f, 0.f}, {50.f, 50.f}), LoadSprite("Sprites/UI/Gem"));
        offer->price = Label(priceButton, "Text", At({0.f, 0.5f}, {135.f, 0.f}, {120.f, 70.f}), "", 40);
    } else if (data->wayToBuy == WayToBuy::Ads) {
        Label(priceButton, "Ad", At({0.f, 0.5f}, {42.f, 0.f}, {60.f, 70.f}), "Ad", 32, Rgb(0xF5C518));
        offer->price = Label(priceButton, "Text", At({0.f, 0.5f}, {140.f, 0.f}, {110.f, 70.f}), "", 40);
    } else {
        offer->price = Label(priceButton, "Text", Fill(6.f), "", 40);
    }
    // An offer gets all three coin grants whatever it sells. They must be set before
    // ListenForGrants is called on it.
    offer->bonus1kCoin = GrantEvent("BonusCoin1k");
    offer->bonus3kCoin = GrantEvent("BonusCoin3k");
    offer->bonus10kCoin = GrantEvent("BonusCoin10k");
    return offer;
}

}  // namespace

UIScreen* BuildShopScreen(eng::GameObject& parent, MainParts& /*parts*/) {
    UIScreen* screen = ScreenRoot(parent, "ShopScreen", false);
    eng::GameObject* body = Node(screen->gameObject(), "Body", Body());
    // Opaque: the field and its bases stay out of sight behind the shop.
    eng::Image* background = Panel(*body, "Grid", Fill(), Rgb(0x1B2130), true);
    eng::GameObject& grid = background->gameObject();
    // The tag and the pane are on the same object, so a press that hits no offer's price lands on
    // the background and not on an item.
    grid.tag = EventHolder::kBackgroundTag;
    auto* pane = grid.AddComponent<ShopPane>();

    Label(grid, "Bundles", FromTop(0.f, 45.f, {900.f, 60.f}), "Bundles", 44, kSubtle);
    // The bundles on show stand centred in their row: the third shows from timeline 2 on.
    eng::GameObject& row = *Node(grid, "BundleRow", FromTop(0.f, 250.f, {1010.f, 320.f}));
    // Control and expansion are off, so the cards keep their width of 320. Three cards and two
    // gaps make 3 * 320 + 2 * 25 = 1010, exactly the row's width; two make 665 and stand in the
    // middle.
    auto* layout = row.AddComponent<eng::HorizontalLayoutGroup>();
    layout->childAlignment = eng::TextAnchor::MiddleCenter;
    layout->spacing = 25.f;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    // Each BuildBundle call overwrites this, so it holds the card built last.
    eng::GameObject* card = nullptr;
    pane->bundlePurchaseTxt = BuildBundle(row, {"LuckyBundle", "Lucky", {"Coins x2 forever", "+1000 gems", nullptr}, "$3.99"},
                                          *pane, &ShopPane::OnClick_PurchaseLuckyPack, card);
    pane->ultimatePurchaseTxt = BuildBundle(row, {"UltimateBundle", "Ultimate", {"Coins x3 forever", "+4500 gems", nullptr}, "$7.99"},
                                            *pane, &ShopPane::OnClick_PurchaseUltimatePack, card);
    pane->contractPurchaseTxt =
        BuildBundle(row, {"DemonicContract", "Demonic", {"Coins x3 forever", "+4500 gems", "+350 keys"}, "$5.99"}, *pane,
                    &ShopPane::OnClick_PurchaseDemonicContract, card);
    // Must come straight after the contract's BuildBundle, while card still points at that bundle.
    // This is the object to switch for the third bundle to show or hide.
    pane->dungeonPack = card;
    pane->luckyPackEvent = GrantEvent("LuckyPack");
    pane->ultiMatePackEvent = GrantEvent("UltimatePack");
    pane->demonticPackEvent = GrantEvent("DemonicContract");
    // For as long as "Main" stands: a purchase that completes with the shop closed is granted.
    pane->ListenForGrants();

    Label(grid, "Offers", FromTop(0.f, 445.f, {900.f, 60.f}), "Offers", 44, kSubtle);
    // An empty folder is logged and the loop below does nothing; the bundles above still work.
    const auto offers = eng::Resources::LoadAll<ShopData>(ResourcePaths::kShopFolder);
    if (offers.empty()) eng::Debug::LogError(std::string("No shop offer in '") + ResourcePaths::kShopFolder + "'");
    // Counts the offers placed, so it is both the next free place and the test for a full grid.
    int shown = 0;
    for (const eng::Ref<ShopData>& data : offers) {
        // With 8 offers placed, the ninth and later are skipped. The loop goes on instead of
        // stopping, so the log names each offer left out.
        if (shown == 2 * kOfferColumns) {
            eng::Debug::LogError("The shop has room for " + std::to_string(2 * kOfferColumns) + " offers; offer " +
                                 std::to_string(data->id) + " is not shown");
            continue;
        }
        // Listening starts only once BuildOffer has returned, when the offer has its data and
        // grant events.
        BuildOffer(grid, shown++, data)->ListenForGrants();
    }
    return screen;
}

}  // namespace content::main
