/*
 * Simulates a store on timers run by SdkHost. Initialize builds products_ after a delay;
 * InitiatePurchase then moves one product id through awaiting_ (when the dialog is on) and
 * purchasing_ to Complete, which picks the outcome. A successful purchase becomes a Transaction in
 * pending_, is saved to PlayerPrefs and goes to the listener through Deliver. It stays there until
 * the app answers Complete or calls ConfirmPendingPurchase; Run and the end of initialisation
 * offer what remains again.
 */
#include "sdk/purchasing/Store.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Json.h"
#include "sdk/SdkHost.h"
#include "sdk/overlay/SdkOverlay.h"

namespace sdk {
namespace {

constexpr const char* kPendingKey = "sdk.store.pending";
constexpr const char* kNextTxKey = "sdk.store.nextTransaction";
constexpr double kRefundAfter = 30.0;

// Walks the enumerators by number, so they must stay consecutive from 0 with Unknown last; a
// reason added after Unknown would not be found. The match is exact and case-sensitive.
std::optional<PurchaseFailureReason> ReasonFromName(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(PurchaseFailureReason::Unknown); ++i) {
        auto r = static_cast<PurchaseFailureReason>(i);
        if (name == ToString(r)) return r;
    }
    return std::nullopt;
}

}  // namespace

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

void Store::Initialize(eng::Object* owner, IStoreListener* listener, ConfigurationBuilder builder) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("store.Initialize");
    // Set before the early return, so a repeated call still swaps the listener, while its builder
    // is ignored once initialisation is running or done.
    SetListener(owner, listener);
    if (initialized_ || initializing_) return;
    initializing_ = true;
    const PurchasingSettings& s = host.settings().purchasing;
    host.Schedule(s.initDelay, [this, builder = std::move(builder)] {
        // Cleared first, so that a dead listener or a failure leaves the store ready for another
        // Initialize.
        initializing_ = false;
        const PurchasingSettings& s = eng::Registry::Plain<SdkHost>().settings().purchasing;
        if (!listenerAlive()) return;
        if (s.init != "ok") {
            InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
            if (s.init == "NoProductsAvailable") reason = InitializationFailureReason::NoProductsAvailable;
            if (s.init == "AppNotKnown") reason = InitializationFailureReason::AppNotKnown;
            listener_->OnInitializeFailed(reason, "the store is unavailable (" + s.init + ")");
            return;
        }
        products_.clear();
        for (const ProductDefinition& def : builder.products) {
            // With no products in the settings, each requested one is available at $0.99.
            // Otherwise availability starts false and the loop below turns it on for listed ids;
            // an unlisted product stays in the catalogue but cannot be bought.
            Product p{def, s.products.empty(), "$0.99", ""};
            for (const ProductSettings& ps : s.products) {
                if (ps.id == def.id) {
                    p.availableToPurchase = true;
                    p.price = ps.price;
                }
            }
            products_.push_back(std::move(p));
        }
        // Must precede OnInitialized: a purchase begun inside that callback would otherwise fail
        // with PurchasingUnavailable.
        initialized_ = true;
        listener_->OnInitialized(*this, *this);
        // What an earlier run left unfinished comes first.
        eng::Registry::Plain<SdkHost>().Schedule(0.0, [this] { RedeliverPending(); });
    });
}

void Store::SetListener(eng::Object* owner, IStoreListener* listener) {
    listener_ = listener;
    listenerOwner_ = eng::Ref<eng::Object>(owner);
}

