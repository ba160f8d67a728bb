#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/util/JsonReader.h"

// How a data file refers to the engine's assets and templates.
namespace eng::json {

// A template by its registered name.
template <>
struct ValueReader<TemplateRef> {
    static void Read(const Json& j, TemplateRef& out) {
        if (!j.is_string()) FailType(j, "a template name");
        out.name = j.get<std::string>();
    }
};

// Another asset: a text is its resource path (the asset is loaded, and shared with every other
// reference to that path); an object is the asset written in place.
template <class T>
    requires std::is_base_of_v<Asset, T>
struct ValueReader<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out) {
        if (j.is_null()) {
            out = nullptr;
        } else if (j.is_string()) {
            const std::string& path = j.get_ref<const std::string&>();
            out = Resources::Load<T>(path);
            if (!out) FailValue(j, "no asset at '" + path + "' (missing or malformed)");
        } else if (j.is_object()) {
            // Handed to the engine only once it parsed: a bad element leaves nothing behind.
            auto asset = std::make_unique<T>();
            from_json(j, *asset);
            out = static_cast<T*>(detail::AdoptAsset(std::move(asset)));
        } else {
            FailType(j, "a resource path or an object");
        }
    }
};

}  // namespace eng::json
