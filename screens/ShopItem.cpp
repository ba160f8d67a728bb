/*
 * Displays one shop offer, takes its payment and hands out its goods. A tap enters through
 * OnClick_BonusCoin: gem and ad offers go on to Buy, while a money offer just starts a store
 * purchase and reaches Buy later, through the listener set up by ListenForGrants. All paths end in
 * ClaimReward: gems are taken first, and ads are counted in the store by AdWatched until the price
 * is met. The offer data must be set before ListenForGrants, because it decides which event to
 * hear.
 */
#include "screens/ShopItem.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

#include "battle/NumberFormat.h"
#include "battle/Notification.h"
#include "battle/PlayerPersistentData.h"
#include "engine/core/Log.h"
#include "screens/UIManager.h"
#include "services/AnalyticsManager.h"
#include "services/FerrowBridge.h"
#include "services/InAppPurchaseManager.h"

namespace {

constexpr int kCoinOfferId = 3;
constexpr int kGemOfferId = 4;

// The float as its shortest decimal text (2.99 shows as 2.99, 3 as 3).
std::string PlainText(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // The shortest form of a float fits easily in 32 characters, so the question mark is a mere
    // fallback.
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// What the add-style counter setters must add to `stored` to write `target`: they wrap like
// the 32-bit counters they are, so this lands exactly whatever the stored value.
int DeltaTo(int target, int stored) {
    // Unsigned subtraction avoids signed overflow. To bring a stored 5 to 2 it gives -3; for a
    // stored -2147483648 and target 0 it gives -2147483648, which wraps to 0 when added.
    return static_cast<int>(static_cast<unsigned>(target) - static_cast<unsigned>(stored));
}

void Toast(const std::string& message) {
    if (UIManager* ui = UIManager::Instance(); ui != nullptr && ui->notification) ui->notification->ShowNotification(message);
}

}  // namespace

IAPEvent* ShopItem::PackEvent() const {
    if (!data || data->wayToBuy != WayToBuy::Money) return nullptr;
    // The amount is matched exactly and picks the pack. PackProduct has the same three cases, and
    // the two must stay in step, or a purchase would be started whose grant this offer does not
    // hear.
    switch (data->itemAmount) {
        case 1000: return bonus1kCoin.Get();
        case 3000: return bonus3kCoin.Get();
        case 10000: return bonus10kCoin.Get();
        default: return nullptr;
    }
}

std::string ShopItem::PackProduct() const {
    if (!data || data->wayToBuy != WayToBuy::Money) return "";
    switch (data->itemAmount) {
        case 1000: return InAppPurchaseManager::kAddCoin1k;
        case 3000: return InAppPurchaseManager::kAddCoin3k;
        case 10000: return InAppPurchaseManager::kAddCoin10k;
        default: return "";
    }
}

void ShopItem::ListenForGrants() {
    IAPEvent* event = PackEvent();
    // The flag is set only once an event is found, so a call made before the data is there can be
    // repeated. After that it keeps a second listener from granting the pack twice.
    if (event == nullptr || listening_) return;
    listening_ = true;
    event->AddListener(this, [self = eng::Ref<ShopItem>(this)] {
        if (self) self->Buy();
    });
}

int ShopItem::AdsWatched() const {
    const PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (!data || stored == nullptr) return 0;
    const int watched = stored->GetAdsShopItem(data->id);
    const int needed = WholePrice();
    // For a price of 3, stored counts 0, 1 and 2 are taken as they are. With a price of 0 or an
    // invalid one there is no upper bound to hold the count to.
    if (watched >= 0 && (needed <= 0 || watched < needed)) return watched;
    // A count that is too high falls to one below the price, so one more ad is still needed for
    // the reward: with a price of 3, a stored 7 reads as 2. A negative count reads as 0.
    const int sound = watched < 0 || needed <= 0 ? 0 : needed - 1;
    eng::Debug::LogError("\"AdsShopItem" + std::to_string(data->id) + "\" holds " + std::to_string(watched) +
                         " ads; reading it as " + std::to_string(sound));
    return sound;
}

int ShopItem::WholePrice() const {
    if (!data) return -1;
    // The range is tested before the cast because converting a float outside the int range is
    // undefined. The bound is 2 to the power 31, the first value too large, and it is exact as a
    // float. Not-a-number fails both comparisons and ends in the error below.
    if (data->price >= 0.f && data->price < 2147483648.f) return static_cast<int>(data->price);
    eng::Debug::LogError("ShopItem " + std::to_string(data->id) + " has the price " + PlainText(data->price) +
                         ", which is no whole number of gems or ads");
    return -1;
}

void ShopItem::Set() {
    if (!data) return;
    if (itemAmount) itemAmount->SetText(std::to_string(data->itemAmount));
    switch (data->itemType) {
        case ShopItemType::Key:
            if (itemAmount) itemAmount->SetText(std::to_string(data->itemAmount));
            break;
        case ShopItemType::Gem:
            if (itemAmount) itemAmount->SetText(NumberFormat::FormatNumber(data->itemAmount));
            break;
        case ShopItemType::Coin:
            if (const PlayerPersistentData* stored = PlayerPersistentData::Instance()) {
                // This type's amount is worked out from progress, so it replaces the fixed amount
                // written above. Without a store the last amount worked out is shown.
                amountCoin = data->CoinAmount(stored->GetBattleinTimeLine(), stored->FoodProduction());
            }
            if (itemAmount) itemAmount->SetText(NumberFormat::FormatNumber(amountCoin));
            break;
    }
    if (!price) return;
    switch (data->wayToBuy) {
        case WayToBuy::Money: price->SetText(PlainText(data->price) + "$"); break;
        // With one ad watched and a price of 3 this reads "1/3".
        case WayToBuy::Ads: price->SetText(std::to_string(AdsWatched()) + "/" + PlainText(data->price)); break;
        case WayToBuy::Coin:
        case WayToBuy::Gem: price->SetText(NumberFormat::FormatNumber(data->price)); break;
    }
}

void ShopItem::OnClick_BonusCoin() {
    if (!data) {
        eng::Debug::LogError("ShopData is not set for this ShopItem.");
        return;
    }
    if (data->wayToBuy != WayToBuy::Money) {
        Buy();
        return;
    }
    // The goods of a money offer come only with its store purchase: a tap never grants them.
    const std::string product = PackProduct();
    if (product.empty()) {
        eng::Debug::LogError("ShopItem " + std::to_string(data->id) + ": no store product sells " +
                             std::to_string(data->itemAmount) + " coins; nothing is bought");
        return;
    }
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr || !bridge->iap) {
        eng::Debug::LogError("ShopItem: no purchase manager to buy " + product);
        return;
    }
    // The callback has no listeners, as the goods come through the pack's event and not through
    // this call.
    bridge->iap->BuyProduct(product, std::make_shared<eng::Callback<>>());
}

