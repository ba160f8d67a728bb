#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/Object.h"

namespace sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// Complete: the app has granted the goods, the store may finish the transaction. Pending: it
// has not (yet); the store keeps the transaction and offers it again.
enum class PurchaseProcessingResult { Complete, Pending };

[[nodiscard]] const char* ToString(InitializationFailureReason reason);
[[nodiscard]] const char* ToString(PurchaseFailureReason reason);

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string price;
    std::string transactionID;  // of the purchase being processed, else ""
};

struct PurchaseEventArgs {
    Product purchasedProduct;
};

class Store;

// What the store tells the app. The store holds its listener together with the object that
// owns it: a listener whose object has been destroyed hears nothing more.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(Store& controller, Store& extensions) = 0;
};

struct ConfigurationBuilder {
    std::vector<ProductDefinition> products;
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products.push_back(ProductDefinition{id, id, type});
        return *this;
    }
};

// The in-app store, simulated: initialisation with a catalogue, purchases that end as the
// settings say (complete, failed with a reason, deferred, refunded), optionally after the
// player confirms in the overlay. A transaction stays unfinished until the app answers
// Complete or confirms it; unfinished transactions persist in the preference store
// ("sdk.store.pending") and are offered again after initialisation and every few seconds.
class Store : public eng::Subsystem {
public:
    void Initialize(eng::Object* owner, IStoreListener* listener, ConfigurationBuilder builder);
    // Another component takes over the callbacks (the first listener's object is gone).
    void SetListener(eng::Object* owner, IStoreListener* listener);
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool listenerAlive() const { return listener_ != nullptr && listenerOwner_; }

    // ---- the controller ----------------------------------------------------------------------
    [[nodiscard]] const Product* WithID(const std::string& id) const;
    [[nodiscard]] const std::vector<Product>& all() const { return products_; }
    void InitiatePurchase(const Product& product);
    // Finishes every unfinished transaction of the product.
    void ConfirmPendingPurchase(const Product& product);

    // ---- the extensions (restoring is a feature of one platform's store) -------------------
    void RestoreTransactions(std::function<void(bool)> onDone);

    // ---- the purchase dialog and tests -------------------------------------------------------
    // The player's answer to the confirmation dialog.
    void Confirm(bool buy);
    [[nodiscard]] bool confirming() const { return awaiting_.has_value(); }
    void ScriptOutcome(const std::string& productId, std::string outcome) { scripted_[productId] = std::move(outcome); }
    struct Transaction {
        std::string productId;
        std::string transactionId;
    };
    [[nodiscard]] std::vector<Transaction> unfinished() const;
    // Offers every unfinished transaction to the listener now.
    void RedeliverPending();
    [[nodiscard]] int deliveries() const { return deliveries_; }

    void Run(eng::Phase phase) override;
    void Shutdown() override;

private:
    void Complete(const std::string& productId);
    void Deliver(const Transaction& tx);
    [[nodiscard]] std::string OutcomeOf(const std::string& productId);
    void LoadPending();
    void SavePending();

    bool initialized_ = false;
    bool initializing_ = false;
    IStoreListener* listener_ = nullptr;
    eng::Ref<eng::Object> listenerOwner_;
    std::vector<Product> products_;
    std::map<std::string, std::string> scripted_;
    std::optional<std::string> awaiting_;    // product id in the confirmation dialog
    std::optional<std::string> purchasing_;  // product id between the request and its answer
    bool pendingLoaded_ = false;
    std::vector<Transaction> pending_;
    int64_t nextRedeliverMicros_ = 0;
    int deliveries_ = 0;
};

}  // namespace sdk
