#pragma once
#include "battle/ShopData.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "services/IAPEvent.h"

// One offer of the shop: coins, gems or keys, paid with gems, real money or rewarded ads.
//
// A money offer is one of the three coin packs: a click starts the store purchase and nothing
// else; the goods come with the pack's grant event. The offer hears that event for as long as
// "Main" stands (the scene builder calls ListenForGrants), so a purchase that completes while
// the shop is closed is granted all the same; the coins are worked out from the stage and the
// food production at the moment of the grant.
class ShopItem : public eng::Behaviour {
public:
    eng::Ref<ShopData> data;
    eng::Ref<eng::Text> itemAmount;  // the amount shown
    eng::Ref<eng::Text> price;       // the price shown
    eng::Ref<IAPEvent> bonus1kCoin, bonus3kCoin, bonus10kCoin;
    int amountCoin = 0;  // coins a coin offer gives, as of the last Set or grant

    // Refreshes the amount and price texts and amountCoin.
    void Set();
    // What a tap on the offer does.
    void OnClick_BonusCoin();
    // Pays and grants by the way to buy; for a coin pack, the grant of a completed purchase.
    void Buy();
    // Starts hearing this offer's coin-pack event, if it is a coin pack. Once per offer.
    void ListenForGrants();

    // The pack's event of a money offer of 1000, 3000 or 10000 coins, else null.
    [[nodiscard]] IAPEvent* PackEvent() const;
    // The store product of such an offer, else "".
    [[nodiscard]] std::string PackProduct() const;
    // Ads watched toward the offer, read soundly: 0 to price - 1.
    [[nodiscard]] int AdsWatched() const;

private:
    void ClaimReward();
    void AdWatched();
    // The gem price as a whole number, or -1 (with an error line) when it is none.
    [[nodiscard]] int WholePrice() const;
    bool listening_ = false;
};
