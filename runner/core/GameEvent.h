#pragma once
#include <functional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"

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
    [[nodiscard]] size_t ListenerCount() const { return m_EventListeners.size(); }

protected:
    // Called at the end of every Raise.
    virtual void Reset() = 0;

private:
    struct Entry {
        IGameEventListener* listener;
        eng::Ref<eng::Object> owner;  // the listener as an engine object, when it is one
        bool owned;
        [[nodiscard]] bool Gone() const { return owned && !owner; }
    };
    std::vector<Entry> m_EventListeners;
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
