// The screens of a fight: a battle's controls and a Zombie Rush run's counter.
#include <string>

#include "battle/Food.h"
#include "screens/InGamePane.h"
#include "battle/Sausage.h"
#include "battle/TotalCoin.h"
#include "content/scenes/MainSceneParts.h"
#include "services/BannerComponents.h"
#include "content/scenes/UiBuilder.h"
#include "content/templates/BattleTemplates.h"
#include "engine/time/Time.h"
#include "screens/UIScreen.h"
#include "screens/UnitItem.h"

namespace content::main {
namespace {

using namespace ui;

constexpr int kUnitButtons = 3;
constexpr float kUnitButtonSize = 260.f;
constexpr float kUnitButtonSpacing = 300.f;
const eng::Color kDim = Rgb(0x000000, 0.6f);
const eng::Color kCard = Rgb(0x232B3D, 0.97f);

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
    item->foodSummon = Label(button, "Price", Centre({30.f, -100.f}, {100.f, 56.f}), "0", 44);
    eng::Image* shadow = Panel(button, "Shadow", Fill(), kDim);
    shadow->gameObject().SetActive(false);
    item->shadow = &shadow->gameObject();
    eng::Image* arrow = Icon(button, "Arrow", Centre({0.f, 180.f}, {80.f, 80.f}), LoadSprite("Sprites/UI/Arrow"));
    arrow->gameObject().SetActive(false);
    item->arrow = &RectOf(arrow->gameObject());
}

// A modal pane over the whole screen: a dim that swallows taps and a card in the middle.
eng::GameObject& ModalCard(eng::GameObject& parent, const char* name, eng::Vector2 cardSize, eng::GameObject*& pane) {
    pane = Node(parent, name, Fill());
    Panel(*pane, "Dim", Fill(), kDim, true);
    eng::GameObject& card = Panel(*pane, "Card", Centre({0.f, 100.f}, cardSize), kCard, true)->gameObject();
    pane->SetActive(false);
    return card;
}

void BuildEndBattlePane(eng::GameObject& root, InGamePane& pane) {
    eng::GameObject* endPane = nullptr;
    eng::GameObject& card = ModalCard(root, "EndBattlePane", {820.f, 480.f}, endPane);
    Label(card, "Question", At({0.5f, 1.f}, {0.f, -110.f}, {760.f, 120.f}), "Give up this battle?", 56);
    eng::Button* yes = ButtonObj(card, "Yes", At({0.5f, 0.f}, {-190.f, 110.f}, {300.f, 130.f}),
                                 {.colour = Rgb(0xD9482B), .text = "Yes"});
    eng::Button* no = ButtonObj(card, "No", At({0.5f, 0.f}, {190.f, 110.f}, {300.f, 130.f}),
                                {.colour = Rgb(0x3A7BD5), .text = "No"});
    OnClick(*yes, &pane, &InGamePane::YesBtn);
    OnClick(*no, &pane, &InGamePane::CloseEndBattle);
    pane.endBattlePane = endPane;
}

// Stops the battle's clock while shown: waves, food, units and the result delays all wait.
void BuildPause(eng::GameObject& root, InGamePane& pane) {
    eng::GameObject* pausePane = nullptr;
    eng::GameObject& card = ModalCard(root, "PausePane", {700.f, 420.f}, pausePane);
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -100.f}, {600.f, 110.f}), "Paused", 64);
    eng::Ref<eng::GameObject> shown = pausePane;
    ButtonObj(card, "Resume", At({0.5f, 0.f}, {0.f, 110.f}, {360.f, 130.f}), {.colour = Rgb(0x3A7BD5), .text = "Resume"},
              [shown] {
                  eng::Time::SetTimeScale(1.f);
                  if (shown) shown->SetActive(false);
              });
    eng::Button* pause = ButtonObj(root, "Pause", At({1.f, 1.f}, {-120.f, -230.f}, {200.f, 110.f}),
                                   {.colour = Rgb(0x2E3A52), .text = "Pause", .fontSize = 40}, [shown] {
                                       if (!shown) return;
                                       shown->SetActive(true);
                                       eng::Time::SetTimeScale(0.f);
                                   });
    pane.pauseBtn = &pause->gameObject();
}

}  // namespace

