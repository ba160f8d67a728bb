#pragma once
#include <array>
#include <functional>
#include <vector>

#include "battle/CardData.h"
#include "battle/SummoningData.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/CardItem.h"

class CardPull;

// The card screen: the collected cards (highest id first), the summoning level and progress,
// the unit boosts, and the pulls. A tap on an entry (its object tagged "FirstItem") opens the
// card's detail pane.
//
// A pull spends gems and draws each card in two steps: a rarity against the odds of the
// summoning level, then a card of that rarity. Every card drawn counts toward the level's
// threshold; reaching it raises the level, whose odds then hold for the next draw. The level
// stops at the last one of the table, whose odds hold from then on; its progress fills up to
// the threshold and stays there.
class CardPane : public eng::Behaviour, public eng::IPointerClickHandler {
public:
    static constexpr int kSinglePullGems = 100;
    static constexpr int kTenPullGems = 950;
    static constexpr int kTenPullCards = 10;

    std::array<int, 4> rate{};                      // the odds row of the last roll
    std::vector<eng::Ref<SummoningData>> summoningDatas;  // entry L - 1 for level L
    eng::Ref<CardInfo> allCards;                    // indexed by id
    int level = 1;                                  // the summoning level read at the last roll
    std::array<eng::Ref<CardInfo>, 4> cardInfo;     // the cards of each rarity
    eng::Ref<CardData> cardPick;
    std::array<eng::Ref<CardData>, kTenPullCards> tenCardPick;
    eng::TemplateRef itemTemplate;  // a CardItem entry
    eng::Ref<CardPull> cardPull;
    eng::Ref<eng::RectTransform> content;
    eng::Ref<eng::Text> lvSummoning;
    eng::Ref<eng::Text> pity;
    eng::Ref<eng::Image> loadingPity;
    eng::Ref<eng::Text> hpBoost, atkBoost;
    eng::Ref<eng::Image> x1CardImg, x1LockCardImg, x10CardImg, x10LockCardImg;
    eng::Ref<eng::RectTransform> x10Arrow;
    CardType rareType = CardType::Rare;
    eng::Ref<CardItem> item;  // the entry last clicked

    // Draws in [min, max); the shared random stream unless a test scripts the draws.
    std::function<int(int min, int max)> draw;

    // Refreshes the header, the content's height and the pull buttons.
    void SetLengthContent();
    void OnPointerClick(eng::PointerEventData& eventData) override;

    // The pulls: one card for 100 gems, ten for 950. Neither starts while a result shows.
    void PickCard();
    void Pick10Card();
    [[nodiscard]] CardType RandomTypeCard();

    // The summoning level and its progress as they can be used: the level within the table,
    // the progress from 0 to below the level's threshold (up to it at the last level).
    [[nodiscard]] int SummoningLevel() const;
    [[nodiscard]] int SummoningProgress() const;

protected:
    // The collection entries are made once, from the stored list.
    void Start() override;
    void OnEnable() override { SetLengthContent(); }

private:
    void SetListCard();
    void SetX1Btn();
    void SetX10Btn();
    [[nodiscard]] const SummoningData* Odds(int summoningLevel) const;
    void AddCard(CardData& card, CardType rolled);
    // A card of the rolled rarity, or (with an error line) of the nearest rarity that has cards.
    [[nodiscard]] CardData* PickOfType(CardType rarity);
    [[nodiscard]] int Draw(int min, int max);
    // Whether a pull may start: no result on show, odds to roll against, the gems (else the
    // out-of-currency popup).
    [[nodiscard]] bool CanPull(int gems);
};
