/*
 * Takes a purchase from the request to the grant. BuyProduct files the buyer's event under the
 * product id and starts the purchase; the store later calls ProcessPurchase, which looks in the
 * ledger, offers the purchase to listeners through the FerrowBridge and the filed event, and
 * answers Complete or Pending. The ledger is a JSON list of transaction ids in PlayerPrefs, so it
 * outlasts any one manager, while the filed events live only in this instance.
 */
#include "services/InAppPurchaseManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/util/Json.h"
#include "services/AnalyticsManager.h"
#include "services/FerrowBridge.h"

namespace {

// Enough to outlast any redelivery; older entries go first.
constexpr size_t kLedgerSize = 500;

// Returns the ids oldest first, since RecordGranted appends. An absent ledger gives an empty list
// without a message, a damaged one gives an empty list with an error, and entries that are not
// strings are dropped; the next RecordGranted then writes back only what was read here.
std::vector<std::string> ReadLedger() {
    std::vector<std::string> ids;
    const std::string text = eng::PlayerPrefs::GetString(InAppPurchaseManager::kLedgerKey, "");
    if (text.empty()) return ids;
    auto doc = eng::ParseJson(text);
    if (!doc || !doc->is_array()) {
        eng::Debug::LogError(std::string("The purchase ledger \"") + InAppPurchaseManager::kLedgerKey +
                             "\" is not a JSON list: read as empty");
        return ids;
    }
    for (const auto& v : *doc) {
        if (v.is_string()) ids.push_back(v.get<std::string>());
    }
    return ids;
}

}  // namespace

sdk::Store* InAppPurchaseManager::m_StoreController() {
    sdk::Store& store = eng::Registry::Plain<sdk::Store>();
    return store.initialized() ? &store : nullptr;
}

bool InAppPurchaseManager::IsInitialized() const { return m_StoreController() != nullptr; }

void InAppPurchaseManager::Start() {
    sdk::Store& store = eng::Registry::Plain<sdk::Store>();
    if (!store.initialized()) {
        InitializePurchasing();
    } else if (!store.listenerAlive()) {
        // The listener is set before the redelivery, so that the purchases offered again come to
        // this manager's ProcessPurchase.
        store.SetListener(this, this);
        store.RedeliverPending();
    }
}

void InAppPurchaseManager::InitializePurchasing() {
    if (IsInitialized()) return;
    sdk::ConfigurationBuilder builder;
    // These can be bought repeatedly, unlike the super pack below. A product added here also needs
    // its id in the known list of ProcessPurchase, or a purchase of it that nobody hears is
    // completed without a grant.
    for (const std::string* id : {&kLuckyBundle, &kUltimateBundle, &kDemonicContract, &kAddCoin1k, &kAddCoin3k, &kAddCoin10k}) {
        builder.AddProduct(*id, sdk::ProductType::Consumable);
    }
    builder.AddProduct(kSuperPack, sdk::ProductType::NonConsumable);
    eng::Registry::Plain<sdk::Store>().Initialize(this, this, std::move(builder));
}

void InAppPurchaseManager::BuyProduct(const std::string& productId, ServiceEvent completed) {
    sdk::Store* store = m_StoreController();
    if (store == nullptr) {
        eng::Debug::Log("BuyProductID FAIL. Not initialized.");
        return;
    }
    const sdk::Product* product = store->WithID(productId);
    if (product == nullptr || !product->availableToPurchase) {
        eng::Debug::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    // The event is copied here and moved only on the next line; the other order would copy from a
    // moved-from value. It is filed before InitiatePurchase so that even an immediate completion
    // finds it. A new request for the same product replaces the event filed earlier.
    onPurchaseCompleted = completed;
    completions_[productId] = std::move(completed);
    eng::Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
    store->InitiatePurchase(*product);
}

void InAppPurchaseManager::OnInitialized(sdk::Store&, sdk::Store&) { eng::Debug::Log("OnInitialized: PASS"); }

void InAppPurchaseManager::OnInitializeFailed(sdk::InitializationFailureReason reason) {
    eng::Debug::Log(std::string("OnInitializeFailed InitializationFailureReason:") + sdk::ToString(reason));
}

void InAppPurchaseManager::OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) {
    eng::Debug::Log(std::string("OnInitializeFailed InitializationFailureReason: ") + sdk::ToString(reason) +
                    ", message: " + message);
}

bool InAppPurchaseManager::Granted(const std::string& transactionId) {
    const auto ids = ReadLedger();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void InAppPurchaseManager::RecordGranted(const std::string& transactionId) {
    std::vector<std::string> ids = ReadLedger();
    ids.push_back(transactionId);
    // Drops from the front, where the oldest ids are: with 501 entries, the range ends 500 before
    // the end and so covers just the first.
    if (ids.size() > kLedgerSize) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kLedgerSize));
    eng::PlayerPrefs::SetString(kLedgerKey, eng::ToJsonText(nlohmann::json(ids)));
}

