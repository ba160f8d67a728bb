/*
 * Simulates a consent service: an update marks the region as known, a form collects the player's
 * answer, and the status queries work from those two facts and the region. Both facts sit in the
 * preference store, so a later run starts with them. Completions are handed to SdkHost::Schedule
 * rather than called directly. A form lasts from OpenForm to Answer, which comes from the settings
 * or from the overlay's two buttons, and formCompletion_ is set for that span.
 */
#include "sdk/consent/ConsentService.h"

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/SdkHost.h"
#include "sdk/overlay/SdkOverlay.h"

namespace sdk {
namespace {

constexpr const char* kKnownKey = "sdk.consent.informationKnown";
constexpr const char* kAnswerKey = "sdk.consent.answer";  // 0 none, 1 accepted, 2 declined
constexpr double kFormLoadDelay = 0.2;

}  // namespace

bool ConsentService::inEea() const {
    if (debugEea_) return *debugEea_;
    return eng::Registry::Plain<SdkHost>().settings().consent.region == "EEA";
}

std::optional<bool> ConsentService::answer() const {
    const int a = eng::PlayerPrefs::GetInt(kAnswerKey, 0);
    if (a == 1) return true;
    if (a == 2) return false;
    return std::nullopt;
}

void ConsentService::Update(const ConsentRequestParameters& parameters, Completion onCompleted) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("consent.Update");
    lastRequest_ = parameters;
    ++updates_;
    // Disabled leaves an override from an earlier request in force. The override lives in memory
    // only, so a new run starts from the settings' region.
    if (parameters.debugSettings && parameters.debugSettings->geography != DebugGeography::Disabled) {
        debugEea_ = parameters.debugSettings->geography == DebugGeography::EEA;
    }
    const ConsentSettings& s = host.settings().consent;
    host.Schedule(s.updateDelay, [this, error = s.updateError, onCompleted = std::move(onCompleted)] {
        ++completions_;
        // A failed update returns before the known key is written, so a status learnt in an
        // earlier run still stands.
        if (!error.empty()) {
            if (onCompleted) onCompleted(FormError{1, error});
            return;
        }
        eng::PlayerPrefs::SetInt(kKnownKey, 1);
        if (onCompleted) onCompleted(std::nullopt);
    });
}

PrivacyOptionsRequirementStatus ConsentService::privacyOptionsRequirementStatus() const {
    if (eng::PlayerPrefs::GetInt(kKnownKey, 0) != 1) return PrivacyOptionsRequirementStatus::Unknown;
    return inEea() ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

ConsentStatus ConsentService::consentStatus() const {
    if (eng::PlayerPrefs::GetInt(kKnownKey, 0) != 1) return ConsentStatus::Unknown;
    if (!inEea()) return ConsentStatus::NotRequired;
    // Obtained means answered, not agreed: in the EEA a stored 2 (declined) gives Obtained, and
    // CanRequestAds is then true.
    return answer() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool ConsentService::CanRequestAds() const {
    const ConsentStatus s = consentStatus();
    return s == ConsentStatus::NotRequired || s == ConsentStatus::Obtained;
}

void ConsentService::LoadAndShowConsentFormIfRequired(Completion onCompleted) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    host.NoteCall("consent.LoadAndShowConsentFormIfRequired");
    // Unknown takes this path too: before a successful update no form opens, yet the completion
    // reports no error.
    if (consentStatus() != ConsentStatus::Required) {
        host.Schedule(0.0, [this, onCompleted = std::move(onCompleted)] {
            ++completions_;
            if (onCompleted) onCompleted(std::nullopt);
        });
        return;
    }
    OpenForm(std::move(onCompleted));
}

void ConsentService::ShowPrivacyOptionsForm(Completion onCompleted) {
    eng::Registry::Plain<SdkHost>().NoteCall("consent.ShowPrivacyOptionsForm");
    OpenForm(std::move(onCompleted));
}

void ConsentService::OpenForm(Completion onCompleted) {
    SdkHost& host = eng::Registry::Plain<SdkHost>();
    const ConsentSettings& s = host.settings().consent;
    if (!s.formError.empty()) {
        host.Schedule(kFormLoadDelay, [this, error = s.formError, onCompleted = std::move(onCompleted)] {
            ++completions_;
            if (onCompleted) onCompleted(FormError{2, error});
        });
        return;
    }
    if (formCompletion_) {
        // One form at a time: the second asker hears the same answer.
        Completion first = std::move(formCompletion_);
        // The wrappers nest for further askers. Answer makes one call, so completions_ rises by
        // one however many wait.
        formCompletion_ = [first = std::move(first), second = std::move(onCompleted)](std::optional<FormError> e) {
            if (first) first(e);
            if (second) second(e);
        };
        return;
    }
    // An empty completion becomes one that does nothing, because a set formCompletion_ is also the
    // mark that a form is open.
    formCompletion_ = onCompleted ? std::move(onCompleted) : Completion([](std::optional<FormError>) {});
    const std::string answer = s.answer;
    host.Schedule(kFormLoadDelay, [this, answer] {
        // Shutdown or an early Answer may have ended the form during the delay.
        if (!formCompletion_) return;
        if (answer == "accept" || answer == "decline") {
            Answer(answer == "accept");
            return;
        }
        eng::Registry::Plain<SdkOverlay>().ShowPanel("Your privacy",
                                    "We and our partners use data to show ads that suit you.\nDo you agree?",
                                    {{"Consent", [this] { Answer(true); }}, {"Do not consent", [this] { Answer(false); }}});
    });
}

void ConsentService::Answer(bool consent) {
    if (!formCompletion_) return;
    eng::PlayerPrefs::SetInt(kAnswerKey, consent ? 1 : 2);
    eng::Registry::Plain<SdkHost>().NoteCall(consent ? "consent.form accepted" : "consent.form declined");
    eng::Registry::Plain<SdkOverlay>().HidePanel();
    // Cleared before the completion runs, so that the completion can open a new form. The explicit
    // nullptr is needed because a moved-from std::function has no specified state.
    Completion done = std::move(formCompletion_);
    formCompletion_ = nullptr;
    eng::Registry::Plain<SdkHost>().Schedule(0.0, [this, done = std::move(done)] {
        ++completions_;
        done(std::nullopt);
    });
}

}  // namespace sdk
