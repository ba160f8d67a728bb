#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace Lanekit::Core {

// The base of level definitions.
class AbstractLevelData : public eng::Asset {
public:
    ~AbstractLevelData() override = default;
};

// A level that is a scene, by its name.
class SceneRef : public AbstractLevelData {
public:
    std::string m_ScenePath;
};
// {"scenePath": "..."}
void from_json(const nlohmann::json& j, SceneRef& ref);

}  // namespace Lanekit::Core
