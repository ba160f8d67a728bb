#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace sdk {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

// 0 while the service has no answer yet.
enum class PrivacyOptionsRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The consent-management service, simulated: the consent-information update, the consent form
// where the player's region needs one, and the privacy options. The region and, unless the
// player is to answer, the answer come from the settings; what the service learnt (that it
// knows the region, the player's answer) persists in the preference store under "sdk.consent.",
// so a later run knows it from the start, as a real service does.
class ConsentService : public eng::Subsystem {
public:
    // The mobile-ads settings the game sets before the flow; recorded, they change nothing here
    // (every callback already comes on the main thread).
    void SetRaiseAdEventsOnMainThread(bool value) { raiseOnMainThread_ = value; }
    void SetIosAppPauseOnBackground(bool value) { iosPause_ = value; }
    [[nodiscard]] bool raiseAdEventsOnMainThread() const { return raiseOnMainThread_; }

    using Completion = std::function<void(std::optional<FormError>)>;
    void Update(const ConsentRequestParameters& parameters, Completion onCompleted);
    [[nodiscard]] PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const;
    [[nodiscard]] ConsentStatus consentStatus() const;
    [[nodiscard]] bool CanRequestAds() const;
    // Shows the form only while consent is required and not yet given; completes either way.
    void LoadAndShowConsentFormIfRequired(Completion onCompleted);
    // The form again, for a player who wants to change the answer.
    void ShowPrivacyOptionsForm(Completion onCompleted);

    // The form's buttons.
    void Answer(bool consent);
    [[nodiscard]] bool formShown() const { return static_cast<bool>(formCompletion_); }
    // The stored answer: none yet, accepted or declined.
    [[nodiscard]] std::optional<bool> answer() const;
    // What the last update asked with, for tests.
    [[nodiscard]] const std::optional<ConsentRequestParameters>& lastRequest() const { return lastRequest_; }
    [[nodiscard]] int updates() const { return updates_; }
    // Completions delivered so far (updates and forms), for tests.
    [[nodiscard]] int completions() const { return completions_; }
    // The region in force: the settings', unless a debug request named one.
    [[nodiscard]] bool inEea() const;

    void Shutdown() override { formCompletion_ = nullptr; }

private:
    void OpenForm(Completion onCompleted);

    bool raiseOnMainThread_ = false;
    bool iosPause_ = false;
    std::optional<ConsentRequestParameters> lastRequest_;
    std::optional<bool> debugEea_;
    int updates_ = 0;
    int completions_ = 0;
    Completion formCompletion_;
};

}  // namespace sdk
