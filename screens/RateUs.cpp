/*
 * Turns a tap on a star into a score and a vote into its effects. Enabling the prompt starts the
 * close button's delay, and disabling it runs Setup, so the next opening begins with unlit stars
 * and no close button.
 */
#include "screens/RateUs.h"

#include "battle/PlayerPersistentData.h"
#include "services/FerrowBridge.h"

namespace {

// Child 1 of star slot `i`, or null when the scene lacks it.
eng::GameObject* LitStar(eng::Transform* content, int i) {
    if (content == nullptr || i >= content->childCount()) return nullptr;
    eng::Transform* slot = content->GetChild(i);
    return slot != nullptr && slot->childCount() > 1 ? &slot->GetChild(1)->gameObject() : nullptr;
}

}  // namespace

void RateUs::Start() { Setup(); }

void RateUs::OnEnable() { StartRoutine(ShowBackButton()); }

void RateUs::OnDisable() { Setup(); }

eng::Routine RateUs::ShowBackButton() {
    co_await eng::WaitSeconds{kBackButtonDelay};
    if (backBtn) backBtn->SetActive(true);
}

bool RateUs::ClickAction(eng::PointerEventData& /*eventData*/, eng::GameObject& clicked) {
    // The sibling index serves as the star number, so the stars must stay the first children of
    // their parent: the third has index 2, lights slots 0 to 2 and scores 3.
    if (clicked.tag == "FirstItem") ShowStar(clicked.transform().GetSiblingIndex());
    return true;
}

void RateUs::ShowStar(int index) {
    for (int i = 0; i < kStars; ++i) {
        if (eng::GameObject* lit = LitStar(content.Get(), i)) lit->SetActive(i <= index);
    }
    ratePoint = index + 1;
    if (unvoteBtn) unvoteBtn->SetActive(false);
    if (voteBtn) voteBtn->SetActive(true);
}

void RateUs::Rate() {
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (ratePoint > 3 && bridge != nullptr) bridge->RateGame();
    PlayerPersistentData* data = PlayerPersistentData::Instance();
    // The score plays no part here: a vote of one star sets the flag too.
    if (data != nullptr && data->RateGame() == 0 && bridge != nullptr && bridge->GetCoinRate()) data->SetRateGame(1);
    gameObject().SetActive(false);
}

void RateUs::Setup() {
    for (int i = 0; i < kStars; ++i) {
        if (eng::GameObject* lit = LitStar(content.Get(), i)) lit->SetActive(false);
    }
    if (unvoteBtn) unvoteBtn->SetActive(true);
    if (backBtn) backBtn->SetActive(false);
}
