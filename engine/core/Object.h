#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

namespace detail {

// The engine's registry of live objects. A slot's generation changes when its object is
// marked destroyed, so every Ref to it reads null from that moment on, while the memory
// itself is freed later (at the end of the frame, or at once by DestroyImmediate).
class ObjectTable {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    // Inline, so that every Ref dereference reads the table straight from its fixed address.
    static ObjectTable& Get() { return table_; }

    uint32_t Add(Object* object);
    void Retire(uint32_t index);  // the object reads as destroyed from now on
    void Release(uint32_t index); // the slot may be reused
    [[nodiscard]] Object* Lookup(uint32_t index, uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    [[nodiscard]] uint32_t GenerationOf(uint32_t index) const { return slots_[index].generation; }

private:
    static ObjectTable table_;
    std::vector<Slot> slots_;  // slot 0 is never used: index 0 means null (added with the first object)
    std::vector<uint32_t> free_;
};

// "eng::Transform" for T = eng::Transform, read from the compiler's signature text: unlike
// typeid it needs no complete type, so a Ref to a forward-declared class can name it.
template <class T>
constexpr std::string_view TypeNameOf() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t from = signature.find("T = ") + 4;
    constexpr size_t to = signature.find_first_of(";]", from);
    return signature.substr(from, to - from);
}

[[noreturn]] void ThrowDeadRef(std::string_view typeName, bool wasSet);

}  // namespace detail

// What dereferencing a Ref that reads null throws; the hook boundary (eng::Guard) logs it as an
// error and the frame goes on.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of every engine object: scene objects, components and assets. Objects are owned by
// the engine; game code holds them through Ref<T>.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    // False from the moment the object is destroyed (or marked for destruction).
    [[nodiscard]] bool IsAlive() const { return detail::ObjectTable::Get().Lookup(index_, generation_) == this; }
    [[nodiscard]] uint32_t InstanceId() const { return index_; }

private:
    template <class T>
    friend class Ref;
    friend class Engine;
    uint32_t index_;
    uint32_t generation_;
};

// A generation-checked handle: reads null once its object has been destroyed. A default Ref is null.
// Get() and the bool test read null; dereferencing a null Ref throws DeadRefError, so a use
// after destruction fails loudly instead of reading freed or null memory.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}  // NOLINT: a null Ref converts from nullptr
    Ref(T* object) {                  // NOLINT: implicit, as raw pointers are handed around inside a call
        // Through Object: a subclass may declare an IsAlive of its own.
        const Object* o = object;
        if (o != nullptr && o->IsAlive()) {
            index_ = o->index_;
            generation_ = o->generation_;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    [[nodiscard]] T* Get() const {
        if (index_ == 0) return nullptr;
        return static_cast<T*>(detail::ObjectTable::Get().Lookup(index_, generation_));
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Dynamic down-cast; null when the object is gone or of another type.
    template <class U>
    [[nodiscard]] Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    // Engine equality: two handles are equal when they name the same live object or are both null.
    template <class U>
    bool operator==(const Ref<U>& o) const { return static_cast<const Object*>(Get()) == static_cast<const Object*>(o.Get()); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* Checked() const {
        T* object = Get();
        if (object == nullptr) [[unlikely]] detail::ThrowDeadRef(detail::TypeNameOf<T>(), index_ != 0);
        return object;
    }

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
