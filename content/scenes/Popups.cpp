// The menu's shared popups and overlays, and the small templates they instantiate.
#include <array>
#include <string>

#include "battle/CardData.h"
#include "battle/LosePopup.h"
#include "battle/Notification.h"
#include "battle/ResourcePaths.h"
#include "battle/WinPopup.h"
#include "content/scenes/MainSceneParts.h"
#include "services/FerrowBridge.h"
#include "content/scenes/UiBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/BoostItem.h"
#include "screens/CoinEffect.h"
#include "screens/HiddenStarterPanel.h"
#include "screens/OutofCurrency.h"
#include "screens/TotalBoosts.h"
#include "services/InternetConection.h"

namespace content::main {
namespace {

using namespace ui;

// Under the menu canvas: every popup of the menu lies over the start panel.
constexpr int kStarterSortingOrder = -10;

// A hidden popup over the whole canvas: the player must choose.
eng::GameObject& Modal(eng::GameObject& canvas, const char* name, eng::Vector2 cardSize, eng::GameObject*& root) {
    return ModalCard(canvas, name, cardSize, root);
}

// The two result popups share their face: a title, the battle's coins, "Collect" (the coins as
// they are) and "Double" (twice as many after a rewarded ad).
template <class Popup>
Popup* BuildResult(eng::GameObject& canvas, const char* name, const char* title, const eng::Color& titleColour) {
    eng::GameObject* root = nullptr;
    eng::GameObject& card = Modal(canvas, name, {860.f, 900.f}, root);
    auto* popup = root->AddComponent<Popup>();
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -120.f}, {800.f, 140.f}), title, 96, titleColour);
    eng::GameObject* coins = Node(card, "Coins", Centre({0.f, 110.f}, {500.f, 120.f}));
    Icon(*coins, "Icon", At({0.f, 0.5f}, {70.f, 0.f}, {100.f, 100.f}), LoadSprite("Sprites/UI/Coin"));
    popup->coinCollected = Label(*coins, "Value", At({0.f, 0.5f}, {300.f, 0.f}, {320.f, 100.f}), "0", 72,
                                 eng::Color::white(), eng::TextAnchor::MiddleLeft);
    eng::Button* twice = ButtonObj(card, "Double", Centre({0.f, -110.f}, {560.f, 140.f}),
                                   {.colour = kGreen, .text = "x2 Coins (Ad)", .fontSize = 48});
    eng::Button* collect = ButtonObj(card, "Collect", Centre({0.f, -290.f}, {560.f, 140.f}),
                                     {.colour = kBlue, .text = "Collect", .fontSize = 52});
    OnClick<ResultPopup>(*twice, popup, &ResultPopup::X2_OnClick);
    // An interstitial, where the ad policy allows one, follows the player out of the result.
    collect->onClick.AddListener(popup, [] {
        if (FerrowBridge* bridge = FerrowBridge::Instance()) bridge->ShowInterestial();
    });
    OnClick<ResultPopup>(*collect, popup, &ResultPopup::BackBtn);
    return popup;
}

eng::GameObject* BuildBoostItem() {
    eng::GameObject* row = eng::GameObject::Create<eng::RectTransform>(std::string(kBoostItemTemplate));
    RectOf(*row).SetSizeDelta({600.f, 130.f});
    auto* item = row->AddComponent<BoostItem>();
    // The icon takes its sprite's native size times 1.7 when the row is set.
    item->icon = Panel(*row, "Icon", At({0.f, 0.5f}, {70.f, 0.f}, {100.f, 100.f}), eng::Color::white());
    item->nameText = Label(*row, "Name", At({0.f, 0.5f}, {370.f, 0.f}, {440.f, 110.f}), "", 40, eng::Color::white(),
                           eng::TextAnchor::MiddleLeft);
    return row;
}

eng::GameObject* BuildRewardCoin() {
    eng::GameObject* coin = eng::GameObject::Create<eng::RectTransform>(std::string(kRewardCoinTemplate));
    RectOf(*coin).SetSizeDelta({64.f, 64.f});
    auto* image = coin->AddComponent<eng::Image>();
    image->SetSprite(eng::Resources::LoadRequired<eng::Sprite>("Sprites/UI/Coin"));
    image->SetRaycastTarget(false);
    return coin;
}

}  // namespace