// Complete finishes the purchase, Pending leaves it with the store. It counts as heard when
// CheckPackIap reports a listener or the buyer's filed event reaches at least one.
sdk::PurchaseProcessingResult InAppPurchaseManager::ProcessPurchase(const sdk::PurchaseEventArgs& args) {
    const std::string& id = args.purchasedProduct.definition.id;
    const std::string& tx = args.purchasedProduct.transactionID;
    // A purchase without a transaction id bypasses the ledger both here and at the end. Were an
    // empty id recorded, every later purchase without one would look already granted.
    if (!tx.empty() && Granted(tx)) {
        eng::Debug::Log("Purchase " + tx + " of " + id + " was granted before: finished without a second grant");
        return sdk::PurchaseProcessingResult::Complete;
    }
    FerrowBridge* bridge = FerrowBridge::Instance();
    if (bridge == nullptr) {
        eng::Debug::LogWarning("Purchase " + tx + " of " + id + " kept for later: no FerrowBridge to grant it");
        return sdk::PurchaseProcessingResult::Pending;
    }
    bridge->CheckCoinIap(id);
    bool heard = bridge->CheckPackIap(id);
    if (auto it = completions_.find(id); it != completions_.end()) {
        // The copy keeps the event at hand through Invoke, whose listeners may change the map
        // entry.
        ServiceEvent completion = it->second;
        if (completion && completion->Invoke() > 0) heard = true;
        // An event that nobody heard stays filed, so it can be tried again when the store repeats
        // the offer.
        if (heard) completions_.erase(it);
    }
    if (!heard) {
        const bool known = id == kLuckyBundle || id == kUltimateBundle || id == kDemonicContract || id == kAddCoin1k ||
                           id == kAddCoin3k || id == kAddCoin10k || id == kSuperPack;
        // No later offer could grant an id outside the catalogue, so it is completed rather than
        // kept pending and offered again and again.
        if (!known) {
            eng::Debug::LogWarning("Purchase " + tx + " of unknown product " + id + ": nothing to grant");
            return sdk::PurchaseProcessingResult::Complete;
        }
        eng::Debug::LogWarning("Purchase " + tx + " of " + id +
                               " kept for later: nobody is listening to grant it; the store offers it again");
        return sdk::PurchaseProcessingResult::Pending;
    }
    // Recorded only after the grant. If the id were written earlier, a purchase left Pending would
    // be taken as granted at its next offer and the player would get nothing.
    if (!tx.empty()) RecordGranted(tx);
    return sdk::PurchaseProcessingResult::Complete;
}

void InAppPurchaseManager::OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason) {
    const std::string storeId = product.definition.storeSpecificId;
    if (FerrowBridge* bridge = FerrowBridge::Instance(); bridge != nullptr && bridge->analytics) {
        bridge->analytics->LogGameEvent("Purchase failed product:" + storeId + ", With reason: " + sdk::ToString(reason));
    }
    eng::Debug::Log("OnPurchaseFailed: FAIL. Product: '" + storeId + "', PurchaseFailureReason: " + sdk::ToString(reason));
}

void InAppPurchaseManager::RestorePurchases() {
    if (!IsInitialized()) {
        eng::Debug::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    const eng::RuntimePlatform platform = eng::Application::platform();
    // Only iPhone and macOS players go on to the store; the others stop here with a log line.
    if (platform != eng::RuntimePlatform::IPhonePlayer && platform != eng::RuntimePlatform::OSXPlayer) {
        eng::Debug::Log(std::string("RestorePurchases FAIL. Not supported on this platform. Current = ") +
                        eng::ToString(platform));
        return;
    }
    eng::Debug::Log("RestorePurchases started ...");
    // The callback captures nothing and only logs, so it does not depend on this manager still
    // being there.
    m_StoreExtensionProvider()->RestoreTransactions([](bool result) {
        eng::Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                        ". If no further messages, no purchases available to restore.");
    });
}

// Holds the product id by value across the wait and looks up the store and the product afterwards,
// so no pointer has to stay valid for 15 seconds. If either is missing by then, nothing is
// confirmed, but the id still leaves m_PendingProducts.
eng::Routine InAppPurchaseManager::ConfirmPendingPurchaseAfterDelay(std::string productId) {
    m_PendingProducts.insert(productId);
    eng::Debug::Log("Delaying confirmation of " + productId + " for 15 seconds.");
    const float start = eng::Time::time();
    while (eng::Time::time() - start < 15.f) co_await eng::NextFrame{};
    eng::Debug::Log("Confirming purchase of " + productId);
    if (sdk::Store* store = m_StoreController()) {
        if (const sdk::Product* p = store->WithID(productId)) store->ConfirmPendingPurchase(*p);
    }
    m_PendingProducts.erase(productId);
}
