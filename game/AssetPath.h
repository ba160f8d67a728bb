#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"

// A data asset's reference to another asset (a sprite, a clip) by resource path, loaded on first
// use and then kept, so that a screen refreshing its icon every frame does not search the cache
// each time. "" is none.
template <class T>
class AssetPath {
public:
    AssetPath() = default;
    explicit AssetPath(std::string p) : path(std::move(p)) {}

    std::string path;

    [[nodiscard]] bool empty() const { return path.empty(); }
    // Null for none, or when nothing loadable lies at the path (Resources logs a malformed file).
    [[nodiscard]] eng::Ref<T> Get() const {
        if (!loaded_ && !path.empty()) loaded_ = eng::Resources::Load<T>(path);
        return loaded_;
    }
    bool operator==(const AssetPath& o) const { return path == o.path; }

private:
    mutable eng::Ref<T> loaded_;  // reads null again under a new engine, which loads afresh
};
