// The dungeon screen and its detail pane.
#include <string>

#include "battle/DungeonData.h"
#include "battle/ResourcePaths.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "screens/DungeonDetail.h"
#include "screens/DungeonItem.h"
#include "screens/DungeonPane.h"
#include "screens/EventHolder.h"
#include "screens/UIScreen.h"

namespace content::main {
namespace {

using namespace ui;

// One card takes 320 + 40 = 360 units of the grid's height, and BuildItem places by that step.
constexpr float kItemHeight = 320.f;
constexpr float kItemSpacing = 40.f;

// One dungeon card: only its background takes the pointer, so that a tap anywhere on it reaches
// the pane as a tap on the item, and the whole card shrinks while pressed. The lock overlay
// is a control of its own that keeps a locked dungeon's taps from the pane.
DungeonItem* BuildItem(eng::GameObject& grid, int index, const DungeonData* data) {
    // Distance from the grid's top to the card's middle: index 0 gives 40 + 160 = 200 and index 1
    // gives 560, so 40 units stay free above the first card and between neighbours.
    const float fromTop = 40.f + kItemHeight / 2.f + static_cast<float>(index) * (kItemHeight + kItemSpacing);
    eng::GameObject& card = Panel(grid, "Dungeon" + std::to_string(index + 1), FromTop(0.f, fromTop, {920.f, kItemHeight}),
                                  kPanel, true)
                                ->gameObject();
    auto* item = card.AddComponent<DungeonItem>();
    eng::Image* icon = Icon(card, "Icon", At({0.f, 0.5f}, {160.f, 0.f}, {240.f, 160.f}), nullptr);
    // Null data still yields a whole card; it only lacks the icon, the description and the lock's
    // timeline text.
    if (data != nullptr) icon->SetSprite(data->icon.Get());
    // Left blank on purpose: the label is handed to the item, and no name is written to it here.
    // The key count below is treated the same way.
    item->nameDungeon = Label(card, "Name", At({0.f, 1.f}, {560.f, -60.f}, {560.f, 80.f}), "", 52, eng::Color::white(),
                              eng::TextAnchor::MiddleLeft);
    if (data != nullptr) {
        Label(card, "Description", At({0.f, 1.f}, {560.f, -140.f}, {560.f, 70.f}), data->description, 30,
              kSubtle, eng::TextAnchor::MiddleLeft);
    }
    Icon(card, "KeyIcon", At({0.f, 0.f}, {320.f, 70.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Key"));
    item->keyTxt = Label(card, "Keys", At({0.f, 0.f}, {440.f, 70.f}, {140.f, 70.f}), "", 44, eng::Color::white(),
                         eng::TextAnchor::MiddleLeft);
    // A plain panel and not a button, so a tap here counts as a tap on the card.
    eng::Image* enter = Panel(card, "Enter", At({1.f, 0.f}, {-150.f, 70.f}, {240.f, 100.f}), kGreen);
    Label(enter->gameObject(), "Text", Fill(8.f), "Enter", 44);
    item->enterBtn = &enter->gameObject();
    // Stands on exactly the same rectangle as Enter, so only one of the two may be active at a
    // time. Enter is the one shown after building.
    eng::Image* noKey = Panel(card, "NoKey", At({1.f, 0.f}, {-150.f, 70.f}, {240.f, 100.f}), Rgb(0x4A5160));
    Label(noKey->gameObject(), "Text", Fill(8.f), "No key", 40);
    noKey->gameObject().SetActive(false);
    item->adsBtn = &noKey->gameObject();

    // Built after the card's other children so that it draws over all of them, and stretched over
    // the full card so that no part of a locked card stays open to taps.
    eng::Button* lock = ButtonObj(card, "Lock", Fill(), {.colour = Rgb(0x0B0E14, 0.85f)});
    // Without a transition the dark overlay keeps its look while it is pressed.
    lock->transition = eng::Selectable::Transition::None;
    Icon(lock->gameObject(), "Icon", Centre({0.f, 40.f}, {100.f, 100.f}), LoadSprite("Sprites/UI/Lock"));
    if (data != nullptr) {
        Label(lock->gameObject(), "Text", Centre({0.f, -70.f}, {700.f, 70.f}),
              "Opens in timeline " + std::to_string(data->timelineUnlock), 40);
    }
    OnClick(*lock, item, &DungeonItem::LockedNotice);
    // Cards start unlocked in appearance; the item gets the overlay through lockBtn to switch it.
    lock->gameObject().SetActive(false);
    item->lockBtn = &lock->gameObject();
    return item;
}

}  // namespace

// The parts are not needed here, but the parameter has to stay: BuilderOf returns this function as
// a ScreenBuilder like those of the other screens.
UIScreen* BuildDungeonScreen(eng::GameObject& parent, MainParts& /*parts*/) {
    UIScreen* screen = ScreenRoot(parent, "DungeonsScreen", false);
    // Opaque: the field and its bases stay out of sight behind the dungeons.
    eng::GameObject* body = &Panel(screen->gameObject(), "Body", Body(), Rgb(0x161B27))->gameObject();
    Label(*body, "Title", FromTop(0.f, 60.f, {900.f, 100.f}), "Dungeons", 72);
    // The grid's own background takes the taps between the cards, so that a press there holds
    // nothing and a release there lets go of the pressed card.
    eng::Image* grid = Panel(*body, "Grid", Place{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -130.f}, {-60.f, -150.f}},
                             Rgb(0x1B2130, 0.6f), true);
    // The tag is what tells a press on this background from a press on a card.
    grid->gameObject().tag = EventHolder::kBackgroundTag;
    auto* pane = grid->gameObject().AddComponent<DungeonPane>();
    // The order of this list settles both where a card stands and which entry of dungeonDatas
    // belongs to it.
    const auto dungeons = eng::Resources::LoadAll<DungeonData>(ResourcePaths::kDungeonFolder);
    // An empty folder is only reported; the screen is still built and returned, with a pane that
    // has no cards.
    if (dungeons.empty()) {
        eng::Debug::LogError(std::string("No dungeon in '") + ResourcePaths::kDungeonFolder + "'");
    }
    // Data and card are added in the same pass, so entry i of dungeonDatas always matches the card
    // named "Dungeon" plus i + 1. Skipping an entry in only one of the two would shift every later
    // pair.
    for (size_t i = 0; i < dungeons.size(); ++i) {
        pane->dungeonDatas.push_back(dungeons[i]);
        BuildItem(grid->gameObject(), static_cast<int>(i), dungeons[i].Get());
    }
    return screen;
}

void BuildDungeonDetail(eng::GameObject& canvas) {
    // The component's object stays active (the singleton finds only active objects); its dim
    // and card show and hide.
    eng::GameObject* root = Node(canvas, "DungeonDetail", Fill());
    auto* detail = root->AddComponent<DungeonDetail>();
    // Takes the pointer over the whole canvas, so the dungeon cards behind can't be tapped while
    // the pane is open. It is built before the card and so lies beneath it.
    eng::Image* shadow = Panel(*root, "Shadow", Fill(), kDim, true);
    eng::GameObject& card = Panel(*root, "MainPane", Centre({0.f, 60.f}, {820.f, 980.f}), kCard, true)->gameObject();
    detail->shadow = &shadow->gameObject();
    detail->mainPane = &card;
    detail->nameDungeon = Label(card, "Name", FromTop(0.f, 80.f, {740.f, 100.f}), "", 64);
    Label(card, "DifficultyLabel", FromTop(0.f, 200.f, {740.f, 60.f}), "Difficulty", 40, kSubtle);
    // Both arrows take their two colours from here and bring their own sign and font size.
    const ButtonDef arrow{.colour = Rgb(0xFFE14D), .text = "", .fontSize = 56, .textColour = Rgb(0x141925)};
    eng::Button* prev = ButtonObj(card, "Prev", FromTop(-250.f, 300.f, {110.f, 110.f}), {arrow.colour, "<", 64, arrow.textColour});
    eng::Button* next = ButtonObj(card, "Next", FromTop(250.f, 300.f, {110.f, 110.f}), {arrow.colour, ">", 64, arrow.textColour});
    OnClick(*prev, detail, &DungeonDetail::Previous);
    OnClick(*next, detail, &DungeonDetail::Next);
    // Passed as whole objects, so that the component can show or hide an arrow together with its
    // click area.
    detail->prevIcon = &prev->gameObject();
    detail->nextIcon = &next->gameObject();
    // 360 units wide, the label reaches 180 to each side of the middle; the arrows' inner edges
    // are at 250 - 55 = 195, which leaves 15 units between them.
    detail->difficulty = Label(card, "Difficulty", FromTop(0.f, 300.f, {360.f, 110.f}), "1 - 1", 64);

    Label(card, "RewardLabel", FromTop(-170.f, 440.f, {300.f, 80.f}), "Reward", 44, kSubtle,
          eng::TextAnchor::MiddleLeft);
    Icon(card, "GemIcon", FromTop(100.f, 440.f, {70.f, 70.f}), LoadSprite("Sprites/UI/Gem"));
    detail->reward = Label(card, "Reward", FromTop(240.f, 440.f, {180.f, 80.f}), "0", 52, eng::Color::white(),
                           eng::TextAnchor::MiddleLeft);
    Label(card, "KeysLabel", FromTop(-170.f, 540.f, {300.f, 80.f}), "Keys", 44, kSubtle, eng::TextAnchor::MiddleLeft);
    Icon(card, "KeyIcon", FromTop(100.f, 540.f, {70.f, 70.f}), LoadSprite("Sprites/UI/Key"));
    detail->keyTxt = Label(card, "Keys", FromTop(240.f, 540.f, {180.f, 80.f}), "0/2", 52, eng::Color::white(),
                           eng::TextAnchor::MiddleLeft);

    // Measured up from the card's bottom edge: Enter covers 200 to 340 and Close below it 40 to
    // 160, so 40 units separate them.
    eng::Button* enter = ButtonObj(card, "Enter", At({0.5f, 0.f}, {0.f, 270.f}, {460.f, 140.f}),
                                   {.colour = kGreen, .text = "Enter", .fontSize = 60});
    OnClick(*enter, detail, &DungeonDetail::EnterBtn);
    detail->enterBtn = &enter->gameObject();
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {0.f, 100.f}, {320.f, 120.f}),
                                   {.colour = Rgb(0x3A7BD5), .text = "Close"});
    OnClick(*close, detail, &DungeonDetail::CloseBtn);
    // Both are hidden together; a dim left active without its card would swallow every tap on the
    // screens below.
    shadow->gameObject().SetActive(false);
    card.SetActive(false);
}

}  // namespace content::main
