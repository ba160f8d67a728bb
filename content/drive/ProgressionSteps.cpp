/*
 * Carries out two menu errands for the bot, a dungeon run and a visit to the card screen, each as
 * a small state machine behind BotStep. Wanted decides from the menu's data whether there is
 * something to do; Run then looks at what is on show, makes at most one tap and returns. Nothing
 * waits inside a call: the effect of a tap is read from the widgets on a later look, and a refused
 * tap is tried again. A completed errand goes back to the battle screen and assigns a fresh object
 * to itself, ready for the next visit.
 */
#include "content/drive/ProgressionSteps.h"

#include <algorithm>
#include <string>

#include "battle/GameController.h"
#include "battle/PlayerPersistentData.h"
#include "battle/Sausage.h"
#include "content/drive/MenuLook.h"
#include "content/drive/Taps.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "screens/CardDetail.h"
#include "screens/CardItem.h"
#include "screens/CardPane.h"
#include "screens/CardPull.h"
#include "screens/DungeonDetail.h"
#include "screens/DungeonItem.h"
#include "screens/DungeonPane.h"
#include "screens/InZombieGame.h"
#include "screens/MenuPane_GridEvent.h"
#include "screens/UIManager.h"

namespace content::drive {
namespace {

// The menu's screens and bar, read and tapped the way a finger does.

constexpr float kSummonInterval = 0.5f;  // as in battles
constexpr int kSettleFrames = 3;         // a screen refreshes in its first frames

template <class T>
bool Shown(const eng::Ref<T>& widget) {
    return widget && widget->gameObject().activeInHierarchy();
}
bool Shown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeInHierarchy(); }

// A lock that is null counts as unlocked, because Shown is false for it.
bool Unlocked(const eng::Ref<eng::GameObject>& lock) { return !Shown(lock); }

// Taps the bar's entry until its screen is open; true once it is.
bool GoTo(Screens screen) {
    if (ScreenOpen(screen)) return true;
    // The screen is not checked again after the tap, so even a tap that opens it at once gives
    // false here and true on the next call. A missing entry is simply looked for again.
    if (eng::GameObject* entry = BarButton(screen)) Tap(*entry);
    return false;
}

// The dearest unit button the food in hand pays for, or null.
UnitItem* Dearest(const std::vector<eng::Ref<UnitItem>>& items, int food) {
    UnitItem* best = nullptr;
    for (const auto& item : items) {
        if (!item || !item->unitInfo || !item->gameObject().activeInHierarchy()) continue;
        const int price = item->unitInfo->food;
        if (price > food) continue;
        // Strictly greater, so the first of equal prices stays. With 50 food and prices 30, 50, 50
        // and 80, the choice goes from 30 to the first 50, and 80 is skipped as too dear.
        if (best == nullptr || price > best->unitInfo->food) best = item.Get();
    }
    return best;
}

// --- Zombie Rush ------------------------------------------------------------------------------

class ZombieRush final : public BotStep {
public:
    const char* name() const override { return "the Zombie Rush run"; }
    // A run is given up after kMaxRunSeconds; its end takes a second more.
    float patience() const override { return kMaxRunSeconds + 30.f; }

    bool Wanted() override {
        MenuPane_GridEvent* bar = Bar();
        // The cards show their dungeons once the screen opens; the pane knows them before.
        eng::GameObject* s = ScreenObject(Screens::Dungeons);
        DungeonPane* pane = s != nullptr ? s->GetComponentInChildren<DungeonPane>(true) : nullptr;
        if (bar == nullptr || !Unlocked(bar->dungeonLock) || pane == nullptr || pane->dungeonDatas.empty()) return false;
        const DungeonData* first = pane->dungeonDatas.front().Get();
        // Only the first dungeon is judged: without a key for it, or with it locked, the step is
        // not wanted, whatever the later ones offer.
        return first != nullptr && DungeonDetail::KeysHeld(*first) > 0 && !DungeonDetail::IsLocked(*first);
    }

    bool Run() override {
        switch (phase_) {
            case Phase::Open:
                if (GoTo(Screens::Dungeons)) phase_ = Phase::Choose;
                return false;
            case Phase::Choose: return Choose();
            case Phase::Play: return Play();
            case Phase::Back: return Back();
        }
        return true;
    }

private:
    enum class Phase { Open, Choose, Play, Back };
    // A run that has no verdict by then is given up.
    static constexpr float kMaxRunSeconds = 240.f;

