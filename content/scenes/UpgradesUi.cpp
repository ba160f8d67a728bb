// The upgrades screen (its upgrades and evolution tabs) and the popups it opens: the unit
// comparison, the timeline chart and the travel missile.
#include <string>

#include "battle/Notification.h"
#include "content/scenes/MainSceneParts.h"
#include "content/scenes/UiBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "screens/BattleItem.h"
#include "screens/EvolutionPane.h"
#include "screens/HiddenStuff.h"
#include "screens/HolderButton.h"
#include "screens/MenuProgress.h"
#include "screens/TabPane_GridEvent.h"
#include "screens/TimeLineChart.h"
#include "screens/TravelAnim.h"
#include "screens/UIManager.h"
#include "screens/UIScreen.h"
#include "screens/UnitDetail.h"
#include "screens/UnitItem.h"
#include "screens/UpgradesPane.h"

namespace content::main {
namespace {

using namespace ui;

constexpr eng::Color kPaneColour = Rgb(0x1D2433);
// The panes below start 130 from the top of the body, which leaves 20 units under this bar; change
// the two together.
constexpr float kTabBarHeight = 110.f;
constexpr int kUnitCards = 3;
constexpr int kStageMarkers = 5;  // one per stage completed on the way to stage 6

// --- the tab bar -----------------------------------------------------------------------------

// A tab's children by position: its face (label and badge) at 0 and 1, its selection mark at 2.
eng::GameObject& Tab(eng::GameObject& bar, const char* name, float anchorX) {
    // In the 1000-wide bar the fractions 0.255 and 0.745 put the centres at 255 and 745, so the
    // tabs span 15 to 495 and 505 to 985, with 10 units between them.
    eng::GameObject& tab = Panel(bar, name, At({anchorX, 0.5f}, {}, {480.f, 100.f}), kPaneColour, true)->gameObject();
    return tab;
}

// Has to be the third child added to a tab, because the screen builder finds it with GetChild(2).
// It covers heights 2 to 10 of the tab, just under the face that starts at 12.
eng::GameObject* Mark(eng::GameObject& tab) {
    return &Panel(tab, "Mark", BottomBand(8.f, 2.f), Rgb(0xF5C518))->gameObject();
}

// Starts hidden; the returned object goes to a pane as its notice icon. Centred 30 in from the
// corner and 36 wide, it covers 12 to 48 units from the top and right edges.
eng::GameObject* Badge(eng::GameObject& parent) {
    eng::GameObject* badge = &Panel(parent, "Notice", At({1.f, 1.f}, {-30.f, -30.f}, {36.f, 36.f}), Rgb(0xE53935))
                                  ->gameObject();
    badge->SetActive(false);
    return badge;
}

// The part of a tab above its mark, and its label, clear of the badge in the corner.
constexpr Place kTabFace{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 6.f}, {0.f, -12.f}};
// In a 480-wide tab this spans 90 to 390, while the badge begins at 432.
constexpr Place kTabLabel = Centre({0.f, 4.f}, {300.f, 70.f});

// A free function with no captured state, so it can be a button's listener without a target to
// outlive. Without a UIManager or a notification the tap does nothing.
void ShowLockedToast() {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) {
        ui->notification->ShowNotification("This funtion is locking");
    }
}

// --- the upgrades tab ------------------------------------------------------------------------

struct UpgradeCard {
    // Plain pointers into the card just built, returned so that the caller can copy them into the
    // matching fields of the pane. The tree owns the objects, not this struct.
    eng::Text* value = nullptr;
    eng::Image* unlock = nullptr;  // the affordable look, with the HolderButton
    eng::Image* lock = nullptr;    // the unaffordable look, inside it
    eng::Text* price = nullptr;
};