UIScreen* BuildInGameScreen(eng::GameObject& parent, InGamePane*& pane) {
    UIScreen* screen = ScreenRoot(parent, "InGameScreen", false);
    eng::GameObject& root = screen->gameObject();
    // Opened over the battle screen: its background takes every tap that no control takes, so
    // nothing beneath (the battle arrows) can be pressed during a fight.
    auto* shield = root.AddComponent<eng::Image>();
    shield->SetColor(eng::Color::clear());
    root.tag = EventHolder::kBackgroundTag;
    pane = root.AddComponent<InGamePane>();
    // The banner would cover the unit buttons.
    root.AddComponent<HiddenBanner>();
    // Decks behind the controls, over the battle screen's own controls that stay open beneath.
    Panel(root, "TopDeck", TopBand(300.f, 150.f), Rgb(0x141925, 0.9f));
    Panel(root, "BottomDeck", BottomBand(600.f), Rgb(0x141925, 0.9f));

    eng::GameObject& counter = Panel(root, "BattleCoins", At({0.5f, 1.f}, {0.f, -230.f}, {320.f, 100.f}),
                                     Rgb(0x141925, 0.8f))->gameObject();
    Icon(counter, "Icon", At({0.f, 0.5f}, {50.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Coin"));
    // Coins fly to the counter's own position.
    auto* coins = counter.AddComponent<TotalCoin>();
    coins->coin.name = std::string(kCoinTemplate);
    coins->coinTxt = Label(counter, "Value", At({0.f, 0.5f}, {210.f, 0.f}, {200.f, 80.f}), "0", 48, eng::Color::white(),
                           eng::TextAnchor::MiddleLeft);

    eng::Button* giveUp = ButtonObj(root, "GiveUp", At({0.f, 1.f}, {120.f, -230.f}, {200.f, 110.f}),
                                    {.colour = Rgb(0x2E3A52), .text = "Give up", .fontSize = 40});
    OnClick(*giveUp, pane, &InGamePane::OpenEndBattle);

    eng::Image* notice = Panel(root, "WaveNotice", Centre({0.f, 420.f}, {600.f, 120.f}), Rgb(0x141925, 0.85f));
    pane->noticeTxt = Label(notice->gameObject(), "Text", Fill(), "", 56);
    pane->noticeImg = notice;
    notice->gameObject().SetActive(false);

    // Food starts producing when the screen first opens, that is at the battle's start.
    eng::GameObject* foodObj = Node(root, "Food", At({0.5f, 0.f}, {-60.f, 480.f}, {700.f, 90.f}));
    auto* food = foodObj->AddComponent<Food>();
    Icon(*foodObj, "Icon", At({0.f, 0.5f}, {40.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Food"));
    food->foodText = Label(*foodObj, "Value", At({0.f, 0.5f}, {130.f, 0.f}, {100.f, 80.f}), "0", 52);
    food->foodImg = FillBar(*foodObj, "Bar", At({0.f, 0.5f}, {440.f, 0.f}, {500.f, 44.f}), Rgb(0xE07A3F), 0.f);

    eng::Button* ad = ButtonObj(root, "FoodAd", At({1.f, 0.f}, {-130.f, 480.f}, {200.f, 100.f}), {.colour = Rgb(0x4F8A3C)});
    Icon(ad->gameObject(), "Icon", At({0.f, 0.5f}, {50.f, 0.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Food"));
    pane->foodAdsTxt = Label(ad->gameObject(), "Value", Centre({30.f, 0.f}, {110.f, 80.f}), "0", 48);
    OnClick(*ad, pane, &InGamePane::WatchAdsOnClick);
    pane->adsBtn = &ad->gameObject();

    eng::GameObject* row = Node(root, "Units", At({0.5f, 0.f}, {0.f, 210.f}, {900.f, kUnitButtonSize}));
    for (int i = 0; i < kUnitButtons; ++i) BuildUnitButton(*row, i);

    BuildEndBattlePane(root, *pane);
    BuildPause(root, *pane);
    return screen;
}

UIScreen* BuildZombieScreen(eng::GameObject& parent) {
    UIScreen* screen = ScreenRoot(parent, "ZombieRushScreen", false);
    eng::GameObject& root = screen->gameObject();
    root.AddComponent<HiddenBanner>();
    Label(root, "Title", At({0.5f, 1.f}, {0.f, -330.f}, {900.f, 120.f}), "Zombie Rush", 72);
    // The run's food restarts from zero each time the screen opens.
    eng::GameObject* counter = Node(root, "Sausage", At({0.5f, 0.f}, {-60.f, 420.f}, {700.f, 90.f}));
    auto* sausage = counter->AddComponent<Sausage>();
    Icon(*counter, "Icon", At({0.f, 0.5f}, {40.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Food"));
    sausage->sausageText = Label(*counter, "Value", At({0.f, 0.5f}, {130.f, 0.f}, {100.f, 80.f}), "0", 52);
    sausage->sausageImg = FillBar(*counter, "Bar", At({0.f, 0.5f}, {440.f, 0.f}, {500.f, 44.f}), Rgb(0xE07A3F), 0.f);
    return screen;
}

}  // namespace content::main
