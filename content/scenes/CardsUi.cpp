// The card screen: the collection, the summoning header and the pulls; the card detail pane;
// and the templates of a collection entry, a pulled card and a buff row.
#include <array>
#include <string>

#include "battle/CardData.h"
#include "battle/ResourcePaths.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "screens/BuffItem.h"
#include "screens/CardDetail.h"
#include "screens/CardItem.h"
#include "screens/CardPane.h"
#include "screens/CardPull.h"
#include "screens/SummoningDetail.h"
#include "screens/SummoningItem.h"
#include "screens/UIScreen.h"

namespace content::main {
namespace {

using namespace ui;

// The locked pull buttons are backed with this colour; the card detail pane writes the same
// 0x4A5160 again for its "NotEnough" look, so a change of shade has to be made in both places.
const eng::Color kLockedColour = Rgb(0x4A5160);
constexpr float kBottomRow = 170.f;  // the pull buttons' row, above the body's bottom
constexpr float kListTop = 250.f;    // the collection's top, below the body's top

// In CardType order.
constexpr std::array<const char*, 4> kCardFaces{"Sprites/UI/CardCommon", "Sprites/UI/CardRare", "Sprites/UI/CardEpic",
                                                "Sprites/UI/CardLegendary"};
// In BuffCard order.
constexpr std::array<const char*, 5> kBuffIcons{"Sprites/UI/BoostHealth", "Sprites/UI/BoostDamage", "Sprites/UI/BoostFood",
                                                "Sprites/UI/BoostBase", "Sprites/UI/BoostCoin"};

// N is deduced from the path table, so the result has as many slots as the table and keeps its
// order. Callers rely on that: the sprite at index i belongs to the enum value i, and reordering a
// table without its enum puts the wrong picture on a card or buff.
template <size_t N>
std::array<eng::Ref<eng::Sprite>, N> Sprites(const std::array<const char*, N>& paths) {
    std::array<eng::Ref<eng::Sprite>, N> out;
    for (size_t i = 0; i < N; ++i) out[i] = LoadSprite(paths[i]);
    return out;
}

// The entry's own picture is its pointer target, tagged for the card pane; nothing inside it
// takes the pointer. The arrow and the "new" badge sit on the card's icon.
CardItem& CardFace(eng::GameObject& root) {
    // The picture goes on the root itself, not on a child, so the object that is hit by the
    // pointer is the same one that carries the tag and the CardItem.
    eng::Image* pane = root.AddComponent<eng::Image>();
    pane->SetRaycastTarget(true);
    // BuildPulledCard shares this function and has to undo the tag and the raycast target
    // afterwards; whatever else is added here for tapping must be undone there too.
    root.tag = "FirstItem";
    auto* item = root.AddComponent<CardItem>();
    item->pane = pane;
    item->paneType = Sprites(kCardFaces);
    // Sized by the card's picture when the entry is set.
    item->icon = Panel(root, "Icon", FromTop(0.f, 140.f, {150.f, 200.f}), eng::Color::white());
    // Parented to the icon and placed from its centre, so it moves with the icon.
    eng::Image* arrow = Icon(item->icon->gameObject(), "UpgradeArrow", Centre({-34.6f, 46.3f}, {60.f, 60.f}),
                             LoadSprite("Sprites/UI/Arrow"));
    // Arrow and badge both start hidden, so a fresh entry shows neither until something turns them
    // on.
    arrow->gameObject().SetActive(false);
    item->upgradeIcon = arrow;
    eng::Image* badge = Icon(item->icon->gameObject(), "New", At({0.f, 1.f}, {30.f, -20.f}, {90.f, 50.f}),
                             LoadSprite("Sprites/UI/NewBadge"));
    badge->gameObject().SetActive(false);
    item->newCardNotification = &badge->gameObject();
    return *item;
}

// Builds the root that the template name stands for: the shared face first, then the parts only a
// collection entry has, namely the copies bar, its full look and the copies text. The texts and
// the empty bar are starting values.
eng::GameObject* BuildCardEntry() {
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kCardItemTemplate));
    // The same 230 by 480 as the cell size of the collection's grid in BuildCardsScreen; change
    // the two together, or the offsets below no longer match the cell.
    RectOf(*root).SetSizeDelta({230.f, 480.f});
    CardItem& item = CardFace(*root);
    item.levelCard = Label(*root, "Level", FromTop(0.f, 280.f, {200.f, 50.f}), "Lv.1", 36);
    item.loading = FillBar(*root, "Copies", FromTop(0.f, 345.f, {200.f, 40.f}), Rgb(0x3FA7E0), 0.f);
    // A child that fills the bar's rectangle, so switching it on covers the bar with green,
    // whatever the fill amount beneath; switching it off uncovers the bar again.
    eng::Image* full = Panel(item.loading->gameObject(), "Full", Fill(), Rgb(0x5BC96B));
    full->gameObject().SetActive(false);
    item.loadingFull = full;
    item.numberCardTxt = Label(*root, "CopiesText", FromTop(0.f, 400.f, {200.f, 50.f}), "0/2", 34);
    return root;
}