// A card with a title, a picture, the current figure and the held upgrade button.
UpgradeCard BuildUpgradeCard(eng::GameObject& pane, const char* name, const char* title, float anchorX,
                             const char* icon, UpgradesPane& upgrades, void (UpgradesPane::*action)()) {
    // Covers 65 to 445 below the pane's top, between the boost row, which ends at 60, and the
    // tutorial line, which starts at 450.
    eng::GameObject& card = Panel(pane, name, At({anchorX, 1.f}, {0.f, -255.f}, {490.f, 380.f}), kPaneColour)->gameObject();
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -35.f}, {440.f, 50.f}), title, 44);
    // Above the reach of the food button's hint arrow.
    Icon(card, "Icon", At({0.f, 1.f}, {90.f, -100.f}, {70.f, 70.f}), LoadSprite(icon));
    UpgradeCard out;
    // Its lower edge is 135 below the card's top, so 245 above the bottom. The food arrow at rest
    // reaches 80 + 130 + 30 = 240, which leaves 5 units; moving the button or the arrow up would
    // make them overlap.
    out.value = Label(card, "Value", At({0.f, 1.f}, {310.f, -100.f}, {300.f, 70.f}), "", 56);

    // This image is both the affordable face and the parent of the unaffordable one, so hiding its
    // whole object would hide the lock, the coin and the price too.
    out.unlock = Panel(card, "Upgrade", At({0.5f, 0.f}, {0.f, 80.f}, {320.f, 110.f}), kGreen, true);
    eng::GameObject& button = out.unlock->gameObject();
    auto* holder = button.AddComponent<HolderButton>();
    holder->tf = &button.transform();
    // `upgrades` is itself a reference, so the capture refers to the pane and stays valid after
    // this function returns; `action` is copied. Passing the pane as the target ties the listener
    // to it, as OnClick does.
    holder->onClick().AddListener(&upgrades, [&upgrades, action] { (upgrades.*action)(); });
    // Inside the button, so that a tap on the unaffordable look reaches the button too.
    out.lock = Panel(button, "Locked", Fill(), kGrey, true);
    // Only the image component is switched off. The object stays active, and with it the coin and
    // the price that are its children.
    out.lock->SetEnabled(false);
    eng::GameObject& lock = out.lock->gameObject();
    Icon(lock, "Coin", At({0.f, 0.5f}, {60.f, 0.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Coin"));
    out.price = Label(lock, "Price", At({0.f, 0.5f}, {200.f, 0.f}, {200.f, 80.f}), "8", 52);
    return out;
}

// A unit of the stage: its unlock control (tag "FirstItem") or its stats, and its detail
// control (tag "SecondItem"). The pane finds the cards below it, in this order.
void BuildUnitCard(eng::GameObject& row, int index) {
    // Index 0, 1 and 2 give offsets of -350, 0 and 350. Cards 330 wide then leave gaps of 20 and
    // span -515 to 515, exactly the 1030 of the row; another card or a wider one would need a new
    // spacing.
    eng::GameObject& card = Panel(row, "Unit" + std::to_string(index + 1),
                                  At({0.5f, 0.5f}, {(static_cast<float>(index) - 1.f) * 350.f, 0.f}, {330.f, 500.f}),
                                  kPaneColour)
                                ->gameObject();
    auto* item = card.AddComponent<UnitItem>();
    // Shifted left by 20 so that it spans 20 to 270 of the card and ends where the detail control
    // begins.
    item->name = Label(card, "Name", At({0.5f, 1.f}, {-20.f, -35.f}, {250.f, 50.f}), "", 28);
    // Sized by the unit's icon (three times its native size).
    item->icon = Panel(card, "Icon", At({0.5f, 1.f}, {0.f, -215.f}, {300.f, 300.f}), eng::Color::white());
    // A plain target, tagged for the pane, which takes the tap.
    eng::GameObject& detail = Panel(card, "Detail", At({1.f, 1.f}, {-35.f, -35.f}, {50.f, 50.f}), Rgb(0x3FA7E0), true)
                                  ->gameObject();
    // The tag is how the pane tells this target from the unlock control, so the string has to
    // match the one it compares with.
    detail.tag = "SecondItem";
    Label(detail, "Text", Fill(), "i", 34);

    // Shares its centre with the unlock control below: the two are alternatives for one spot, 65
    // above the card's bottom. Both are left active here, and the pane's item keeps a pointer to
    // each to choose between them.
    eng::GameObject* stats = Node(card, "Stats", At({0.5f, 0.f}, {0.f, 65.f}, {310.f, 120.f}));
    Icon(*stats, "HpIcon", At({0.f, 1.f}, {40.f, -30.f}, {44.f, 44.f}), LoadSprite("Sprites/UI/Heart"));
    item->hp = Label(*stats, "Hp", At({0.f, 1.f}, {180.f, -30.f}, {220.f, 50.f}), "", 40, eng::Color::white(),
                     eng::TextAnchor::MiddleLeft);
    Icon(*stats, "DamageIcon", At({0.f, 0.f}, {40.f, 30.f}, {44.f, 44.f}), LoadSprite("Sprites/UI/Sword"));
    item->damage = Label(*stats, "Damage", At({0.f, 0.f}, {180.f, 30.f}, {220.f, 50.f}), "", 40, eng::Color::white(),
                         eng::TextAnchor::MiddleLeft);
    item->infoUnit = stats;

    item->unlockBtn = Panel(card, "Unlock", At({0.5f, 0.f}, {0.f, 65.f}, {280.f, 100.f}), kGreen, true);
    // Set on the object that carries the raycast image, since that is what a tap hits.
    item->unlockBtn->gameObject().tag = "FirstItem";
    // The unaffordable look lies inside and is tagged alike: its tap opens the popup.
    item->lockBtn = Panel(item->unlockBtn->gameObject(), "Locked", Fill(), kGrey, true);
    item->lockBtn->gameObject().tag = "FirstItem";
    // Parented to the locked face and not to the card, so the coin and the price belong to the
    // unaffordable look.
    Icon(item->lockBtn->gameObject(), "Coin", At({0.f, 0.5f}, {50.f, 0.f}, {56.f, 56.f}), LoadSprite("Sprites/UI/Coin"));
    item->price = Label(item->lockBtn->gameObject(), "Price", At({0.f, 0.5f}, {180.f, 0.f}, {180.f, 70.f}), "", 44);
}

// Used by both tabs at different heights. `fromTop` is a positive distance downwards and is
// negated for the anchored position; the two labels come back through the reference parameters,
// starting at "x1". The pairs are centred around a quarter and three quarters of the parent's
// width.
void BoostLabels(eng::GameObject& parent, float fromTop, eng::Text*& hp, eng::Text*& atk) {
    Icon(parent, "HpBoostIcon", At({0.25f, 1.f}, {-90.f, -fromTop}, {50.f, 50.f}), LoadSprite("Sprites/UI/BoostHealth"));
    hp = Label(parent, "HpBoost", At({0.25f, 1.f}, {40.f, -fromTop}, {180.f, 60.f}), "x1", 40, eng::Color::white(),
               eng::TextAnchor::MiddleLeft);
    Icon(parent, "AtkBoostIcon", At({0.75f, 1.f}, {-90.f, -fromTop}, {50.f, 50.f}), LoadSprite("Sprites/UI/BoostDamage"));
    atk = Label(parent, "AtkBoost", At({0.75f, 1.f}, {40.f, -fromTop}, {180.f, 60.f}), "x1", 40, eng::Color::white(),
                eng::TextAnchor::MiddleLeft);
}

UpgradesPane* BuildUpgradesPane(eng::GameObject& panes) {
    // The pane's own background takes the taps that no control takes, so that the cards'
    // presses come to it.
    eng::Image* background = Panel(panes, "UpgradesPane", Fill(), eng::Color::clear(), true);
    eng::GameObject& pane = background->gameObject();
    // The same tag as on the tab bar, which marks the object as a background for the event
    // handling.
    pane.tag = EventHolder::kBackgroundTag;
    // Added before the cards, because their hold buttons bind to this component.
    auto* upgrades = pane.AddComponent<UpgradesPane>();
    eng::Text* hp = nullptr;
    eng::Text* atk = nullptr;
    BoostLabels(pane, 30.f, hp, atk);
    upgrades->hpBoost = hp;
    upgrades->atkBoost = atk;

    // The returned pointers are copied field by field; the food and base cards have the same
    // layout, so a swapped field would still compile and show the wrong figure.
    const UpgradeCard food = BuildUpgradeCard(pane, "FoodCard", "Food", 0.25f, "Sprites/UI/Food", *upgrades,
                                              &UpgradesPane::UpgradeFood);
    upgrades->foodProductionTxt = food.value;
    upgrades->unlockFoodBtn = food.unlock;
    upgrades->lockFoodBtn = food.lock;
    upgrades->coinUpgradeFood = food.price;
    // Above the food button; its bounce runs between here and 100.
    eng::Image* arrow = Icon(food.unlock->gameObject(), "Arrow", Centre({0.f, 130.f}, {60.f, 60.f}),
                             LoadSprite("Sprites/UI/Arrow"));
    // Hidden until the pane wants the hint. As a child of the food button it moves with it, and
    // the pane gets its RectTransform, through which the arrow can be moved.
    arrow->gameObject().SetActive(false);
    upgrades->upgradeFoodArrow = &RectOf(arrow->gameObject());

    const UpgradeCard base = BuildUpgradeCard(pane, "BaseCard", "Base Health", 0.75f, "Sprites/UI/BoostBase", *upgrades,
                                              &UpgradesPane::UpgradeHeathBase);
    upgrades->baseHealthTxt = base.value;
    upgrades->unlockBaseBtn = base.unlock;
    upgrades->lockBaseBtn = base.lock;
    upgrades->coinUpgradeBase = base.price;

    // Fits the gap between the upgrade cards, which end at 445, and the unit row, which starts at
    // 520: this line covers 450 to 500.
    eng::Text* hint = Label(pane, "TutorNotice", At({0.5f, 1.f}, {0.f, -475.f}, {900.f, 50.f}),
                            "More food every second: summon more, sooner!", 38, Rgb(0xFFE14D));
    hint->gameObject().SetActive(false);
    upgrades->tutorNotice = &hint->gameObject();

    eng::GameObject* row = Node(pane, "Units", At({0.5f, 1.f}, {0.f, -770.f}, {1030.f, 500.f}));
    // Built left to right, so sibling order equals unit order; the pane relies on it when it
    // collects the cards.
    for (int i = 0; i < kUnitCards; ++i) BuildUnitCard(*row, i);
    return upgrades;
}

// --- the evolution tab -----------------------------------------------------------------------

BattleItem* BuildStageCard(eng::GameObject& parent, const char* name, float x, const char* caption) {
    // With x at -270 and 270 the two cards span -480 to -60 and 60 to 480, and the 100-wide arrow
    // sign between them fits in the remaining 120.
    eng::GameObject& card = Panel(parent, name, At({0.5f, 1.f}, {x, -400.f}, {420.f, 450.f}), kPaneColour)->gameObject();
    auto* item = card.AddComponent<BattleItem>();
    item->nameBattle = Label(card, "Name", At({0.5f, 1.f}, {0.f, -35.f}, {380.f, 50.f}), "", 42);
    // Sized by the stage's icon: its native size, scaled 1.5.
    item->icon = Panel(card, "Icon", At({0.5f, 1.f}, {0.f, -225.f}, {200.f, 200.f}), eng::Color::white());
    // Fixed text such as "Now" or "Next"; the item gets no pointer to it, unlike the name and the
    // icon.
    Label(card, "Caption", At({0.5f, 0.f}, {0.f, 35.f}, {380.f, 40.f}), caption, 36, kSubtle);
    return item;
}

// The enabled look (a button) and the disabled one (a plain grey face that swallows the tap) of
// one action, at one place.
struct ActionLooks {
    // The two objects lie at the same place, so just one of them should be active at a time. Both
    // are active when built; the pane receives the pair and switches them.
    eng::GameObject* enabled = nullptr;
    eng::GameObject* disabled = nullptr;
};
ActionLooks BuildAction(eng::GameObject& parent, const char* name, const char* caption, EvolutionPane& pane) {
    // One shared Place keeps the two looks aligned. It covers 645 to 765 below the top, above the
    // condition line at 775.
    const Place place = At({0.5f, 1.f}, {0.f, -705.f}, {520.f, 120.f});
    // No caption in the definition, so ButtonObj adds no centred label. The one made below spans
    // 30 to 270 of the 520 and leaves the right side to the price tag, which spans 280 to 500.
    eng::Button* button = ButtonObj(parent, name, place, {.colour = kGreen});
    // Both the Evolve and the Travel button are built here, so clicks on either arrive in the same
    // method of the pane.
    OnClick(*button, &pane, &EvolutionPane::Evolve);
    Label(button->gameObject(), "Text", At({0.f, 0.5f}, {150.f, 0.f}, {240.f, 100.f}), caption, 56);
    eng::GameObject& off = Panel(parent, std::string(name) + "Locked", place, kGrey, true)->gameObject();
    Label(off, "Text", At({0.f, 0.5f}, {150.f, 0.f}, {240.f, 100.f}), caption, 56, kSubtle);
    return {&button->gameObject(), &off};
}

// A coin price on the right of an action's face.
eng::GameObject* PriceTag(eng::GameObject& face, eng::Text*& text) {
    // The node groups the coin and the figure so that a caller can hide the whole price with one
    // object; the figure itself comes back through `text`.
    eng::GameObject* tag = Node(face, "Price", At({1.f, 0.5f}, {-130.f, 0.f}, {220.f, 100.f}));
    Icon(*tag, "Coin", At({0.f, 0.5f}, {35.f, 0.f}, {56.f, 56.f}), LoadSprite("Sprites/UI/Coin"));
    text = Label(*tag, "Value", At({0.f, 0.5f}, {140.f, 0.f}, {150.f, 80.f}), "", 44);
    return tag;
}

EvolutionPane* BuildEvolutionPane(eng::GameObject& panes) {
    eng::GameObject* pane = Node(panes, "EvolutionPane", Fill());
    // The upgrades pane is tab 0 and is shown first, so this one starts hidden.
    pane->SetActive(false);
    auto* evolution = pane->AddComponent<EvolutionPane>();

    // One of two full-size views of this pane, the other being the travel view. The pane holds
    // each in its own list and can swap the two sets; the chart button belongs to the pane itself
    // and stays under either view.
    eng::GameObject* evolve = Node(*pane, "EvolveView", Fill());
    evolution->timelineTxt = Label(*evolve, "Timeline", At({0.5f, 1.f}, {0.f, -35.f}, {600.f, 50.f}), "", 52);
    evolution->difficultTxt = Label(*evolve, "Difficulty", At({0.5f, 1.f}, {0.f, -85.f}, {600.f, 40.f}), "", 38, kSubtle);
    eng::Text* hp = nullptr;
    eng::Text* atk = nullptr;
    BoostLabels(*evolve, 135.f, hp, atk);
    evolution->hpBoost = hp;
    evolution->atkBoost = atk;
    evolution->curBattle = BuildStageCard(*evolve, "CurrentStage", -270.f, "Now");
    Label(*evolve, "Step", At({0.5f, 1.f}, {0.f, -400.f}, {100.f, 100.f}), ">", 80, Rgb(0xFFE14D));
    evolution->nextBattle = BuildStageCard(*evolve, "NextStage", 270.f, "Next");
    const ActionLooks evolveLooks = BuildAction(*evolve, "Evolve", "Evolve", *evolution);
    evolution->evolveBtn = evolveLooks.enabled;
    evolution->unEvolveBtn = evolveLooks.disabled;
    eng::Text* price = nullptr;
    evolution->goldEvolveObj = PriceTag(*evolveLooks.enabled, price);
    // Saved before the next PriceTag call, which overwrites `price` with the label of the disabled
    // look.
    evolution->goldEvolveTxt = price;
    // The returned object is not needed: only the enabled look's price is handed over as an object
    // to show or hide.
    PriceTag(*evolveLooks.disabled, price);
    evolution->goldEvolveTxt1 = price;
    evolution->conditionEvoleTxt = Label(*evolve, "Condition", At({0.5f, 1.f}, {0.f, -795.f}, {700.f, 40.f}), "", 38, kSubtle);
    evolution->evolveObjs.emplace_back(evolve);

    eng::GameObject* travel = Node(*pane, "TravelView", Fill());
    // Starts hidden, as the evolve view occupies the same area.
    travel->SetActive(false);
    evolution->travelTxt = Label(*travel, "Travel", At({0.5f, 1.f}, {0.f, -150.f}, {900.f, 90.f}), "", 64, Rgb(0xFFE14D));
    Icon(*travel, "Missile", At({0.5f, 1.f}, {0.f, -400.f}, {150.f, 300.f}), LoadSprite("Sprites/UI/Missile"));
    const ActionLooks travelLooks = BuildAction(*travel, "Travel", "Travel", *evolution);
    evolution->travelBtn = travelLooks.enabled;
    evolution->unTravelBtn = travelLooks.disabled;
    evolution->conditionTravelTxt = Label(*travel, "Condition", At({0.5f, 1.f}, {0.f, -795.f}, {700.f, 40.f}), "", 38, kSubtle);
    evolution->travelObjs.emplace_back(travel);

    // Covers 835 to 935 below the top, under the condition lines of both views, which end at 815.
    eng::Button* chart = ButtonObj(*pane, "ChartButton", At({0.5f, 1.f}, {0.f, -885.f}, {360.f, 100.f}),
                                   {.colour = kBlue, .text = "Timeline", .fontSize = 44});
    OnClick(*chart, evolution, &EvolutionPane::ShowTimelineChart);
    return evolution;
}

}  // namespace

// Builds the bar first and the panes second, then connects them, since the panes, the two tab
// lists and the bar's component refer to one another. The finished panes are also published
// through `parts` for the other builders.
UIScreen* BuildUpgradesScreen(eng::GameObject& parent, MainParts& parts) {
    UIScreen* screen = ScreenRoot(parent, "UpgradesScreen", false);
    // Opaque: the field and its bases stay out of sight behind the upgrades.
    eng::GameObject* body = &Panel(screen->gameObject(), "Body", Body(), Rgb(0x161B27))->gameObject();

    eng::GameObject& bar = Panel(*body, "Tabs", At({0.5f, 1.f}, {0.f, -kTabBarHeight / 2.f}, {1000.f, kTabBarHeight}),
                                 kDeck, true)
                               ->gameObject();
    bar.tag = EventHolder::kBackgroundTag;
    eng::GameObject& upgradesTab = Tab(bar, "UpgradesTab", 0.255f);
    Label(upgradesTab, "Label", kTabLabel, "Upgrades", 44);
    eng::GameObject* upgradeBadge = Badge(upgradesTab);
    // Third after the label and the badge. The evolution tab reaches the same index with its
    // unlocked face, its locked face and then the mark.
    Mark(upgradesTab);

    eng::GameObject& evolutionTab = Tab(bar, "EvolutionTab", 0.745f);
    // Groups the label and badge of the open tab, so that switching this one object swaps them for
    // the locked face, which has the same place.
    eng::GameObject* open = Node(evolutionTab, "Unlocked", kTabFace);
    Label(*open, "Label", kTabLabel, "Evolution", 44);
    eng::GameObject* evolveBadge = Badge(*open);
    // The locked look takes the tap itself: a locked tab says so and opens nothing.
    eng::Button* locked = ButtonObj(evolutionTab, "Locked", kTabFace, {.colour = Rgb(0x0B0E14, 0.85f)}, ShowLockedToast);
    Icon(locked->gameObject(), "Lock", At({0.f, 0.5f}, {60.f, 0.f}, {60.f, 60.f}), LoadSprite("Sprites/UI/Lock"));
    Label(locked->gameObject(), "Label", At({0.5f, 0.5f}, {30.f, 0.f}, {300.f, 80.f}), "Evolution", 44, Rgb(0x6B7280));
    Mark(evolutionTab);

    // Stretched over the body with 130 taken off the height and the centre lowered by 65, so the
    // whole cut falls at the top and the bottom edge stays flush.
    eng::GameObject* panes = Node(*body, "Panes", Place{{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, -65.f}, {0.f, -130.f}});
    UpgradesPane* upgrades = BuildUpgradesPane(*panes);
    EvolutionPane* evolution = BuildEvolutionPane(*panes);
    // Crossed: each pane drives the badge on the other pane's tab, so a notice raised by the
    // upgrades pane shows on the evolution tab and the reverse.
    upgrades->noticeIcon = evolveBadge;
    evolution->noticeIcon = upgradeBadge;

    auto* paneList = panes->AddComponent<HiddenStuff>();
    // The order is the tab index, 0 for upgrades and 1 for evolution, and has to agree with the
    // list of tabs below, or a tab would open the wrong pane.
    paneList->tabs = {&upgrades->gameObject(), &evolution->gameObject()};
    auto* tabList = bar.AddComponent<HiddenStuff>();
    tabList->tabs = {&upgradesTab, &evolutionTab};
    upgrades->mainPane = paneList;
    evolution->mainPane = paneList;
    evolution->tabPane = tabList;

    auto* tabs = bar.AddComponent<TabPane_GridEvent>();
    tabs->mainPane = paneList;
    tabs->tabPane = tabList;
    tabs->lockEvolution = &locked->gameObject();
    tabs->unlockEvolution = open;
    // The tab's own panel image, present because Tab builds the object with Panel.
    tabs->evolutionBtn = evolutionTab.GetComponent<eng::Image>();
    // Tab 0 until the bar says otherwise.
    upgradesTab.transform().GetChild(2)->gameObject().SetActive(true);
    // Child 2 is the mark; a child inserted before it in a tab would be hidden or shown in its
    // place.
    evolutionTab.transform().GetChild(2)->gameObject().SetActive(false);

    parts.upgrades = upgrades;
    parts.evolution = evolution;
    return screen;
}

// Nothing is returned: the popup is reached through its component. ModalCard is not used because
// it deactivates its root, which here has to stay active.
void BuildUnitDetail(eng::GameObject& canvas) {
    // The component stays on an object that is always active: the popup's two parts are what
    // it shows and hides.
    eng::GameObject* holder = Node(canvas, "UnitDetail", Fill());
    auto* detail = holder->AddComponent<UnitDetail>();
    eng::Image* shadow = Panel(*holder, "Shadow", Fill(), kDim, true);
    eng::GameObject& card = Panel(*holder, "Card", Centre({0.f, -100.f}, {900.f, 1000.f}), kCard, true)->gameObject();
    detail->shadow = &shadow->gameObject();
    detail->mainPane = &card;
    detail->name = Label(card, "Name", At({0.5f, 1.f}, {0.f, -50.f}, {800.f, 70.f}), "", 56);
    detail->timeline = Label(card, "Timeline", At({0.5f, 1.f}, {0.f, -115.f}, {800.f, 50.f}), "", 36, kSubtle);
    // Builds one side of the comparison and returns its item. It captures by reference and is
    // called only within this function, while `card` is in scope. At x of -210 and 210 the sides
    // span -400 to -20 and 20 to 400, and the 40-wide "vs" fits exactly between them.
    auto display = [&](const char* name, float x, const char* caption) {
        eng::GameObject& side = Panel(card, name, At({0.5f, 1.f}, {x, -470.f}, {380.f, 560.f}), kPaneColour)->gameObject();
        auto* unit = side.AddComponent<UnitItem>();
        Label(side, "Caption", At({0.5f, 1.f}, {0.f, -25.f}, {340.f, 40.f}), caption, 32, kSubtle);
        unit->icon = Panel(side, "Icon", At({0.5f, 1.f}, {0.f, -210.f}, {300.f, 300.f}), eng::Color::white());
        unit->hp = Label(side, "Hp", At({0.5f, 0.f}, {0.f, 140.f}, {360.f, 70.f}), "", 44);
        unit->damage = Label(side, "Damage", At({0.5f, 0.f}, {0.f, 60.f}, {360.f, 70.f}), "", 44);
        return unit;
    };
    detail->allyUnit = display("Ally", -210.f, "Yours");
    Label(card, "Versus", At({0.5f, 1.f}, {0.f, -470.f}, {40.f, 60.f}), "vs", 32, kSubtle);
    detail->enemyUnit = display("Enemy", 210.f, "Enemy");
    eng::Button* prev = ButtonObj(card, "Prev", At({0.f, 0.f}, {110.f, 120.f}, {140.f, 110.f}), {.colour = Rgb(0xFFE14D)});
    eng::Button* next = ButtonObj(card, "Next", At({1.f, 0.f}, {-110.f, 120.f}, {140.f, 110.f}), {.colour = Rgb(0xFFE14D)});
    OnClick(*prev, detail, &UnitDetail::Prev);
    OnClick(*next, detail, &UnitDetail::Next);
    // ButtonObj puts the image on the button's own object, so this is the graphic that is drawn
    // and hit. The pane gets images here, not buttons.
    detail->prevPage = prev->gameObject().GetComponent<eng::Image>();
    detail->nextPage = next->gameObject().GetComponent<eng::Image>();
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {0.f, 120.f}, {300.f, 110.f}), {.colour = kBlue, .text = "Close"});
    OnClick(*close, detail, &UnitDetail::Hide);
    // Hidden one by one at the end, while the holder and its UnitDetail remain active.
    shadow->gameObject().SetActive(false);
    card.SetActive(false);
}

