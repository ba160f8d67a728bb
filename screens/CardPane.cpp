/*
 * Runs the collection screen and its pulls. Start makes an entry for each collected card, and
 * SetLengthContent refreshes the header, scroll height and pull buttons, both when the screen is
 * enabled and after a card is booked. A pull passes CanPull, pays its gems, then takes each card
 * through RandomTypeCard, PickOfType and AddCard before cardPull->Set starts the reveal. The level
 * field ties these steps together: RandomTypeCard sets it and AddCard counts progress against it,
 * so a roll must precede each booking.
 */
#include "screens/CardPane.h"

#include <algorithm>
#include <string>

#include "battle/NumberFormat.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "screens/CardCollection.h"
#include "screens/CardPull.h"
#include "screens/OutofCurrency.h"
#include "screens/UIManager.h"
#include "engine/util/Random.h"
#include "screens/TotalBoosts.h"

namespace {
constexpr int kCardsPerRow = 4;
constexpr float kRowHeight = 540.f;
constexpr int kEditorRows = 12;  // up to this many cards the editor's height stays

void ShowPullButton(const eng::Ref<eng::Image>& face, const eng::Ref<eng::Image>& locked, bool usable) {
    if (face) {
        face->SetEnabled(usable);
        face->SetRaycastTarget(usable);
        // The face holds its caption: hidden with it, so that the locked look stands alone.
        face->gameObject().SetActive(usable);
    }
    if (locked) {
        locked->SetEnabled(!usable);
        locked->gameObject().SetActive(!usable);
    }
}
}  // namespace

void CardPane::Start() { SetListCard(); }

void CardPane::SetListCard() {
    const std::vector<int> ids = CardCollection::Ids(allCards.Get());
    for (const int id : ids) {
        // Ids returns only ids that name a card, so the result is used without a null check.
        CardData* card = CardCollection::Card(allCards.Get(), id);
        // rareType holds the highest rarity collected, but starts at Rare and so does not go below
        // it. AddCard measures later rolls against it.
        if (card->type > rareType) rareType = card->type;
        eng::GameObject* obj = eng::Instantiate(itemTemplate, content.Get());
        CardItem* entry = obj != nullptr ? obj->GetComponent<CardItem>() : nullptr;
        if (entry == nullptr) {
            eng::Debug::LogError("CardPane's entry template '" + itemTemplate.name + "' holds no CardItem");
            return;
        }
        entry->Set(*card);
    }
}

const SummoningData* CardPane::Odds(int summoningLevel) const {
    // Levels count from 1 and entries from 0: with three entries, levels 1 to 3 have odds, while 0
    // and 4 give null.
    if (summoningLevel < 1 || static_cast<size_t>(summoningLevel) > summoningDatas.size()) return nullptr;
    return summoningDatas[static_cast<size_t>(summoningLevel - 1)].Get();
}

int CardPane::SummoningLevel() const {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const int stored_level = stored != nullptr ? stored->SummoningLevel() : 1;
    // An empty table still gives an upper bound of 1, which keeps the clamp's range valid; Odds
    // then returns null for that level. With five entries, a stored 9 reads as 5.
    const int last = std::max(1, static_cast<int>(summoningDatas.size()));
    const int sound = std::clamp(stored_level, 1, last);
    if (sound != stored_level) {
        eng::Debug::LogError("\"Summoning Level\" holds " + std::to_string(stored_level) + "; reading it as " +
                             std::to_string(sound));
    }
    return sound;
}

int CardPane::SummoningProgress() const {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const int progress = stored != nullptr ? stored->PitySummoning() : 0;
    const int at = SummoningLevel();
    const SummoningData* odds = Odds(at);
    const int threshold = odds != nullptr ? odds->pity : 0;
    const bool last = static_cast<size_t>(at) >= summoningDatas.size();
    // Below the last level a full count has already been turned into a level by AddCard, so the
    // highest progress is one short of the threshold. With a threshold of 10 the range is 0 to 9,
    // and 0 to 10 at the last level. The outer max keeps the bound from going negative when the
    // threshold is 0.
    const int top = std::max(0, last ? threshold : threshold - 1);
    const int sound = std::clamp(progress, 0, top);
    if (sound != progress) {
        eng::Debug::LogError("\"Pity Summoning\" holds " + std::to_string(progress) + " at summoning level " +
                             std::to_string(at) + "; reading it as " + std::to_string(sound));
    }
    return sound;
}