// Uses the same CardItem as a collection entry but builds only the face and the level. The copies
// bar, its full look and the copies text are not made, so those fields keep the values CardItem
// gives them, and code that fills a pulled card cannot count on them.
eng::GameObject* BuildPulledCard() {
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kPulledCardTemplate));
    // Matches the 180 by 300 cell of the grid in BuildCardPull.
    RectOf(*root).SetSizeDelta({180.f, 300.f});
    CardItem& item = CardFace(*root);
    // A pulled card is shown, not tapped.
    item.pane->SetRaycastTarget(false);
    // CardFace has just tagged the root "FirstItem", the mark of a tappable collection entry, so
    // this must come after that call.
    root->tag = "Untagged";
    item.levelCard = Label(*root, "Level", FromTop(0.f, 270.f, {160.f, 44.f}), "Lv.1", 32);
    return root;
}

// One row serves two places: the card detail's buff list and the boosts under a pull's result.
// Both columns are 760 wide, as the row is, and both leave its height of 100 alone.
eng::GameObject* BuildBuffRow() {
    eng::GameObject* root = eng::GameObject::Create<eng::RectTransform>(std::string(kBuffItemTemplate));
    RectOf(*root).SetSizeDelta({760.f, 100.f});
    auto* row = root->AddComponent<BuffItem>();
    // All five icons are handed over with each row, so the row can pick its own by BuffCard value;
    // the image below starts without a sprite.
    row->buffIcons = Sprites(kBuffIcons);
    // Sized by its sprite when the row is set (at most 90 square).
    row->icon = Panel(*root, "Icon", At({0.f, 0.5f}, {55.f, 0.f}, {78.f, 78.f}), eng::Color::white());
    row->name = Label(*root, "Name", At({0.f, 0.5f}, {265.f, 0.f}, {300.f, 80.f}), "", 32, eng::Color::white(),
                      eng::TextAnchor::MiddleLeft);
    row->valueCurLv = Label(*root, "Now", At({0.f, 0.5f}, {500.f, 0.f}, {150.f, 80.f}), "", 36);
    Label(*root, "To", At({0.f, 0.5f}, {600.f, 0.f}, {50.f, 80.f}), ">", 36, kSubtle);
    row->valueNextLv = Label(*root, "Next", At({0.f, 0.5f}, {690.f, 0.f}, {130.f, 80.f}), "", 36, Rgb(0x9BE15D));
    return root;
}