void ShopItem::Buy() {
    if (!data) {
        eng::Debug::LogError("ShopData is not set for this ShopItem.");
        return;
    }
    switch (data->wayToBuy) {
        case WayToBuy::Coin: return;
        case WayToBuy::Gem: {
            PlayerPersistentData* stored = PlayerPersistentData::Instance();
            const int cost = WholePrice();
            // The -1 of an invalid price must stop here: it would pass the gem check below, and
            // its negation would add a gem.
            if (stored == nullptr || cost < 0) return;
            if (stored->CurrentGem() < eng::BigInteger(cost)) {
                Toast("Not enough gem!");
                return;
            }
            // SetCurrency takes a change and not a new balance, so a price of 50 is passed as -50.
            stored->SetCurrency(CurrencyType::Gem, eng::BigInteger(-cost));
            ClaimReward();
            return;
        }
        case WayToBuy::Money:
            // The grant of a completed purchase (the pack's event); a tap never comes here.
            ClaimReward();
            return;
        case WayToBuy::Ads: {
            FerrowBridge* bridge = FerrowBridge::Instance();
            if (bridge == nullptr) return;
            // Owned by the offer: a completion after the offer has gone (the scene was
            // reloaded) reaches nobody and changes nothing.
            auto completed = std::make_shared<eng::Callback<>>();
            completed->AddListener(this, [self = eng::Ref<ShopItem>(this)] {
                if (self) self->AdWatched();
            });
            // Nothing is counted or granted at this point; that waits for the completed callback.
            bridge->ShowRewarded(completed, nullptr);
            return;
        }
    }
    // Each case above returns, so this is reached only by a value outside the enum's listed ways.
    eng::Debug::LogError("Unknown way to buy: " + std::to_string(static_cast<int>(data->wayToBuy)));
}

void ShopItem::AdWatched() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (!data || stored == nullptr) return;
    const int needed = WholePrice();
    if (needed < 0) return;
    // AdsWatched stays below a positive price, so this sum can reach the price but not pass it.
    const int watched = AdsWatched() + 1;
    // Written as the sound count plus this ad: a stored count out of range is mended here.
    stored->SetAdsShopItem(data->id, DeltaTo(watched, stored->GetAdsShopItem(data->id)));
    if (FerrowBridge* bridge = FerrowBridge::Instance(); bridge != nullptr && bridge->analytics) {
        if (data->id == kGemOfferId) bridge->analytics->LogGameEvent("Reward_Give_Gem");
        if (data->id == kCoinOfferId) bridge->analytics->LogGameEvent("Reward_Give_Coin");
    }
    if (watched >= needed) {
        ClaimReward();
        // The setter adds, so this takes the price off the count just written: with a price of 3,
        // a stored 2 becomes 3, the reward is given, and -3 brings it back to 0 for the next
        // round.
        stored->SetAdsShopItem(data->id, -needed);
    }
    // Redrawn after the count is final, so the text shows the restarted count when a reward was
    // given.
    Set();
}

void ShopItem::ClaimReward() {
    PlayerPersistentData* stored = PlayerPersistentData::Instance();
    if (!data || stored == nullptr) return;
    switch (data->itemType) {
        case ShopItemType::Coin:
            // Worked out now, from the stage and food production of the moment of the grant.
            amountCoin = data->CoinAmount(stored->GetBattleinTimeLine(), stored->FoodProduction());
            // A negative amount would take coins from the player, since SetCurrency adds what it
            // is given.
            if (amountCoin < 0) {
                eng::Debug::LogError("ShopItem " + std::to_string(data->id) + " works out at " +
                                     std::to_string(amountCoin) + " coins; it grants none");
                amountCoin = 0;
            }
            stored->SetCurrency(CurrencyType::Coin, eng::BigInteger(amountCoin));
            break;
        case ShopItemType::Gem: stored->SetCurrency(CurrencyType::Gem, eng::BigInteger(data->itemAmount)); break;
        case ShopItemType::Key:
            // Keys open dungeon 0, the one whose keys a won run spends.
            if (itemAmount) itemAmount->SetText(std::to_string(data->itemAmount));
            stored->SetKeyDungeon(0, data->itemAmount);
            break;
    }
}
