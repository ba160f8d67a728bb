#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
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
    // Null for none, or when nothing loadable lies at the path: a malformed file is logged by
    // Resources, a missing one here, once per reference (a screen may ask every frame).
    [[nodiscard]] eng::Ref<T> Get() const {
        if (!loaded_ && !path.empty()) {
            loaded_ = eng::Resources::Load<T>(path);
            if (!loaded_ && !reported_ && !eng::Resources::Exists(path)) {
                reported_ = true;
                eng::Debug::LogError("A data asset names \"" + path + "\", where there is no asset");
            }
        }
        return loaded_;
    }
    bool operator==(const AssetPath& o) const { return path == o.path; }

private:
    mutable eng::Ref<T> loaded_;
    mutable bool reported_ = false;  // reads null again under a new engine, which loads afresh
};
