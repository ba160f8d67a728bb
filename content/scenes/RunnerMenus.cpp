// The menus of scene "Runner", each under its own root on the menu canvas. Sizes are in the
// canvas's reference units (1080 x 1920); every popup's card holds all of its widgets.
#include <cmath>
#include <string>

#include "content/scenes/CasualData.h"
#include "content/scenes/RunnerSceneParts.h"
#include "content/scenes/CasualWidgets.h"
#include "content/scenes/RunnerWorld.h"
#include "engine/assets/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/achievement/AchievementUI.h"
#include "framework/audio/AudioController.h"
#include "framework/daily/DailyRewardUI.h"
#include "framework/data/GameDataHolder.h"
#include "framework/effect/EffectUI_Fade.h"
#include "framework/effect/EffectUI_Scale.h"
#include "framework/pack/SuperPackUI.h"
#include "framework/rate/RateUsUI.h"
#include "framework/reward/TokenClaimPopup.h"
#include "framework/shop/ShopUI.h"
#include "framework/shop/SkinClaimPopup.h"
#include "framework/spin/LuckySpin.h"
#include "framework/ui/MainMenuUI.h"
#include "framework/ui/RunMenus.h"
#include "framework/ui/SettingUI.h"
#include "runner/runner/GameManager.h"
#include "services/FerrowBridge.h"