void RegisterTemplates() {
    eng::Templates::Register(std::string(kBoostItemTemplate), BuildBoostItem);
    eng::Templates::Register(std::string(kRewardCoinTemplate), BuildRewardCoin);
}

void BuildBoostsPane(eng::GameObject& canvas) {
    // The rows are found below the component's own object, so the pane lives under it.
    eng::GameObject* holder = Node(canvas, "TotalBoosts", Fill());
    auto* boosts = holder->AddComponent<TotalBoosts>();
    boosts->allCards = eng::Resources::LoadRequired<CardInfo>(ResourcePaths::kCardList);
    if (boosts->allCards && boosts->allCards->infos.empty()) {
        eng::Debug::LogError("The card list \"" + std::string(ResourcePaths::kCardList) + "\" holds no card");
    }
    boosts->itemTemplate.name = std::string(kBoostItemTemplate);
    static constexpr std::array<const char*, 5> kIcons{"Sprites/UI/BoostHealth", "Sprites/UI/BoostDamage",
                                                       "Sprites/UI/BoostFood", "Sprites/UI/BoostBase",
                                                       "Sprites/UI/BoostCoin"};  // in BuffCard order
    for (size_t i = 0; i < kIcons.size(); ++i) boosts->icons[i] = LoadSprite(kIcons[i]);

    eng::Image* shadow = Panel(*holder, "Shadow", Fill(), kDim, true);
    shadow->gameObject().SetActive(false);
    boosts->shadow = &shadow->gameObject();
    // Stretched across: opening the pane sets its size to (-460, rows x 150 + 550).
    eng::Image* pane = Panel(*holder, "BoostsPane", Place{{0.f, 0.5f}, {1.f, 0.5f}, {0.5f, 0.5f}, {0.f, 100.f}, {-460.f, 550.f}},
                             kCard, true);
    eng::GameObject& paneObj = pane->gameObject();
    Label(paneObj, "Title", At({0.5f, 1.f}, {0.f, -80.f}, {560.f, 100.f}), "Card Boosts", 56);
    eng::GameObject* content = Node(paneObj, "Content", Place{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -160.f}, {-20.f, -330.f}});
    auto* column = content->AddComponent<eng::VerticalLayoutGroup>();
    column->spacing = 20.f;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    boosts->content = &RectOf(*content);
    eng::Button* close = ButtonObj(paneObj, "Close", At({0.5f, 0.f}, {0.f, 100.f}, {320.f, 120.f}),
                                   {.colour = kBlue, .text = "Close"});
    OnClick(*close, boosts, &TotalBoosts::CloseBoostPane);
    boosts->totalBoostsPane = &paneObj;
    paneObj.SetActive(false);
}

WinPopup* BuildWinPopup(eng::GameObject& canvas) {
    return BuildResult<WinPopup>(canvas, "WinPopup", "Victory!", Rgb(0xF5C518));
}

LosePopup* BuildLosePopup(eng::GameObject& canvas) {
    return BuildResult<LosePopup>(canvas, "LosePopup", "Defeat", Rgb(0xE57373));
}

OutofCurrency* BuildOutofCurrency(eng::GameObject& canvas) {
    eng::GameObject* root = nullptr;
    eng::GameObject& card = Modal(canvas, "OutofCurrency", {820.f, 640.f}, root);
    auto* popup = root->AddComponent<OutofCurrency>();
    popup->coinIcon = LoadSprite("Sprites/UI/Coin");
    popup->gemIcon = LoadSprite("Sprites/UI/Gem");
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -90.f}, {760.f, 110.f}), "Not enough!", 64);
    popup->icon = Icon(card, "Icon", Centre({0.f, 60.f}, {140.f, 140.f}), popup->coinIcon);
    eng::Button* shop = ButtonObj(card, "Shop", At({0.5f, 0.f}, {-190.f, 110.f}, {300.f, 130.f}),
                                  {.colour = kGreen, .text = "Shop"});
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {190.f, 110.f}, {300.f, 130.f}),
                                   {.colour = kBlue, .text = "Close"});
    OnClick(*shop, popup, &OutofCurrency::GoShopBtn);
    OnClick(*close, popup, &OutofCurrency::ClosePane);
    return popup;
}

