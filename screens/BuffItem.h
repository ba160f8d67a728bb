#pragma once
#include <array>

#include "battle/CardData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One buff row: in the card detail a card's own figure at its level and the next; in the pull
// result a battle total and what the new cards added to it.
class BuffItem : public eng::Behaviour {
public:
    Buff buffCard;
    std::array<eng::Ref<eng::Sprite>, 5> buffIcons;  // indexed by BuffCard
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> valueCurLv;
    eng::Ref<eng::Text> valueNextLv;

    // "x" + baseBuff + levelMultiplier x (lv - 1), and the same at lv + 1. These are the card's
    // own linear figures, not the battle totals.
    void Set(const Buff& buff, int lv);
    // The battle total of `kind` and, for health and damage, the share the new cards brought
    // ((1 - 1 / multi) x the total), else `multi` itself.
    void SetInPull(BuffCard kind, float multi);
    // "All Unit Health:" and the like; null for a value outside BuffCard.
    [[nodiscard]] static const char* Label(BuffCard kind);

private:
    void ShowIcon(BuffCard kind, float scale);
};
