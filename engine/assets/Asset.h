#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// Base of data assets: editor-authored data, loaded by path (Resources) or made in code.
class Asset : public Object {};

namespace detail {
Object* AdoptAsset(std::unique_ptr<Object> asset);
}

// Makes an asset in code (tests, scene builders); the engine owns it until shutdown.
template <class T>
T* CreateAsset() {
    static_assert(std::is_base_of_v<Object, T>);
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    detail::AdoptAsset(std::move(owned));
    return raw;
}

}  // namespace eng