    static DungeonItem* Item() {
        eng::GameObject* s = ScreenObject(Screens::Dungeons);
        return s != nullptr ? s->GetComponentInChildren<DungeonItem>(true) : nullptr;
    }

    bool Choose() {
        DungeonDetail* detail = DungeonDetail::Instance();
        if (detail == nullptr) return true;
        if (!Shown(detail->mainPane)) {
            if (DungeonItem* item = Item()) Tap(item->gameObject());
            return false;
        }
        // The pane opens at the highest difficulty unlocked; the bot plays that one.
        if (Shown(detail->nextIcon)) {
            // While the next icon is on show each look spends its one tap here, so Enter is
            // reached only once the icon is hidden.
            Tap(*detail->nextIcon);
            return false;
        }
        PlayerPersistentData* data = PlayerPersistentData::Instance();
        // Level and gems are read again on each look until Enter takes the tap, so they hold the
        // state just before the run, and Play can take the difference as its prize.
        difficulty_ = detail->level;
        gemsBefore_ = data->CurrentGem();
        if (eng::GameObject* enter = FindChild(*detail->mainPane, "Enter"); enter != nullptr && Tap(*enter)) {
            phase_ = Phase::Play;
            start_ = eng::Time::time();
            // The first unit waits one interval too: a run entered at 10.0 s summons from 10.5 s
            // on.
            nextSummon_ = start_ + kSummonInterval;
        }
        return false;
    }

    bool Play() {
        GameController* game = GameController::Instance();
        InZombieGame* pane = ScreenOpen(Screens::InZombieGame) ? ScreenObject(Screens::InZombieGame)->GetComponent<InZombieGame>() : nullptr;
        if (pane == nullptr) {
            // The run is over once its screen has given way to the dungeons again.
            if (!ScreenOpen(Screens::Dungeons) || game == nullptr || game->isEndGame) return false;
            // The verdict is drawn from the gems alone unless the run was given up: 120 before and
            // 150 after prints "won" and 30 gems, while no gain prints "lost".
            const eng::BigInteger gems = PlayerPersistentData::Instance()->CurrentGem() - gemsBefore_;
            const char* verdict = gaveUp_ ? "given up" : gems > eng::BigInteger(0) ? "won" : "lost";
            Print("zombie rush · difficulty " + std::to_string(difficulty_) + " · " + verdict + " · " + gems.ToString() +
                " gems");
            phase_ = Phase::Back;
            return false;
        }
        // The fight is decided but its screen is still up; nothing is tapped until that screen
        // closes.
        if (game == nullptr || game->isEndGame) return false;
        const float now = eng::Time::time();
        if (now - start_ > kMaxRunSeconds) {
            if (Shown(pane->endBattlePane)) {
                // Giving up takes two looks or more: GiveUp is tapped below, and once the
                // confirmation shows, its Yes is tapped here. The flag is set only when that tap
                // lands, so a run that ends by itself before then keeps its won or lost verdict.
                if (eng::GameObject* yes = FindChild(*pane->endBattlePane, "Yes"); yes != nullptr && Tap(*yes)) gaveUp_ = true;
            } else if (eng::GameObject* giveUp = FindChild(pane->gameObject(), "GiveUp")) {
                Tap(*giveUp);
            }
            // Returning here, even when no button was found, stops the summoning for good once the
            // time is up.
            return false;
        }
        const Sausage* sausage = Sausage::Instance();
        if (now < nextSummon_ || sausage == nullptr) return false;
        UnitItem* best = Dearest(pane->unitItems, sausage->sausage);
        // The interval starts anew only when the tap lands. A refused tap, or too little food for
        // every unit, is tried again on the next look.
        if (best != nullptr && Tap(best->gameObject())) nextSummon_ = now + kSummonInterval;
        return false;
    }

    bool Back() {
        DungeonDetail* detail = DungeonDetail::Instance();
        if (detail != nullptr && Shown(detail->mainPane)) {
            // The detail pane is closed before the bar is used; GoTo is not reached while the pane
            // is on show.
            if (eng::GameObject* close = FindChild(*detail->mainPane, "Close")) Tap(*close);
            return false;
        }
        if (!GoTo(Screens::Battle)) return false;
        *this = ZombieRush();
        // The fresh object resets the phase, the times and gaveUp_ for the next visit. The base's
        // assignment copies nothing, so print survives and later lines still reach the bot.
        return true;
    }