TimeLineChart* BuildTimelineChart(eng::GameObject& canvas) {
    // Filled in by ModalCard, which also hides it; the chart component goes on this root, so it
    // starts on an inactive object.
    eng::GameObject* root = nullptr;
    eng::GameObject& card = ModalCard(canvas, "TimeLineChart", {1000.f, 1140.f}, root, {0.f, -80.f});
    auto* chart = root->AddComponent<TimeLineChart>();
    Label(card, "Title", At({0.5f, 1.f}, {0.f, -55.f}, {800.f, 70.f}), "Timeline", 56);

    // One 1920-wide panel per stage, side by side; the chart moves them through the window.
    eng::GameObject* window = Node(card, "Window", At({0.5f, 1.f}, {0.f, -430.f}, {960.f, 620.f}));
    // Clips the stage panels, which are wider than the 960-wide window, to its rectangle.
    window->AddComponent<eng::RectMask2D>();
    // The pivot at the left edge puts that edge on the window's centre. Panel i is centred i
    // widths to the right of it, so moving the content to x = -i * kPanelWidth centres stage i: 0
    // shows the first, -1920 the second.
    eng::GameObject* content = Node(*window, "Content", Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.5f}, {}, {6.f * TimeLineChart::kPanelWidth, 620.f}});
    chart->content = &RectOf(*content);
    // Loaded once before the loop and shared by the items.
    const eng::Ref<eng::Sprite> unknown = LoadSprite("Sprites/UI/UnknownStage");
    for (int i = 0; i < MenuProgress::kStages; ++i) {
        eng::GameObject* panel = Node(*content, "Stage" + std::to_string(i + 1),
                                      At({0.f, 0.5f}, {TimeLineChart::kPanelWidth * static_cast<float>(i), 0.f},
                                         {TimeLineChart::kPanelWidth, 620.f}));
        auto* item = panel->AddComponent<BattleItem>();
        item->nameBattle = Label(*panel, "Name", At({0.5f, 1.f}, {0.f, -40.f}, {700.f, 60.f}), "", 48);
        item->time = Label(*panel, "Time", At({0.5f, 1.f}, {0.f, -100.f}, {700.f, 50.f}), "", 36, kSubtle);
        // Sized by the stage's icon: its native size scaled 2, the placeholder's scaled 1.5.
        item->icon = Panel(*panel, "Icon", At({0.5f, 1.f}, {0.f, -330.f}, {200.f, 200.f}), eng::Color::white());
        item->description = Label(*panel, "Description", At({0.5f, 0.f}, {0.f, 45.f}, {800.f, 50.f}), "", 36);
        item->unshowIcon = unknown;
        // Appended in stage order, so items[0] belongs to the panel "Stage1".
        chart->items.emplace_back(item);
    }

    // FillBar returns the inner image, so the chart's progress drives the fill and the markers
    // below are placed relative to it, not to the track.
    eng::Image* fill = FillBar(card, "Progress", At({0.5f, 1.f}, {0.f, -800.f}, {860.f, 40.f}), Rgb(0x5BC96B), 0.f);
    chart->progress = fill;
    for (int i = 0; i < kStageMarkers; ++i) {
        // Gives 0.2, 0.4, 0.6, 0.8 and 1. The offset of -12 keeps the last 20-wide marker inside
        // the bar: on a width of 852 it spans 830 to 850.
        const float at = static_cast<float>(i + 1) / static_cast<float>(kStageMarkers);
        eng::GameObject& marker =
            Panel(fill->gameObject(), "Marker" + std::to_string(i + 1), At({at, 0.5f}, {-12.f, 0.f}, {20.f, 20.f}),
                  Rgb(0xFFE14D))
                ->gameObject();
        // Hidden at first; the list keeps them from left to right, so the index follows the
        // progress.
        marker.SetActive(false);
        chart->checkpoints.emplace_back(&marker);
    }
    eng::Button* cont = ButtonObj(card, "Continue", At({0.5f, 0.f}, {-190.f, 110.f}, {320.f, 120.f}),
                                  {.colour = kGreen, .text = "Continue"});
    OnClick(*cont, chart, &TimeLineChart::OnClose);
    // Only Continue is handed to the chart, which can show or hide it. Both buttons call OnClose,
    // so the popup can still be closed with the other one.
    chart->ctnBtn = &cont->gameObject();
    eng::Button* close = ButtonObj(card, "Close", At({0.5f, 0.f}, {190.f, 110.f}, {320.f, 120.f}),
                                   {.colour = kBlue, .text = "Close"});
    OnClick(*close, chart, &TimeLineChart::OnClose);
    return chart;
}

TravelAnim* BuildTravelAnim(eng::GameObject& canvas) {
    // A bare node without a graphic: it covers the canvas but is no pointer target, and neither is
    // the missile icon.
    eng::GameObject* root = Node(canvas, "TravelAnim", Fill());
    auto* anim = root->AddComponent<TravelAnim>();
    // Starts 600 above the centre, so the 300-tall picture spans 450 to 750 there.
    anim->missile = Icon(*root, "Missile", Centre({0.f, 600.f}, {150.f, 300.f}), LoadSprite("Sprites/UI/Missile"));
    // The component sits on the root that is hidden here, so whoever plays the animation has to
    // activate this object.
    root->SetActive(false);
    return anim;
}

}  // namespace content::main
