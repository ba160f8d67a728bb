#include "screens/SummoningDetail.h"

#include <algorithm>
#include <string>

#include "battle/PlayerPersistentData.h"

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}
// A page button that cannot be used is not shown at all (its caption with it) and takes no tap.
void SetUsable(const eng::Ref<eng::Image>& button, bool usable) {
    if (!button) return;
    button->SetEnabled(usable);
    button->gameObject().SetActive(usable);
}
}  // namespace

int SummoningDetail::LastPage() const {
    return std::max(1, std::min(kPages, static_cast<int>(summoningDatas.size())));
}

void SummoningDetail::Show() {
    SetActive(mainPane, true);
    SetActive(shadow, true);
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    // A level past the pages shows the last of them (the card screen reports a stored level out of range).
    level = std::clamp(stored != nullptr ? stored->SummoningLevel() : 1, 1, LastPage());
    Refresh();
}

void SummoningDetail::Next() {
    if (level >= LastPage()) return;
    level += 1;
    Refresh();
}

void SummoningDetail::Prev() {
    if (level <= 1) return;
    level -= 1;
    Refresh();
}

void SummoningDetail::Hide() {
    SetActive(mainPane, false);
    SetActive(shadow, false);
}

void SummoningDetail::Refresh() {
    if (levelText) levelText->SetText("Level " + std::to_string(level));
    const size_t i = static_cast<size_t>(level - 1);
    if (i < summoningDatas.size() && summoningDatas[i]) {
        for (const eng::Ref<SummoningItem>& item : summoningItems) {
            if (item) item->Show(*summoningDatas[i]);
        }
    }
    SetUsable(prevPage, level > 1);
    SetUsable(nextPage, level < LastPage());
}
