/*
 * Plays the part of an ad service: each ad unit moves from Idle to Loading to Ready, and answers
 * reach the app through callbacks queued with host.Schedule. A full-screen ad passes from Show to
 * Open, is timed by Run on each BeginFrame, and ends in Finish, which queues the hidden event. The
 * shared shown_ marks the screen as taken from the accepted Show until that queued step runs.
 * Banners skip this path: RefreshBanner derives what is drawn from the unit's state. An ad has to
 * be loaded before it can be shown, and a full-screen one is used up by the show.
 */
#include "sdk/ads/AdMediation.h"

#include <cmath>

#include "engine/core/Log.h"
#include "sdk/SdkHost.h"
#include "sdk/consent/ConsentService.h"
#include "sdk/overlay/SdkOverlay.h"

namespace sdk {
namespace {

constexpr int kNoFill = 204;
constexpr int kNotInitialized = -5;
constexpr int kNotReady = -24;
constexpr int kAlreadyShowing = -23;

// Rounds up, so a countdown reads "1 s" until the time is really over: 4.2 gives "5 s", and a
// negative rest gives "0 s".
std::string Seconds(double s) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, s)))) + " s"; }

}  // namespace

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MRec: return "MREC";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    return "UNKNOWN";
}

// Returns a reference into the host's settings, so code that answers later copies what it needs,
// as Load does with the network name.
const AdFormatSettings& AdMediation::SettingsOf(AdFormat format) const {
    const AdSettings& a = eng::Registry::Plain<SdkHost>().settings().ads;
    switch (format) {
        case AdFormat::Interstitial: return a.interstitial;
        case AdFormat::Rewarded: return a.rewarded;
        case AdFormat::Banner: return a.banner;
        case AdFormat::MRec: return a.mrec;
        case AdFormat::AppOpen: return a.appOpen;
    }
    return a.interstitial;
}

AdMediation::FormatEvents& AdMediation::EventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return Interstitial;
        case AdFormat::Rewarded: return Rewarded;
        case AdFormat::Banner: return Banner;
        case AdFormat::MRec: return MRec;
        case AdFormat::AppOpen: return AppOpen;
    }
    return Interstitial;
}

// Creates the unit on first use. An id reused with another format changes format but keeps its
// state, and IsReady then answers false for the old format.
AdMediation::Unit& AdMediation::UnitOf(const std::string& adUnitId, AdFormat format) {
    Unit& u = units_[adUnitId];
    u.format = format;
    return u;
}

void AdMediation::InitializeSdk() {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("ads.InitializeSdk");
    // Only the first request sets the time, and -1 marks that none was made. 2,500,000
    // microseconds are stored as 2.5.
    if (initializeRequestedAt_ < 0.0) initializeRequestedAt_ = static_cast<double>(eng::Engine::Current().clock().gameMicros) / 1e6;
    host.Schedule(host.settings().ads.initDelay, [this] {
        // Set before the event, so a listener that asks IsInitialized gets true.
        initialized_ = true;
        OnSdkInitializedEvent.Invoke();
    });
}

void AdMediation::Load(const std::string& adUnitId, AdFormat format) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall(std::string("ads.Load ") + FormatName(format) + " " + adUnitId);
    Unit& u = UnitOf(adUnitId, format);
    if (u.state == UnitState::Loading) return;  // the answer to the first request serves both
    if (u.state == UnitState::Ready) {
        host.Schedule(0.0, [this, adUnitId, format] {
            // Looked up again because a show or a Shutdown between the request and this callback
            // may have used up or removed the ad.
            if (auto it = units_.find(adUnitId); it != units_.end() && it->second.state == UnitState::Ready) {
                EventsOf(format).OnAdLoadedEvent.Invoke(adUnitId, it->second.info);
            }
        });
        return;
    }
    u.state = UnitState::Loading;
    // The callback carries this number and gives up if the unit has moved on. If a banner load
    // holds 1, CreateBanner raises the count to 2 and its own Load to 3, so the answer holding 1
    // is dropped.
    const uint64_t generation = ++u.generation;
    const AdFormatSettings& s = SettingsOf(format);
    // Decided now, from the services' stream, so the order of loads alone fixes the outcomes.
    bool filled = host.Chance() < s.fill;
    // A scripted failure overrides the result only after the draw above, so scripting one does not
    // shift the random numbers that later loads get.
    if (int& failures = loadFailures_[format]; failures > 0) {
        --failures;
        filled = false;
    }
    // Spreads the revenue around the configured value: for 0.004, a draw of 0 gives 0.0032 and a
    // draw of 0.5 gives 0.004. It is drawn for unfilled loads too, so each load that starts takes
    // two numbers from the stream.
    const double revenue = s.revenue * (0.8 + 0.4 * host.Chance());
    host.Schedule(s.loadDelay, [this, adUnitId, format, generation, filled, revenue, network = s.network] {
        auto it = units_.find(adUnitId);
        if (it == units_.end() || it->second.generation != generation || it->second.state != UnitState::Loading) return;
        Unit& unit = it->second;
        // Checked when the answer is due, not at the request: with an initDelay of 0.5 and a
        // loadDelay of 1.0, a load requested together with InitializeSdk still succeeds. The unit
        // goes back to Idle before the event, so a listener can call Load again from inside it.
        if (!initialized_) {
            unit.state = UnitState::Idle;
            EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, ErrorInfo{kNotInitialized, "SDK not initialized"});
            return;
        }
        if (!filled) {
            unit.state = UnitState::Idle;
            EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, ErrorInfo{kNoFill, "No Fill"});
            return;
        }
        unit.state = UnitState::Ready;
        // A newly loaded ad owes its own impression, which RefreshBanner raises once for a banner.
        unit.impressionPaid = false;
        unit.info = AdInfo{adUnitId, FormatName(format), network, "", revenue};
        EventsOf(format).OnAdLoadedEvent.Invoke(adUnitId, unit.info);
        // ShowBanner may have been called while the load was running; this is where such a banner
        // appears.
        if (format == AdFormat::Banner) RefreshBanner();
    });
}

