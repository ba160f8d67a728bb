#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/util/Json.h"

namespace eng {

AssetCache::AssetCache(std::filesystem::path root) : root_(std::move(root)) {}

Object* AssetCache::Find(std::type_index type, const std::string& path) const {
    auto it = byPath_.find({type, path});
    return it == byPath_.end() ? nullptr : it->second.get();
}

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
}

std::unique_ptr<Object> AssetCache::Parse(const std::string& path,
                                          const std::function<std::unique_ptr<Object>(const nlohmann::json&)>& make) const {
    const std::filesystem::path file = root_ / (path + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) {
        Debug::LogError("Resources: cannot read " + file.string());
        return nullptr;
    }
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        // Parse again for the message: it says where the text went wrong.
        try {
            auto again = nlohmann::json::parse(text.str());
            (void)again;
        } catch (const nlohmann::json::exception& e) {
            Debug::LogError("Resources: " + file.string() + ": " + e.what());
        }
        return nullptr;
    }
    try {
        std::unique_ptr<Object> asset = make(j);
        asset->name = file.stem().string();
        return asset;
    } catch (const std::exception& e) {
        // With diagnostics on, the message names the field as a JSON pointer.
        Debug::LogError("Resources: " + file.string() + ": " + e.what());
        return nullptr;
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
    return std::filesystem::is_regular_file(Root() / (std::string(path) + ".json"), ec);
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> out;
    std::error_code ec;
    const std::filesystem::path dir = Root() / std::string(folder);
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::string p(folder);
            if (!p.empty() && p.back() != '/') p += '/';
            out.push_back(p + entry.path().stem().string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace eng