    Phase phase_ = Phase::Open;
    int difficulty_ = 1;
    float start_ = 0.f;
    float nextSummon_ = 0.f;
    bool gaveUp_ = false;
    eng::BigInteger gemsBefore_;
};

// --- cards ------------------------------------------------------------------------------------

class Cards final : public BotStep {
public:
    const char* name() const override { return "the card screen"; }

    bool Wanted() override {
        MenuPane_GridEvent* bar = Bar();
        CardPane* pane = Pane();
        if (bar == nullptr || !Unlocked(bar->itemLock) || pane == nullptr) return false;
        // Either reason is enough, so a visit may pull without upgrading or upgrade without
        // pulling.
        return PullOffered(*pane) != nullptr || Upgradable(*pane) != nullptr;
    }

    bool Run() override {
        CardPane* pane = Pane();
        if (pane == nullptr) return true;
        switch (phase_) {
            case Phase::Open:
                if (GoTo(Screens::Item)) phase_ = Phase::Settle;
                return false;
            case Phase::Settle:
                // The first two looks only count; the third moves on, and the pull buttons are
                // first read on the look after that.
                if (++frames_ >= kSettleFrames) phase_ = Phase::Pull;
                return false;
            case Phase::Pull: return Pull(*pane);
            case Phase::Reveal: return Reveal(*pane);
            case Phase::Upgrade: return Upgrade(*pane);
            case Phase::Back: return Back();
        }
        return true;
    }

private:
    enum class Phase { Open, Settle, Pull, Reveal, Upgrade, Back };

    static CardPane* Pane() {
        eng::GameObject* s = ScreenObject(Screens::Item);
        return s != nullptr ? s->GetComponentInChildren<CardPane>(true) : nullptr;
    }
    // The pull button the gems pay for and the game offers (ten cards first), or null.
    static eng::GameObject* PullOffered(CardPane& pane) {
        const PlayerPersistentData* data = PlayerPersistentData::Instance();
        if (data == nullptr) return nullptr;
        if (pane.x10CardImg && data->CurrentGem() >= eng::BigInteger(CardPane::kTenPullGems)) return &pane.x10CardImg->gameObject();
        // The single pull is offered once the game has shown the ten-card one.
        if (pane.x1CardImg && data->CurrentGem() >= eng::BigInteger(CardPane::kSinglePullGems) &&
            data->GetNumberTutorial(Functions::PullCard) == 1) {
            // Gems that pay for ten have already returned the other button, so this one is reached
            // with fewer gems or when the pane has no ten-card button.
            return &pane.x1CardImg->gameObject();
        }
        return nullptr;
    }

    bool Pull(CardPane& pane) {
        if (pulled_ == 0) {
            eng::GameObject* button = PullOffered(pane);
            if (button == nullptr) {
                // With no pull on offer the visit skips Reveal, which would otherwise wait for a
                // result that never shows.
                phase_ = Phase::Upgrade;
                return false;
            }
            const bool ten = button == &pane.x10CardImg->gameObject();
            if (Tap(*button)) {
                // Set only when the tap lands. The count tells Reveal where to read the cards, and
                // a value other than 0 tells Upgrade to mention the pull in its line.
                pulled_ = ten ? CardPane::kTenPullCards : 1;
                phase_ = Phase::Reveal;
            }
            return false;
        }
        return false;
    }

    // The result hides by itself once its cards and boosts have shown.
    bool Reveal(CardPane& pane) {
        if (pane.cardPull && pane.cardPull->gameObject().activeInHierarchy()) {
            seenResult_ = true;
            return false;
        }
        // The result may not be up yet on the first looks after the tap. Without this flag, not
        // shown yet would pass for already hidden, and the cards would be counted too early.
        if (!seenResult_) return false;
        for (int k = 0; k < pulled_; ++k) {
            // A single pull leaves its card in cardPick, a ten-card pull in the list. The
            // comparison below relies on the order of CardType, so Rare and all that follow it
            // count as rare.
            const eng::Ref<CardData>& card = pulled_ == 1 ? pane.cardPick : pane.tenCardPick[static_cast<size_t>(k)];
            if (card && card->type >= CardType::Rare) ++rare_;
        }
        phase_ = Phase::Upgrade;
        return false;
    }
    // An entry whose copies pay for its upgrade, or null.
    static CardItem* Upgradable(CardPane& pane) {
        if (!pane.content) return nullptr;
        for (CardItem* entry : pane.content->gameObject().GetComponentsInChildren<CardItem>()) {
            if (entry->cardInfo && entry->numberCard >= entry->cardUpgrade) return entry;
        }
        return nullptr;
    }

