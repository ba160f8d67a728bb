/*
 * Holds the table of tap routes through the menu and the state machine that walks one of them.
 * BuildRoutes puts routes together from shared steps, each a set of small functions that look up a
 * control, its lock and the sign of arrival in the live scene. RouteWalker::BeforeFrame calls
 * these once per frame and moves from Starting through Walking and Tapped, back to Walking for the
 * next step, and at the end through Settling to Arrived; Fail ends the walk from any stage before
 * that. The states share one patience clock, `since_`, and one frame counter, `settle_`, so a
 * state must leave both as the next one expects them.
 */
#include "content/drive/ScreenRoutes.h"

#include "content/Content.h"
#include "content/drive/MenuLook.h"
#include "content/drive/Taps.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "screens/BattlePane.h"
#include "screens/CardDetail.h"
#include "screens/CardItem.h"
#include "screens/CardPane.h"
#include "screens/DungeonDetail.h"
#include "screens/DungeonItem.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/RateUs.h"
#include "screens/Spin.h"
#include "screens/SummoningDetail.h"
#include "screens/TimeLineChart.h"
#include "screens/UIManager.h"
#include "screens/UnitDetail.h"

namespace content::drive {
namespace {

constexpr int kSettleFrames = 30;  // half a second: a screen refreshes two frames after it opens
constexpr int kStartFrames = 3;    // the menu's first frames, before the first look
constexpr int kStepFrames = 3;     // after each step, before the next look

// Null goes in and comes out as null, so a lookup can be wrapped without a check of its own.
eng::GameObject* Shown(eng::GameObject* obj) { return obj != nullptr && obj->activeInHierarchy() ? obj : nullptr; }

// FindPath already skips objects switched off below the screen. Shown adds the parents above them,
// so a control in a closed screen gives null too.
eng::GameObject* InScreen(Screens screen, std::string_view path) {
    eng::GameObject* s = ScreenObject(screen);
    return s != nullptr ? Shown(FindPath(*s, path)) : nullptr;
}

eng::GameObject* BarEntry(Screens screen) { return Shown(BarButton(screen)); }

// A screen without a case here gives null, which the walker reads as not locked; the Battle entry
// relies on that.
eng::GameObject* BarLock(Screens screen) {
    MenuPane_GridEvent* bar = Bar();
    if (bar == nullptr) return nullptr;
    switch (screen) {
        case Screens::Dungeons: return Shown(bar->dungeonLock.Get());
        case Screens::Upgrades: return Shown(bar->upgradeLock.Get());
        case Screens::Item: return Shown(bar->itemLock.Get());
        case Screens::Shop: return Shown(bar->shopLock.Get());
        default: return nullptr;
    }
}

BattlePane* Battle() {
    eng::GameObject* s = ScreenObject(Screens::Battle);
    return s != nullptr ? s->GetComponent<BattlePane>() : nullptr;
}

// The control is on show and a tap reaches it: its screen is the one on top.
bool OnTop(eng::GameObject* control) { return control != nullptr && Reachable(*control); }

bool UpgradesTabOpen() { return InScreen(Screens::Upgrades, "Body/Panes/UpgradesPane") != nullptr; }
bool EvolutionTabOpen() { return InScreen(Screens::Upgrades, "Body/Panes/EvolutionPane") != nullptr; }

// The search includes inactive objects, so the popup may be returned while hidden. A caller that
// needs it on show has to pass it through Shown.
eng::GameObject* SpinPopup() {
    Spin* spin = eng::FindObjectOfType<Spin>();
    return spin != nullptr ? FindChild(spin->gameObject(), "Popup", true) : nullptr;
}

CardPane* Cards() {
    eng::GameObject* s = ScreenObject(Screens::Item);
    return s != nullptr ? s->GetComponentInChildren<CardPane>(true) : nullptr;
}

// The first entry of the collection (the highest id), or null while none is collected.
eng::GameObject* FirstCard() {
    CardPane* cards = Cards();
    if (cards == nullptr || !cards->content) return nullptr;
    // Entries that are destroyed, hidden or without a CardItem are passed over, so the result is
    // one a player could tap.
    for (eng::Transform* child : cards->content->children()) {
        if (child->IsAlive() && child->gameObject().activeInHierarchy() && child->gameObject().GetComponent<CardItem>() != nullptr) {
            return &child->gameObject();
        }
    }
    return nullptr;
}

eng::GameObject* FirstDungeon() { return InScreen(Screens::Dungeons, "Body/Grid/Dungeon1"); }

DungeonItem* FirstDungeonItem() {
    eng::GameObject* item = FirstDungeon();
    return item != nullptr ? item->GetComponent<DungeonItem>() : nullptr;
}

// A popup's card is on show and its close control on top.
bool PopupOnTop(const eng::Ref<eng::GameObject>& card) {
    return card && card->activeInHierarchy() && OnTop(FindChild(*card, "Close"));
}

// The steps of the routes, each a tap.
RouteStep ToBarScreen(Screens screen, const char* what, std::function<bool()> arrived) {
    // `screen` is captured by value because the step lives on in the route table long after this
    // call has returned.
    return {what, [screen] { return BarEntry(screen); }, [screen] { return BarLock(screen); }, std::move(arrived)};
}

// Either tab may be the open one when the screen appears, so arrival accepts both; the step after
// this one picks the tab it needs.
RouteStep ToUpgradesScreen() {
    return ToBarScreen(Screens::Upgrades, "the Upgrades entry",
                       [] { return ScreenOpen(Screens::Upgrades) && (UpgradesTabOpen() || EvolutionTabOpen()); });
}

RouteStep ToUpgradesTab() {
    // The empty lock means the step cannot be locked; the walker tests each function before it
    // calls it.
    return {"the Upgrades tab", [] { return InScreen(Screens::Upgrades, "Body/Tabs/UpgradesTab"); }, {}, UpgradesTabOpen};
}

RouteStep ToEvolutionTab() {
    return {"the Evolution tab", [] { return InScreen(Screens::Upgrades, "Body/Tabs/EvolutionTab"); },
            [] { return InScreen(Screens::Upgrades, "Body/Tabs/EvolutionTab/Locked"); }, EvolutionTabOpen};
}

RouteStep ToBattleScreen() {
    return ToBarScreen(Screens::Battle, "the Battle entry", [] { return ScreenOpen(Screens::Battle); });
}

RouteStep ToSettings() {
    return {"the Settings shortcut", [] { return Battle() != nullptr ? Shown(Battle()->settingIcon.Get()) : nullptr; }, {},
            [] { return OnTop(InScreen(Screens::Setting, "Body/Card/Close")); }};
}

RouteStep ToCardsScreen() {
    // An open screen is not enough: its summoning button must also be reachable, so the step waits
    // while something still lies over the screen.
    return ToBarScreen(Screens::Item, "the Cards entry",
                       [] { return ScreenOpen(Screens::Item) && OnTop(InScreen(Screens::Item, "Cards/Summoning")); });
}

RouteStep ToDungeonsScreen() {
    return ToBarScreen(Screens::Dungeons, "the Dungeons entry", [] { return ScreenOpen(Screens::Dungeons) && OnTop(FirstDungeon()); });
}

RouteStep ToDungeonDetail() {
    return {"the first dungeon", FirstDungeon,
            [] {
                // The lock is read from the dungeon's entry in the grid, before the popup is asked
                // for.
                DungeonItem* item = FirstDungeonItem();
                return item != nullptr ? Shown(item->lockBtn.Get()) : nullptr;
            },
            [] { return DungeonDetail::Instance() != nullptr && PopupOnTop(DungeonDetail::Instance()->mainPane); }};
}

// The lambdas look their objects up at each call and store none, so the table can be built before
// any screen exists and stays usable when the scene is loaded again. Each route starts at an entry
// of the menu's bar and repeats the shared steps, so none depends on another having been walked.
// The order here is the order RouteNames prints.
std::vector<ScreenRoute> BuildRoutes() {
    std::vector<ScreenRoute> routes;
    routes.push_back({"upgrades", {ToUpgradesScreen(), ToUpgradesTab()}});
    routes.push_back({"evolution", {ToUpgradesScreen(), ToEvolutionTab()}});
    routes.push_back({"chart",
                      {ToUpgradesScreen(), ToEvolutionTab(),
                       {"the Timeline button", [] { return InScreen(Screens::Upgrades, "Body/Panes/EvolutionPane/ChartButton"); },
                        {}, [] {
                            TimeLineChart* chart = eng::FindObjectOfType<TimeLineChart>();
                            return chart != nullptr && OnTop(FindChild(chart->gameObject(), "Close"));
                        }}}});
    routes.push_back({"unit-detail",
                      {ToUpgradesScreen(), ToUpgradesTab(),
                       {"the first unit's detail control",
                        [] { return InScreen(Screens::Upgrades, "Body/Panes/UpgradesPane/Units/Unit1/Detail"); }, {},
                        [] {
                            UnitDetail* detail = UnitDetail::Instance();
                            return detail != nullptr && Shown(detail->mainPane.Get()) != nullptr &&
                                   OnTop(FindChild(*detail->mainPane, "Close"));
                        }}}});
    routes.push_back({"cards", {ToCardsScreen()}});
    routes.push_back({"card-detail",
                      {ToCardsScreen(),
                       // A store without cards has no entry to open: the walk says so.
                       {"the first collected card", FirstCard, {},
                        [] { return CardDetail::Instance() != nullptr && PopupOnTop(CardDetail::Instance()->mainPane); }}}});
    routes.push_back({"summoning",
                      {ToCardsScreen(),
                       {"the summoning level button", [] { return InScreen(Screens::Item, "Cards/Summoning"); }, {}, [] {
                            SummoningDetail* odds = eng::FindObjectOfType<SummoningDetail>();
                            return odds != nullptr && PopupOnTop(odds->mainPane);
                        }}}});
    routes.push_back({"dungeons", {ToDungeonsScreen()}});
    routes.push_back({"dungeon-detail", {ToDungeonsScreen(), ToDungeonDetail()}});
    routes.push_back({"zombie-rush",
                      {ToDungeonsScreen(), ToDungeonDetail(),
                       {"the Enter button",
                        [] {
                            DungeonDetail* detail = DungeonDetail::Instance();
                            return detail != nullptr && detail->mainPane ? Shown(FindChild(*detail->mainPane, "Enter")) : nullptr;
                        },
                        // Entering needs a key: without one the first dungeon shows its "No key" face.
                        [] {
                            // The key is judged by the dungeon's entry behind the popup, not by
                            // the popup itself. With the entry's adsBtn switched on, the walk
                            // stops here as locked instead of tapping Enter.
                            DungeonItem* item = FirstDungeonItem();
                            return item != nullptr ? (item->adsBtn && item->adsBtn->activeSelf() ? item->adsBtn.Get() : nullptr)
                                                   : nullptr;
                        },
                        [] { return ScreenOpen(Screens::InZombieGame) && OnTop(InScreen(Screens::InZombieGame, "TopDeck/GiveUp")); }}}});
    routes.push_back({"shop", {ToBarScreen(Screens::Shop, "the Shop entry", [] {
                                   return ScreenOpen(Screens::Shop) && OnTop(InScreen(Screens::Shop, "Body/Grid/UltimateBundle/Buy"));
                               })}});
    routes.push_back({"settings", {ToBattleScreen(), ToSettings()}});
    routes.push_back({"rate",
                      {ToBattleScreen(), ToSettings(),
                       {"the Rate us button", [] { return InScreen(Screens::Setting, "Body/Card/Rate"); }, {},
                        [] { return OnTop(InScreen(Screens::RateUs, "Body/Card/Stars/Star1")); }}}});
    routes.push_back({"spin",
                      {ToBattleScreen(),
                       {"the Spin shortcut", [] { return Battle() != nullptr ? Shown(Battle()->spinIcon.Get()) : nullptr; },
                        {}, [] { return Shown(SpinPopup()) != nullptr && OnTop(FindChild(*SpinPopup(), "SpinButton")); }}}});
    return routes;
}

}  // namespace

const std::vector<ScreenRoute>& ScreenRoutes() {
    // Built once, at the first call, and never changed afterwards. The pointers FindRoute returns
    // and the reference a RouteWalker keeps therefore stay valid while the program runs.
    static const std::vector<ScreenRoute> routes = BuildRoutes();
    return routes;
}

const ScreenRoute* FindRoute(std::string_view name) {
    for (const ScreenRoute& r : ScreenRoutes()) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

std::string RouteNames() {
    std::string names;
    // The separator goes in front of each name but the first, so none trails at the end.
    for (const ScreenRoute& r : ScreenRoutes()) names += (names.empty() ? "" : ", ") + r.name;
    return names;
}

// The route is kept by reference and must outlive the walker. A route without steps fails at once,
// so BeforeFrame returns early and never indexes an empty `steps`.
RouteWalker::RouteWalker(const ScreenRoute& route, float patience) : route_(route), patience_(patience) {
    if (!route_.built()) Fail("the " + route_.name + " screen is not built yet");
}

void RouteWalker::Fail(std::string why) {
    problem_ = std::move(why);
    state_ = State::Failed;
}

// The first call after a reset starts the clock and returns false for any patience of zero or
// more. With a patience of 10, a wait first seen at 20 s runs out at the first look after 30 s.
// Setting `since_` to -1 is what gives the next wait its full time.
bool RouteWalker::Impatient(float seconds) {
    const float now = eng::Time::time();
    if (since_ < 0.f) since_ = now;
    return now - since_ > seconds;
}

void RouteWalker::BeforeFrame() {
    if (done()) return;
    // The services' screen lies over the game, so it is dealt with before any look at the route.
    // It has its own clock, since an ad may outlast the patience of a step by far.
    if (AnswerServicesScreen()) {
        const float now = eng::Time::time();
        if (servicesSince_ < 0.f) servicesSince_ = now;
        if (now - servicesSince_ > kServicesPatience) {
            Fail("the services' screen stayed for " + std::to_string(static_cast<int>(kServicesPatience)) + " s");
        }
        return;
    }
    // Once it is gone the clock is cleared, so a second ad gets the whole time again.
    servicesSince_ = -1.f;
    const bool menu = eng::SceneManager::GetActiveScene().name() == kMainScene && Ui() != nullptr;
    if (!menu) {
        if (state_ == State::Starting && Impatient(kMenuPatience)) Fail("the menu did not open");
        return;
    }
    switch (state_) {
        case State::Starting: {
            // The menu opens on the battle screen, now and then with the rating prompt over it;
            // its bar takes its locks off at its first frame.
            MenuPane_GridEvent* bar = Ui()->mainMenu.Get();
            // `++settle_` stands last on purpose: it is reached only while the bar is on show, so
            // just those frames count. The first two return here and the third goes on.
            if (bar == nullptr || !bar->gameObject().activeInHierarchy() || ++settle_ < kStartFrames) {
                if (Impatient(kMenuPatience)) Fail("the menu did not open");
                return;
            }
            // The prompt is closed only in this state; later on, the "rate" route opens the same
            // screen itself and must keep it. A tap that does not get through is tried again next
            // frame. The clock was started by the wait above and runs on, so menu and prompt share
            // the 60 seconds.
            if (ScreenOpen(Screens::RateUs)) {
                auto* rate = ScreenObject(Screens::RateUs)->GetComponent<RateUs>();
                if (rate != nullptr && Shown(rate->backBtn.Get()) != nullptr) Tap(*rate->backBtn);
                if (Impatient(kMenuPatience)) Fail("the rating prompt did not close");
                return;
            }
            // Clock and counter are cleared for the first step, and the fall through lets it take
            // its first look in this same frame.
            state_ = State::Walking;
            since_ = -1.f;
            settle_ = 0;
            [[fallthrough]];
        }
        case State::Walking: {
            const RouteStep& step = route_.steps[step_];
            // A step whose goal is already on show is not tapped, for instance a tab that was open
            // when its screen appeared. It still passes through Tapped, so the settling frames and
            // the move to the next step happen in one place.
            if (step.arrived && step.arrived()) {
                state_ = State::Tapped;
                return;
            }
            // Asked before the tap, so a lock ends the walk with its own name as the reason
            // instead of a tap that opens nothing.
            if (step.lock) {
                if (eng::GameObject* lock = step.lock()) {
                    Fail(step.what + " is locked (" + lock->name + ")");
                    return;
                }
            }
            eng::GameObject* control = step.control ? step.control() : nullptr;
            // Tap queues nothing and returns false while the control is covered, so the look is
            // repeated next frame until patience runs out. After a tap the clock is cleared, and
            // the opening gets its own full wait.
            if (control != nullptr && Tap(*control)) {
                state_ = State::Tapped;
                since_ = -1.f;
                return;
            }
            if (!Impatient()) return;
            // The two reasons are told apart only now, because a control may be missing or covered
            // for a while as a screen opens.
            if (control == nullptr) {
                Fail(step.what + " is not on screen");
            } else {
                eng::GameObject* top = TopAt(*control);
                Fail(step.what + " is covered by " + (top != nullptr ? top->name : std::string("nothing")));
            }
            return;
        }
        case State::Tapped: {
            const RouteStep& step = route_.steps[step_];
            // A step without an `arrived` function counts as arrived right after its tap.
            if (!step.arrived || step.arrived()) {
                // What opened refreshes itself a frame or two later: the next look waits for it.
                if (++settle_ < kStepFrames) return;
                settle_ = 0;
                since_ = -1.f;
                // `step_` moves on before the comparison. With two steps, the first arrival makes
                // it 1 and walking resumes; the second makes it 2 and the route is done.
                if (++step_ < route_.steps.size()) {
                    state_ = State::Walking;
                } else {
                    state_ = State::Settling;
                    // From here the counter runs down instead of up: 30 is set now, and the
                    // thirtieth frame in Settling brings it to 0.
                    settle_ = kSettleFrames;
                }
                return;
            }
            // The tap is not repeated while waiting, since a second one could land on whatever is
            // just opening.
            if (Impatient()) Fail(step.what + " was tapped and nothing opened");
            return;
        }
        case State::Settling:
            if (--settle_ <= 0) state_ = State::Arrived;
            return;
        case State::Arrived:
        case State::Failed: return;
    }
}

}  // namespace content::drive