// A pull button: its face (the button, with its caption) and, in the same place, the locked
// look that shows instead and takes the tap itself, so a locked pull does nothing.
eng::Button* PullButton(eng::GameObject& row, const char* name, float x, const char* caption, int gems,
                        eng::Ref<eng::Image>& face, eng::Ref<eng::Image>& locked) {
    // One place for both looks, so the locked panel lies exactly over the button and swapping them
    // moves nothing on screen.
    const Place place = At({0.5f, 0.5f}, {x, 0.f}, {380.f, 130.f});
    eng::Button* button = ButtonObj(row, name, place, {.colour = kGreen});
    Label(button->gameObject(), "Caption", At({0.f, 0.5f}, {110.f, 0.f}, {190.f, 100.f}), caption, 48);
    Icon(button->gameObject(), "GemIcon", At({1.f, 0.5f}, {-130.f, 0.f}, {50.f, 50.f}), LoadSprite("Sprites/UI/Gem"));
    Label(button->gameObject(), "Price", At({1.f, 0.5f}, {-55.f, 0.f}, {90.f, 100.f}), std::to_string(gems), 38);
    // The references bind straight to the pane's fields, so both are filled by the time this
    // function returns. The face is the image on the button's own object: its object is the whole
    // button, caption and price included.
    face = button->gameObject().GetComponent<eng::Image>();
    // Created after the button as its sibling, so it draws above it. Being a plain panel with the
    // raycast target on and no click handler, it swallows the tap.
    eng::Image* lock = Panel(row, std::string(name) + "Locked", place, kLockedColour, true);
    Icon(lock->gameObject(), "Lock", At({0.f, 0.5f}, {60.f, 0.f}, {70.f, 70.f}), LoadSprite("Sprites/UI/Lock"));
    Label(lock->gameObject(), "Caption", At({0.f, 0.5f}, {190.f, 0.f}, {130.f, 100.f}), caption, 48, Rgb(0xA0A6B0));
    Label(lock->gameObject(), "Price", At({1.f, 0.5f}, {-60.f, 0.f}, {100.f, 100.f}), std::to_string(gems), 38,
          Rgb(0xA0A6B0));
    // The unlocked look is the starting state.
    lock->gameObject().SetActive(false);
    locked = lock;
    return button;
}

}  // namespace

// Ties each template name to the function that builds it. The card pane, the card detail and the
// pull store only these names, taken from the same constants, so a name changed in one place alone
// would no longer lead to its builder.
void RegisterCardTemplates() {
    eng::Templates::Register(std::string(kCardItemTemplate), BuildCardEntry);
    eng::Templates::Register(std::string(kPulledCardTemplate), BuildPulledCard);
    eng::Templates::Register(std::string(kBuffItemTemplate), BuildBuffRow);
}

