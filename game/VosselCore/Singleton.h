#pragma once
#include "engine/core/Registry.h"

namespace VosselCore {

// A plain-object singleton: made once with T's public parameterless constructor at the first
// use, never replaced. It lives as long as the engine, so a fresh engine (each test) starts from
// a fresh object instead of inheriting the last run's state.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& instance() { return eng::Registry::Plain<T>(); }
};

}  // namespace VosselCore
