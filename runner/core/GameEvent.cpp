/*
 * Keeps two lists in step: the callback list that calls the listeners, and ids_, which ties a
 * listener's pointer to its entry there for removal and the duplicate check.
 */
#include "runner/core/GameEvent.h"

#include <algorithm>

namespace Lanekit::Core {

void AbstractGameEvent::Prune() {
    std::erase_if(ids_, [&](const auto& entry) { return !m_EventListeners.Contains(entry.second); });
}

void AbstractGameEvent::AddListener(IGameEventListener* listener) {
    if (listener == nullptr) return;
    // Otherwise a new listener at the address of a destroyed one would match the stale id and not
    // be added.
    Prune();
    if (std::any_of(ids_.begin(), ids_.end(), [&](const auto& entry) { return entry.first == listener; })) return;
    // Null for a listener that is no engine object, such as a GenericGameEventListener; the action
    // holds a bare pointer, so such a listener must be removed before it dies.
    auto* object = dynamic_cast<eng::Object*>(listener);
    // Newest first: the list answers from the last added to the first.
    ids_.emplace_back(listener, m_EventListeners.AddListenerFirst(object, [listener] { listener->OnEventRaised(); }));
}

void AbstractGameEvent::RemoveListener(IGameEventListener* listener) {
    std::erase_if(ids_, [&](const auto& entry) {
        if (entry.first != listener) return false;
        m_EventListeners.RemoveListener(entry.second);
        return true;
    });
}

void AbstractGameEvent::Raise() {
    m_EventListeners.Invoke();
    Prune();
    Reset();
}

}  // namespace Lanekit::Core
