/*
 * Finds, parses and keeps JSON assets for the current engine. Resources::Load asks Find first,
 * then Parse, and hands a success to Store; the cache owns the object and callers get a reference
 * to it. Assets made in code or written in place go to Adopt and have no path to be found by.
 * Failures are remembered apart from assets, so a corrected file can load later without a restart.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/util/Json.h"
#include "engine/util/JsonReader.h"

namespace eng {

AssetCache::AssetCache(std::filesystem::path root) : root_(std::move(root)) {}

// The type is part of the key: one path loaded as two types gives two separate objects.
Object* AssetCache::Find(std::type_index type, const std::string& path) const {
    auto it = byPath_.find({type, path});
    return it == byPath_.end() ? nullptr : it->second.get();
}

// Storing under a key already in use destroys the object held there, which is why Load calls Find
// beforehand.
Object* AssetCache::Store(std::type_index type, const std::string& path, std::unique_ptr<Object> asset) {
    auto& slot = byPath_[{type, path}];
    slot = std::move(asset);
    return slot.get();
}

Object* AssetCache::Adopt(std::unique_ptr<Object> asset) {
    adopted_.push_back(std::move(asset));
    return adopted_.back().get();
}

void AssetCache::Clear() {
    byPath_.clear();
    adopted_.clear();
    // Forgetting failures as well lets a malformed file be read and reported again.
    failed_.clear();
}

std::unique_ptr<Object> AssetCache::Parse(std::type_index type, const std::string& path,
                                          const std::function<std::unique_ptr<Object>(const nlohmann::json&)>& make) {
    const std::filesystem::path file = root_ / (path + ".json");
    std::error_code ec;
    // A folder named like a file is no asset; a device or a pipe is a file that cannot be one.
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    // A missing file is neither logged nor remembered, so one that appears later is picked up by
    // the next request.
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return nullptr;
    FileStamp stamp;
    stamp.size = std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    stamp.written = std::filesystem::last_write_time(file, ec);
    const auto key = std::make_pair(type, path);
    // Equal size and write time count as unchanged; a difference in either leads to a new read.
    if (auto it = failed_.find(key); it != failed_.end() && it->second == stamp) return nullptr;
    auto fail = [&](const std::string& line) -> std::unique_ptr<Object> {
        Debug::LogError("Resources: " + line);
        failed_[key] = stamp;
        return nullptr;
    };
    std::string error;
    std::optional<Json> j = ReadJsonFile(file, &error);
    if (!j) return fail(file.string() + ": " + error);
    try {
        std::unique_ptr<Object> asset = make(*j);
        // The name is the last part of the path: "Units/Archer" gives "Archer".
        asset->name = file.stem().string();
        failed_.erase(key);
        return asset;
    } catch (const std::exception& e) {
        // Errors thrown by the type's from_json end here, so callers of Parse see null and the
        // partly filled asset is dropped.
        return fail(json::ErrorLine(file.string(), e));
    }
}

void Resources::ReportMissing(std::string_view path) {
    Debug::LogError("Resources: the required asset \"" + std::string(path) + "\" is missing (no " +
                    (Root() / (std::string(path) + ".json")).string() + ")");
}

AssetCache& Resources::Cache() { return Engine::Current().assets(); }
std::filesystem::path Resources::Root() { return Cache().root(); }

bool Resources::Exists(std::string_view path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(Root() / (std::string(path) + ".json"), ec);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path dir = Root() / std::string(folder);
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception. Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::string p(folder);
            // "Units" and "Units/" both give "Units/Archer", the same key a direct Load of that
            // path uses.
            if (!p.empty() && p.back() != '/') p += '/';
            out.push_back(p + entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting makes LoadAll's result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
