#pragma once
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

// The type's name as written in code ("Food", "eng::Image"): what "Turn on the ...!" shows.
[[nodiscard]] std::string FullTypeName(const std::type_info& type);
// Logs "Turn on the <type>!".
void ReportMissingSingleton(const std::type_info& type);

// Component singleton of the battle game: the scene holds exactly one T and everyone finds it
// through Instance(). The lookup never creates a T: a scene that lacks one is a scene error,
// reported in the log at every access.
//
// `Base` lets a singleton extend a component of a lower library that is a singleton itself:
// code below finds the object as a Base, code above as a T.
template <class T, class Base = eng::Behaviour>
class Singleton : public Base {
public:
    // One set per closed type. A Ref from an earlier engine or a destroyed scene reads null, so
    // the lookup starts again after every reload of "Main" (and in every fresh test engine).
    static inline eng::Ref<T> instance;
    static inline std::function<void()> promiseAction;  // run once by the next creation hook

    // The first active T in the loaded scenes, kept until it is destroyed; null with a log line
    // while there is none.
    [[nodiscard]] static T* Instance() {
        if (!instance) {
            instance = eng::FindObjectOfType<T>();
            if (!instance) ReportMissingSingleton(typeid(T));
        }
        return instance.Get();
    }

    static void SetInstanceBrutely(T* t) { instance = t; }

protected:
    // Subclasses with a creation hook of their own call this one first.
    void Awake() override {
        Base::Awake();
        // Cleared even when the action throws, so that it runs at most once.
        struct ClearOnExit {
            ~ClearOnExit() { promiseAction = nullptr; }
        } clear;
        if (promiseAction) {
            const std::function<void()> action = promiseAction;  // the action may reassign the slot
            action();
        }
    }
};
