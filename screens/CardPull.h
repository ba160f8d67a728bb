#pragma once
#include <vector>

#include "battle/CardData.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "framework/effect/EffectUI_Fade.h"
#include "framework/effect/EffectUI_Scale.h"

// The result of a pull: the drawn cards revealed group after group, each group fading in once
// the highlight before it has popped (a highlight is a new card, or one at least as rare as the
// rarest collected), then the boosts the new cards brought, then it hides by itself. Its object
// is hidden while no result shows; the reveal's waits run on it, in game time.
//
// A hide that comes while a group is still fading in waits for the fades to end.
class CardPull : public eng::Behaviour {
public:
    using Fade = VosselCore::CasualGame::UI::Effect::EffectUI_Fade;
    using Scale = VosselCore::CasualGame::UI::Effect::EffectUI_Scale;

    eng::TemplateRef pullItemTemplate;  // a CardItem, in its pull form
    eng::Ref<eng::Transform> content;   // parent of the revealed cards
    eng::Ref<eng::Transform> buff;      // parent of the boost rows
    eng::TemplateRef buffItemTemplate;  // a BuffItem row
    std::vector<eng::Ref<Fade>> fadeEffects;    // the reveal groups; at least 11
    std::vector<eng::Ref<Scale>> scaleEffects;  // the highlights, one card each; at least 11
    int indexEffects = 0;                       // the group the next card joins
    float numberBuffAtk = 1.f, numberBuffHp = 1.f;                       // products of the new cards' baseBuff
    float numberBuffFood = 0.f, numberBuffBase = 0.f, numberBuffCoin = 0.f;  // sums of them

    // Puts one drawn card into the result.
    void AddCardItem(CardData& card, bool isNewCard, bool isRare);
    // Shows the result and starts its reveal, once every card of the pull is in.
    void Set();
    // Ends the result: the effects emptied, the cards and rows destroyed, the pane hidden.
    void HideCardPull();

    // The seconds the reveal takes, as worked out one frame after Set (0 before).
    [[nodiscard]] float revealSeconds() const { return total_; }

private:
    void Chain();
    void Play();
    void ShowBoosts();
    bool hidePending_ = false;
    float total_ = 0.f;
};
