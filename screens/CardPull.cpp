/*
 * Reveals the cards of a pull group by group, shows the boosts they bring and then hides itself.
 * AddCardItem puts each card into the Fade and Scale that share the current group index and
 * gathers the buffs of new cards; Set then runs Chain after one frame and Play after two. Play
 * schedules ShowBoosts and HideCardPull, which empties the groups and resets the sums for the next
 * pull. The cards must be added before Set, since Chain covers the groups up to indexEffects.
 */
#include "screens/CardPull.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/VosselCore/RoutineUtility.h"
#include "screens/BuffItem.h"
#include "screens/CardItem.h"

namespace {

constexpr float kHideAfterBoosts = 2.f;

std::string FloatText(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the string is built from the end pointer it returns.
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

template <class Effect>
Effect* At(const std::vector<eng::Ref<Effect>>& effects, int i) {
    return i >= 0 && static_cast<size_t>(i) < effects.size() ? effects[static_cast<size_t>(i)].Get() : nullptr;
}

eng::RectTransform* RectOf(eng::Component* c) {
    // Gives null when the component's transform is not a RectTransform.
    return c != nullptr ? dynamic_cast<eng::RectTransform*>(&c->transform()) : nullptr;
}

}  // namespace

void CardPull::AddCardItem(CardData& card, bool isNewCard, bool isRare) {
    eng::GameObject* obj = eng::Instantiate(pullItemTemplate, content.Get());
    CardItem* entry = obj != nullptr ? obj->GetComponent<CardItem>() : nullptr;
    if (entry == nullptr) {
        eng::Debug::LogError("CardPull's card template '" + pullItemTemplate.name + "' holds no CardItem");
        return;
    }
    entry->SetCardPull(card, isNewCard);
    // Past the last group (a scene with too few effects), the cards join the last one.
    const int last = static_cast<int>(std::min(fadeEffects.size(), scaleEffects.size())) - 1;
    if (indexEffects > last) {
        eng::Debug::LogError("CardPull has " + std::to_string(last + 1) + " reveal groups: card '" + card.name +
                             "' joins the last");
    }
    // A group needs both effects, so the shorter list sets the limit: 3 fades and 4 scales make
    // last 2, and an index of 3 falls back to group 2. With no effects last is -1; the inner max
    // keeps the clamp valid and At returns null.
    const int group = std::clamp(indexEffects, 0, std::max(last, 0));
    if (Fade* fade = At(fadeEffects, group)) {
        fade->targets.emplace_back(RectOf(entry));
        if (eng::RectTransform* icon = RectOf(entry->icon.Get())) fade->targets.emplace_back(icon);
    }
    // A new or rare card closes its group. For plain, plain, new, plain, the first three fade in
    // as group 0, the third is also highlighted there, and the fourth opens group 1.
    if (isNewCard || isRare) {
        if (Scale* scale = At(scaleEffects, group)) scale->targets.emplace_back(RectOf(entry));
        if (indexEffects <= last) indexEffects += 1;
    }
    // Repeated cards add nothing to the boosts shown. HP and ATK are factors and multiply, the
    // others add up: 1.5 and 2 give 3 for HP but 3.5 for Food.
    if (!isNewCard) return;
    for (const Buff& b : card.buffs) {
        switch (b.buff) {
            case BuffCard::HP: numberBuffHp *= b.baseBuff; break;
            case BuffCard::ATK: numberBuffAtk *= b.baseBuff; break;
            case BuffCard::Food: numberBuffFood += b.baseBuff; break;
            case BuffCard::Base: numberBuffBase += b.baseBuff; break;
            case BuffCard::Coin: numberBuffCoin += b.baseBuff; break;
        }
    }
}

void CardPull::Set() {
    total_ = 0.f;
    hidePending_ = false;
    gameObject().SetActive(true);
    // Chain must run before Play, which relies on the start delays and on total_.
    StartRoutine(VosselCore::RoutineUtility::JumpFrame(*this, [this] { Chain(); }, 1));
    StartRoutine(VosselCore::RoutineUtility::JumpFrame(*this, [this] { Play(); }, 2));
}

void CardPull::Chain() {
    // Each group starts when the highlight before it has ended, each highlight when its group
    // has faded in.
    float total = 0.f;
    // The index itself is included because plain cards after the last highlight sit in that still
    // open group; when it lies past the effects, the break ends the loop.
    for (int i = 0; i <= indexEffects; ++i) {
        Fade* fade = At(fadeEffects, i);
        Scale* scale = At(scaleEffects, i);
        if (fade == nullptr || scale == nullptr) break;
        if (i > 0) {
            if (Scale* before = At(scaleEffects, i - 1)) fade->startDelay = before->TotalDuration();
        }
        // Set after the fade's own delay, so that each highlight builds on a fade that is already
        // placed in the sequence.
        scale->startDelay = fade->TotalDuration();
        total = std::max({total, fade->TotalDuration(), scale->TotalDuration()});
    }
    total_ = total;
}

void CardPull::Play() {
    for (const eng::Ref<Fade>& fade : fadeEffects) {
        if (fade && !fade->targets.empty()) fade->Play();
    }
    for (const eng::Ref<Scale>& scale : scaleEffects) {
        if (scale && !scale->targets.empty()) scale->Play();
    }
    const float total = total_;
    // Both delays count from here: with a total of 3, the boosts appear at 3 and the result hides
    // at 5.
    StartRoutine(VosselCore::RoutineUtility::DelayAction(*this, [this] { ShowBoosts(); }, total));
    StartRoutine(VosselCore::RoutineUtility::DelayAction(
        *this,
        [this] {
            HideCardPull();
            eng::Debug::Log("Auto Hide");
        },
        total + kHideAfterBoosts));
}

void CardPull::ShowBoosts() {
    struct Row {
        BuffCard kind;
        float value;
        bool shown;
    };
    // A factor of 1 and a sum of 0 change nothing, so those rows are left out.
    const Row rows[] = {
        {BuffCard::ATK, numberBuffAtk, numberBuffAtk > 1.f},    {BuffCard::HP, numberBuffHp, numberBuffHp > 1.f},
        {BuffCard::Food, numberBuffFood, numberBuffFood > 0.f}, {BuffCard::Base, numberBuffBase, numberBuffBase > 0.f},
        {BuffCard::Coin, numberBuffCoin, numberBuffCoin > 0.f},
    };
    for (const Row& row : rows) {
        if (!row.shown) continue;
        eng::GameObject* obj = eng::Instantiate(buffItemTemplate, buff.Get());
        BuffItem* item = obj != nullptr ? obj->GetComponent<BuffItem>() : nullptr;
        if (item == nullptr) {
            eng::Debug::LogError("CardPull's row template '" + buffItemTemplate.name + "' holds no BuffItem");
            break;
        }
        item->SetInPull(row.kind, row.value);
    }
    eng::Debug::Log("total time: " + FloatText(total_));
}

void CardPull::HideCardPull() {
    if (eng::Tween::IsTweening(Fade::kFadeTweenId)) {
        // Hidden now, the cards still fading in would be left half shown in the next result.
        if (!hidePending_) {
            hidePending_ = true;
            StartRoutine(VosselCore::RoutineUtility::WaitAction(
                *this, [this] { HideCardPull(); }, [] { return !eng::Tween::IsTweening(Fade::kFadeTweenId); }));
        }
        return;
    }
    hidePending_ = false;
    for (const eng::Ref<Fade>& fade : fadeEffects) {
        if (!fade || fade->targets.empty()) continue;
        fade->targets.clear();
        fade->canvasGroups.clear();
    }
    for (const eng::Ref<Scale>& scale : scaleEffects) {
        if (scale && !scale->targets.empty()) scale->targets.clear();
    }
    for (CardItem* item : gameObject().GetComponentsInChildren<CardItem>(true)) eng::Destroy(&item->gameObject());
    for (BuffItem* item : gameObject().GetComponentsInChildren<BuffItem>(true)) eng::Destroy(&item->gameObject());
    // Back to the neutral values, 1 for the factors and 0 for the sums, or the next pull would
    // build on this one.
    numberBuffAtk = numberBuffHp = 1.f;
    numberBuffFood = numberBuffBase = numberBuffCoin = 0.f;
    indexEffects = 0;
    // CanPull refuses while this object is active, so going inactive comes last, once the groups
    // and sums are ready for another pull.
    gameObject().SetActive(false);
}
