#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace eng {

// The type's name as written in code ("Food", "eng::Image").
[[nodiscard]] std::string FullTypeName(const std::type_info& type);
// The class name without its namespaces ("VosselCore::UIController" -> "UIController");
// template arguments are kept as they are.
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);

// What a lookup does while no live object of its type is registered.
enum class Absent : uint8_t {
    ReadNull,           // registered objects only: null until a builder registers one
    Report,             // the first active one in the loaded scenes; none: "Turn on the <T>!" at every read
    CreateWithWarning,  // the first active one; none: a warning, then a new one on an object named after the class
    CreateSilently,     // the first active one; none: a new one on an object named after the class
};

// What registering does when another live object of the type holds the slot.
enum class Duplicate : uint8_t {
    Replace,  // the newcomer takes the slot
    Refuse,   // the first stays; Register returns false and the newcomer decides its own fate
    Drop,     // the first stays; the newcomer's scene object is destroyed
};

// How long a registered object lives.
enum class Lifetime : uint8_t {
    Scene,  // with the scene that holds it
    Run,    // its scene object survives scene loads
};

// The engine's one way to find an object by its type: one slot per type and engine. Builders
// register the objects they make; lookups name what happens when there is none. A slot holds a
// Ref, so an object destroyed (a scene load) reads null at once and the next lookup starts
// over; each engine has its own registry, so one engine never sees another's objects.
//
// Plain objects (no scene object) live in the registry as long as the engine: Plain<T>() makes
// one with T's parameterless constructor at the first use. An engine system (a Subsystem) is
// found the same way, and runs at its phases of the frame.
//
//     class Hud : public eng::Behaviour {
//     public:
//         static Hud* Instance() { return eng::Registry::Current().Find<Hud>(eng::Absent::Report); }
//     };
//     eng::Registry::Current().Register<Hud>(hud, eng::Duplicate::Drop, eng::Lifetime::Run);
//     Scores& scores = eng::Registry::Plain<Scores>();
class Registry final : public Subsystem {
public:
    [[nodiscard]] static Registry& Current() { return Engine::Current().Get<Registry>(); }

    // The registered T; when there is none, what `absent` says. A T found in the scenes or
    // created is registered (a created one only after its creation hooks have run: a lookup from
    // T's own Awake finds it through the scene search).
    template <class T>
    [[nodiscard]] T* Find(Absent absent) {
        Ref<Object>& slot = SlotOf<T>();
        if (Object* live = slot.Get()) [[likely]] return static_cast<T*>(live);
        if (absent == Absent::ReadNull) return nullptr;
        if (T* found = Engine::Current().FindObjectOfType<T>()) {
            slot = found;
            return found;
        }
        if (absent == Absent::Report) {
            ReportAbsent(typeid(T));
            return nullptr;
        }
        const std::string name = ShortTypeName(typeid(T));
        if (absent == Absent::CreateWithWarning) WarnCreating(name);
        T* made = GameObject::Create(name)->template AddComponent<T>();
        // The creation hooks may have looked up other types, growing the slots: look T's up again.
        Ref<Object>& mine = SlotOf<T>();
        mine = made;
        return static_cast<T*>(mine.Get());
    }

    // Puts `object` in T's slot, as `duplicate` and `lifetime` say (a null object empties the
    // slot). False when another live T keeps the slot.
    template <class T>
    bool Register(T* object, Duplicate duplicate = Duplicate::Replace, Lifetime lifetime = Lifetime::Scene) {
        Ref<Object>& slot = SlotOf<T>();
        if (Object* held = slot.Get(); held != nullptr && held != object && duplicate != Duplicate::Replace) {
            if (duplicate == Duplicate::Drop) eng::Destroy(&static_cast<Component*>(object)->gameObject());
            return false;
        }
        slot = object;
        if (lifetime == Lifetime::Run) eng::DontDestroyOnLoad(&static_cast<Component*>(object)->gameObject());
        return true;
    }

    // Empties T's slot when `object` holds it.
    template <class T>
    void Unregister(const T* object) {
        Ref<Object>& slot = SlotOf<T>();
        if (slot.Get() == object) slot = nullptr;
    }

    // The engine's one plain T, made at the first use.
    template <class T>
    [[nodiscard]] static T& Plain() {
        if constexpr (std::is_base_of_v<Subsystem, T>) {
            return Engine::Current().Get<T>();
        } else {
            return Engine::Current().Get<Held<T>>().object;
        }
    }

private:
    template <class T>
    struct Held final : Subsystem {
        T object;
    };

    // One slot number per type, given on first use in the process: a lookup is an index.
    template <class T>
    Ref<Object>& SlotOf() {
        static const size_t index = NextSlot();
        if (index >= slots_.size()) [[unlikely]] slots_.resize(index + 1);
        return slots_[index];
    }

    static size_t NextSlot();
    static void ReportAbsent(const std::type_info& type);
    static void WarnCreating(const std::string& name);

    std::vector<Ref<Object>> slots_;
};

}  // namespace eng