// Builds the screen and fills its CardPane in one pass: card data, odds table, header, scrolling
// list, pull buttons. BuildCardPopups works on the finished pane: it reads the odds table and
// looks for the "Summoning" button, so it has to run after this.
UIScreen* BuildCardsScreen(eng::GameObject& parent, MainParts& /*parts*/) {
    UIScreen* screen = ScreenRoot(parent, "CardsScreen", false);
    // The pane hears every tap over its area that no button takes: a tap on an entry opens it.
    // Opaque: the field and its bases stay out of sight behind the cards.
    eng::Image* background = Panel(screen->gameObject(), "Cards", Body(), Rgb(0x1B2130), true);
    eng::GameObject& body = background->gameObject();
    auto* pane = body.AddComponent<CardPane>();
    pane->allCards = eng::Resources::Load<CardInfo>(ResourcePaths::kCardList);
    if (!pane->allCards) eng::Debug::LogError(std::string("No card list at '") + ResourcePaths::kCardList + "'");
    // The buckets are made whether or not the card list loaded, so with a missing list each one is
    // an empty asset rather than a null reference.
    for (size_t r = 0; r < pane->cardInfo.size(); ++r) pane->cardInfo[r] = eng::CreateAsset<CardInfo>();
    if (pane->allCards) {
        for (const eng::Ref<CardData>& card : pane->allCards->infos) {
            const auto r = static_cast<size_t>(card->type);
            // Sorts the cards into one bucket per CardType, keeping the list's order within each.
            // A type with no bucket is skipped here, though the card stays in allCards; a negative
            // value turns into a huge size_t and is skipped by the same test.
            if (r < pane->cardInfo.size()) pane->cardInfo[r]->infos.push_back(card);
        }
    }
    // Levels count from 1 while the table counts from 0, so the odds of level n sit at index n -
    // 1. Stopping at the first gap keeps this true: with level 4 missing, levels 1 to 3 fill
    // indices 0 to 2, and the log says the levels end at 3.
    for (int level = 1; level <= ResourcePaths::kSummoningLevels; ++level) {
        const std::string path = ResourcePaths::SummoningLevel(level);
        eng::Ref<SummoningData> odds = eng::Resources::Load<SummoningData>(path);
        if (!odds) {
            // The levels above a missing one cannot be reached: the table ends before it.
            eng::Debug::LogError("No summoning odds at '" + path + "' (level " + std::to_string(level) +
                                 "): the summoning levels end at " + std::to_string(level - 1));
            break;
        }
        pane->summoningDatas.push_back(odds);
    }
    pane->itemTemplate.name = std::string(kCardItemTemplate);

    // The header: the summoning level (its button opens the odds), its progress, the boosts.
    eng::Button* summoning = ButtonObj(body, "Summoning", At({0.f, 1.f}, {200.f, -110.f}, {340.f, 90.f}),
                                       {.colour = Rgb(0x8E5BD9)});
    Label(summoning->gameObject(), "Caption", At({0.f, 0.5f}, {120.f, 0.f}, {220.f, 80.f}), "Summon Lv", 38);
    pane->lvSummoning = Label(summoning->gameObject(), "Level", At({1.f, 0.5f}, {-55.f, 0.f}, {90.f, 80.f}), "1", 44);
    pane->loadingPity = FillBar(body, "Progress", At({1.f, 1.f}, {-280.f, -110.f}, {480.f, 60.f}), Rgb(0x8E5BD9), 0.f);
    pane->pity = Label(pane->loadingPity->gameObject(), "Text", Fill(), "0/0", 36);
    Icon(body, "HpIcon", At({0.f, 1.f}, {110.f, -200.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/BoostHealth"));
    pane->hpBoost = Label(body, "Hp", At({0.f, 1.f}, {270.f, -200.f}, {220.f, 60.f}), "x1", 40, eng::Color::white(),
                          eng::TextAnchor::MiddleLeft);
    Icon(body, "AtkIcon", At({0.5f, 1.f}, {60.f, -200.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/BoostDamage"));
    pane->atkBoost = Label(body, "Atk", At({0.5f, 1.f}, {220.f, -200.f}, {220.f, 60.f}), "x1", 40, eng::Color::white(),
                           eng::TextAnchor::MiddleLeft);

    // The collection scrolls in its window; its height follows the cards (540 a row of four).
    eng::Image* window = Panel(body, "List", Place{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, (kBottomRow - kListTop) / 2.f},
                                                  {-60.f, -(kListTop + kBottomRow)}},
                               Rgb(0x141925, 0.8f), true);
    // Clips the rows to the window, so cards scrolled past its edges do not show over the header
    // or the pull buttons.
    window->gameObject().AddComponent<eng::RectMask2D>();
    // Hung from the window's top edge and stretched to its width, so added height grows downwards.
    // The starting height is 3 * 540 + 60 = 1680, room for three rows, or twelve cards.
    eng::GameObject* content = Node(window->gameObject(), "Content",
                                    Place{{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {}, {0.f, 3.f * 540.f + 60.f}});
    auto* grid = content->AddComponent<eng::GridLayoutGroup>();
    // With the spacing below, a row takes 480 + 60 = 540, the figure used in the content's height,
    // and four columns take 4 * 230 + 3 * 20 = 980. Changing the cell, the spacing or the column
    // count means redoing those sums.
    grid->cellSize = {230.f, 480.f};
    grid->spacing = {20.f, 60.f};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = eng::TextAnchor::UpperCenter;
    grid->padding.top = 30;
    auto* scroll = window->gameObject().AddComponent<eng::ScrollRect>();
    scroll->content = &RectOf(*content);
    // The window is mask, scroll area and viewport in one; only the content moves.
    scroll->viewport = &RectOf(window->gameObject());
    scroll->horizontal = false;
    scroll->movementType = eng::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 90.f;  // a notch of the wheel moves a sixth of a row
    // The pane gets the same rectangle the scroll view moves, so entries placed in it fall under
    // the grid.
    pane->content = &RectOf(*content);

    eng::GameObject* row = Node(body, "Pulls", BottomBand(kBottomRow));
    // The caption price and the pane share one constant, so the button cannot show a figure that
    // differs from kSinglePullGems. Only the button is wired; the locked twin gets no handler.
    OnClick(*PullButton(*row, "X1", -250.f, "x1", CardPane::kSinglePullGems, pane->x1CardImg, pane->x1LockCardImg), pane,
            &CardPane::PickCard);
    OnClick(*PullButton(*row, "X10", 170.f, "x10", CardPane::kTenPullGems, pane->x10CardImg, pane->x10LockCardImg), pane,
            &CardPane::Pick10Card);
    // The first ten-card pull's pointer bobs in its own slot beside the button.
    eng::GameObject* slot = Node(*row, "ArrowSlot", At({0.5f, 0.5f}, {435.f, 0.f}, {100.f, 150.f}));
    // Anchored to the slot's bottom with its centre 40 above it, so at rest the 80-high arrow
    // covers the lower 80 of the slot's 150 and has 70 left above it.
    eng::Image* arrow = Icon(*slot, "Arrow", Place{{0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.5f}, {0.f, 40.f}, {80.f, 80.f}},
                             LoadSprite("Sprites/UI/Arrow"));
    // Hidden at the start; the pane holds the rectangle, through which it can reach the object.
    arrow->gameObject().SetActive(false);
    pane->x10Arrow = &RectOf(arrow->gameObject());
    return screen;
}

namespace {

// The root with the CardDetail stays active throughout the build, and only its two parts, shadow
// and main pane, are switched off at the end. Hiding the detail therefore means hiding those two,
// unlike the pull, whose whole root is turned off.
CardDetail* BuildCardDetail(eng::GameObject& canvas, CardPane* cards) {
    eng::GameObject* root = Node(canvas, "CardDetail", Fill());
    auto* detail = root->AddComponent<CardDetail>();
    detail->cardPane = cards;
    detail->iconFrames = Sprites(kCardFaces);
    detail->lvFrames = Sprites(kCardFaces);
    // Indexed by CardType like the frames above. The last three repeat the rare, epic and
    // legendary colours of the summoning odds, so a rarity looks the same in both popups.
    detail->typeTextColors = {kSubtle, Rgb(0x6FA8FF), Rgb(0xC08BFF), Rgb(0xFFC940)};
    detail->buffItemTemplate.name = std::string(kBuffItemTemplate);
    // Made before the main pane, so it lies behind it, and it takes the taps that land beside the
    // card instead of passing them to the screen underneath.
    eng::Image* shadow = Panel(*root, "Shadow", Fill(), Rgb(0x000000, 0.6f), true);
    eng::GameObject& card = Panel(*root, "MainPane", Centre({0.f, 40.f}, {860.f, 1320.f}), Rgb(0x232B3D, 0.97f), true)
                                ->gameObject();
    detail->shadow = &shadow->gameObject();
    detail->mainPane = &card;
    detail->name = Label(card, "Name", FromTop(0.f, 70.f, {780.f, 90.f}), "", 60);
    detail->lvFrame = Panel(card, "LevelFrame", FromTop(-300.f, 170.f, {160.f, 80.f}), eng::Color::white());
    detail->lvTxt = Label(detail->lvFrame->gameObject(), "Level", Fill(), "Lv1", 40);
    detail->type = Label(card, "Type", FromTop(300.f, 170.f, {220.f, 80.f}), "", 40);
    detail->iconFrame = Panel(card, "IconFrame", FromTop(0.f, 330.f, {320.f, 400.f}), eng::Color::white());
    detail->icon = Panel(detail->iconFrame->gameObject(), "Icon", Centre({}, {150.f, 200.f}), eng::Color::white());
    detail->loading = FillBar(card, "Copies", FromTop(0.f, 580.f, {520.f, 56.f}), Rgb(0x3FA7E0), 0.f);
    detail->numberCardTxt = Label(detail->loading->gameObject(), "Text", Fill(), "0/2", 36);
    detail->description = Label(card, "Description", FromTop(0.f, 660.f, {780.f, 70.f}), "", 34, kSubtle);
    eng::GameObject* buffs = Node(card, "Buffs", FromTop(0.f, 810.f, {760.f, 210.f}));
    auto* column = buffs->AddComponent<eng::VerticalLayoutGroup>();
    // Rows keep their own height of 100 because the column neither controls nor stretches it. Two
    // rows and one gap make 100 + 10 + 100 = 210, exactly the height of this box.
    column->spacing = 10.f;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    detail->buffContent = &buffs->transform();

    const Place upgradePlace = At({0.5f, 0.f}, {-180.f, 110.f}, {400.f, 130.f});
    // Shares its place with the "NotEnough" panel below, so one can stand in for the other.
    eng::Button* upgrade = ButtonObj(card, "Upgrade", upgradePlace, {.colour = kGreen});
    // The caption keeps clear of the arrow that bobs at the button's right end.
    Label(upgrade->gameObject(), "Text", At({0.f, 0.5f}, {165.f, 0.f}, {290.f, 110.f}), "Upgrade", 52);
    OnClick(*upgrade, detail, &CardDetail::Upgrade);
    detail->upgradeBtn = upgrade->gameObject().GetComponent<eng::Image>();
    // The button reaches 200 to each side of its centre, so an arrow centred at 189 with a
    // half-width of 28 extends to 217 and overhangs the right end by 17.
    eng::Image* arrow = Icon(upgrade->gameObject(), "UpgradeArrow", Centre({189.f, 18.f}, {56.f, 56.f}),
                             LoadSprite("Sprites/UI/Arrow"));
    detail->upgradeIcon = arrow;
    // Shown instead of the upgrade while the copies fall short; it takes the tap itself.
    eng::Image* notYet = Panel(card, "NotEnough", upgradePlace, Rgb(0x4A5160), true);
    Label(notYet->gameObject(), "Text", Fill(8.f), "Upgrade", 52, Rgb(0xA0A6B0));
    detail->nonUpgradeBtn = notYet;
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {230.f, 110.f}, {300.f, 130.f}),
                                   {.colour = Rgb(0x3A7BD5), .text = "Close"});
    OnClick(*close, detail, &CardDetail::Hide);
    // Hidden last, once the parts are built and wired; the popup starts closed.
    shadow->gameObject().SetActive(false);
    card.SetActive(false);
    return detail;
}

// Pages through the odds per summoning level. Its opener is the button in the cards screen's
// header, while the popup itself hangs from the canvas, so it is not a child of that screen.
SummoningDetail* BuildSummoningDetail(eng::GameObject& canvas, CardPane& cards, eng::Button& opener) {
    eng::GameObject* root = Node(canvas, "SummoningDetail", Fill());
    auto* detail = root->AddComponent<SummoningDetail>();
    // Taken here at build time, so the pane's table must already be complete; a level missing
    // there is missing from these pages too.
    detail->summoningDatas = cards.summoningDatas;
    eng::Image* shadow = Panel(*root, "Shadow", Fill(), Rgb(0x000000, 0.6f), true);
    eng::GameObject& card = Panel(*root, "MainPane", Centre({0.f, 60.f}, {820.f, 900.f}), Rgb(0x232B3D, 0.97f), true)
                                ->gameObject();
    detail->shadow = &shadow->gameObject();
    detail->mainPane = &card;
    Label(card, "Title", FromTop(0.f, 70.f, {760.f, 90.f}), "Summoning odds", 56);
    // Lends the two page buttons their colours only; the caption and the size of 64 are written in
    // each button's own list, whose order is colour, text, font size, text colour.
    const ButtonDef page{.colour = Rgb(0xFFE14D), .fontSize = 64, .textColour = Rgb(0x141925)};
    eng::Button* prev = ButtonObj(card, "Prev", FromTop(-280.f, 180.f, {110.f, 100.f}), {page.colour, "<", 64, page.textColour});
    eng::Button* next = ButtonObj(card, "Next", FromTop(280.f, 180.f, {110.f, 100.f}), {page.colour, ">", 64, page.textColour});
    OnClick(*prev, detail, &SummoningDetail::Prev);
    OnClick(*next, detail, &SummoningDetail::Next);
    // The images of the two page buttons are kept so the detail can change their look or reach
    // their objects when the page turns.
    detail->prevPage = prev->gameObject().GetComponent<eng::Image>();
    detail->nextPage = next->gameObject().GetComponent<eng::Image>();
    detail->levelText = Label(card, "Level", FromTop(0.f, 180.f, {360.f, 100.f}), "Level 1", 56);
    // The lines in CardType order: a line's place among them is the rarity it shows.
    eng::GameObject* odds = Node(card, "Odds", FromTop(0.f, 450.f, {700.f, 400.f}));
    static constexpr std::array<const char*, 4> kRarities{"Common", "Rare", "Epic", "Legendary"};
    static constexpr std::array<uint32_t, 4> kColours{0xC9CED8, 0x6FA8FF, 0xC08BFF, 0xFFC940};
    for (size_t r = 0; r < kRarities.size(); ++r) {
        eng::GameObject* line = Node(*odds, kRarities[r], FromTop(0.f, 50.f + 100.f * static_cast<float>(r), {700.f, 90.f}));
        auto* item = line->AddComponent<SummoningItem>();
        Label(*line, "Name", At({0.f, 0.5f}, {200.f, 0.f}, {380.f, 80.f}), kRarities[r], 44, Rgb(kColours[r]),
              eng::TextAnchor::MiddleLeft);
        item->rate = Label(*line, "Rate", At({1.f, 0.5f}, {-130.f, 0.f}, {240.f, 80.f}), "", 44, eng::Color::white(),
                           eng::TextAnchor::MiddleRight);
        // Appended in loop order, which is what makes index r the line of rarity r.
        detail->summoningItems.emplace_back(item);
    }
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {0.f, 100.f}, {320.f, 120.f}),
                                   {.colour = Rgb(0x3A7BD5), .text = "Close"});
    OnClick(*close, detail, &SummoningDetail::Hide);
    // The only handler put on the header's button, which was built without one.
    OnClick(opener, detail, &SummoningDetail::Show);
    shadow->gameObject().SetActive(false);
    card.SetActive(false);
    return detail;
}

// The pull's result over everything: the dim takes every tap, the cards come in groups, the
// boosts below them; it hides by itself, or with OK once the cards are in.
CardPull* BuildCardPull(eng::GameObject& canvas, CardPane& cards) {
    // Everything, the dim included, hangs from this root, so switching it off at the end hides the
    // popup and stops it taking taps.
    eng::GameObject* root = Node(canvas, "CardPull", Fill());
    Panel(*root, "Dim", Fill(), Rgb(0x000000, 0.75f), true);
    auto* pull = root->AddComponent<CardPull>();
    // The pane starts pulls and this popup shows them, so the pane is given its link here;
    // BuildCardPopups ignores the returned pointer.
    cards.cardPull = pull;
    pull->pullItemTemplate.name = std::string(kPulledCardTemplate);
    pull->buffItemTemplate.name = std::string(kBuffItemTemplate);
    eng::GameObject& card = Panel(*root, "Card", Centre({0.f, 60.f}, {1040.f, 1400.f}), Rgb(0x232B3D))->gameObject();
    Label(card, "Title", FromTop(0.f, 70.f, {900.f, 90.f}), "Summoned!", 64, Rgb(0xF5C518));
    eng::GameObject* grid = Node(card, "Cards", FromTop(0.f, 460.f, {1000.f, 640.f}));
    auto* layout = grid->AddComponent<eng::GridLayoutGroup>();
    // Sized for a ten-card pull: five columns take 5 * 180 + 4 * 20 = 980 of the 1000 width, and
    // two rows take 2 * 300 + 40 = 640, the full height.
    layout->cellSize = {180.f, 300.f};
    layout->spacing = {20.f, 40.f};
    layout->constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 5;
    layout->childAlignment = eng::TextAnchor::UpperCenter;
    pull->content = &grid->transform();
    eng::GameObject* boosts = Node(card, "Boosts", FromTop(0.f, 950.f, {760.f, 300.f}));
    auto* column = boosts->AddComponent<eng::VerticalLayoutGroup>();
    // No gap between rows, so three boosts of 100 fill the 300-high box exactly.
    column->spacing = 0.f;
    column->childControlHeight = false;
    column->childForceExpandHeight = false;
    pull->buff = &boosts->transform();
    eng::Button* ok = ButtonObj(card, "OK", At({0.5f, 0.f}, {0.f, 100.f}, {320.f, 120.f}), {.colour = Rgb(0x3A7BD5), .text = "OK"});
    OnClick(*ok, pull, &CardPull::HideCardPull);

    // Eleven reveal groups and highlights: ten cards can make ten highlights, and the cards after
    // the last highlight form a group of their own.
    eng::GameObject* effects = Node(*root, "Effects", Fill());
    for (int i = 0; i < 11; ++i) {
        // Each turn adds one fade and one scale, so both lists have the same length and index i
        // names the same group in each.
        auto* fade = effects->AddComponent<CardPull::Fade>();
        fade->startValue = 0.f;
        fade->endValue = 1.f;
        fade->duration = 0.3f;
        fade->delayBetweenEachTarget = 0.05f;
        pull->fadeEffects.emplace_back(fade);
        auto* scale = effects->AddComponent<CardPull::Scale>();
        // Cards start a tenth too large and shrink to their normal size; the OutBack ease carries
        // them slightly below it before they settle. Depth stays at 1.
        scale->startValue = {1.1f, 1.1f, 1.f};
        scale->endValue = {1.f, 1.f, 1.f};
        scale->duration = 0.3f;
        scale->ease = eng::EaseType::OutBack;
        pull->scaleEffects.emplace_back(scale);
    }
    root->SetActive(false);
    return pull;
}

}  // namespace

// Called with the pane of a finished cards screen. The detail and the pull are built in any case,
// the odds popup only if its opener is found.
void BuildCardPopups(eng::GameObject& canvas, CardPane& cards) {
    BuildCardDetail(canvas, &cards);
    BuildCardPull(canvas, cards);
    eng::GameObject* opener = nullptr;
    // Looks through the direct children of the pane's object, where BuildCardsScreen put the
    // button. The match is by name, so renaming "Summoning" there without changing it here leaves
    // the odds popup unbuilt and the button without a handler. The object found must carry a
    // Button, as it is dereferenced below.
    for (eng::Transform* child : cards.transform().children()) {
        if (child->gameObject().name == "Summoning") opener = &child->gameObject();
    }
    if (opener != nullptr) BuildSummoningDetail(canvas, cards, *opener->GetComponent<eng::Button>());
}

}  // namespace content::main
