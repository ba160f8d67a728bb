#pragma once
#include <string>

#include "engine/assets/ReadAsset.h"
#include "engine/util/JsonReader.h"
#include "game/AssetPath.h"
#include "game/EnumNames.h"

// The game's data assets are read with the engine's one reader (engine/util/JsonReader.h),
// under the name the game's loaders use; this adds the game's own value types to it.
namespace asset_json = eng::json;

namespace eng::json {

// By enumerator name ("Legendary") or by value (3); only values that have a name.
template <NamedEnum E>
struct ValueReader<E> {
    static void Read(const Json& j, E& out) {
        if (j.is_string()) {
            if (auto e = EnumFromName<E>(j.get_ref<const std::string&>())) {
                out = *e;
                return;
            }
            FailValue(j, "'" + j.get<std::string>() + "' names no enumerator");
        }
        int v = 0;
        if (!j.is_number_integer()) FailType(j, "an enumerator name or number");
        json::Read(j, v);
        if (v < 0 || v >= EnumCount<E>()) FailValue(j, std::to_string(v) + " is no enumerator's value");
        out = static_cast<E>(v);
    }
};

// An asset used by reference (a sprite, a clip): its resource path, loaded when first used.
template <class T>
struct ValueReader<AssetPath<T>> {
    static void Read(const Json& j, AssetPath<T>& out) {
        if (!j.is_string()) FailType(j, "a resource path");
        out = AssetPath<T>(j.get<std::string>());
    }
};

}  // namespace eng::json
