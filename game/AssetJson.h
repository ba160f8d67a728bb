#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/AssetPath.h"
#include "game/EnumNames.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"

// Reading the battle game's data assets from JSON. Types are strict (a number where a text is
// due, a fraction or a boolean where an integer is due, an unknown enumerator all throw), and
// every error names its field as a JSON pointer, which Resources prints with the file name.
// A missing or null field keeps the default that the class gives it.
namespace asset_json {

using Json = nlohmann::json;

[[noreturn]] void FailType(const Json& at, std::string_view expected);
[[noreturn]] void FailValue(const Json& at, const std::string& what);

void Read(const Json& j, int& out);
void Read(const Json& j, bool& out);
void Read(const Json& j, float& out);
void Read(const Json& j, std::string& out);
void Read(const Json& j, eng::TemplateRef& out);

// By enumerator name ("Legendary") or by value (3); only values that have a name.
template <NamedEnum E>
void Read(const Json& j, E& out) {
    if (j.is_string()) {
        if (auto e = EnumFromName<E>(j.get_ref<const std::string&>())) {
            out = *e;
            return;
        }
        FailValue(j, "'" + j.get<std::string>() + "' names no enumerator");
    }
    int v = 0;
    if (!j.is_number_integer()) FailType(j, "an enumerator name or number");
    Read(j, v);
    if (v < 0 || v >= EnumCount<E>()) FailValue(j, std::to_string(v) + " is no enumerator's value");
    out = static_cast<E>(v);
}

// Another asset: a text is its resource path (the asset is loaded, and shared with every other
// reference to that path); an object is the asset written in place.
template <class T>
    requires std::is_base_of_v<eng::Asset, T>
void Read(const Json& j, eng::Ref<T>& out) {
    if (j.is_null()) {
        out = nullptr;
    } else if (j.is_string()) {
        const std::string& path = j.get_ref<const std::string&>();
        out = eng::Resources::Load<T>(path);
        if (!out) FailValue(j, "no asset at '" + path + "' (missing or malformed)");
    } else if (j.is_object()) {
        // Handed to the engine only once it parsed: a bad element leaves nothing behind.
        auto asset = std::make_unique<T>();
        from_json(j, *asset);
        out = static_cast<T*>(eng::detail::AdoptAsset(std::move(asset)));
    } else {
        FailType(j, "a resource path or an object");
    }
}

// An asset used by reference (a sprite, a clip): its resource path, loaded when first used.
template <class T>
void Read(const Json& j, AssetPath<T>& out) {
    if (!j.is_string()) FailType(j, "a resource path");
    out = AssetPath<T>(j.get<std::string>());
}

template <class T>
void Read(const Json& j, std::vector<T>& out);
template <class T, size_t N>
void Read(const Json& j, std::array<T, N>& out);

// A record embedded in an asset: its own from_json.
template <class T>
    requires(std::is_class_v<T> && requires(const Json& json, T& t) { from_json(json, t); })
void Read(const Json& j, T& out) {
    from_json(j, out);
}

template <class T>
void Read(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) FailType(j, "an array");
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) Read(j[i], items[i]);
    out = std::move(items);
}

template <class T, size_t N>
void Read(const Json& j, std::array<T, N>& out) {
    if (!j.is_array()) FailType(j, "an array");
    if (j.size() != N) FailValue(j, "expected " + std::to_string(N) + " entries, found " + std::to_string(j.size()));
    for (size_t i = 0; i < N; ++i) Read(j[i], out[i]);
}

// Reads the fields of one JSON object and rejects fields that no one claimed, so that a
// misspelt field fails loudly instead of silently keeping its default.
class Reader {
public:
    explicit Reader(const Json& j);

    template <class T>
    Reader& operator()(const char* key, T& out) {
        claimed_.push_back(key);
        auto it = j_.find(key);
        if (it != j_.end() && !it->is_null()) Read(*it, out);
        return *this;
    }
    // A field accepted for compatibility but not stored.
    Reader& Ignore(const char* key) {
        claimed_.push_back(key);
        return *this;
    }
    void Finish() const;

private:
    const Json& j_;
    std::vector<std::string_view> claimed_;
};

}  // namespace asset_json