// The pointer leads into products_, which is filled once, when initialisation succeeds; before
// that, and for an unknown id, the result is null.
const Product* Store::WithID(const std::string& id) const {
    auto it = std::find_if(products_.begin(), products_.end(), [&](const Product& p) { return p.definition.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

// A scripted outcome wins over the settings and is used up by this call, so it steers one
// purchase. A product found in neither place completes.
std::string Store::OutcomeOf(const std::string& productId) {
    if (auto it = scripted_.find(productId); it != scripted_.end()) {
        std::string o = it->second;
        scripted_.erase(it);
        return o;
    }
    for (const ProductSettings& ps : eng::Registry::Plain<SdkHost>().settings().purchasing.products) {
        if (ps.id == productId) return ps.outcome;
    }
    return "complete";
}

void Store::InitiatePurchase(const Product& product) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    const std::string id = product.definition.id;
    host.NoteCall("store.InitiatePurchase " + id);
    // A refusal goes to the listener through Schedule. The scheduled lambda copies id and reason
    // because it outlives this call, and looks the product up again, with a bare Product for an
    // unknown id.
    auto fail = [&](PurchaseFailureReason reason) {
        host.Schedule(0.0, [this, id, reason] {
            if (!listenerAlive()) return;
            const Product* p = WithID(id);
            listener_->OnPurchaseFailed(p != nullptr ? *p : Product{ProductDefinition{id, id}}, reason);
        });
    };
    if (!initialized_) return fail(PurchaseFailureReason::PurchasingUnavailable);
    const Product* known = WithID(id);
    if (known == nullptr || !known->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
    // One purchase at a time for the whole store, whatever the product. Transactions in pending_
    // do not count, so an unfinished one blocks nothing here.
    if (purchasing_ || awaiting_) return fail(PurchaseFailureReason::ExistingPurchasePending);
    const PurchasingSettings& s = host.settings().purchasing;
    if (s.confirm) {
        awaiting_ = id;
        eng::Registry::Plain<SdkOverlay>().ShowPanel("Confirm purchase", id + "\n" + known->price,
                                    {{"Buy", [this] { Confirm(true); }}, {"Cancel", [this] { Confirm(false); }}});
        return;
    }
    purchasing_ = id;
    host.Schedule(s.purchaseDelay, [this, id] { Complete(id); });
}

void Store::Confirm(bool buy) {
    // A second tap finds awaiting_ empty and does nothing, so one dialog leads to one answer.
    if (!awaiting_) return;
    const std::string id = *awaiting_;
    awaiting_.reset();
    eng::Registry::Plain<SdkOverlay>().HidePanel();
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall(std::string("store.") + (buy ? "Buy " : "Cancel ") + id);
    // Set for a cancel too, which keeps new purchases out until the scheduled callback runs.
    purchasing_ = id;
    if (!buy) {
        host.Schedule(0.0, [this, id] {
            purchasing_.reset();
            if (const Product* p = WithID(id); p != nullptr && listenerAlive()) {
                listener_->OnPurchaseFailed(*p, PurchaseFailureReason::UserCancelled);
            }
        });
        return;
    }
    host.Schedule(host.settings().purchasing.purchaseDelay, [this, id] { Complete(id); });
}

void Store::Complete(const std::string& productId) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    const std::string outcome = OutcomeOf(productId);
    if (outcome.rfind("fail:", 0) == 0) {
        purchasing_.reset();
        // Dropping the five characters of "fail:" turns "fail:UserCancelled" into UserCancelled;
        // an unlisted name becomes Unknown.
        const PurchaseFailureReason reason = ReasonFromName(outcome.substr(5)).value_or(PurchaseFailureReason::Unknown);
        if (const Product* p = WithID(productId); p != nullptr && listenerAlive()) listener_->OnPurchaseFailed(*p, reason);
        return;
    }
    if (outcome == "deferred") {
        // Waits for someone else's approval; the purchase is the player's meanwhile, not yet paid.
        host.NoteCall("store.Deferred " + productId);
        // Without this script the second run could read "deferred" from the settings again and
        // wait without end. purchasing_ stays set meanwhile, so other purchases are refused.
        scripted_[productId] = "complete";
        host.Schedule(host.settings().purchasing.deferDelay, [this, productId] { Complete(productId); });
        return;
    }
    purchasing_.reset();
    // Must come before the push and the save: SavePending writes the whole list, and writes
    // nothing until a load has succeeded.
    LoadPending();
    // The counter is stored, so ids go on across runs: the first purchase reads 1, stores 2 and
    // becomes "T1".
    const int n = eng::PlayerPrefs::GetInt(kNextTxKey, 1);
    eng::PlayerPrefs::SetInt(kNextTxKey, n + 1);
    Transaction tx{productId, "T" + std::to_string(n)};
    // Written down before the app hears of it: a crash in between offers it again next run.
    pending_.push_back(tx);
    SavePending();
    Deliver(tx);
    if (outcome == "refunded") {
        host.Schedule(kRefundAfter, [tx] {
            eng::Debug::LogWarning("Store: the purchase of " + tx.productId + " (" + tx.transactionId +
                                   ") was refunded; the goods stay granted");
            eng::Registry::Plain<SdkHost>().NoteCall("store.Refunded " + tx.productId);
        });
    }
}

// tx must not refer to an element of pending_, since the erase below moves or destroys those while
// tx is still being compared. Complete passes a local, RedeliverPending an element of its copy.
void Store::Deliver(const Transaction& tx) {
    if (!listenerAlive()) return;  // kept: offered again once a listener is back
    const Product* known = WithID(tx.productId);
    Product p = known != nullptr ? *known : Product{ProductDefinition{tx.productId, tx.productId}, false, "", ""};
    p.transactionID = tx.transactionId;
    ++deliveries_;
    const PurchaseProcessingResult result = listener_->ProcessPurchase(PurchaseEventArgs{p});
    if (result == PurchaseProcessingResult::Complete) {
        std::erase_if(pending_, [&](const Transaction& t) { return t.transactionId == tx.transactionId; });
        SavePending();
    }
}

// Matches by product, not by transaction: with T3 and T5 open for the same product, one call
// finishes both.
void Store::ConfirmPendingPurchase(const Product& product) {
    LoadPending();
    const size_t before = pending_.size();
    std::erase_if(pending_, [&](const Transaction& t) { return t.productId == product.definition.id; });
    if (pending_.size() != before) SavePending();
}

std::vector<Store::Transaction> Store::unfinished() const {
    const_cast<Store*>(this)->LoadPending();
    return pending_;
}

void Store::RedeliverPending() {
    if (!initialized_ || !listenerAlive()) return;
    LoadPending();
    // ProcessPurchase may call ConfirmPendingPurchase, which changes pending_ during the loop,
    // hence the copy. The check below skips what is gone: if handling T3 also finished T5, T5 is
    // not delivered.
    const std::vector<Transaction> copy = pending_;
    for (const Transaction& tx : copy) {
        const bool still = std::any_of(pending_.begin(), pending_.end(),
                                       [&](const Transaction& t) { return t.transactionId == tx.transactionId; });
        if (still) Deliver(tx);
    }
}

void Store::RestoreTransactions(std::function<void(bool)> onDone) {
    eng::Registry::Plain<SdkHost>().NoteCall("store.RestoreTransactions");
    eng::Registry::Plain<SdkHost>().Schedule(0.5, [onDone = std::move(onDone)] {
        if (onDone) onDone(true);
    });
}

void Store::Run(eng::Phase phase) {
    if (phase != eng::Phase::BeginFrame || !initialized_ || pending_.empty()) return;
    const int64_t now = eng::Engine::Current().clock().realMicros;
    const auto interval = static_cast<int64_t>(eng::Registry::Plain<SdkHost>().settings().purchasing.redeliverInterval * 1e6);
    // Zero means no deadline yet, so the first one lies a full interval ahead: with an interval of
    // 5 and now at 2000000, that is 7000000.
    if (nextRedeliverMicros_ == 0) nextRedeliverMicros_ = now + interval;
    if (now < nextRedeliverMicros_) return;
    nextRedeliverMicros_ = now + interval;
    RedeliverPending();
}

void Store::LoadPending() {
    if (pendingLoaded_) return;
    // Set before reading, so an absent entry counts as loaded. Loading appends to pending_, so a
    // second successful load would list transactions twice.
    pendingLoaded_ = true;
    const std::string text = eng::PlayerPrefs::GetString(kPendingKey, "");
    if (text.empty()) return;
    auto doc = eng::ParseJson(text);
    if (!doc || !doc->is_array()) {
        eng::Debug::LogError(std::string("Store: the stored unfinished purchases (") + kPendingKey +
                             ") cannot be read; they are kept as they are and nothing is offered again");
        pendingLoaded_ = false;  // never overwrite what could not be read
        return;
    }
    for (const auto& item : *doc) {
        if (item.is_object() && item.contains("product") && item["product"].is_string() && item.contains("transaction") &&
            item["transaction"].is_string()) {
            pending_.push_back(Transaction{item["product"].get<std::string>(), item["transaction"].get<std::string>()});
        } else {
            eng::Debug::LogError(std::string("Store: an unfinished purchase in ") + kPendingKey + " is malformed: " +
                                 eng::ToJsonText(item));
        }
    }
}

void Store::SavePending() {
    // Writing before the stored list has been read would erase the purchases of an earlier run.
    if (!pendingLoaded_) return;
    nlohmann::json doc = nlohmann::json::array();
    for (const Transaction& t : pending_) doc.push_back({{"product", t.productId}, {"transaction", t.transactionId}});
    eng::PlayerPrefs::SetString(kPendingKey, eng::ToJsonText(doc));
}

void Store::Shutdown() {
    // A callback that runs after this finds listenerAlive false and leaves the listener alone.
    listener_ = nullptr;
    listenerOwner_ = nullptr;
}

}  // namespace sdk
