#pragma once
#include "engine/assets/Asset.h"
#include "engine/events/Callback.h"

namespace eng {

// A data-asset event: listeners in subscription order, a snapshot on each raise, listeners of
// destroyed components dropped. GameEvent<> carries no value, GameEvent<T> one.
template <class... Args>
class GameEvent : public Asset {
public:
    ListenerId AddListener(Object* owner, typename Callback<Args...>::Fn fn) { return listeners_.AddListener(owner, std::move(fn)); }
    ListenerId AddListener(typename Callback<Args...>::Fn fn) { return listeners_.AddListener(std::move(fn)); }
    void RemoveListener(ListenerId id) { listeners_.RemoveListener(id); }
    void RemoveListeners(const Object* owner) { listeners_.RemoveListeners(owner); }
    // Returns how many listeners heard it.
    size_t Raise(Args... args) { return listeners_.Invoke(args...); }
    [[nodiscard]] size_t ListenerCount() const { return listeners_.GetListenerCount(); }

private:
    Callback<Args...> listeners_;
};

}  // namespace eng
