#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/events/Callback.h"
#include "engine/math/Color.h"

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };
// The format's name as the service reports it in an ad's information ("INTER", "REWARDED", ...).
[[nodiscard]] const char* FormatName(AdFormat format);

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;  // dollars, for this impression
};

struct ErrorInfo {
    int code = 0;
    std::string message;
    [[nodiscard]] std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

struct Reward {
    std::string label = "coins";
    int amount = 1;
};

enum class BannerPosition { TopCenter, TopLeft, TopRight, Centered, BottomCenter, BottomLeft, BottomRight };

// The ad-mediation service, simulated: initialisation, then per ad unit load, is-ready and show,
// with the events a mediation service raises, each on a later frame on the main thread. Fill,
// load delays, ad length, revenue and scripted outcomes come from the settings (SdkHost);
// full-screen ads take the screen (SdkOverlay), pause the app and stop game time until closed.
class AdMediation : public eng::Subsystem {
public:
    struct FormatEvents {
        eng::Callback<std::string, AdInfo> OnAdLoadedEvent;
        eng::Callback<std::string, ErrorInfo> OnAdLoadFailedEvent;
        eng::Callback<std::string, AdInfo> OnAdDisplayedEvent;
        eng::Callback<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
        eng::Callback<std::string, AdInfo> OnAdClickedEvent;
        eng::Callback<std::string, AdInfo> OnAdHiddenEvent;
        eng::Callback<std::string, AdInfo> OnAdRevenuePaidEvent;
    };

    eng::Callback<> OnSdkInitializedEvent;
    FormatEvents Interstitial, Rewarded, Banner, MRec, AppOpen;
    eng::Callback<std::string, Reward, AdInfo> OnAdReceivedRewardEvent;  // rewarded ads only

    // Each call is answered by one initialised event.
    void InitializeSdk();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    // Game seconds at the first initialise request, -1 before.
    [[nodiscard]] double initializeRequestedAt() const { return initializeRequestedAt_; }

    void LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, AdFormat::Interstitial); }
    [[nodiscard]] bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(adUnitId, AdFormat::Interstitial); }
    void ShowInterstitial(const std::string& adUnitId) { Show(adUnitId, AdFormat::Interstitial); }
    void LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, AdFormat::Rewarded); }
    [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId, AdFormat::Rewarded); }
    void ShowRewardedAd(const std::string& adUnitId) { Show(adUnitId, AdFormat::Rewarded); }
    void LoadAppOpenAd(const std::string& adUnitId) { Load(adUnitId, AdFormat::AppOpen); }
    [[nodiscard]] bool IsAppOpenAdReady(const std::string& adUnitId) const { return IsReady(adUnitId, AdFormat::AppOpen); }
    void ShowAppOpenAd(const std::string& adUnitId) { Show(adUnitId, AdFormat::AppOpen); }

    // A banner is loaded as soon as it is created and drawn only while shown.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void SetBannerWidth(const std::string& adUnitId, float width);
    void SetBannerBackgroundColor(const std::string& adUnitId, eng::Color colour);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    [[nodiscard]] bool bannerVisible() const;

    // The service's own consent dialog for users who answered before: the consent form again.
    void ShowCmpForExistingUser(std::function<void(std::optional<ErrorInfo>)> onCompleted);

    // ---- what is on screen, for the bot and tests --------------------------------------------
    [[nodiscard]] bool showing() const { return shown_.has_value(); }
    [[nodiscard]] std::optional<AdFormat> showingFormat() const;
    // The player's buttons on the open ad: Skip (a rewarded ad before its end: no reward) and Close.
    void Skip();
    void Close();

    // ---- test API ----------------------------------------------------------------------------
    // The next show of this format ends this way ("watched", "closed_early", "display_failed",
    // "reward_after_close"), before the settings' outcomes.
    void ScriptOutcome(AdFormat format, std::string outcome) { scripted_[format].push_back(std::move(outcome)); }
    // The next load of this format fails (no fill), before the settings' fill decides.
    void ScriptLoadFailure(AdFormat format, int count = 1) { loadFailures_[format] += count; }
    // Raises a format's revenue event as the service would for a paid impression.
    void EmitRevenueForTest(AdFormat format, const std::string& adUnitId, double revenue);
    [[nodiscard]] FormatEvents& EventsOf(AdFormat format);

    void Run(eng::Phase phase) override;
    void Shutdown() override;

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        UnitState state = UnitState::Idle;
        uint64_t generation = 0;  // a load answered after a newer request is dropped
        AdInfo info;
        // banners
        bool visible = false;
        bool impressionPaid = false;
        float width = 320.f;
    };
    struct Shown {
        std::string adUnitId;
        AdFormat format;
        AdInfo info;
        double startedAt = 0.0;
        double length = 0.0;
        double closeAfter = 0.0;
        std::string outcome;
        bool rewarded = false;  // the reward was earned
        bool closing = false;
    };

    void Load(const std::string& adUnitId, AdFormat format);
    [[nodiscard]] bool IsReady(const std::string& adUnitId, AdFormat format) const;
    void Show(const std::string& adUnitId, AdFormat format);
    void Open(Shown shown);
    void Finish(bool skipped);
    void RefreshOverlay();
    void RefreshBanner();
    [[nodiscard]] std::string NextOutcome(AdFormat format);
    [[nodiscard]] const struct AdFormatSettings& SettingsOf(AdFormat format) const;
    Unit& UnitOf(const std::string& adUnitId, AdFormat format);

    bool initialized_ = false;
    double initializeRequestedAt_ = -1.0;
    std::map<std::string, Unit> units_;
    std::map<AdFormat, std::deque<std::string>> scripted_;
    std::map<AdFormat, int> loadFailures_;
    std::map<AdFormat, size_t> outcomeTurn_;
    std::optional<Shown> shown_;
    std::string bannerUnit_;
    std::string overlayState_;  // what the overlay shows now, to rebuild it only on change
};

}  // namespace sdk
