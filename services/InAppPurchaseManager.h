#pragma once
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/purchasing/Store.h"
#include "services/IAPEvent.h"
#include "services/ServiceEvent.h"

// Sells the game's consumable products: registers the catalogue with the store at its first
// frame, starts the purchases the shop asks for and hands each completed purchase to the
// facade, which raises the product's grant event.
//
// A purchase is finished only once somebody granted it: while no live listener hears the grant
// (the shop is closed, the facade is missing) the store keeps it and offers it again. Every
// transaction granted is written to a ledger in the preference store ("IAP Granted"), so an
// offer made again after the grant (a crash before the store heard back, a restart) grants
// nothing a second time.
class InAppPurchaseManager : public eng::Behaviour, public sdk::IStoreListener {
public:
    static inline const std::string kLuckyBundle = "Gorran_Lucky_399";
    static inline const std::string kUltimateBundle = "Gorran_Ultimate_799";
    static inline const std::string kDemonicContract = "Gorran_Demonic_599";
    static inline const std::string kAddCoin1k = "Gorran_Add1k_299";
    static inline const std::string kAddCoin3k = "Gorran_Add3k_499";
    static inline const std::string kAddCoin10k = "Gorran_Add10k_999";
    // The framework's super pack: bought once, granted through the buyer's own success event.
    static inline const std::string kSuperPack = "super_pack";

    eng::Ref<IAPEvent> luckyPackEvent, ultiMatePackEvent, demonticPackEvent;
    eng::Ref<IAPEvent> bonusCoin1kEvent, bonusCoin3kEvent, bonusCoin10kEvent;
    ServiceEvent onPurchaseCompleted;  // the event of the last purchase started
    std::set<std::string> m_PendingProducts;

    // The store's controller and extensions once it has initialised, else null. They are the
    // store's, shared by every instance: a second manager after a reload finds them set.
    [[nodiscard]] static sdk::Store* m_StoreController();
    [[nodiscard]] static sdk::Store* m_StoreExtensionProvider() { return m_StoreController(); }

    void InitializePurchasing();
    // Starts the purchase; `onPurchaseCompleted` runs when the store has completed it.
    void BuyProduct(const std::string& productId, ServiceEvent onPurchaseCompleted);
    void RestorePurchases();

    void OnInitializeFailed(sdk::InitializationFailureReason reason) override;
    void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) override;
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) override;
    void OnInitialized(sdk::Store& controller, sdk::Store& extensions) override;

    static constexpr const char* kLedgerKey = "IAP Granted";
    [[nodiscard]] static bool Granted(const std::string& transactionId);

protected:
    // First frame: the store starts, unless an earlier manager started it; then this one
    // takes over the store's callbacks if that manager has gone.
    void Start() override;

private:
    [[nodiscard]] bool IsInitialized() const;
    eng::Routine ConfirmPendingPurchaseAfterDelay(std::string productId);
    static void RecordGranted(const std::string& transactionId);
    // The success event of each product's latest purchase request.
    std::map<std::string, ServiceEvent> completions_;
};
