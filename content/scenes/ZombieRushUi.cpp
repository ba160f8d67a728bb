// The screen of a Zombie Rush run.
#include <string>

#include "battle/Sausage.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "screens/EventHolder.h"
#include "screens/InZombieGame.h"
#include "screens/UIScreen.h"
#include "services/BannerComponents.h"

namespace content::main {
namespace {

using namespace ui;

// BuildZombieScreen hands the indexes 0, 1 and 2 to BuildUnitButton, one call per button in the
// row.
constexpr int kUnitButtons = 3;

// Builds the confirmation shown before a run is abandoned. The finished tree is reachable through
// `pane.endBattlePane`, so the component can show or hide it without looking it up by name. Both
// answers are bound to methods of that same component.
void BuildGiveUpPane(eng::GameObject& root, InZombieGame& pane) {
    eng::GameObject* endPane = Node(root, "EndBattlePane", Fill());
    Panel(*endPane, "Dim", Fill(), Rgb(0x000000, 0.6f), true);
    eng::GameObject& card = Panel(*endPane, "Card", Centre({0.f, 100.f}, {820.f, 480.f}), Rgb(0x232B3D, 0.97f), true)
                                ->gameObject();
    Label(card, "Question", At({0.5f, 1.f}, {0.f, -110.f}, {760.f, 120.f}), "Give up this run?", 56);
    // Equal sizes at -190 and 190 from the middle of the card's lower edge keep the two answers
    // mirrored.
    eng::Button* yes = ButtonObj(card, "Yes", At({0.5f, 0.f}, {-190.f, 110.f}, {300.f, 130.f}),
                                 {.colour = Rgb(0xD9482B), .text = "Yes"});
    eng::Button* no = ButtonObj(card, "No", At({0.5f, 0.f}, {190.f, 110.f}, {300.f, 130.f}),
                                {.colour = Rgb(0x3A7BD5), .text = "No"});
    OnClick(*yes, &pane, &InZombieGame::YesBtn);
    OnClick(*no, &pane, &InZombieGame::CloseEndBattle);
    // The pane starts inactive, so its dim layer does not cover the screen until the pane is
    // activated.
    endPane->SetActive(false);
    pane.endBattlePane = endPane;
}

}  // namespace

// Adds the InZombieGame component before the decks and the pane, because their buttons bind to it
// and it receives the kill label. The caller gets the screen component, not its root object.
UIScreen* BuildZombieScreen(eng::GameObject& parent, MainParts& /*parts*/) {
    UIScreen* screen = ScreenRoot(parent, "ZombieRushScreen", false);
    eng::GameObject& root = screen->gameObject();
    // The field shows between the decks; every tap that no control takes stops here.
    auto* shield = root.AddComponent<eng::Image>();
    shield->SetColor(eng::Color::clear());
    root.tag = EventHolder::kBackgroundTag;
    auto* pane = root.AddComponent<InZombieGame>();
    // The banner would cover the unit buttons.
    root.AddComponent<HiddenBanner>();

    eng::GameObject& top = Panel(root, "TopDeck", TopBand(130.f, kBodyTop - 5.f), kDeck)->gameObject();
    eng::Button* giveUp = ButtonObj(top, "GiveUp", At({0.f, 0.5f}, {130.f, 0.f}, {200.f, 100.f}),
                                    {.colour = kPanel, .text = "Give up", .fontSize = 40});
    OnClick(*giveUp, pane, &InZombieGame::OpenEndBattle);
    pane->questTxt = Label(top, "Kills", Centre({0.f, 0.f}, {380.f, 100.f}), "Kill enemy:0/0", 46);
    Label(top, "Title", At({1.f, 0.5f}, {-160.f, 0.f}, {280.f, 100.f}), "Zombie Rush", 42, Rgb(0x9BE15D));

    eng::GameObject& bottom = Panel(root, "BottomDeck", BottomBand(600.f), kDeck)->gameObject();
    // The run's food restarts from zero each time the screen opens.
    eng::GameObject* counter = Node(bottom, "Sausage", At({0.5f, 0.f}, {0.f, 480.f}, {820.f, 90.f}));
    auto* sausage = counter->AddComponent<Sausage>();
    Icon(*counter, "Icon", At({0.f, 0.5f}, {40.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Food"));
    sausage->sausageText = Label(*counter, "Value", At({0.f, 0.5f}, {130.f, 0.f}, {100.f, 80.f}), "0", 52);
    // The bar starts at fill 0 to agree with the "0" in the label beside it; the Sausage component
    // holds both.
    sausage->sausageImg = FillBar(*counter, "Bar", At({0.f, 0.5f}, {500.f, 0.f}, {600.f, 44.f}), Rgb(0xE07A3F), 0.f);

    eng::GameObject* row = Node(bottom, "Units", At({0.5f, 0.f}, {0.f, 210.f}, {900.f, 260.f}));
    for (int i = 0; i < kUnitButtons; ++i) BuildUnitButton(*row, i);

    // Comes after both decks, which makes the pane the root's last child and puts it in front of
    // them when it is active.
    BuildGiveUpPane(root, *pane);
    return screen;
}

}  // namespace content::main
