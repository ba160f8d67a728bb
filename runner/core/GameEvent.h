#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/events/Callback.h"

namespace Lanekit::Core {

// Hears a kit game event.
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

// The kit's own event asset: listeners are called from the last added to the first, then the
// event resets itself. A listener that is an engine object (a component) is held by a handle:
// once it is destroyed it is no longer called, and it leaves the list at the next raise.
class AbstractGameEvent : public eng::Asset {
public:
    void Raise();
    // Once: a listener already listed is not added again.
    void AddListener(IGameEventListener* listener);
    void RemoveListener(IGameEventListener* listener);
    [[nodiscard]] size_t ListenerCount() const { return m_EventListeners.GetListenerCount(); }

protected:
    // Called at the end of every Raise.
    virtual void Reset() = 0;

private:
    // Drops the ids of listeners the list no longer holds.
    void Prune();

    eng::Callback<> m_EventListeners{"game event listener"};
    std::vector<std::pair<IGameEventListener*, eng::ListenerId>> ids_;  // to find a listener's entry again
};

// A listener whose answer is an action set in code or by the scene.
class GenericGameEventListener : public IGameEventListener {
public:
    std::function<void()> EventHandler;

    void OnEventRaised() override {
        if (EventHandler) EventHandler();
    }
    // Kept for scene wiring; the event lists its listeners itself.
    void Subscribe() {}
    void Unsubscribe() {}
};

}  // namespace Lanekit::Core