InternetConection* BuildInternetPopup(eng::GameObject& canvas) {
    // It opens by itself after the first battle; Close is always there, so it never locks the
    // menu while the check has no verdict.
    eng::GameObject* root = nullptr;
    eng::GameObject& card = Modal(canvas, "InternetPopup", {800.f, 420.f}, root);
    auto* popup = root->AddComponent<InternetConection>();
    eng::GameObject* checking = Node(card, "Checking", Fill());
    Label(*checking, "Text", At({0.5f, 1.f}, {0.f, -120.f}, {720.f, 160.f}), "Checking the connection...", 48);
    eng::GameObject* offline = Node(card, "NoInternet", Fill());
    Label(*offline, "Text", At({0.5f, 1.f}, {0.f, -120.f}, {720.f, 160.f}), "No internet connection", 48);
    offline->SetActive(false);
    popup->panes = {checking, offline};
    eng::Button* wifi = ButtonObj(*offline, "WiFi", At({0.5f, 0.f}, {-180.f, 100.f}, {320.f, 120.f}),
                                  {.colour = kGreen, .text = "Wi-Fi"});
    OnClick(*wifi, popup, &InternetConection::CheckInternet);
    eng::Ref<eng::GameObject> self = root;
    ButtonObj(card, "Close", At({0.5f, 0.f}, {180.f, 100.f}, {320.f, 120.f}), {.colour = kBlue, .text = "Close"}, [self] {
        if (self) self->SetActive(false);
    });
    return popup;
}

void BuildCoinEffect(eng::GameObject& canvas, eng::Transform& endpoint) {
    // The coins start at the world origin, the middle of the camera's view, under this object.
    eng::GameObject* flight = Node(canvas, "CoinEffect", Fill());
    auto* effect = flight->AddComponent<CoinEffect>();
    effect->coinTemplate.name = std::string(kRewardCoinTemplate);
    effect->coinParent = &flight->transform();
    effect->endpoint = &endpoint;
}

Notification* BuildToast(eng::GameObject& canvas) {
    // Authored where it shows; its creation hook moves it out of sight above the screen.
    eng::Image* panel = Panel(canvas, "Toast", FromTop(0.f, kToastTop + kToastHeight / 2.f, {860.f, kToastHeight}),
                              Rgb(0x141925, 0.9f));
    auto* toast = panel->gameObject().AddComponent<Notification>();
    toast->noticeTransform = &RectOf(panel->gameObject());
    toast->messageText = Label(panel->gameObject(), "Message", Fill(10.f), "", 44);
    return toast;
}

void BuildStarterPanel() {
    // Its own root canvas: the first copy survives the reloads of "Main" with its panel, and
    // the copies of later loads destroy themselves at their first frame.
    eng::GameObject* canvasObj = eng::GameObject::Create<eng::RectTransform>("StarterCanvas");
    canvasObj->AddComponent<eng::Canvas>()->SetSortingOrder(kStarterSortingOrder);
    auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReference);
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* starter = canvasObj->AddComponent<HiddenStarterPanel>();

    // A banner between the field and the battle's label, clear of every menu control.
    eng::GameObject& panel = Panel(*canvasObj, "StartPanel", Centre({0.f, -150.f}, {900.f, 170.f}), kCard, true)
                                 ->gameObject();
    Label(panel, "Text", At({0.f, 0.5f}, {340.f, 0.f}, {640.f, 150.f}), "Defend your base! Tap FIGHT to begin.", 40);
    eng::Button* ok = ButtonObj(panel, "OK", At({1.f, 0.5f}, {-120.f, 0.f}, {180.f, 110.f}), {.colour = kBlue, .text = "OK"});
    OnClick(*ok, starter, &HiddenStarterPanel::HiddenStarter);
    starter->panelStarter = &panel;
}

}  // namespace content::main
