#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace eng {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

float FiniteFloat(const nlohmann::json& j, const char* key, float fallback, const std::string& where) {
    if (!j.contains(key)) return fallback;
    const float v = j.at(key).get<float>();
    if (!std::isfinite(v)) Fail(where + "/" + key, "not a finite number");
    return v;
}

// A skeleton file is written by hand or by a tool: a field nobody reads is a misspelling, and a
// list given as anything but an array would be walked as something else.
void Known(const nlohmann::json& j, std::initializer_list<std::string_view> fields, const std::string& where) {
    if (!j.is_object()) Fail(where, std::string("expected an object, found ") + j.type_name());
    for (const auto& [key, value] : j.items()) {
        if (std::find(fields.begin(), fields.end(), key) == fields.end()) Fail(where + "/" + key, "unknown field");
    }
}

const nlohmann::json& List(const nlohmann::json& j, const char* key, const std::string& where) {
    const nlohmann::json& list = j.at(key);
    if (!list.is_array()) Fail(where + "/" + key, std::string("expected an array, found ") + list.type_name());
    return list;
}

std::string Name(const nlohmann::json& item, const std::string& where) {
    if (!item.is_object() || !item.contains("name")) Fail(where, "no name");
    std::string n = item.at("name").get<std::string>();
    if (n.empty()) Fail(where + "/name", "empty name");
    return n;
}

}  // namespace

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : animations_) {
        if (a.name == name) return &a;
    }
    return nullptr;
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    for (const auto& e : events_) {
        if (e->name == name) return e.get();
    }
    return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    for (const BoneData& b : bones_) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

EventData& SkeletonData::EventNamed(const std::string& name) {
    for (auto& e : events_) {
        if (e->name == name) return *e;
    }
    events_.push_back(std::make_unique<EventData>());
    events_.back()->name = name;
    return *events_.back();
}

void from_json(const nlohmann::json& j, SkeletonData& data) {
    if (!j.is_object()) Fail("/", "a skeleton is a JSON object");
    Known(j, {"bones", "skins", "events", "animations"}, "");
    data.bones_.clear();
    data.events_.clear();
    data.animations_.clear();
    data.skins_.clear();

    if (j.contains("bones")) {
        const auto& bones = List(j, "bones", "");
        for (size_t i = 0; i < bones.size(); ++i) {
            const std::string where = "/bones/" + std::to_string(i);
            const auto& b = bones.at(i);
            Known(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, where);
            BoneData bone;
            bone.name = Name(b, where);
            if (data.FindBone(bone.name) != nullptr) Fail(where + "/name", "a second bone named \"" + bone.name + "\"");
            bone.index = static_cast<int>(i);
            if (b.contains("parent") && !b.at("parent").is_null()) {
                const std::string parent = b.at("parent").get<std::string>();
                const BoneData* p = data.FindBone(parent);
                if (p == nullptr) Fail(where + "/parent", "no earlier bone is named \"" + parent + "\"");
                bone.parent = p->index;
            }
            bone.x = FiniteFloat(b, "x", 0.f, where);
            bone.y = FiniteFloat(b, "y", 0.f, where);
            bone.rotation = FiniteFloat(b, "rotation", 0.f, where);
            bone.scaleX = FiniteFloat(b, "scaleX", 1.f, where);
            bone.scaleY = FiniteFloat(b, "scaleY", 1.f, where);
            data.bones_.push_back(std::move(bone));
        }
    }

    if (j.contains("skins")) {
        const auto& skins = List(j, "skins", "");
        for (size_t i = 0; i < skins.size(); ++i) {
            const std::string where = "/skins/" + std::to_string(i);
            const auto& s = skins.at(i);
            if (!s.is_string()) Known(s, {"name"}, where);
            std::string name = s.is_string() ? s.get<std::string>() : Name(s, where);
            if (name.empty()) Fail(where, "empty name");
            if (data.HasSkin(name)) Fail(where, "a second skin named \"" + name + "\"");
            data.skins_.push_back(std::move(name));
        }
    }

    if (j.contains("events")) {
        const auto& events = List(j, "events", "");
        for (size_t i = 0; i < events.size(); ++i) {
            const std::string where = "/events/" + std::to_string(i);
            const auto& e = events.at(i);
            if (!e.is_string()) Known(e, {"name", "int", "float", "string"}, where);
            const std::string name = e.is_string() ? e.get<std::string>() : Name(e, where);
            if (name.empty()) Fail(where, "empty name");
            if (data.FindEvent(name) != nullptr) Fail(where, "a second event named \"" + name + "\"");
            EventData& ev = data.EventNamed(name);
            if (e.is_object()) {
                ev.intValue = e.value("int", 0);
                ev.floatValue = FiniteFloat(e, "float", 0.f, where);
                ev.stringValue = e.value("string", std::string());
            }
        }
    }

    if (j.contains("animations")) {
        const auto& anims = List(j, "animations", "");
        for (size_t i = 0; i < anims.size(); ++i) {
            const std::string where = "/animations/" + std::to_string(i);
            const auto& a = anims.at(i);
            Known(a, {"name", "duration", "events"}, where);
            Animation anim;
            anim.name = Name(a, where);
            if (data.FindAnimation(anim.name) != nullptr) Fail(where + "/name", "a second animation named \"" + anim.name + "\"");
            if (!a.contains("duration")) Fail(where, "no duration");
            anim.duration = FiniteFloat(a, "duration", 0.f, where);
            if (anim.duration < 0.f) Fail(where + "/duration", "negative duration");
            if (a.contains("events")) {
                const auto& keys = List(a, "events", where);
                for (size_t k = 0; k < keys.size(); ++k) {
                    const std::string at = where + "/events/" + std::to_string(k);
                    const auto& key = keys.at(k);
                    Known(key, {"name", "time", "int", "float", "string"}, at);
                    const std::string name = Name(key, at);
                    if (!key.contains("time")) Fail(at, "no time");
                    const float time = FiniteFloat(key, "time", 0.f, at);
                    if (time < 0.f || time > anim.duration) {
                        Fail(at + "/time", std::to_string(time) + " is outside 0 to the duration " + std::to_string(anim.duration));
                    }
                    const EventData& ev = data.EventNamed(name);
                    SkeletonEvent e;
                    e.data = &ev;
                    e.time = time;
                    e.intValue = key.value("int", ev.intValue);
                    e.floatValue = FiniteFloat(key, "float", ev.floatValue, at);
                    e.stringValue = key.value("string", ev.stringValue);
                    anim.events.push_back(std::move(e));
                }
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
            }
            data.animations_.push_back(std::move(anim));
        }
    }
}

}  // namespace eng
