/*
 * Keeps a text showing the profile's coin balance. Enabling the view writes the balance at once,
 * while later changes arrive through the listener taken in Start and go to UpdateCoin, which
 * either counts up or writes directly. OnDestroy gives the listener back.
 */
#include "framework/ui/CoinView.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/save/PlayerProfile.h"

namespace VosselCore::CasualGame::UI {

// manualUpdate is read just here, so changing it later neither subscribes nor unsubscribes. It
// drops the subscription alone: OnEnable and UpdateAllCoinView still write to a manual view.
void CoinView::Start() {
    if (!manualUpdate) listener_ = PlayerProfile::instance().OnCoinChange.AddListener(this, [this](int v) { UpdateCoin(v); });
}

void CoinView::OnDestroy() {
    if (listener_) PlayerProfile::instance().OnCoinChange.RemoveListener(listener_);
    listener_ = {};
}

void CoinView::OnEnable() { UpdateCoinWithoutEffect(PlayerProfile::instance().Coin()); }

void CoinView::UpdateCoinWithoutEffect(int value) {
    if (coinText) coinText->SetText(std::to_string(value));
}

void CoinView::UpdateCoin(int value) {
    if (!coinText) return;
    // A view with no grandparent logs an empty name instead of failing.
    const eng::Transform* parent = transform().parent();
    const eng::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    eng::Debug::Log("update coin from " + (grandparent != nullptr ? grandparent->gameObject().name : std::string()) + " " +
                    std::to_string(value));
    if (!useEffect) {
        UpdateCoinWithoutEffect(value);
        return;
    }
    // Always from 0: a later change starts its own count, which ends on the newer value.
    eng::Text* text = coinText.Get();
    // With value 120 and timeChange 0.25 the text runs from 0 to 120 in a quarter second, even if
    // it showed 100 before.
    eng::Tween::To([] { return 0; }, [text](int shown) { text->SetText(std::to_string(shown)); }, value, timeChange)
        .SetUpdate(true)
        .SetTarget(text);
}

void CoinView::UpdateAllCoinView() {
    const std::vector<CoinView*> views = eng::FindObjectsOfType<CoinView>();
    eng::Debug::Log("all " + std::to_string(views.size()));
    // Read once, so each view is given the same number.
    const int coin = PlayerProfile::instance().Coin();
    for (CoinView* v : views) v->UpdateCoin(coin);
}

void CoinView::On() { gameObject().SetActive(true); }
void CoinView::Off() { gameObject().SetActive(false); }

}  // namespace VosselCore::CasualGame::UI
