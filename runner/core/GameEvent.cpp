#include "runner/core/GameEvent.h"

#include <algorithm>

#include "engine/core/Guard.h"

namespace Lanekit::Core {

void AbstractGameEvent::AddListener(IGameEventListener* listener) {
    if (listener == nullptr) return;
    for (const Entry& e : m_EventListeners)
        if (e.listener == listener && !e.Gone()) return;
    auto* object = dynamic_cast<eng::Object*>(listener);
    m_EventListeners.push_back(Entry{listener, eng::Ref<eng::Object>(object), object != nullptr});
}

void AbstractGameEvent::RemoveListener(IGameEventListener* listener) {
    std::erase_if(m_EventListeners, [&](const Entry& e) { return e.listener == listener; });
}

void AbstractGameEvent::Raise() {
    std::erase_if(m_EventListeners, [](const Entry& e) { return e.Gone(); });
    // A listener may add or remove listeners as it runs: the raise walks a copy.
    const std::vector<Entry> snapshot = m_EventListeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (it->Gone()) continue;
        IGameEventListener* listener = it->listener;
        eng::Guard("game event listener", it->owner.Get(), [&] { listener->OnEventRaised(); });
    }
    Reset();
}

}  // namespace Lanekit::Core
