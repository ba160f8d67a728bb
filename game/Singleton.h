#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Registry.h"

// Component singleton of the battle game: the scene holds exactly one T and everyone finds it
// through Instance(). The lookup never creates a T: a scene that lacks one is a scene error,
// reported in the log at every access.
//
// `Base` lets a singleton extend a component of a lower library that is a singleton itself:
// code below finds the object as a Base, code above as a T.
template <class T, class Base = eng::Behaviour>
class Singleton : public Base {
public:
    // The first active T in the loaded scenes, kept in the engine's registry until it is
    // destroyed (so the lookup starts again after every reload of "Main", and in every fresh
    // engine); null with a log line while there is none.
    [[nodiscard]] static T* Instance() { return eng::Registry::Current().Find<T>(eng::Absent::Report); }

    // Null empties the slot: the next lookup searches again.
    static void SetInstanceBrutely(T* t) { eng::Registry::Current().Register<T>(t); }

    // Run once by the next creation hook of a T in this engine.
    [[nodiscard]] static std::function<void()>& promiseAction() { return eng::Registry::Plain<Promise>().action; }

protected:
    // Subclasses with a creation hook of their own call this one first.
    void Awake() override {
        Base::Awake();
        std::function<void()>& slot = promiseAction();
        // Cleared even when the action throws, so that it runs at most once.
        struct ClearOnExit {
            std::function<void()>& slot;
            ~ClearOnExit() { slot = nullptr; }
        } clear{slot};
        if (slot) {
            const std::function<void()> action = slot;  // the action may reassign the slot
            action();
        }
    }

private:
    struct Promise {
        std::function<void()> action;
    };
};
