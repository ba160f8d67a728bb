#pragma once
#include "game/Singleton.h"
#include "engine/assets/Template.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

// The coins of one battle. Every drop is one coin object that pops out at the drop point,
// hops aside, rests and flies to the counter; only its arrival counts, value x "Coin Gained
// Forever" as stored at that moment. Drops ignore the end of the battle: those under way keep
// arriving. The result popups bank the count.
class TotalCoin : public Singleton<TotalCoin> {
public:
    eng::TemplateRef coin;  // the flying coin
    int coinCollected = 0;
    eng::Ref<eng::Text> coinTxt;

    [[nodiscard]] int CoinCollected() const { return coinCollected; }
    void SetCoinCollected(int value) { coinCollected = value; }

    // Starts Show(value, pos) on the counter.
    void DropGold(int value, const eng::Vector3& pos);
    // One coin, whatever its value; it arrives 3 s after the call and is left deactivated.
    [[nodiscard]] eng::Routine Show(int value, eng::Vector3 pos);

protected:
    void Update() override;

private:
    void Collect(int value);
    int shown_ = 0;
    bool labelled_ = false;
};