// Searches without inserting, so asking about an unknown id does not create a unit.
bool AdMediation::IsReady(const std::string& adUnitId, AdFormat format) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.format == format && it->second.state == UnitState::Ready;
}

// Has a value from the accepted Show on, a frame before the ad opens, and until the ad's hidden
// event is about to be raised.
std::optional<AdFormat> AdMediation::showingFormat() const {
    if (!shown_) return std::nullopt;
    return shown_->format;
}

// Scripted outcomes go first and do not advance the settings' turn. With the list "watched",
// "closed_early", three unscripted shows give "watched", "closed_early", "closed_early", as the
// index stops at the last entry.
std::string AdMediation::NextOutcome(AdFormat format) {
    if (auto& q = scripted_[format]; !q.empty()) {
        std::string o = std::move(q.front());
        q.pop_front();
        return o;
    }
    const auto& list = SettingsOf(format).outcomes;
    if (list.empty()) return "watched";
    size_t& turn = outcomeTurn_[format];
    const std::string& o = list[std::min(turn, list.size() - 1)];
    ++turn;
    return o;
}

void AdMediation::Show(const std::string& adUnitId, AdFormat format) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall(std::string("ads.Show ") + FormatName(format) + " " + adUnitId);
    // Failures are queued too, so the caller does not get the event while still inside Show. The
    // inner lambda copies its values because it runs after Show has returned.
    auto fail = [&](ErrorInfo error, AdInfo info) {
        host.Schedule(0.0, [this, adUnitId, format, error, info] {
            EventsOf(format).OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
        });
    };
    if (!IsReady(adUnitId, format)) {
        fail(ErrorInfo{kNotReady, "Ad not ready"}, AdInfo{adUnitId, FormatName(format), "", "", 0.0});
        return;
    }
    Unit& u = units_[adUnitId];
    u.state = UnitState::Idle;  // an ad is shown once
    const AdInfo info = u.info;
    // The unit is already Idle here, so a show refused for a busy screen still costs the loaded ad
    // and a new load is needed. No outcome is spent, as NextOutcome is asked only after this
    // check.
    if (shown_) {
        fail(ErrorInfo{kAlreadyShowing, "Another ad is showing"}, info);
        return;
    }
    const std::string outcome = NextOutcome(format);
    if (outcome == "display_failed") {
        fail(ErrorInfo{-1, "Display failed"}, info);
        return;
    }
    const AdFormatSettings& s = SettingsOf(format);
    // Close is offered at the end of the ad at the latest: a length of 4 with a closeAfter of 5
    // gives 4. For rewarded ads the next line moves it to the full length, so leaving earlier goes
    // through Skip.
    Shown shown{adUnitId, format, info, 0.0, s.length, std::min(s.closeAfter, s.length), outcome};
    if (format == AdFormat::Rewarded) shown.closeAfter = s.length;
    // The ad opens on the next frame: the app hears its pause then, after the code that asked
    // for the show has finished, as on a device.
    host.Schedule(0.0, [this, shown = std::move(shown)]() mutable { Open(std::move(shown)); });
    // Taken now, so that a second show in the same frame finds the screen busy.
    shown_ = Shown{adUnitId, format, info, -1.0, 0.0, 0.0, outcome};
}