void CardPane::SetLengthContent() {
    if (const TotalBoosts* boosts = TotalBoosts::Instance()) {
        if (hpBoost) hpBoost->SetText("x" + NumberFormat::FormatNumber(static_cast<double>(boosts->hpBoost)));
        if (atkBoost) atkBoost->SetText("x" + NumberFormat::FormatNumber(static_cast<double>(boosts->atkBoost)));
    }
    const int at = SummoningLevel();
    if (lvSummoning) lvSummoning->SetText(std::to_string(at));
    if (const SummoningData* odds = Odds(at)) {
        const int progress = SummoningProgress();
        if (pity) pity->SetText(std::to_string(progress) + "/" + std::to_string(odds->pity));
        // A threshold of 0 would divide by zero, so the bar is left alone then.
        if (loadingPity && odds->pity > 0) {
            loadingPity->SetFillAmount(static_cast<float>(progress) / static_cast<float>(odds->pity));
        }
    }
    const int n = static_cast<int>(CardCollection::Ids(allCards.Get()).size());
    if (n > kEditorRows && content) {
        // A partly filled row takes the height of a full one, as 600 is one row of 540 plus the
        // same 60 of margin. 14 cards give 3 * 540 + 600 = 2220, and 16 give 4 * 540 + 60 = 2220.
        const int rows = n / kCardsPerRow;
        const float height = n % kCardsPerRow == 0 ? kRowHeight * static_cast<float>(rows) + 60.f
                                                   : kRowHeight * static_cast<float>(rows) + 600.f;
        content->SetSizeDelta({0.f, height});
    }
    SetX1Btn();
    SetX10Btn();
}

void CardPane::SetX1Btn() {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    // The single pull also waits for the tutorial number 1, which SetX10Btn writes once ten cards
    // can be paid for. SetLengthContent calls that method after this one, so the single pull opens
    // at the refresh after that.
    const bool usable = stored != nullptr && stored->CurrentGem() >= eng::BigInteger(kSinglePullGems) &&
                        stored->GetNumberTutorial(Functions::PullCard) == 1;
    ShowPullButton(x1CardImg, x1LockCardImg, usable);
}

void CardPane::SetX10Btn() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const bool usable = stored != nullptr && stored->CurrentGem() >= eng::BigInteger(kTenPullGems);
    ShowPullButton(x10CardImg, x10LockCardImg, usable);
    // The first test also covers missing player data, since usable is false then; swapping the two
    // would dereference null.
    if (!usable || stored->GetNumberTutorial(Functions::PullCard) != 0) return;
    // The first pull the game offers is a ten-card pull: its arrow points at it once.
    if (x10Arrow) {
        x10Arrow->gameObject().SetActive(true);
        eng::DOAnchorPosY(*x10Arrow, 100.f, 0.3f).SetEase(eng::EaseType::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    }
    // Written even when there is no arrow to show, so the hint is offered once and the single pull
    // is unlocked either way.
    stored->SetNumberTutorial(Functions::PullCard, 1);
}

void CardPane::OnPointerClick(eng::PointerEventData& eventData) {
    eng::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.Get();
    if (hit == nullptr) return;
    // The tap may land on a child of the entry, so the entry is looked up through the parents,
    // while the tag is tested on the object that was hit. item changes before that test, even when
    // the pane stays closed.
    item = hit->GetComponentInParent<CardItem>();
    if (!item || !hit->CompareTag("FirstItem")) return;
    item->ShowInfo();
    eng::Debug::Log("firts item");
}

// --- pulls ------------------------------------------------------------------------------------

namespace {
// What the add-style counter setter must add to `stored` to write `target` (wrapping like the
// stored 32-bit counter).
int DeltaTo(int target, int stored) {
    return static_cast<int>(static_cast<unsigned>(target) - static_cast<unsigned>(stored));
}
}  // namespace

