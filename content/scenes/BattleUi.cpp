// The in-battle screen, and the summon buttons it shares with the Zombie Rush run's screen.
#include <string>

#include "battle/Food.h"
#include "screens/InGamePane.h"
#include "battle/TotalCoin.h"
#include "content/scenes/MainSceneParts.h"
#include "services/BannerComponents.h"
#include "content/scenes/UiBuilder.h"
#include "content/templates/BattleTemplates.h"
#include "engine/time/Time.h"
#include "screens/UIManager.h"
#include "screens/UIScreen.h"
#include "screens/UnitItem.h"

namespace content::main {
namespace {

using namespace ui;

constexpr int kUnitButtons = 3;
constexpr float kUnitButtonSize = 260.f;
constexpr float kUnitButtonSpacing = 300.f;

void BuildEndBattlePane(eng::GameObject& root, InGamePane& pane) {
    eng::GameObject* endPane = nullptr;
    eng::GameObject& card = ModalCard(root, "EndBattlePane", {820.f, 480.f}, endPane);
    Label(card, "Question", At({0.5f, 1.f}, {0.f, -110.f}, {760.f, 120.f}), "Give up this battle?", 56);
    eng::Button* yes = ButtonObj(card, "Yes", At({0.5f, 0.f}, {-190.f, 110.f}, {300.f, 130.f}),
                                 {.colour = Rgb(0xD9482B), .text = "Yes"});
    eng::Button* no = ButtonObj(card, "No", At({0.5f, 0.f}, {190.f, 110.f}, {300.f, 130.f}),
                                {.colour = kBlue, .text = "No"});
    OnClick(*yes, &pane, &InGamePane::YesBtn);
    OnClick(*no, &pane, &InGamePane::CloseEndBattle);
    pane.endBattlePane = endPane;
}

// Stops the battle's clock while shown: waves, food, units and the result delays all wait.
void BuildPause(eng::GameObject& root, eng::GameObject& deck, InGamePane& pane) {
    eng::GameObject* pausePane = nullptr;
    eng::GameObject& card = ModalCard(root, "PausePane", {700.f, 420.f}, pausePane);
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -100.f}, {600.f, 110.f}), "Paused", 64);
    eng::Ref<eng::GameObject> shown = pausePane;
    ButtonObj(card, "Resume", At({0.5f, 0.f}, {0.f, 110.f}, {360.f, 130.f}), {.colour = kBlue, .text = "Resume"},
              [shown] {
                  eng::Time::SetTimeScale(1.f);
                  if (shown) shown->SetActive(false);
              });
    eng::Button* pause = ButtonObj(deck, "Pause", At({1.f, 0.5f}, {-130.f, 0.f}, {200.f, 100.f}),
                                   {.colour = kPanel, .text = "Pause", .fontSize = 40}, [shown] {
                                       if (!shown) return;
                                       shown->SetActive(true);
                                       eng::Time::SetTimeScale(0.f);
                                   });
    pane.pauseBtn = &pause->gameObject();
}

}  // namespace

// The battle's and the Zombie Rush run's summon buttons share their face.
void BuildUnitButton(eng::GameObject& row, int index) {
    const float x = (static_cast<float>(index) - 1.f) * kUnitButtonSpacing;
    // The button's background is the only pointer target: while food is short it lets the tap
    // through to the pane's background, and the press does nothing.
    eng::Image* background = Panel(row, "Unit" + std::to_string(index + 1),
                                   Centre({x, 0.f}, {kUnitButtonSize, kUnitButtonSize}), eng::Color::white(), true);
    eng::Ref<eng::Sprite> normal = LoadSprite("Sprites/UI/UnitPane");
    background->SetSprite(normal);
    eng::GameObject& button = background->gameObject();
    auto* item = button.AddComponent<UnitItem>();
    item->paneObj = background;
    item->paneImg = normal;
    item->paneLockImg = LoadSprite("Sprites/UI/UnitPaneLocked");
    // Sized by the unit's icon each frame (twice its native size).
    item->icon = Panel(button, "Icon", Centre({0.f, 30.f}, {200.f, 200.f}), eng::Color::white());
    Icon(button, "FoodIcon", Centre({-40.f, -100.f}, {44.f, 44.f}), LoadSprite("Sprites/UI/Food"));
    item->foodSummon = Label(button, "Price", Centre({35.f, -100.f}, {100.f, 56.f}), "0", 44);
    eng::Image* shadow = Panel(button, "Shadow", Fill(), kDim);
    shadow->gameObject().SetActive(false);
    item->shadow = &shadow->gameObject();
    eng::Image* arrow = Icon(button, "Arrow", Centre({0.f, 180.f}, {80.f, 80.f}), LoadSprite("Sprites/UI/Arrow"));
    arrow->gameObject().SetActive(false);
    item->arrow = &RectOf(arrow->gameObject());
}

