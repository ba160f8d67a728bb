#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"

namespace eng {

// A named event of a skeleton. Each name has one EventData, owned by its SkeletonData, so an
// event is recognised by identity: `e.data == skeletonData.FindEvent("hit")`.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

// One key of an animation's event timeline, handed to the event callbacks.
struct SkeletonEvent {
    const EventData* data = nullptr;
    float time = 0.f;  // seconds from the animation's start
    int intValue = 0;  // the key's values: its own, else its EventData's
    float floatValue = 0.f;
    std::string stringValue;
};

struct Animation {
    std::string name;
    float duration = 0.f;
    std::vector<SkeletonEvent> events;  // by time; equal times keep the file's order
};

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // index of the parent bone, always before this one; -1 for a root
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;  // set-up pose, rotation in degrees
};

// Skeleton data, a data asset loaded with Resources::Load<SkeletonData>(path). The JSON:
//
//   { "bones": [ {"name": "root"},
//                {"name": "gun", "parent": "root", "x": 0.4, "y": 0.6, "rotation": 0, "scaleX": 1, "scaleY": 1} ],
//     "skins": ["default", "Timeline_1_Battle_1"],
//     "events": [ {"name": "hit", "int": 0, "float": 0, "string": ""} ],
//     "animations": [ {"name": "attack", "duration": 0.8,
//                      "events": [ {"name": "hit", "time": 0.4} ]} ] }
//
// Every member is optional except the names and an animation's duration. A bone's parent
// comes before it. Events used by an animation need not be declared; a key may carry its own
// "int", "float" and "string". Event times lie within 0 and the duration. Names are unique
// within bones, skins, events and animations. A file breaking these rules is refused with an
// error naming the member.
class SkeletonData : public Asset {
public:
    [[nodiscard]] const Animation* FindAnimation(std::string_view name) const;
    [[nodiscard]] const EventData* FindEvent(std::string_view name) const;
    [[nodiscard]] const BoneData* FindBone(std::string_view name) const;
    [[nodiscard]] bool HasSkin(std::string_view name) const;

    [[nodiscard]] const std::vector<BoneData>& bones() const { return bones_; }
    [[nodiscard]] const std::vector<Animation>& animations() const { return animations_; }
    [[nodiscard]] const std::vector<std::string>& skins() const { return skins_; }

    friend void from_json(const nlohmann::json& j, SkeletonData& data);

private:
    EventData& EventNamed(const std::string& name);

    std::vector<BoneData> bones_;
    std::vector<std::unique_ptr<EventData>> events_;  // stable addresses: events compare by them
    std::vector<Animation> animations_;
    std::vector<std::string> skins_;
};

void from_json(const nlohmann::json& j, SkeletonData& data);

}  // namespace eng