int CardPane::Draw(int min, int max) { return draw ? draw(min, max) : eng::Random::Range(min, max); }

// The refusals come before the callers take gems. A true result also means that the player data
// exists and the current level has odds, which lets PickCard and Pick10Card use the player data
// without a null check.
bool CardPane::CanPull(int gems) {
    if (cardPull && cardPull->gameObject().activeSelf()) {
        eng::Debug::Log("A pull's result is on show: no pull until it hides");
        return false;
    }
    if (Odds(SummoningLevel()) == nullptr) {
        eng::Debug::LogError("CardPane has no summoning odds: no pull");
        return false;
    }
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return false;
    if (stored->CurrentGem() < eng::BigInteger(gems)) {
        if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->outofCurrency) ui->outofCurrency->OpenPane(CurrencyType::Gem);
        return false;
    }
    return true;
}

void CardPane::PickCard() {
    if (!CanPull(kSinglePullGems)) return;
    PlayerPersistentData::Instance()->SetCurrency(CurrencyType::Gem, eng::BigInteger(-kSinglePullGems));
    const CardType r = RandomTypeCard();
    CardData* card = PickOfType(r);
    if (card == nullptr) return;
    cardPick = card;
    eng::Debug::Log("card pick: " + card->name);
    AddCard(*card, r);
    if (cardPull) cardPull->Set();
}

void CardPane::Pick10Card() {
    if (!CanPull(kTenPullGems)) return;
    PlayerPersistentData::Instance()->SetCurrency(CurrencyType::Gem, eng::BigInteger(-kTenPullGems));
    if (x10Arrow) {
        // SetX10Btn gives this loop no id, so it is stopped through its target.
        eng::Tween::Kill(x10Arrow.Get());
        x10Arrow->gameObject().SetActive(false);
    }
    // Each card is booked before the next is rolled: a level reached on the way sets the odds
    // of the cards after it.
    for (size_t k = 0; k < tenCardPick.size(); ++k) {
        const CardType r = RandomTypeCard();
        CardData* card = PickOfType(r);
        if (card == nullptr) break;
        tenCardPick[k] = card;
        eng::Debug::Log("card pick " + std::to_string(k + 1) + ": " + card->name);
        AddCard(*card, r);
    }
    // Called once, after the cards have joined their reveal groups, because the timing is worked
    // out across those groups.
    if (cardPull) cardPull->Set();
}

CardType CardPane::RandomTypeCard() {
    // Kept in the field for AddCard, which must count the card against the level it was rolled at,
    // even if the stored level then changes.
    level = SummoningLevel();
    const SummoningData* odds = Odds(level);
    if (odds != nullptr) rate = odds->rate;
    // The upper end is excluded, so the roll is 1 to 1000. The tests stack the rates from the
    // rarest down: with 20, 80 and 200 for Legendary, Epic and Rare, rolls up to 20 are Legendary,
    // 21 to 100 Epic, 101 to 300 Rare and the rest Common. rate[0] is not read.
    const int r = Draw(1, 1001);
    eng::Debug::Log("rarity roll: " + std::to_string(r));
    // Common takes whatever the other three leave of 1000.
    if (r <= rate[3]) return CardType::Legendary;
    if (r <= rate[3] + rate[2]) return CardType::Epic;
    if (r <= rate[3] + rate[2] + rate[1]) return CardType::Rare;
    return CardType::Common;
}

CardData* CardPane::PickOfType(CardType rarity) {
    const auto has = [&](int r) {
        return r >= 0 && static_cast<size_t>(r) < cardInfo.size() && cardInfo[static_cast<size_t>(r)] &&
               !cardInfo[static_cast<size_t>(r)]->infos.empty();
    };
    int r = static_cast<int>(rarity);
    if (!has(r)) {
        // The nearest rarity below that has cards, else the nearest above.
        int found = -1;
        // Each loop stops at its first hit, and the upward one does not start if the downward one
        // found something. For a roll of 2 with cards only at 0 and 3, the search tries 1, then
        // takes 0.
        for (int down = r - 1; down >= 0 && found < 0; --down) found = has(down) ? down : -1;
        for (int up = r + 1; up < static_cast<int>(cardInfo.size()) && found < 0; ++up) found = has(up) ? up : -1;
        eng::Debug::LogError("No card of rarity " + EnumName(rarity) + " to draw" +
                             (found >= 0 ? ": one of rarity " + EnumName(static_cast<CardType>(found)) + " instead" : ""));
        if (found < 0) return nullptr;
        r = found;
    }
    const auto& cards = cardInfo[static_cast<size_t>(r)]->infos;
    const int i = Draw(0, static_cast<int>(cards.size()));
    // A scripted draw may return a number outside the range, hence the clamp; has() made sure that
    // the list is not empty, so its upper bound is at least 0.
    return cards[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(cards.size()) - 1))].Get();
}

