#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class GameObject;
class Transform;

// A template (prefab) is a builder function registered by name: it creates a tree of objects
// and returns its root. Instantiate runs it, places the copy, then runs the creation hooks.
using TemplateBuilder = std::function<GameObject*()>;

class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
};

// A data asset's reference to a template, by its registered name ("" is none).
struct TemplateRef {
    std::string name;
    [[nodiscard]] bool empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty() && Templates::Has(name); }
    bool operator==(const TemplateRef&) const = default;
};
void from_json(const nlohmann::json& j, TemplateRef& t);
void to_json(nlohmann::json& j, const TemplateRef& t);

// The copy keeps the template's local placement, under `parent` when given.
GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
// The copy is placed at a world position and rotation, under `parent` when given.
GameObject* Instantiate(const TemplateRef& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Null, with an error line, when the name is not registered.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace eng
