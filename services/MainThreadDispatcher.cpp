#include "services/MainThreadDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

void MainThreadDispatcher::initMainThreadDispatcher(bool visible) {
    if (instance()) return;
    eng::GameObject* go = eng::GameObject::Create("MainThreadExecuter");
    eng::DontDestroyOnLoad(go);
    auto* dispatcher = go->AddComponent<MainThreadDispatcher>();
    dispatcher->visible = visible;
    eng::Registry::Current().Register<MainThreadDispatcher>(dispatcher);
}

void MainThreadDispatcher::executeRoutine(eng::Routine routine) {
    if (!instance() || routine.done()) return;
    // Shared so the action stays copyable; the routine itself moves once, into its host.
    auto held = std::make_shared<eng::Routine>(std::move(routine));
    executeOnFrame([held] {
        if (MainThreadDispatcher* dispatcher = instance()) dispatcher->StartRoutine(std::move(*held));
    });
}

void MainThreadDispatcher::Awake() {
    eng::DontDestroyOnLoad(&gameObject());
    (void)eng::Registry::Current().Register<MainThreadDispatcher>(this, eng::Duplicate::Refuse);
}

void MainThreadDispatcher::OnDisable() {
    eng::Registry::Current().Unregister<MainThreadDispatcher>(this);
}

void MainThreadDispatcher::Drain(ActionQueue& queue, std::vector<ActionQueue::Action>& batch) {
    if (queue.Empty()) return;
    queue.TakeAll(batch);
    // Each action behind its own boundary: one that throws does not cost the rest their turn.
    for (auto& action : batch) eng::Guard("dispatched action", this, action);
    batch.clear();
}
