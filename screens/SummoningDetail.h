#pragma once
#include <vector>

#include "battle/SummoningData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/SummoningItem.h"

// The odds pane: the chance of each rarity at one summoning level at a time, paged from 1 to
// the last level of the table (at most 20). It opens on the player's level.
class SummoningDetail : public eng::Behaviour {
public:
    static constexpr int kPages = 20;

    eng::Ref<eng::GameObject> mainPane;
    eng::Ref<eng::GameObject> shadow;
    std::vector<eng::Ref<SummoningData>> summoningDatas;  // entry L - 1 for level L
    std::vector<eng::Ref<SummoningItem>> summoningItems;  // one per rarity
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Image> nextPage;
    eng::Ref<eng::Image> prevPage;
    int level = 1;

    void Show();
    void Next();
    void Prev();
    void Hide();

private:
    [[nodiscard]] int LastPage() const;
    void Refresh();
};
