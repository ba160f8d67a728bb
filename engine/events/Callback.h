#pragma once
#include <cstdint>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Object.h"

namespace eng {

// Names a listener so that it can be removed.
struct ListenerId {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerId&) const = default;
};

// A list of listeners called in subscription order. Invoke works on a snapshot: listeners
// added during an invoke are called from the next one. A listener with an owner is held by a
// Ref to it and dropped once its owner is destroyed, so no call ever reaches a dead object.
// An exception from a listener is logged as "Exception in <what> ..." and the rest still run.
template <class... Args>
class Callback {
public:
    using Fn = std::function<void(Args...)>;

    Callback() = default;
    explicit Callback(std::string_view what) : what_(what) {}

    ListenerId AddListener(Fn fn) { return Add(nullptr, std::move(fn)); }
    ListenerId AddListener(Object* owner, Fn fn) { return Add(owner, std::move(fn)); }
    // Called before every listener added so far: a list that answers the newest first.
    ListenerId AddListenerFirst(Object* owner, Fn fn) {
        const ListenerId id = Add(owner, std::move(fn));
        std::rotate(listeners_.begin(), listeners_.end() - 1, listeners_.end());
        return id;
    }
    // Whether the listener is still listed and would be called (its owner, if any, lives).
    [[nodiscard]] bool Contains(ListenerId id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.id == id.id && !(l.hasOwner && !l.owner); });
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.id == id.id; });
    }
    void RemoveListeners(const Object* owner) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.hasOwner && l.owner.Get() == owner; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] size_t GetListenerCount() const { return listeners_.size(); }

    // Returns how many listeners were called (those of destroyed owners are not).
    size_t Invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner; });
        if (listeners_.empty()) return 0;
        const std::vector<Listener> snapshot = listeners_;
        size_t called = 0;
        for (const Listener& l : snapshot) {
            if (l.hasOwner && !l.owner) continue;  // destroyed during this invoke
            Object* owner = l.hasOwner ? l.owner.Get() : nullptr;
            ++called;
            Guard(what_, owner, [&] { l.fn(args...); });
        }
        return called;
    }

private:
    struct Listener {
        uint64_t id;
        bool hasOwner;
        Ref<Object> owner;
        Fn fn;
    };
    ListenerId Add(Object* owner, Fn fn) {
        uint64_t id = ++nextId_;
        listeners_.push_back(Listener{id, owner != nullptr, Ref<Object>(owner), std::move(fn)});
        return ListenerId{id};
    }
    std::vector<Listener> listeners_;
    uint64_t nextId_ = 0;
    std::string_view what_ = "listener";  // a literal: names the list in its error lines
};

}  // namespace eng