// Replaces the placeholder that Show left in shown_, whose startedAt of -1 keeps Run, Skip and
// Close from acting on an ad that has not opened. Time counts from here, not from the request.
void AdMediation::Open(Shown shown) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    shown.startedAt = host.now();
    shown_ = std::move(shown);
    // An empty state matches no panel, so the RefreshOverlay below builds a new one.
    overlayState_.clear();
    host.BeginFullScreen();
    // Copied out because a listener may change shown_ during the events, for instance through
    // Shutdown.
    const std::string id = shown_->adUnitId;
    const AdFormat format = shown_->format;
    const AdInfo info = shown_->info;
    EventsOf(format).OnAdDisplayedEvent.Invoke(id, info);
    EventsOf(format).OnAdRevenuePaidEvent.Invoke(id, info);
    RefreshOverlay();
}

void AdMediation::Run(eng::Phase phase) {
    if (phase != eng::Phase::BeginFrame || !shown_ || shown_->startedAt < 0.0 || shown_->closing) return;
    // Measured with host.now() and not with the game clock, which stands still while the ad is
    // open.
    const double elapsed = eng::Registry::Plain<SdkHost>().now() - shown_->startedAt;
    if (shown_->format == AdFormat::Rewarded && !shown_->rewarded && elapsed >= shown_->length &&
        shown_->outcome != "closed_early") {
        // Set before the event so the reward is raised once, though this condition holds on later
        // frames too. For "reward_after_close" only the flag is set, and Finish pays it.
        shown_->rewarded = true;
        if (shown_->outcome != "reward_after_close") {
            OnAdReceivedRewardEvent.Invoke(shown_->adUnitId, Reward{}, shown_->info);
        }
    }
    // shown_ is tested again because a reward listener may have cleared it. A 15-second ad with
    // this outcome ends at 7.5 seconds, without a reward.
    if (shown_ && shown_->outcome == "closed_early" && elapsed >= shown_->length / 2.0) {
        Finish(true);
        return;
    }
    RefreshOverlay();
}

void AdMediation::RefreshOverlay() {
    if (!shown_ || shown_->startedAt < 0.0 || shown_->closing) return;
    const double elapsed = eng::Registry::Plain<SdkHost>().now() - shown_->startedAt;
    const bool rewarded = shown_->format == AdFormat::Rewarded;
    const char* title = rewarded ? "Rewarded ad" : (shown_->format == AdFormat::AppOpen ? "Ad · welcome back" : "Ad");
    std::string body = shown_->info.networkName + "\n";
    if (rewarded) {
        body += elapsed < shown_->length ? "Reward in " + Seconds(shown_->length - elapsed) : "Reward earned";
    } else {
        body += elapsed < shown_->length ? "Ends in " + Seconds(shown_->length - elapsed) : "Ad over";
    }
    const bool canClose = elapsed >= shown_->closeAfter;
    // Names the title and button of the panel. The panel is rebuilt only when this text changes;
    // otherwise just the countdown is replaced. An app-open ad with a closeAfter of 2 is built as
    // "wait" and once more as "close" after 2 seconds.
    const std::string state = std::string(title) + (canClose ? "|close" : (rewarded ? "|skip" : "|wait"));
    SdkOverlay& overlay = eng::Registry::Plain<SdkOverlay>();
    if (state != overlayState_) {
        overlayState_ = state;
        std::vector<OverlayButton> buttons;
        if (canClose) buttons.push_back({"Close", [this] { Close(); }});
        else if (rewarded) buttons.push_back({"Skip", [this] { Skip(); }});
        overlay.ShowPanel(title, body, std::move(buttons));
    } else {
        overlay.SetBody(body);
    }
}

// Does not decide about the reward: Finish goes by the flag Run has set, not by how the ad was
// ended.
void AdMediation::Skip() {
    if (!shown_ || shown_->startedAt < 0.0 || shown_->closing) return;
    Finish(true);
}

void AdMediation::Close() {
    if (!shown_ || shown_->startedAt < 0.0 || shown_->closing) return;
    // Repeats the overlay's own condition because Close is public and can be called without the
    // button being there.
    if (eng::Registry::Plain<SdkHost>().now() - shown_->startedAt < shown_->closeAfter) return;  // not offered yet
    Finish(false);
}

// Needs an ad in shown_, which the callers check first. The closing flag stops Run, Skip and Close
// from ending the same ad twice while the hidden event is queued; shown_ stays set meanwhile, so a
// new Show is still refused.
void AdMediation::Finish(bool early) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    shown_->closing = true;
    eng::Registry::Plain<SdkOverlay>().HidePanel();
    overlayState_.clear();
    host.NoteCall(std::string("ads.") + (early ? "Skipped " : "Closed ") + FormatName(shown_->format));
    const Shown s = *shown_;
    host.Schedule(0.0, [this, s] {
        // The screen is released before the hidden event, so a listener can show the next ad
        // straight away. The events use the copy taken above.
        shown_.reset();
        eng::Registry::Plain<SdkHost>().EndFullScreen();
        EventsOf(s.format).OnAdHiddenEvent.Invoke(s.adUnitId, s.info);
        // A service may report the reward only after the close; it comes in the same frame.
        if (s.format == AdFormat::Rewarded && s.rewarded && s.outcome == "reward_after_close") {
            OnAdReceivedRewardEvent.Invoke(s.adUnitId, Reward{}, s.info);
        }
    });
}

