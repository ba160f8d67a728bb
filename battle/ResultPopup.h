#pragma once
#include <string>

#include "game/SoundName.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "services/FerrowBridge.h"

// What the win and lose popups share: show the battle's coins, then bank them, plain or
// doubled after a rewarded ad, and reload "Main".
//
// A battle's coins are banked once. The first exit (collect, or a completed double-coins ad)
// banks and reloads; any later exit, ad completion or completion arriving after the reload
// banks nothing. Only one result popup opens per battle: Show does nothing while another one
// is open.
class ResultPopup : public eng::Behaviour {
public:
    eng::Ref<eng::Text> coinCollected;

    void Show();
    void BackBtn();
    void X2_OnClick();

    [[nodiscard]] bool shown() const { return shown_; }
    [[nodiscard]] bool banked() const { return banked_; }
    // The completion event of the latest double-coins request, as handed to the ad service.
    [[nodiscard]] const FerrowBridge::AdEvent& doubleCoinsAd() const { return doubleCoinsAd_; }

protected:
    ResultPopup(SoundName sound, bool logCollected) : sound_(sound), logCollected_(logCollected) {}
    // Whether this result may still open; the shared rule (one popup per battle) comes on top.
    [[nodiscard]] virtual bool MayShow() const { return true; }

private:
    void Bank(bool doubled);
    void OnDoubleCoinsAd();

    SoundName sound_;
    bool logCollected_;
    bool shown_ = false;
    bool banked_ = false;
    FerrowBridge::AdEvent doubleCoinsAd_;
};