namespace content::runner {
namespace {

using namespace ui;
using namespace VosselCore::CasualGame;
using UI::UIController;

// Green goes to buttons that carry on, such as Play, Claim and Spin, and grey to those that leave,
// such as Back, Later and Close.
const eng::Color kGreen = Rgb(0x3FA34D);
const eng::Color kBlue = Rgb(0x3A7BD5);
const eng::Color kGrey = Rgb(0x56607A);
const eng::Color kGold = Rgb(0xF5C518);
const eng::Color kTitle = Rgb(0xF2F4F8);

// A menu's root: the whole canvas, carrying the menu component; the caller builds the content.
template <class M>
M* MenuRoot(eng::GameObject& canvas, UIController& ui, std::string name) {
    eng::GameObject* root = Node(canvas, std::move(name), Fill());
    auto* menu = root->AddComponent<M>();
    // Puts the menu in the controller's list. BuildSettings does not use this helper and has to do
    // the same by hand.
    ui._menus.emplace_back(menu);
    return menu;
}

// The card grows in as the popup opens.
void PopIn(UI::MenuBase& menu, eng::Image& card) {
    // The effect lives on the menu's object but scales the card, so a dimmer behind the card keeps
    // its size.
    auto* grow = menu.gameObject().AddComponent<UI::Effect::EffectUI_Scale>();
    grow->targets.emplace_back(&RectOf(card.gameObject()));
    grow->startValue = {0.85f, 0.85f, 1.f};
    grow->endValue = {1.f, 1.f, 1.f};
    grow->duration = 0.18f;
    // OutBack runs a little past the end value before it settles, so the card swells slightly
    // above full size and comes back to 1, the scale its layout is made for.
    grow->ease = eng::EaseType::OutBack;
    menu.EffectsOn.emplace_back(grow);
}

eng::Button* Btn(eng::GameObject& parent, std::string name, const Place& place, std::string text,
                 const eng::Color& colour = kBlue, int fontSize = 44) {
    return ButtonObj(parent, std::move(name), place, ButtonDef{.colour = colour, .text = std::move(text), .fontSize = fontSize});
}

// "Level n" at the left of a top bar, and the coin counter at its right.
UI::CoinView* TopBar(eng::GameObject& parent) {
    eng::Image* bar = Panel(parent, "TopBar", TopBand(170.f), Rgb(0x121826, 0.92f));
    eng::Text* level = Label(bar->gameObject(), "Level", At({0.f, 0.5f}, {200.f, 0.f}, {340.f, 100.f}), "Level 0", 48, kTitle,
                             eng::TextAnchor::MiddleLeft);
    level->gameObject().AddComponent<casual::ProfileLevelLabel>()->text = level;
    return CoinViewObj(bar->gameObject(), At({1.f, 0.5f}, {-190.f, 0.f}, {340.f, 110.f}));
}

// Two sparkles beside a popup's picture: shown while the popup shows its reward.
void Sparkles(eng::GameObject& card, float y, std::vector<eng::Ref<eng::GameObject>>& effects) {
    for (float x : {-260.f, 260.f}) {
        // Both go into the popup's own effects list, so the popup decides when they show. The side
        // is read off the sign of x.
        effects.emplace_back(&Panel(card, x < 0 ? "SparkleLeft" : "SparkleRight", Centre({x, y}, {80.f, 80.f}), kGold)->gameObject());
    }
}

}  // namespace

// Fills in the events before the widgets, then builds the buttons that call the menu's handlers.
// The component sits on the root, while what is seen hangs under a child given to it as
// screenContent; the other menus made through MenuRoot are split in the same way.
void BuildMainMenu(eng::GameObject& canvas, UIController& ui, const Events& events) {
    auto* menu = MenuRoot<UI::MainMenuUI>(canvas, ui, "MainMenu");
    menu->playEvent = events.play;
    menu->openShopEvent = events.openShop;
    menu->settingEvent = events.setting;
    menu->achieEvent = events.achievement;
    menu->spinEvent = events.spin;
    menu->rankingEvent = events.ranking;
    menu->rateEvent = events.rateUs;
    menu->superPackEvent = events.superPack;

    eng::GameObject* content = Node(menu->gameObject(), "MainMenuContent", Fill());
    menu->screenContent = content;
    menu->coinView = TopBar(*content);
    Label(*content, "Title", Centre({0.f, 480.f}, {900.f, 140.f}), "GORRAN RUNNER", 96, kGold);

    // Takes the handler as a pointer to a member, so one lambda serves the whole button list. The
    // listener copies menu and handler: both are locals that are gone by the time of a click.
    auto button = [&](const char* name, eng::Vector2 at, eng::Vector2 size, const char* text, eng::Color colour,
                      void (UI::MainMenuUI::*handler)()) {
        ExtendButtonObj(*content, name, Centre(at, size), ButtonDef{.colour = colour, .text = text, .fontSize = 46},
                        [menu, handler] { (menu->*handler)(); });
    };
    // Positions count from the middle of the canvas with y upwards. Below Play the rows are 160
    // apart for buttons 130 high, leaving 30 between them; two columns of 440 centred at -240 and
    // 240 leave 40 between them and take 920 of the canvas's 1080 units.
    button(kPlayButton, {0.f, -200.f}, {600.f, 170.f}, "Play", kGreen, &UI::MainMenuUI::OnClick_Play);
    button(kShopButton, {-240.f, -420.f}, {440.f, 130.f}, "Skins", kBlue, &UI::MainMenuUI::OnClick_Shop);
    button(kSpinButton, {240.f, -420.f}, {440.f, 130.f}, "Lucky Spin", kBlue, &UI::MainMenuUI::OnClick_SpinWheel);
    button(kAchievementButton, {-240.f, -580.f}, {440.f, 130.f}, "Achievements", kBlue, &UI::MainMenuUI::OnClick_Achievement);
    button(kSettingButton, {240.f, -580.f}, {440.f, 130.f}, "Settings", kBlue, &UI::MainMenuUI::OnClick_Setting);
    button(kRateButton, {-240.f, -740.f}, {440.f, 130.f}, "Rate Us", kBlue, &UI::MainMenuUI::OnClick_RatePanel);
    button(kSuperPackButton, {240.f, -740.f}, {440.f, 130.f}, "Super Pack", Rgb(0x8E44AD), &UI::MainMenuUI::OnClick_SuperPack);

    // The first opening fades the menu in.
    auto* fade = menu->gameObject().AddComponent<UI::Effect::EffectUI_Fade>();
    // Fades the content as one target, so a widget added under it is covered without being listed
    // here.
    fade->targets.emplace_back(&RectOf(*content));
    fade->startValue = 0.f;
    fade->endValue = 1.f;
    fade->duration = 0.25f;
    menu->EffectsOn.emplace_back(fade);
}

// Builds the in-run screen and the two verdict popups, and returns the widgets that change with a
// run: the status, the bar, the cheer, the two result lines and the target for flying coins. The
// texts among them start empty and the bar at 0, since their values come from whoever drives the
// run.
RunMenuParts BuildRunMenus(eng::GameObject& canvas, UIController& ui) {
    RunMenuParts parts;
    {
        // What stays on screen while a run is played, and under the main menu after it.
        auto* menu = MenuRoot<UI::GameplayUI>(canvas, ui, "Ingame");
        eng::GameObject* content = Node(menu->gameObject(), "IngameContent", Fill());
        menu->screenContent = content;
        UI::CoinView* coins = TopBar(*content);
        menu->coinView = coins;
        // The coins fly to the counter's icon.
        if (eng::Transform* icon = coins->transform().Find("CoinIcon")) parts.coinCounter = dynamic_cast<eng::RectTransform*>(icon);
        eng::Image* runBar = Panel(*content, "RunBar", TopBand(110.f, 180.f), Rgb(0x121826, 0.8f));
        // Stays empty until a run's status is written to it.
        parts.status = Label(runBar->gameObject(), "Status", At({0.f, 0.5f}, {300.f, 0.f}, {560.f, 90.f}), "", 36, kTitle,
                             eng::TextAnchor::MiddleLeft);
        parts.progress = FillBar(runBar->gameObject(), "Progress", At({1.f, 0.5f}, {-240.f, 0.f}, {420.f, 40.f}), kGreen, 0.f);
        // Under the two bars, on a screen of either orientation.
        parts.cheer = Label(*content, "Cheer", At({0.5f, 1.f}, {0.f, -420.f}, {700.f, 130.f}), "", 96, kGold);
    }
    // Builds the same card for the win and the lose menu. The menu's type is left open, as the two
    // are different classes, and the empty result line is returned so that it can be filled at the
    // verdict.
    auto result = [&](auto* menu, const char* name, const char* title, eng::Color colour) {
        eng::GameObject* dim = Dimmer(menu->gameObject(), std::string(name) + "Content");
        menu->screenContent = dim;
        eng::Image* card = Card(*dim, std::string(name) + "Card", {820.f, 640.f});
        Label(card->gameObject(), "Title", Centre({0.f, 200.f}, {700.f, 110.f}), title, 72, colour);
        eng::Text* line = Label(card->gameObject(), "Result", Centre({0.f, 60.f}, {700.f, 80.f}), "", 44, kTitle);
        eng::Button* next = Btn(card->gameObject(), "Continue", Centre({0.f, -180.f}, {460.f, 150.f}), "Continue", kGreen, 52);
        // Strips the pointer from the argument's type to name the class, so each menu is bound to
        // its own OnClick_Continue.
        OnClick(*next, menu, &std::remove_pointer_t<decltype(menu)>::OnClick_Continue);
        PopIn(*menu, *card);
        return line;
    };
    // Only the win's Continue builds the next level; the loss's leaves the copy as it is.
    auto* win = MenuRoot<UI::WinUI>(canvas, ui, "Win");
    // Looks the manager up when the event is raised, not while the menus are built, so the menu
    // can be made before there is one. Without a manager the event does nothing here.
    win->resetLevel.AddListener(win, [] {
        if (Lanekit::Runner::GameManager* game = Lanekit::Runner::GameManager::Instance()) game->ResetLevel();
    });
    parts.winResult = result(win, "Win", "Level complete!", kGold);
    parts.loseResult = result(MenuRoot<UI::LoseUI>(canvas, ui, "Lose"), "Lose", "Run lost", Rgb(0xE57373));
    return parts;
}

// Hands the preview back through the reference. BuildRewardPopups accepts the same pointer for the
// skin popup, so a caller that wants the two to share it has to build the shop first. The shop
// fills the screen with its own panel instead of a card on a dimmer, and so has no PopIn.
void BuildShop(eng::GameObject& canvas, UIController& ui, casual::SkinPreview*& preview) {
    const Events events = LoadEvents();
    auto* menu = MenuRoot<Shop::ShopUI>(canvas, ui, "Shop");
    eng::Image* content = Panel(menu->gameObject(), "ShopContent", Fill(), Rgb(0x182033), true);
    menu->screenContent = &content->gameObject();

    eng::Image* bar = Panel(content->gameObject(), "TopBar", TopBand(170.f), Rgb(0x121826, 0.92f));
    eng::Button* back = Btn(bar->gameObject(), "Back", At({0.f, 0.5f}, {120.f, 0.f}, {200.f, 110.f}), "Back", kGrey);
    // The handler is a pointer to a member of MenuBase, so the menu is passed as that base class.
    // The Close and Later buttons of the other menus need the same cast.
    OnClick(*back, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    Label(bar->gameObject(), "Title", Centre({0.f, 0.f}, {340.f, 100.f}), "Skins", 60, kTitle);
    menu->coinView = CoinViewObj(bar->gameObject(), At({1.f, 0.5f}, {-190.f, 0.f}, {340.f, 110.f}));

    eng::Image* previewCard = Panel(content->gameObject(), "PreviewCard", Centre({0.f, 480.f}, {460.f, 500.f}), Rgb(0x222C44));
    eng::Image* model = Panel(previewCard->gameObject(), "Model", Centre({0.f, 30.f}, {200.f, 300.f}), kBlue);
    // The component sits on the coloured panel and is given that panel as its model, so a change
    // of skin shows there.
    preview = model->gameObject().AddComponent<casual::SkinPreview>();
    preview->changeSkinEvent = events.previewChangeSkin;
    preview->model = model;
    Label(previewCard->gameObject(), "PreviewLabel", Centre({0.f, -200.f}, {400.f, 60.f}), "Preview", 36, kSubtle);

    // The grid fits its box exactly: two columns of 490 with a gap of 20 make 1000, and three rows
    // of 300 with two gaps make 940. A change to the cells or the gaps has to be matched here.
    eng::GameObject* list = Node(content->gameObject(), "List", Centre({0.f, -380.f}, {1000.f, 940.f}));
    auto* grid = list->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {490.f, 300.f};
    grid->spacing = {20.f, 20.f};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    // No cells are made here; the component gets a template for them and a container. The
    // container is the object that also carries the grid, so cells parented to it are laid out by
    // it.
    auto* skins = list->AddComponent<Shop::ShopSkin>();
    skins->itemTemplate = eng::TemplateRef{std::string(kShopSkinCell)};
    skins->itemContainer = &list->transform();
    menu->shopSkin = skins;
}

// Builds the popup for tokens, with its coin burst, and the one for a skin. Only the second uses
// the preview, and it may be null.
void BuildRewardPopups(eng::GameObject& canvas, UIController& ui, casual::SkinPreview* preview) {
    {
        auto* popup = MenuRoot<Reward::TokenClaimPopup>(canvas, ui, "TokenClaimPopup");
        eng::GameObject* dim = Dimmer(popup->gameObject(), "TokenClaimContent");
        popup->screenContent = dim;
        eng::Image* card = Card(*dim, "TokenCard", {760.f, 840.f});
        eng::GameObject& c = card->gameObject();
        Label(c, "Title", Centre({0.f, 330.f}, {640.f, 90.f}), "Reward", 60, kTitle);
        popup->icon = Icon(c, "Icon", Centre({0.f, 150.f}, {180.f, 180.f}), {});
        // Given the same height as the icon, 150, so that the sparkles flank it; moving the icon
        // means changing both.
        Sparkles(c, 150.f, popup->effects);
        popup->amount = Label(c, "Amount", Centre({0.f, 0.f}, {500.f, 90.f}), "", 72, kGold);
        popup->coinView = CoinViewObj(c, Centre({0.f, -110.f}, {340.f, 90.f}));
        // Two buttons of 300 centred 340 apart leave 40 between them and span 640 of the card's
        // 760.
        popup->claimButton = Btn(c, "Claim", Centre({-170.f, -290.f}, {300.f, 120.f}), "Claim", kGreen, 48);
        OnClick(*popup->claimButton, popup, &Reward::TokenClaimPopup::OnClick_ClaimReward);
        popup->x5Button = Btn(c, "ClaimX5", Centre({170.f, -290.f}, {300.f, 120.f}), "x5 (Ad)", Rgb(0xE67E22), 48);
        OnClick(*popup->x5Button, popup, &Reward::TokenClaimPopup::OnClick_ClaimX5);

        // The coin burst: the grant comes when its first coin lands, the popup closes when the
        // last one is gone.
        eng::GameObject* pane = Node(c, "BurstPane", Centre({0.f, 150.f}, {10.f, 10.f}));
        // The pane is centred at the icon's height, so the burst, its child, starts from the
        // picture of the reward.
        popup->pane = &pane->transform();
        auto* burst = Node(*pane, "CoinBurst", Centre({0.f, 0.f}, {10.f, 10.f}))->AddComponent<eng::ParticleSystem>();
        // The burst has to end: the listener on onFinished closes the popup, and a looping system
        // would not get there.
        burst->main.loop = false;
        burst->main.duration = 0.3f;
        burst->main.startLifetime = 0.6f;
        burst->main.startSpeed = 300.f;
        burst->main.startSize = 24.f;
        burst->main.startColor = kGold;
        // Without this the coins would fly as soon as the object wakes, before anything was
        // claimed.
        burst->main.playOnAwake = false;
        // No steady stream, just one burst of 12 at time 0. As each coin lives 0.6 s, the last
        // ones go about 0.6 s after the start, having covered up to 300 * 0.6 = 180 units at their
        // starting speed.
        burst->emission.rateOverTime = 0.f;
        burst->emission.bursts = {eng::ParticleSystem::Burst{0.f, 12}};
        popup->coinEffect = burst;
        // Closing comes last, so the coins and the effects are dealt with while the popup is still
        // open. The lambda keeps the bare popup pointer, and the listener is registered with the
        // popup as its owner.
        burst->onFinished.AddListener(popup, [popup] {
            popup->OnEvent_UpdateCoin();
            popup->OnEvent_ResetEffect();
            popup->OnClick_Close();
        });
        PopIn(*popup, *card);
    }
    {
        auto* popup = MenuRoot<Shop::SkinClaimPopup>(canvas, ui, "SkinClaimPopup");
        eng::GameObject* dim = Dimmer(popup->gameObject(), "SkinClaimContent");
        popup->screenContent = dim;
        eng::Image* card = Card(*dim, "SkinCard", {760.f, 760.f});
        eng::GameObject& c = card->gameObject();
        Label(c, "Title", Centre({0.f, 300.f}, {640.f, 90.f}), "New skin!", 60, kTitle);
        popup->icon = Icon(c, "Icon", Centre({0.f, 70.f}, {220.f, 300.f}), {});
        Sparkles(c, 70.f, popup->effects);
        popup->skinName = Label(c, "SkinName", Centre({0.f, -150.f}, {600.f, 80.f}), "", 52, kGold);
        popup->claimButton = Btn(c, "Claim", Centre({0.f, -280.f}, {400.f, 120.f}), "Claim", kGreen, 48);
        // This handler is named through RewardUI, so the popup is passed as that base, whereas the
        // token popup binds a handler named through its own class.
        OnClick(*popup->claimButton, static_cast<Reward::RewardUI*>(popup), &Reward::RewardUI::OnClick_ClaimReward);
        // Without a preview the popup's field stays as it was made.
        if (preview != nullptr) popup->modelPreview = preview;
        PopIn(*popup, *card);
    }
}

// Writes the pack's description and price into the card once, while it is built, so a later change
// to the pack's data does not reach these two texts by itself. The name and the icon start empty
// and are handed to the menu.
void BuildSuperPack(eng::GameObject& canvas, UIController& ui) {
    auto* menu = MenuRoot<Pack::SuperPackUI>(canvas, ui, "SuperPack");
    eng::GameObject* dim = Dimmer(menu->gameObject(), "SuperPackContent");
    menu->screenContent = dim;
    eng::Image* card = Card(*dim, "PackCard", {860.f, 900.f});
    eng::GameObject& c = card->gameObject();
    const auto* holderData = eng::Resources::LoadRequired<Data::CasualGameData>(casual::kGameData).Get();
    // Either the game data or the pack may be absent. Both cases end in a null pack, and the menu
    // is still built, with no description and a price of "$0.00".
    const Pack::PackReward* pack = holderData != nullptr ? holderData->superPack.Get() : nullptr;
    menu->packName = Label(c, "PackName", Centre({0.f, 350.f}, {760.f, 100.f}), "", 64, Rgb(0xE040FB));
    menu->packIcon = Icon(c, "PackIcon", Centre({0.f, 160.f}, {220.f, 220.f}), {});
    Label(c, "Contents", Centre({0.f, -20.f}, {760.f, 90.f}), pack != nullptr ? pack->Description : "", 40, kTitle);
    char price[32];
    // Two decimals whatever the price: 5 reads "$5.00". The length passed to snprintf cuts off a
    // text too long for the buffer instead of writing past it.
    std::snprintf(price, sizeof price, "$%.2f", pack != nullptr ? static_cast<double>(pack->price) : 0.0);
    menu->priceTxt = Label(c, "Price", Centre({0.f, -110.f}, {400.f, 70.f}), price, 48, kGold);
    menu->buyBtn = Btn(c, "Buy", Centre({-190.f, -300.f}, {340.f, 120.f}), "Buy", kGreen, 48);
    OnClick(*menu->buyBtn, menu, &Pack::SuperPackUI::OnClick_Buy);
    eng::Button* close = Btn(c, "Close", Centre({190.f, -300.f}, {340.f, 120.f}), "Close", kGrey, 48);
    OnClick(*close, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    PopIn(*menu, *card);
}

// Builds the card, then the wheel with one cell per segment, and last gives the wheel to the menu.
// The number of segments and the way the wheel turns come from the wheel's data, not from this
// code.
void BuildLuckySpin(eng::GameObject& canvas, UIController& ui) {
    auto* menu = MenuRoot<LuckySpin::LuckySpinUI>(canvas, ui, "LuckySpin");
    eng::GameObject* dim = Dimmer(menu->gameObject(), "LuckySpinContent");
    menu->screenContent = dim;
    eng::Image* card = Card(*dim, "SpinCard", {980.f, 1450.f});
    eng::GameObject& c = card->gameObject();
    Label(c, "Title", Centre({0.f, 670.f}, {800.f, 110.f}), "Lucky Spin", 72, kGold);
    Panel(c, "Pointer", Centre({0.f, 570.f}, {60.f, 60.f}), kGold);

    const eng::Ref<casual::WheelData> wheelData = eng::Resources::LoadRequired<casual::WheelData>(casual::kWheel);
    // Sized so that the turning square clears the pointer and the title at any angle.
    eng::Image* wheelImg = Panel(c, "Wheel", Centre({0.f, 110.f}, {620.f, 620.f}), Rgb(0x2E3A59));
    auto* wheel = wheelImg->gameObject().AddComponent<LuckySpin::LuckySpin>();
    // Without data there are no segments: the loop below does not run, so nothing is divided by
    // zero, and the wheel gets an empty list.
    const int segments = wheelData ? wheelData->segments : 0;
    if (wheelData) {
        wheel->rewardTakeIndex = wheelData->rewardTakeIndex;
        wheel->timeSpin = wheelData->timeSpin;
        wheel->curve = wheelData->curve;
    }
    // Segment k spans the sector that starts at the top and runs clockwise by k sectors, so the
    // drawn angle (k sectors and 20 to 39 degrees short of whole turns) stops it under the
    // pointer; its cell sits in the middle of that sector.
    std::vector<UI::UIItemRef> items;
    for (int k = 0; k < segments; ++k) {
        const float sector = 360.f / static_cast<float>(segments);
        // Angles run anticlockwise from the right, so the top is 90 degrees and going clockwise
        // subtracts. With 8 segments a sector is 45 degrees: cell 0 lies at 67.5 degrees, about
        // (88, 212) from the wheel's centre, and cell 1 at 22.5 degrees. The half sector added to
        // k is what puts a cell in the middle of its sector and not on the border.
        const float angle = (90.f - sector * (static_cast<float>(k) + 0.5f)) * eng::Mathf::Deg2Rad;
        const eng::Vector2 at{230.f * std::cos(angle), 230.f * std::sin(angle)};
        // Cells are children of the wheel, so they turn with it. The two shades alternate by the
        // parity of k.
        eng::Image* cell = Panel(wheelImg->gameObject(), "Segment" + std::to_string(k), Centre(at, {110.f, 110.f}),
                                 k % 2 == 0 ? Rgb(0x3B4A70) : Rgb(0x46578A));
        auto* item = cell->gameObject().AddComponent<LuckySpin::LuckySpinItem>();
        item->icon = Icon(cell->gameObject(), "Icon", Centre({0.f, 18.f}, {64.f, 64.f}), {});
        item->amountTxt = Label(cell->gameObject(), "Amount", Centre({0.f, -34.f}, {104.f, 36.f}), "", 30, kTitle);
        // Added in the order of k, so an item's index in the list is also the number of its
        // sector.
        items.emplace_back(item);
    }
    // The list is moved into the call and is not to be used after it.
    wheel->SetItems(std::move(items));
    menu->spin = wheel;

    menu->spinButton = Btn(c, "Spin", Centre({-200.f, -600.f}, {360.f, 130.f}), "Spin", kGreen, 52);
    OnClick(*menu->spinButton, menu, &LuckySpin::LuckySpinUI::OnClick_Spin);
    eng::Button* close = Btn(c, "Close", Centre({200.f, -600.f}, {360.f, 130.f}), "Close", kGrey, 52);
    OnClick(*close, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    PopIn(*menu, *card);
}

// Prepares the card, the grid and the buttons. The day cells are not made here: the menu gets a
// template and a container for them.
void BuildDailyReward(eng::GameObject& canvas, UIController& ui) {
    auto* menu = MenuRoot<DaiyReward::DailyRewardUI>(canvas, ui, "DailyReward");
    eng::GameObject* dim = Dimmer(menu->gameObject(), "DailyRewardContent");
    menu->screenContent = dim;
    eng::Image* card = Card(*dim, "DailyCard", {960.f, 1240.f});
    eng::GameObject& c = card->gameObject();
    Label(c, "Title", Centre({0.f, 540.f}, {800.f, 100.f}), "Daily Reward", 68, kGold);
    // Four columns of 210 with three gaps of 20 make exactly 900, and two rows of 250 with one gap
    // make 520, so the box has room for eight cells. More would run down towards the buttons.
    eng::GameObject* days = Node(c, "Days", Centre({0.f, 100.f}, {900.f, 520.f}));
    auto* grid = days->AddComponent<eng::GridLayoutGroup>();
    grid->cellSize = {210.f, 250.f};
    grid->spacing = {20.f, 20.f};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    menu->container = &days->transform();
    menu->dailyRewardItemTemplate = eng::TemplateRef{std::string(kDailyRewardCell)};
    menu->claim = Btn(c, "Claim", Centre({-190.f, -480.f}, {340.f, 120.f}), "Claim", kGreen, 48);
    OnClick(*menu->claim, menu, &DaiyReward::DailyRewardUI::OnClick_Claim);
    // Leaves the popup through the plain close handler and does not call the claim.
    eng::Button* later = Btn(c, "Later", Centre({190.f, -480.f}, {340.f, 120.f}), "Later", kGrey, 48);
    OnClick(*later, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    PopIn(*menu, *card);
}

// Like the daily rewards, the list is left empty and the menu gets a template and a container. The
// card is much taller than the others because the items stand in a single column.
void BuildAchievements(eng::GameObject& canvas, UIController& ui) {
    auto* menu = MenuRoot<Achievement::AchievementUI>(canvas, ui, "Achievement");
    eng::GameObject* dim = Dimmer(menu->gameObject(), "AchievementContent");
    menu->screenContent = dim;
    eng::Image* card = Card(*dim, "AchievementCard", {1000.f, 1720.f});
    eng::GameObject& c = card->gameObject();
    Label(c, "Title", Centre({0.f, 770.f}, {800.f, 100.f}), "Achievements", 68, kGold);
    eng::GameObject* list = Node(c, "List", Centre({0.f, -20.f}, {960.f, 1340.f}));
    auto* column = list->AddComponent<eng::VerticalLayoutGroup>();
    column->spacing = 14.f;
    // The layout places the items but leaves their sizes alone, so a cell's height comes from its
    // template. With expansion off as well, spare room is not shared out: a short list stays
    // packed at the top, 14 units apart, instead of spreading over the 1340 units.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childAlignment = eng::TextAnchor::UpperCenter;
    menu->container = &list->transform();
    menu->itemTemplate = eng::TemplateRef{std::string(kAchievementCell)};
    eng::Button* close = Btn(c, "Close", Centre({0.f, -780.f}, {400.f, 110.f}), "Close", kGrey, 48);
    OnClick(*close, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    PopIn(*menu, *card);
}

// Differs from the other popups in having one object as both the menu's root and its content,
// which is why MenuRoot is not used.
void BuildSettings(eng::GameObject& canvas, UIController& ui) {
    // The settings refresh whenever their component is enabled: it sits on the content object,
    // which each opening enables.
    eng::GameObject* dim = Dimmer(canvas, "Setting");
    auto* menu = dim->AddComponent<UI::SettingUI>();
    ui._menus.emplace_back(menu);
    menu->screenContent = dim;
    eng::Image* card = Card(*dim, "SettingCard", {800.f, 720.f});
    eng::GameObject& c = card->gameObject();
    Label(c, "Title", Centre({0.f, 270.f}, {600.f, 100.f}), "Settings", 68, kTitle);
    Label(c, "SoundLabel", Centre({-170.f, 100.f}, {300.f, 90.f}), "Sound", 50, kTitle, eng::TextAnchor::MiddleLeft);

    // The switch is a plate with two full-size faces over it, of which one is active at a time.
    eng::Image* toggleImg = Panel(c, "SoundToggle", Centre({170.f, 100.f}, {240.f, 100.f}), kGrey, true);
    auto* toggle = toggleImg->gameObject().AddComponent<UI::Component::ToggleButton>();
    eng::Image* on = Panel(toggleImg->gameObject(), "On", Fill(), kGreen);
    Label(on->gameObject(), "Text", Fill(6.f), "On", 44, eng::Color::white());
    eng::Image* off = Panel(toggleImg->gameObject(), "Off", Fill(), Rgb(0x7A3B3B));
    Label(off->gameObject(), "Text", Fill(6.f), "Off", 44, eng::Color::white());
    // The starting state is set in two places that have to agree: the Off face is hidden here and
    // isOn is true below. Changing one alone would show a face that contradicts the value.
    off->gameObject().SetActive(false);
    toggle->on = &on->gameObject();
    toggle->off = &off->gameObject();
    toggle->isOn = true;
    // The switch reaches the audio sources too, so a sound muted at start is heard again.
    toggle->toggleOn.AddListener(menu, [menu] {
        menu->OnToggleClick_SoundOn();
        Audio::AudioController::instance()->SetSound(true);
    });
    toggle->toggleOff.AddListener(menu, [menu] {
        // Mirrors the listener above: the menu's handler runs first, then the audio sources are
        // told.
        menu->OnToggleClick_SoundOff();
        Audio::AudioController::instance()->SetSound(false);
    });
    menu->sound = toggle;

    // It shows only where the consent service offers privacy options; it opens the consent flow
    // again, through the services facade.
    menu->GDPR = ExtendButtonObj(c, "Privacy", Centre({0.f, -60.f}, {460.f, 110.f}), ButtonDef{.colour = kBlue, .text = "Privacy"},
                                 [menu] {
                                     // The menu's own handler runs whether or not the bridge
                                     // exists. The bridge is looked up at the click, so the
                                     // settings can be built before it.
                                     menu->OnClick_GDPR();
                                     if (FerrowBridge* bridge = FerrowBridge::Instance()) bridge->OnCornfirmAds();
                                 });
    eng::Button* close = Btn(c, "Close", Centre({0.f, -250.f}, {400.f, 110.f}), "Close", kGrey, 48);
    OnClick(*close, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    PopIn(*menu, *card);
}

// Builds five stars, the line that tells the reward and the two buttons. The menu gets the stars'
// lit faces, the reward line and the buttons, so that it can change them as the player chooses.
void BuildRateUs(eng::GameObject& canvas, UIController& ui) {
    auto* menu = MenuRoot<RateUs::RateUsUI>(canvas, ui, "RateUs");
    eng::GameObject* dim = Dimmer(menu->gameObject(), "RateUsContent");
    menu->screenContent = dim;
    eng::Image* card = Card(*dim, "RateCard", {860.f, 800.f});
    eng::GameObject& c = card->gameObject();
    Label(c, "Title", Centre({0.f, 300.f}, {760.f, 100.f}), "Enjoying the game?", 56, kTitle);
    // Centres run from -300 to 300 in steps of 150; stars 120 wide leave 30 between them.
    for (int i = 0; i < 5; ++i) {
        eng::Button* star = Btn(c, "Star" + std::to_string(i), Centre({-300.f + 150.f * static_cast<float>(i), 150.f}, {120.f, 120.f}),
                                "", kGrey);
        eng::Image* lit = Panel(star->gameObject(), "Lit", Fill(12.f), kGold);
        lit->gameObject().SetActive(false);
        // Stores the lit face, not the button, so that switching it off leaves the grey star
        // visible and clickable. The order matters: entry i belongs to the button that reports i,
        // from 0 to 4.
        menu->stars.emplace_back(&lit->gameObject());
        // The index is copied into the listener, so each star keeps its own number after the loop
        // has ended.
        star->onClick.AddListener(menu, [menu, i] { menu->OnClick_Star(i); });
    }
    menu->rewardData = eng::Resources::Load<Reward::RewardData>(casual::kRateReward);
    menu->getCoinRate = true;
    eng::GameObject* reward = Node(c, "RewardLine", Centre({0.f, 0.f}, {500.f, 90.f}));
    // Icon and text share this parent, so the menu can treat the whole line as one object.
    menu->rewardObj = reward;
    menu->icon = Icon(*reward, "Icon", Centre({-190.f, 0.f}, {70.f, 70.f}), {});
    // Ends in null if the data is missing, if it holds no reward, or if the reward is of a kind
    // without an amount; dynamic_cast passes a null pointer through. The text is then left empty,
    // while an amount of 50 reads "+50 coins".
    const auto* amount = menu->rewardData ? dynamic_cast<const Reward::IAmount*>(menu->rewardData->rewardable.get()) : nullptr;
    Label(*reward, "Text", Centre({60.f, 0.f}, {340.f, 70.f}),
          amount != nullptr ? "+" + std::to_string(amount->Amount()) + " coins" : "", 44, kGold, eng::TextAnchor::MiddleLeft);
    menu->rate = Btn(c, "Rate", Centre({-190.f, -200.f}, {340.f, 120.f}), "Rate", kGreen, 48);
    OnClick(*menu->rate, menu, &RateUs::RateUsUI::Rate);
    menu->close = Btn(c, "Close", Centre({190.f, -200.f}, {340.f, 120.f}), "Close", kGrey, 48);
    OnClick(*menu->close, static_cast<UI::MenuBase*>(menu), &UI::MenuBase::OnClick_Close);
    PopIn(*menu, *card);
}

}  // namespace content::runner
