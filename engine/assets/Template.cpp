/*
 * Keeps named builder functions and makes game objects from them. The Instantiate overloads all
 * lead to Build, which looks the name up, runs the builder inside an engine batch, then names and
 * places the result. The registry belongs to the process, not to an engine, so registrations
 * outlast any one engine.
 */
#include "engine/assets/Template.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/util/Json.h"

namespace eng {
namespace {
// Created on first use, so static initialisers in other source files can register in any order.
// The transparent comparison allows lookup by string_view without building a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> registry;
    return registry;
}

// Null position or rotation means the builder's own value stays. The result is null for an unknown
// name, a builder that produced nothing, or a root no longer alive.
GameObject* Build(std::string_view name, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("Instantiate: no template named '" + std::string(name) + "'");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    GameObject* root = nullptr;
    // If the builder throws, the assignment never happens and root stays null.
    Guard("template builder", nullptr, [&] { root = it->second(); });
    if (root != nullptr) {
        detail::SetTemplateName(*root, std::string(name));
        // Parenting comes first, so position and rotation are applied with the parent already in
        // place.
        if (parent != nullptr) root->transform().SetParent(parent, false);
        if (position != nullptr) root->transform().SetPosition(*position);
        if (rotation != nullptr) root->transform().SetRotation(*rotation);
    }
    // Reached for a null root too, keeping BeginBatch and EndBatch paired.
    engine.EndBatch();
    // Tested after the batch has ended, so a root destroyed by then is not handed out.
    return root != nullptr && root->IsAlive() ? root : nullptr;
}
}  // namespace

// Registering a name again replaces its builder.
void Templates::Register(std::string name, TemplateBuilder builder) { Registry()[std::move(name)] = std::move(builder); }
bool Templates::Has(std::string_view name) { return Registry().contains(name); }
std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (const auto& [name, _] : Registry()) out.push_back(name);
    return out;
}

// A JSON null becomes an empty name; other values that are not text throw.
void from_json(const nlohmann::json& j, TemplateRef& t) { t.name = j.is_null() ? std::string() : j.get<std::string>(); }
void to_json(nlohmann::json& j, const TemplateRef& t) { j = t.name; }

GameObject* Instantiate(const TemplateRef& t, Transform* parent) { return Build(t.name, parent, nullptr, nullptr); }
GameObject* Instantiate(const TemplateRef& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(t.name, parent, &position, &rotation);
}
GameObject* Instantiate(std::string_view name, Transform* parent) { return Build(name, parent, nullptr, nullptr); }
GameObject* Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(name, parent, &position, &rotation);
}

}  // namespace eng
