#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/AssetPath.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Asset.h"

namespace eng::json {
class Reader;
}

// The common head of named content. Fields keep their C++ defaults until the asset sets them.
class BaseData : public eng::Asset {
public:
    int id = 0;
    // The display name. It hides eng::Object::name, which holds the asset's file name (read that
    // one through an eng::Object reference).
    std::string name;
    AssetPath<eng::Sprite> icon;
    std::string description;
};

// The four BaseData fields; the subclass's reader adds its own and finishes.
void ReadBaseData(eng::json::Reader& r, BaseData& d);
