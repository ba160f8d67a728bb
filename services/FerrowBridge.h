#pragma once
#include <memory>
#include <string>

#include "game/Singleton.h"
#include "engine/events/Callback.h"

// The studio facade through which the battle game reaches the monetisation services. This
// stand-in serves the battle's calls only: no ad is ever loaded, so a rewarded request logs
// "Ad not ready" and invokes neither event; game events are written to the log.
class FerrowBridge : public Singleton<FerrowBridge> {
public:
    // A rewarded ad's result events, shared with the caller: a caller that has gone away by the
    // time the ad closes leaves an event whose listeners (owned by it) are dropped.
    using AdEvent = std::shared_ptr<eng::Callback<>>;

    // Exactly one of the two events is invoked when an ad that this call started has closed;
    // neither when no ad was ready. Always true.
    bool ShowRewarded(AdEvent onCompleted, AdEvent onFailed);
    // Writes "log game event " + the name.
    void LogEvent(const std::string& eventName);
};
