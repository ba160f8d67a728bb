#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/events/Callback.h"

namespace eng {

// A data-asset event: listeners in subscription order, a snapshot on each raise, listeners of
// destroyed components dropped. GameEvent<> carries no value, GameEvent<T> one.
//
// Loaded by path like any data asset, an event is shared by everyone who loads that path: the
// way two games wire one raiser to its listeners without knowing each other.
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

namespace detail {
// An event's file holds no data: an object, empty or with a "description" text for the people
// who wire it. Throws nlohmann's errors on anything else.
void CheckEventAsset(const nlohmann::json& j);
}  // namespace detail

template <class... Args>
void from_json(const nlohmann::json& j, GameEvent<Args...>&) {
    detail::CheckEventAsset(j);
}

}  // namespace eng
