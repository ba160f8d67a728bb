#pragma once
#include <vector>

#include "battle/CardData.h"

// The stored state of the collected cards, read soundly by every screen that shows or counts
// them. A collected card holds at least 0 spare copies and is at least level 1; a stored value
// below that reads as that bound, and an id in the collection list that names no card, or
// stands there twice, is passed over, each with an error line. Nothing is written back: the
// next pull or upgrade of the card writes from the sound reading.
class CardCollection {
public:
    // Copies that the next upgrade of a card at `level` spends: 2 at level 1, 3 at level 2,
    // 4 from level 3 on.
    [[nodiscard]] static int CopiesNeeded(int level);
    [[nodiscard]] static int Copies(int id);
    [[nodiscard]] static int Level(int id);
    // The collected ids that name a card of `cards` (by position), each once, highest first.
    [[nodiscard]] static std::vector<int> Ids(const CardInfo* cards);
    // The card of that id, or null.
    [[nodiscard]] static CardData* Card(const CardInfo* cards, int id);
};