// Makes this unit the one RefreshBanner draws. An existing unit keeps its visible flag and width.
void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
    eng::Registry::Plain<SdkHost>().NoteCall("ads.CreateBanner " + adUnitId);
    bannerUnit_ = adUnitId;
    Unit& u = UnitOf(adUnitId, AdFormat::Banner);
    // A new banner replaces the old one: its pending load is dropped.
    u.state = UnitState::Idle;
    // Both steps are needed: Load would return early if the unit were still Loading or Ready, and
    // since Load sets Loading again, only the changed number tells the old answer apart.
    ++u.generation;
    Load(adUnitId, AdFormat::Banner);
}

void AdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    eng::Registry::Plain<SdkHost>().NoteCall("ads.SetBannerExtraParameter " + adUnitId + " " + key + "=" + value);
}

void AdMediation::SetBannerWidth(const std::string& adUnitId, float width) {
    UnitOf(adUnitId, AdFormat::Banner).width = width;
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, eng::Color /*colour*/) {
    eng::Registry::Plain<SdkHost>().NoteCall("ads.SetBannerBackgroundColor " + adUnitId);
}

// May come before the load has finished: the flag is kept, and the banner is drawn when the ad
// arrives.
void AdMediation::ShowBanner(const std::string& adUnitId) {
    eng::Registry::Plain<SdkHost>().NoteCall("ads.ShowBanner " + adUnitId);
    UnitOf(adUnitId, AdFormat::Banner).visible = true;
    RefreshBanner();
}

// An unknown id is ignored, and hiding a unit other than the current banner leaves that banner up.
void AdMediation::HideBanner(const std::string& adUnitId) {
    if (auto it = units_.find(adUnitId); it != units_.end()) it->second.visible = false;
    RefreshBanner();
}

// Asks the overlay, so a banner that is wanted but still loading counts as not visible.
bool AdMediation::bannerVisible() const { return eng::Registry::Plain<SdkOverlay>().bannerShown(); }

// Can be called after any change, since it works out the result afresh. A banner stays Ready while
// drawn, unlike a full-screen ad, so it can be hidden and shown again without a new load.
void AdMediation::RefreshBanner() {
    auto it = units_.find(bannerUnit_);
    SdkOverlay& overlay = eng::Registry::Plain<SdkOverlay>();
    if (it == units_.end() || !it->second.visible || it->second.state != UnitState::Ready) {
        overlay.HideBanner();
        return;
    }
    Unit& u = it->second;
    overlay.ShowBanner("Ad · " + u.info.networkName + " · banner");
    // Hiding and showing the same loaded ad does not pay again; the next successful load clears
    // the flag.
    if (!u.impressionPaid) {
        // One paid impression per loaded banner, when it is first seen.
        u.impressionPaid = true;
        eng::Registry::Plain<SdkHost>().Schedule(0.0, [this, id = bannerUnit_, info = u.info] {
            Banner.OnAdDisplayedEvent.Invoke(id, info);
            Banner.OnAdRevenuePaidEvent.Invoke(id, info);
        });
    }
}

// Passes the form's result on in this class's error type; an empty optional means the form
// reported no error.
void AdMediation::ShowCmpForExistingUser(std::function<void(std::optional<ErrorInfo>)> onCompleted) {
    eng::Registry::Plain<ConsentService>().ShowPrivacyOptionsForm([onCompleted = std::move(onCompleted)](std::optional<FormError> e) {
        if (!onCompleted) return;
        if (e) onCompleted(ErrorInfo{e->errorCode, e->message});
        else onCompleted(std::nullopt);
    });
}

// Needs no loaded unit and changes none. The amount is passed on as given, without the spread Load
// applies.
void AdMediation::EmitRevenueForTest(AdFormat format, const std::string& adUnitId, double revenue) {
    AdInfo info{adUnitId, FormatName(format), SettingsOf(format).network, "", revenue};
    eng::Registry::Plain<SdkHost>().Schedule(0.0, [this, format, adUnitId, info] { EventsOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, info); });
}

// Load answers still queued find no unit and do nothing. Scripts, outcome turns and the
// initialised flag are kept.
void AdMediation::Shutdown() {
    shown_.reset();
    units_.clear();
}

}  // namespace sdk
