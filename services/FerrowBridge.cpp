#include "services/FerrowBridge.h"

#include "engine/core/Log.h"

bool FerrowBridge::ShowRewarded(AdEvent /*onCompleted*/, AdEvent /*onFailed*/) {
    eng::Debug::Log("Ad not ready");
    return true;
}

void FerrowBridge::LogEvent(const std::string& eventName) { eng::Debug::Log("log game event " + eventName); }
