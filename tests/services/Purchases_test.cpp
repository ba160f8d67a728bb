// Purchases: started through the facade's purchase manager, granted through the product's
// event, granted once, and never lost.
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/app/FakeConnectivity.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "sdk/http/HttpClient.h"
#include "sdk/purchasing/Store.h"
#include "services/IAPEvent.h"
#include "services/InAppPurchaseManager.h"
#include "tests/services/ServicesWorld.h"

namespace {

// Buys through the facade's manager and reads the store directly from the registry, so a test can
// compare what was granted with what the store still counts as unfinished. iap() dereferences the
// facade, so Build() or StartAds() must come first.
class Purchases : public ServicesWorld {
protected:
    InAppPurchaseManager& iap() { return *bridge().iap; }
    sdk::Store& store() { return eng::Registry::Plain<sdk::Store>(); }
    // The callback has no listener, so a grant can only be seen through the product's own event.
    void Buy(const std::string& id) { iap().BuyProduct(id, std::make_shared<eng::Callback<>>()); }
};

TEST_F(Purchases, APurchaseBeforeTheStoreIsReadyStartsNothing) {
    // Build() runs no frames, unlike StartAds(), so the store has had no time to get ready when
    // the purchase is asked for.
    Build();
    Buy(InAppPurchaseManager::kAddCoin3k);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(host().CountCalls("store.InitiatePurchase"), 0);
}

TEST_F(Purchases, AnIdOutsideTheCatalogueIsNotFound) {
    StartAds();
    Buy("Gorran_Free_000");
    EXPECT_TRUE(Logged(eng::LogLevel::Info,
                       "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
}

TEST_F(Purchases, ACompletedPurchaseRaisesOnlyItsEventOnce) {
    StartAds();
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "OnInitialized: PASS"));
    int grants = 0, others = 0;
    iap().bonusCoin3kEvent->AddListener([&] { ++grants; });
    iap().luckyPackEvent->AddListener([&] { ++others; });
    Buy(InAppPurchaseManager::kAddCoin3k);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Purchasing product asychronously: 'Gorran_Add3k_499'"));
    RunFor(30.f);  // long past any redelivery
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(store().unfinished().empty());
    // Granted transaction ids are kept in the prefs as a JSON array. This record is what lets a
    // repeated offer of the same transaction be recognised later.
    EXPECT_EQ(eng::PlayerPrefs::GetString(InAppPurchaseManager::kLedgerKey, ""), R"(["T1"])");
}

TEST_F(Purchases, APurchaseNobodyHeardIsKeptAndGrantedOnceSomebodyListens) {
    StartAds();
    Buy(InAppPurchaseManager::kLuckyBundle);  // the shop is closed: nobody listens
    RunFor(2.f);
    // Without a listener the purchase must stay unfinished in the store. Finishing it here would
    // lose what the player paid for.
    ASSERT_EQ(store().unfinished().size(), 1u);
    EXPECT_EQ(Lines(eng::LogLevel::Warning).size(), 1u);
    int grants = 0;
    iap().luckyPackEvent->AddListener([&] { ++grants; });
    // One full interval plus a second guarantees a redelivery after the listener was added,
    // wherever in the interval that happened.
    RunFor(settings().purchasing.redeliverInterval + 1.0);
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(store().unfinished().empty());
    RunFor(30.f);
    EXPECT_EQ(grants, 1);
}

TEST_F(Purchases, AnOfferAgainOfAGrantedTransactionGrantsNothing) {
    // As after a crash between the grant and the store's hearing of it.
    eng::PlayerPrefs::SetString("sdk.store.pending", R"([{"product":"Gorran_Add1k_299","transaction":"T7"}])");
    // The store still lists T7 as pending while the ledger already names it. Both are written
    // before Build() so that the services start with this state in place.
    eng::PlayerPrefs::SetString(InAppPurchaseManager::kLedgerKey, R"(["T7"])");
    Build();
    RunFrames(1);
    int grants = 0;
    iap().bonusCoin1kEvent->AddListener([&] { ++grants; });
    RunFor(2.f);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Purchase T7 of Gorran_Add1k_299 was granted before: finished without a second grant"));
    // Refusing the second grant is not enough: the transaction must also be finished, or the store
    // would go on offering it.
    EXPECT_TRUE(store().unfinished().empty());
}

TEST_F(Purchases, AFailedPurchaseLogsItsReasonAndGrantsNothing) {
    StartAds();
    int grants = 0;
    iap().bonusCoin10kEvent->AddListener([&] { ++grants; });
    // The outcome is scripted for one product id before the purchase starts. The text after the
    // colon is the reason that comes back in both log lines.
    store().ScriptOutcome(InAppPurchaseManager::kAddCoin10k, "fail:PaymentDeclined");
    Buy(InAppPurchaseManager::kAddCoin10k);
    RunFor(2.f);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(Logged(eng::LogLevel::Info,
                       "log game event Purchase failed product:Gorran_Add10k_999, With reason: PaymentDeclined"));
    EXPECT_TRUE(Logged(eng::LogLevel::Info,
                       "OnPurchaseFailed: FAIL. Product: 'Gorran_Add10k_999', PurchaseFailureReason: PaymentDeclined"));
}

TEST_F(Purchases, ADeferredPurchaseIsGrantedWhenApproved) {
    settings().purchasing.deferDelay = 5.0;
    StartAds();
    int grants = 0;
    iap().ultiMatePackEvent->AddListener([&] { ++grants; });
    store().ScriptOutcome(InAppPurchaseManager::kUltimateBundle, "deferred");
    Buy(InAppPurchaseManager::kUltimateBundle);
    // With a delay of 5 s, the purchase is still waiting at 3 s and has been approved by 3 + 4 = 7
    // s.
    RunFor(3.f);
    EXPECT_EQ(grants, 0);
    RunFor(4.f);
    EXPECT_EQ(grants, 1);
}

TEST_F(Purchases, ThePlayerConfirmsOrCancelsInTheDialog) {
    settings().purchasing.confirm = true;
    StartAds();
    int grants = 0;
    iap().demonticPackEvent->AddListener([&] { ++grants; });
    Buy(InAppPurchaseManager::kDemonicContract);
    ASSERT_TRUE(WaitAndTap("Cancel", 1.f));
    RunFor(1.f);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(Logged(eng::LogLevel::Info,
                       "OnPurchaseFailed: FAIL. Product: 'Gorran_Demonic_599', PurchaseFailureReason: UserCancelled"));
    // Buying the same product again shows that a cancelled attempt leaves nothing behind that
    // blocks the next one.
    Buy(InAppPurchaseManager::kDemonicContract);
    ASSERT_TRUE(WaitAndTap("Buy", 1.f));
    RunFor(1.f);
    EXPECT_EQ(grants, 1);
}

TEST_F(Purchases, TheSuperPackRunsItsSuccessEventOnce) {
    StartAds();
    int success = 0;
    auto onSuccess = std::make_shared<eng::Callback<>>();
    onSuccess->AddListener([&] { ++success; });
    // This path takes the facade's own product name, not a store id, and reports success through
    // the callback passed in.
    bridge().PurchaseIAP("super_pack", onSuccess);
    RunFor(15.f);
    EXPECT_EQ(success, 1);
    EXPECT_TRUE(store().unfinished().empty());
}

TEST_F(Purchases, RestoreIsNotSupportedOnAndroid) {
    StartAds();
    bridge().RestorePurchase();
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

TEST_F(Purchases, ASecondManagerAfterAReloadTakesOverWithoutStartingTheStoreAgain) {
    StartAds();
    // The store lives in the registry and outlasts the facade. The frame after the destruction
    // lets the old objects go before new ones are built.
    eng::Destroy(&bridge().gameObject());
    RunFrames(1);
    Build();
    RunFor(1.f);
    EXPECT_EQ(host().CountCalls("store.Initialize"), 1);
    int grants = 0;
    iap().bonusCoin1kEvent->AddListener([&] { ++grants; });
    Buy(InAppPurchaseManager::kAddCoin1k);
    RunFor(2.f);
    // The grant arrives through the new manager's event, so the running store must have switched
    // its deliveries to that manager.
    EXPECT_EQ(grants, 1);
}

TEST_F(Purchases, AMalformedStoredListOfUnfinishedPurchasesIsKeptAndReported) {
    eng::PlayerPrefs::SetString("sdk.store.pending", "{not json");
    StartAds();
    EXPECT_FALSE(Lines(eng::LogLevel::Error).empty());
    // The unreadable text must stay exactly as it was, since overwriting it with an empty list
    // would erase any purchases it recorded.
    EXPECT_EQ(eng::PlayerPrefs::GetString("sdk.store.pending", ""), "{not json");
}

// A purchase that found no listener survives the app's end and is granted at the next start.
TEST(PurchaseAcrossRuns, OneThatFoundNoListenerIsGrantedAfterARestart) {
    // The process id keeps test processes running at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gorran_purchase_" + std::to_string(::getpid()) + ".sqlite3");
    // A file left by an earlier process with the same id would bring its stored purchases into the
    // first run.
    std::filesystem::remove(file);
    sdk::http::SetNetworkMode(sdk::http::NetworkMode::LoopbackOnly);
    // Each call is one life of the app: the engine is created and destroyed inside it, so stored
    // purchases pass between runs only through the prefs file. A listening run buys nothing, so
    // any grant it counts comes from an earlier run.
    auto run = [&](bool listen, float seconds) {
        eng::Engine engine(eng::EngineDef{.prefs = eng::OpenPrefsFile(file)});
        eng::Connectivity::Install(std::make_unique<eng::FakeConnectivity>());
        sdk::SdkSettings s;
        s.consent.answer = "accept";
        eng::Registry::Plain<sdk::SdkHost>().Configure(s, 1);
        BuildServiceObjects();
        engine.Tick(1.f / 60.f);
        int grants = 0;
        InAppPurchaseManager& iap = *FerrowBridge::Instance()->iap;
        if (listen) iap.bonusCoin3kEvent->AddListener([&] { ++grants; });
        // One second of frames lets the store get ready, because a purchase asked for sooner
        // starts nothing. The listener is already attached, so a redelivery during this second is
        // counted too.
        for (int i = 0; i < 60; ++i) engine.Tick(1.f / 60.f);
        if (!listen) iap.BuyProduct(InAppPurchaseManager::kAddCoin3k, nullptr);
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) engine.Tick(1.f / 60.f);
        return std::make_pair(grants, eng::Registry::Plain<sdk::Store>().unfinished().size());
    };
    // The pairs are grants and unfinished purchases. The first run buys unheard (0, 1), the second
    // grants and finishes it (1, 0), and the third finds nothing left to grant (0, 0).
    EXPECT_EQ(run(false, 3.f), std::make_pair(0, size_t{1}));
    EXPECT_EQ(run(true, 3.f), std::make_pair(1, size_t{0}));
    EXPECT_EQ(run(true, 3.f), std::make_pair(0, size_t{0}));
    std::filesystem::remove(file);
    // SQLite keeps its write-ahead log and shared memory in these side files, which removing the
    // main file does not delete.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

}  // namespace
