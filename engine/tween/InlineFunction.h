#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace eng::detail {

// A callable holder that keeps callables of up to `Capacity` bytes inside itself and only
// larger ones on the heap, so that setting a tween's setter or callbacks from a pooled
// record does not allocate. It never moves what it holds: tween records stay in place, so
// it needs neither copy nor move (both are deleted).
template <class Signature, std::size_t Capacity = 32>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    // Replaces the held callable. An empty std::function or a nullptr leaves the holder empty.
    template <class F>
    void Emplace(F&& f) {
        using Fn = std::decay_t<F>;
        Reset();
        if constexpr (std::is_same_v<Fn, std::nullptr_t>) {
            return;
        } else {
            if constexpr (std::is_constructible_v<bool, const Fn&> && !std::is_class_v<Fn>) {
                if (!static_cast<bool>(f)) return;  // a null function pointer
            } else if constexpr (requires(const Fn& g) { g == nullptr; }) {
                if (f == nullptr) return;  // an empty std::function
            }
            if constexpr (sizeof(Fn) <= Capacity && alignof(Fn) <= alignof(void*)) {
                ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
                invoke_ = [](void* s, Args... a) -> R { return (*std::launder(static_cast<Fn*>(s)))(std::forward<Args>(a)...); };
                if constexpr (!std::is_trivially_destructible_v<Fn>) {
                    destroy_ = [](void* s) { std::launder(static_cast<Fn*>(s))->~Fn(); };
                }
            } else {
                Fn* heap = new Fn(std::forward<F>(f));
                ::new (static_cast<void*>(storage_)) Fn*(heap);
                invoke_ = [](void* s, Args... a) -> R { return (**std::launder(static_cast<Fn**>(s)))(std::forward<Args>(a)...); };
                destroy_ = [](void* s) { delete *std::launder(static_cast<Fn**>(s)); };
            }
        }
    }

    void Reset() {
        invoke_ = nullptr;
        if (destroy_ != nullptr) {
            auto destroy = destroy_;
            destroy_ = nullptr;
            destroy(storage_);
        }
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    R operator()(Args... args) { return invoke_(storage_, std::forward<Args>(args)...); }

private:
    alignas(void*) unsigned char storage_[Capacity];
    R (*invoke_)(void*, Args...) = nullptr;
    void (*destroy_)(void*) = nullptr;
};

}  // namespace eng::detail