    bool Upgrade(CardPane& pane) {
        // Comes first, so that a drag under way gets its next event and no tap falls between its
        // down and its up.
        if (Dragging()) return false;
        CardDetail* detail = CardDetail::Instance();
        if (detail == nullptr) return true;
        if (Shown(detail->mainPane)) {
            if (Shown(detail->upgradeBtn)) {
                // The detail pane stays in charge while it is open: the button is tapped again on
                // each look for as long as it shows, then Close is tapped. Each landed tap counts
                // as one upgrade.
                if (Tap(detail->upgradeBtn->gameObject())) ++upgraded_;
            } else if (eng::GameObject* close = FindChild(*detail->mainPane, "Close")) {
                Tap(*close);
            }
            return false;
        }
        CardItem* entry = Upgradable(pane);
        if (entry == nullptr) {
            std::string line = "cards";
            // A pull of ten with two rare cards and three upgrades gives "cards · pulled 10 · 2
            // rare · upgraded 3"; two upgrades without a pull give "cards · upgraded 2".
            if (pulled_ > 0) line += " · pulled " + std::to_string(pulled_) + " · " + std::to_string(rare_) + " rare";
            if (upgraded_ > 0 || pulled_ > 0) line += " · upgraded " + std::to_string(upgraded_);
            Print(line);
            phase_ = Phase::Back;
            return false;
        }
        if (!Reachable(entry->gameObject())) {
            // This only sets the drag up; Dragging plays it over the next looks, after which the
            // entry is looked up and tested again.
            ScrollTo(pane, *entry);
            return false;
        }
        Tap(entry->gameObject());
        return false;
    }

    // A finger's drag over the list that brings the entry's row toward the middle of the list's
    // window, one event a frame: down, the moves, up.
    void ScrollTo(CardPane& pane, CardItem& entry) {
        // The content's parent is taken as the window the list moves in. If it or the entry has no
        // RectTransform, no drag is set up.
        const auto* window = pane.content ? dynamic_cast<const eng::RectTransform*>(pane.content->transform().parent()) : nullptr;
        const auto* at = dynamic_cast<const eng::RectTransform*>(&entry.transform());
        if (window == nullptr || at == nullptr) return;
        const eng::Vector2 middle = window->screenCenter();
        const float reach = window->screenRect().height * 0.4f;
        // The drag starts in the middle and goes at most 40% of the window's height, which keeps
        // it inside the window. With a height of 1000, a middle at 960 and a row at 300, the
        // distance of 660 is cut to 400, and a later drag covers the rest.
        const float by = std::clamp(middle.y - at->screenCenter().y, -reach, reach);
        drag_ = {middle, middle + eng::Vector2{0.f, by}, 0};
    }

    // True while a drag is under way (this frame's event queued).
    bool Dragging() {
        if (drag_.step < 0) return false;
        constexpr int kMoves = 8;
        using Kind = eng::PointerInput::Kind;
        // Step 0 presses at the start, steps 1 to 8 move by an eighth each, and step 9 lifts. The
        // min holds t at 1 for the lift, so a drag of 400 moves 50 at a time and is released where
        // the last move ended, ten events in all.
        const float t = static_cast<float>(std::min(drag_.step, kMoves)) / kMoves;
        const eng::Vector2 p = drag_.from + (drag_.to - drag_.from) * t;
        const Kind kind = drag_.step == 0 ? Kind::Down : drag_.step <= kMoves ? Kind::Move : Kind::Up;
        eng::Input::Queue({kind, p, 0, eng::PointerSource::Touch});
        drag_.step = kind == Kind::Up ? -1 : drag_.step + 1;
        return true;
    }

    bool Back() {
        if (!GoTo(Screens::Battle)) return false;
        *this = Cards();
        // Without the reset phase_ would still be Back, and the next visit would end without
        // looking at the cards.
        return true;
    }

    struct Drag {
        eng::Vector2 from, to;
        int step = -1;  // the next event, or -1 when no drag runs
    };

    Phase phase_ = Phase::Open;
    int frames_ = 0;
    // Cards in this visit's pull, 0 until one is paid for; a visit makes one pull at most.
    int pulled_ = 0;
    int rare_ = 0;
    bool seenResult_ = false;
    int upgraded_ = 0;
    Drag drag_;
};

}  // namespace

std::unique_ptr<BotStep> CardsStep() { return std::make_unique<Cards>(); }
std::unique_ptr<BotStep> ZombieRushStep() { return std::make_unique<ZombieRush>(); }

}  // namespace content::drive