// Books one drawn card: summoning progress, copies, collection list, reveal, then the refresh of
// the screen. rolled can differ from the card's own type when PickOfType had to substitute a
// rarity.
void CardPane::AddCard(CardData& card, CardType rolled) {
    PlayerPersistentData& stored = *PlayerPersistentData::Instance();
    // Progress toward the level of the roll just made; at the last level it fills and stays.
    if (const SummoningData* odds = Odds(level)) {
        // Read before the level is written, because SummoningProgress takes its bound from the
        // stored level. With a threshold of 10 and progress 9, the card makes 10: the level goes
        // up and the progress restarts at 0.
        int progress = SummoningProgress() + 1;
        const bool last = static_cast<size_t>(level) >= summoningDatas.size();
        if (!last && progress >= odds->pity) {
            progress -= odds->pity;
            stored.SetSummoningLevel(level + 1);
        } else if (last) {
            progress = std::min(progress, odds->pity);
        }
        stored.SetPitySummoning(progress);
    }

    std::optional<std::vector<int>> list = stored.GetListCardUsed();
    // A missing list means nothing has been collected yet, so the card counts as new.
    const bool isNew = !list || std::find(list->begin(), list->end(), card.id) == list->end();
    // Written from the sound reading: a new card's first copy is 0 spare copies.
    const int copies = isNew ? 0 : CardCollection::Copies(card.id) + 1;
    if (isNew && stored.GetCardUsed(card.id) != -1) {
        eng::Debug::LogError("\"Card ID" + std::to_string(card.id) + "\" of a card never collected holds " +
                             std::to_string(stored.GetCardUsed(card.id)) + "; its first copy makes it 0");
    }
    // The setter adds, so it gets the difference: a first copy over a stored -1 adds 1 and leaves
    // 0 spare copies.
    stored.SetCardUsed(card.id, DeltaTo(copies, stored.GetCardUsed(card.id)));
    if (card.type > rareType) rareType = card.type;
    if (isNew) {
        // Stored before Ids is read again below, so that the list there includes this card and has
        // a place for the entry made here.
        stored.SetListCardUsed(list, card.id);
        eng::GameObject* obj = eng::Instantiate(itemTemplate, content.Get());
        if (CardItem* entry = obj != nullptr ? obj->GetComponent<CardItem>() : nullptr) entry->Set(card);
    }
    // rareType has already taken in this card, so a roll that sets a new highest rarity still
    // meets the comparison. With Epic the highest, a repeated Rare gets no highlight of its own.
    if (cardPull) cardPull->AddCardItem(card, isNew, isNew || rolled >= rareType);

    // Every entry shows the collection again, highest id first, with its copies and level.
    const std::vector<int> ids = CardCollection::Ids(allCards.Get());
    std::vector<CardItem*> entries = content ? content->gameObject().GetComponentsInChildren<CardItem>() : std::vector<CardItem*>{};
    // The entry objects keep their places and only their cards move: with 9, 7 and 3 collected,
    // drawing 8 appends an entry, then the four are set to 9, 8, 7, 3. The loop ends at the
    // shorter list.
    for (size_t i = 0; i < entries.size() && i < ids.size(); ++i) entries[i]->Set(*CardCollection::Card(allCards.Get(), ids[i]));
    if (TotalBoosts* boosts = TotalBoosts::Instance()) boosts->SetCardBoosts();
    // Follows SetCardBoosts because the header prints those boosts.
    SetLengthContent();
}
