/*
 * Answers questions about the player's cards from the stored data, replacing unusable values with
 * defaults and logging an error for each. Ids turns the stored list into one that is sorted, free
 * of duplicates and limited to cards that Card can find.
 */
#include "screens/CardCollection.h"

#include <algorithm>
#include <functional>
#include <string>

#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"

// The need stops growing at level 3: 2, 3, then 4 copies for each later level.
int CardCollection::CopiesNeeded(int level) { return level <= 1 ? 2 : level == 2 ? 3 : 4; }

int CardCollection::Copies(int id) {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const int copies = stored != nullptr ? stored->GetCardUsed(id) : 0;
    if (copies >= 0) return copies;
    eng::Debug::LogError("\"Card ID" + std::to_string(id) + "\" of a collected card holds " + std::to_string(copies) +
                         " copies; reading it as 0");
    return 0;
}

int CardCollection::Level(int id) {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    const int level = stored != nullptr ? stored->GetLevelCard(id) : 1;
    if (level >= 1) return level;
    eng::Debug::LogError("\"Level Card " + std::to_string(id) + "\" holds " + std::to_string(level) + "; reading it as 1");
    return 1;
}

CardData* CardCollection::Card(const CardInfo* cards, int id) {
    // The negative check has to precede the cast to size_t; an empty slot in the list also ends up
    // as null.
    if (cards == nullptr || id < 0 || static_cast<size_t>(id) >= cards->infos.size()) return nullptr;
    return cards->infos[static_cast<size_t>(id)].Get();
}

std::vector<int> CardCollection::Ids(const CardInfo* cards) {
    std::vector<int> ids;
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (stored == nullptr) return ids;
    std::optional<std::vector<int>> list = stored->GetListCardUsed();
    if (!list) return ids;
    ids = std::move(*list);
    // Sorting from the highest id down also puts equal ids side by side, which the duplicate check
    // below relies on. A stored 3, 7, 9, 7 with no card 9 becomes 9, 7, 7, 3 and returns 7, 3.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    std::vector<int> sound;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        if (i > 0 && ids[i - 1] == id) {
            eng::Debug::LogError("Card List holds card " + std::to_string(id) + " more than once; counted once");
            continue;
        }
        if (Card(cards, id) == nullptr) {
            eng::Debug::LogError("Card List holds card " + std::to_string(id) + ", which the card list lacks");
            continue;
        }
        sound.push_back(id);
    }
    return sound;
}
