#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace eng {

// Owns the loaded and code-made assets of the current engine.
class AssetCache {
public:
    explicit AssetCache(std::filesystem::path root);
    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }

    Object* Find(std::type_index type, const std::string& path) const;
    Object* Store(std::type_index type, const std::string& path, std::unique_ptr<Object> asset);
    Object* Adopt(std::unique_ptr<Object> asset);
    void Clear();

    // Reads and parses "<root>/<path>.json" as a `type`; null with an error line when it
    // cannot. A file that failed is named once: until it changes, asking again reads null
    // without reading it again (a screen may ask for its icon every frame).
    std::unique_ptr<Object> Parse(std::type_index type, const std::string& path,
                                  const std::function<std::unique_ptr<Object>(const nlohmann::json&)>& make);

private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        bool operator==(const FileStamp&) const = default;
    };

    std::filesystem::path root_;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Object>> byPath_;
    std::vector<std::unique_ptr<Object>> adopted_;
    std::map<std::pair<std::type_index, std::string>, FileStamp> failed_;
};

// Data assets are JSON files under content/resources, loaded by path without extension:
// Load<UnitInfo>("Units/TimeLine1/Battle1/Player/UnitInfo") reads ".../UnitInfo.json" and parses
// it with the type's from_json. A missing file returns null; a malformed one logs an error
// naming the file and the field (once while the file stays as it is), and returns null.
// Loaded assets are cached.
class Resources {
public:
    template <class T>
    static Ref<T> Load(std::string_view path);
    // Load for an asset the game cannot do without: a missing file is an error line naming it
    // too (a malformed one already is).
    template <class T>
    static Ref<T> LoadRequired(std::string_view path);
    // Every asset of type T in a folder, by file name.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder);
    [[nodiscard]] static std::filesystem::path Root();
    [[nodiscard]] static bool Exists(std::string_view path);

private:
    static void ReportMissing(std::string_view path);
    static AssetCache& Cache();
    static std::vector<std::string> List(std::string_view folder);
};

template <class T>
Ref<T> Resources::Load(std::string_view pathView) {
    std::string path(pathView);
    AssetCache& cache = Cache();
    if (Object* hit = cache.Find(typeid(T), path)) return Ref<T>(static_cast<T*>(hit));
    auto parsed = cache.Parse(typeid(T), path, [](const nlohmann::json& j) -> std::unique_ptr<Object> {
        auto asset = std::make_unique<T>();
        from_json(j, *asset);
        return asset;
    });
    if (!parsed) return {};
    return Ref<T>(static_cast<T*>(cache.Store(typeid(T), path, std::move(parsed))));
}

template <class T>
Ref<T> Resources::LoadRequired(std::string_view path) {
    Ref<T> asset = Load<T>(path);
    if (!asset && !Exists(path)) ReportMissing(path);
    return asset;
}

template <class T>
std::vector<Ref<T>> Resources::LoadAll(std::string_view folder) {
    std::vector<Ref<T>> out;
    for (const std::string& p : List(folder)) {
        if (Ref<T> r = Load<T>(p)) out.push_back(r);
    }
    return out;
}

}  // namespace eng
