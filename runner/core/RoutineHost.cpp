#include "runner/core/RoutineHost.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Lanekit::Core {
namespace {
// The host of the current engine: a handle from an earlier engine reads empty.
eng::Ref<RoutineHostComponent>& Stored() {
    static eng::Ref<RoutineHostComponent> host;
    return host;
}
}  // namespace

RoutineHostComponent& RoutineHost::Instance() {
    eng::Ref<RoutineHostComponent>& host = Stored();
    if (RoutineHostComponent* live = host.Get()) return *live;
    eng::GameObject* obj = eng::GameObject::Create(kObjectName);
    eng::DontDestroyOnLoad(obj);
    host = obj->AddComponent<RoutineHostComponent>();
    return *host.Get();
}

eng::RoutineHandle RoutineHost::StartRoutine(eng::Routine routine) { return Instance().StartRoutine(std::move(routine)); }

void RoutineHost::StopRoutine(eng::RoutineHandle& handle) {
    if (!handle) return;
    // A host gone with its engine took its routines along: there is nothing left to stop.
    if (RoutineHostComponent* host = Stored().Get()) host->StopRoutine(handle);
    handle = {};
}

}  // namespace Lanekit::Core