UIScreen* BuildInGameScreen(eng::GameObject& parent, MainParts& parts) {
    UIScreen* screen = ScreenRoot(parent, "InGameScreen", false);
    eng::GameObject& root = screen->gameObject();
    // Opened over the battle screen: its background takes every tap that no control takes, so
    // nothing beneath (the battle arrows) can be pressed during a fight.
    auto* shield = root.AddComponent<eng::Image>();
    shield->SetColor(eng::Color::clear());
    root.tag = EventHolder::kBackgroundTag;
    InGamePane* pane = root.AddComponent<InGamePane>();
    parts.ui->inGamePane = pane;
    // The banner would cover the unit buttons.
    root.AddComponent<HiddenBanner>();
    // The decks hold the controls and hide the battle screen's own controls that stay open
    // beneath; the field shows between them.
    eng::GameObject& top = Panel(root, "TopDeck", TopBand(130.f, kBodyTop - 5.f), kDeck)->gameObject();
    // Tall enough to cover the battle screen's label and arrows.
    eng::GameObject& bottom = Panel(root, "BottomDeck", BottomBand(660.f), kDeck)->gameObject();

    eng::GameObject& counter = Panel(top, "BattleCoins", Centre({0.f, 0.f}, {320.f, 100.f}), Rgb(0x1D2433))->gameObject();
    Icon(counter, "Icon", At({0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Coin"));
    // Coins fly to the counter's own position.
    auto* coins = counter.AddComponent<TotalCoin>();
    coins->coin.name = std::string(kCoinTemplate);
    coins->coinTxt = Label(counter, "Value", At({0.f, 0.5f}, {210.f, 0.f}, {200.f, 80.f}), "0", 48, eng::Color::white(),
                           eng::TextAnchor::MiddleLeft);

    eng::Button* giveUp = ButtonObj(top, "GiveUp", At({0.f, 0.5f}, {130.f, 0.f}, {200.f, 100.f}),
                                    {.colour = kPanel, .text = "Give up", .fontSize = 40});
    OnClick(*giveUp, pane, &InGamePane::OpenEndBattle);

    // The pane's own wave notice, in the field; the waves announce themselves with the toast.
    eng::Image* notice = Panel(root, "WaveNotice", Centre({0.f, 300.f}, {600.f, 120.f}), Rgb(0x141925, 0.85f));
    pane->noticeTxt = Label(notice->gameObject(), "Text", Fill(), "", 56);
    pane->noticeImg = notice;
    notice->gameObject().SetActive(false);

    // Food starts producing when the screen first opens, that is at the battle's start.
    eng::GameObject* foodObj = Node(bottom, "Food", At({0.5f, 0.f}, {-60.f, 480.f}, {700.f, 90.f}));
    auto* food = foodObj->AddComponent<Food>();
    Icon(*foodObj, "Icon", At({0.f, 0.5f}, {40.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Food"));
    food->foodText = Label(*foodObj, "Value", At({0.f, 0.5f}, {130.f, 0.f}, {100.f, 80.f}), "0", 52);
    food->foodImg = FillBar(*foodObj, "Bar", At({0.f, 0.5f}, {440.f, 0.f}, {500.f, 44.f}), Rgb(0xE07A3F), 0.f);

    eng::Button* ad = ButtonObj(bottom, "FoodAd", At({1.f, 0.f}, {-130.f, 480.f}, {200.f, 100.f}), {.colour = kGreen});
    Icon(ad->gameObject(), "Icon", At({0.f, 0.5f}, {50.f, 0.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Food"));
    pane->foodAdsTxt = Label(ad->gameObject(), "Value", Centre({40.f, 0.f}, {110.f, 80.f}), "0", 48);
    OnClick(*ad, pane, &InGamePane::WatchAdsOnClick);
    pane->adsBtn = &ad->gameObject();

    eng::GameObject* row = Node(bottom, "Units", At({0.5f, 0.f}, {0.f, 210.f}, {900.f, kUnitButtonSize}));
    for (int i = 0; i < kUnitButtons; ++i) BuildUnitButton(*row, i);

    BuildEndBattlePane(root, *pane);
    BuildPause(root, top, *pane);
    return screen;
}

}  // namespace content::main
