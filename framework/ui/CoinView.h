#pragma once
#include "engine/events/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/ui/Interfaces.h"

namespace VosselCore::CasualGame::UI {

// The coin counter a menu may carry. Unless updated by hand, it follows the profile's balance
// from its first frame, counting up from 0 to each new balance in real time.
class CoinView : public eng::Behaviour, public IToggleableUI {
public:
    bool manualUpdate = false;
    bool useEffect = true;
    float timeChange = 0.25f;  // seconds of the count-up
    eng::Ref<eng::Text> coinText;

    // Logs "update coin from <grandparent> <value>", then counts up (or writes at once).
    void UpdateCoin(int value);
    void UpdateCoinWithoutEffect(int value);
    // Every active view counts up to the profile's balance.
    static void UpdateAllCoinView();

    void On() override;
    void Off() override;

protected:
    // The profile exists; subscribes to its balance changes.
    void Start() override;
    // Shows the balance at once.
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::ListenerId listener_;
};

}  // namespace VosselCore::CasualGame::UI
