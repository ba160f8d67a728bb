#pragma once
#include <array>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/consent/ConsentService.h"

// Collects the player's privacy consent before any ad is asked for: updates the consent
// information, shows the form where the service says one is required, and then, whatever
// the outcome, starts the ad service one frame later. It also tells the facade whether privacy
// options are required (the settings menu's privacy button).
class GDPRScript : public eng::Behaviour {
public:
    bool ShowGDPRPopupDone = false;  // the ad service has been started
    bool test = false;               // the request carries the debug settings below
    // Hashed ids of the test devices (a setting), used only with `test`.
    std::array<std::string, 3> testDeviceHashedIds;

    void CallGDPR();

private:
    void OnConsentInfoUpdated(std::optional<sdk::FormError> consentError);
    // Whether privacy options are required, as the service knows it now.
    void ReadPrivacyOptions();
    void ScheduleInitADS();
    void InitADS();
    eng::Routine InitADSAfter(float seconds);

    bool initScheduled_ = false;
};
