/*
 * Carries the consent flow from the request to the start of the ad service. CallGDPR sends the
 * request, and OnConsentInfoUpdated either goes on to the form or, on an error, skips it. Both
 * ways meet in ScheduleInitADS, whose routine waits briefly before InitADS starts the ads. At each
 * stage that succeeds, the FerrowBridge is told again whether privacy options are required.
 */
#include "services/GDPRScript.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "services/AdnetBridge.h"
#include "services/AdsAdnetManager.h"
#include "services/FerrowBridge.h"

void GDPRScript::CallGDPR() {
    sdk::ConsentService& consent = eng::Registry::Plain<sdk::ConsentService>();
    consent.SetRaiseAdEventsOnMainThread(true);
    consent.SetIosAppPauseOnBackground(true);

    sdk::ConsentDebugSettings debug;
    debug.geography = sdk::DebugGeography::EEA;
    debug.testDeviceHashedIds.assign(testDeviceHashedIds.begin(), testDeviceHashedIds.end());
    sdk::ConsentRequestParameters request{.tagForUnderAgeOfConsent = false};
    // The debug settings, with the region set to EEA, travel only while test is set; otherwise the
    // request carries just the age tag.
    if (test) request = sdk::ConsentRequestParameters{.tagForUnderAgeOfConsent = false, .debugSettings = debug};

    // The answer can come after this component is gone, so the callback holds a Ref and tests it
    // before the call.
    eng::Ref<GDPRScript> self(this);
    consent.Update(request, [self](std::optional<sdk::FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
    // This reads the status the service holds at this moment, without waiting for the update's
    // answer.
    ReadPrivacyOptions();
}

void GDPRScript::ReadPrivacyOptions() {
    const bool required =
        eng::Registry::Plain<sdk::ConsentService>().privacyOptionsRequirementStatus() == sdk::PrivacyOptionsRequirementStatus::Required;
    if (FerrowBridge* bridge = FerrowBridge::Instance()) {
        bridge->SetIsHaveGDPR(required);
    } else {
        eng::Debug::LogError("GDPRScript: no FerrowBridge in the scene to tell whether privacy options are required");
    }
    eng::Debug::Log(required ? "GDPR require" : "Not GDPR require");
}

void GDPRScript::OnConsentInfoUpdated(std::optional<sdk::FormError> consentError) {
    if (consentError) {
        eng::Debug::LogError(consentError->message);
        ScheduleInitADS();
        return;
    }
    // The first run learns the region only now: the privacy button follows what the service
    // knows after the update, not what it knew when the flow began.
    ReadPrivacyOptions();
    eng::Ref<GDPRScript> self(this);
    eng::Registry::Plain<sdk::ConsentService>().LoadAndShowConsentFormIfRequired([self](std::optional<sdk::FormError> formError) {
        if (!self) return;
        if (formError) eng::Debug::LogError(formError->message);
        self->ReadPrivacyOptions();
        self->ScheduleInitADS();
    });
}

void GDPRScript::ScheduleInitADS() {
    // Every path ends in one start of the ad service, however the service answers.
    if (initScheduled_) return;
    // Set before the routine starts and never cleared, so a second CallGDPR on this component may
    // update the consent again but schedules no second start.
    initScheduled_ = true;
    StartRoutine(InitADSAfter(eng::Time::deltaTime()));
}

eng::Routine GDPRScript::InitADSAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    InitADS();
}

void GDPRScript::InitADS() {
    ShowGDPRPopupDone = true;
    AdnetBridge* bridge = AdnetBridge::instance();
    if (bridge == nullptr || !bridge->adsAdnet) {
        eng::Debug::LogError("GDPRScript: no AdnetBridge with an AdsAdnetManager: ads do not start");
        return;
    }
    bridge->adsAdnet->InitAdSdk();
}
