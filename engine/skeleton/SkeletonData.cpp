/*
 * Turns a parsed JSON document into bones, skins, events and animations, and answers lookups by
 * name. from_json fills the four lists in a fixed order, and the later steps lean on the earlier
 * ones: a bone finds its parent among the bones already stored, and animation keys take default
 * values from the events already declared. The same Find methods serve callers and the duplicate
 * checks made during loading. Bad input goes to the json Fail functions, with the offending value
 * passed along.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/util/JsonReader.h"

namespace eng {
namespace {

using json::FailValue;

// A name that is there and not empty.
std::string Name(json::Reader& r, const Json& j) {
    std::string n;
    r.Required("name", n);
    if (!r.Has("name")) FailValue(j, "missing field 'name'");
    if (n.empty()) FailValue(j.at("name"), "empty name");
    return n;
}

// A skin declared by its name alone, or as an object with one.
std::string NameOrObject(const Json& j) {
    // Both spellings give the same result: "default" and {"name": "default"} each yield default.
    // An empty name is refused in either form.
    if (j.is_string()) {
        std::string n = j.get<std::string>();
        if (n.empty()) FailValue(j, "empty name");
        return n;
    }
    json::Reader r(j);
    std::string n = Name(r, j);
    r.Finish();
    return n;
}

}  // namespace

// A linear search with an exact, case-sensitive match. The pointer refers to an element of
// animations_, so reading the data again invalidates it.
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

// Finds the event or creates it with zero values and an empty string. Keys store the address of
// the result, which stays valid as events_ grows because the vector holds pointers and not the
// events themselves.
EventData& SkeletonData::EventNamed(const std::string& name) {
    for (auto& e : events_) {
        if (e->name == name) return *e;
    }
    events_.push_back(std::make_unique<EventData>());
    events_.back()->name = name;
    return *events_.back();
}

// A skeleton file is written by hand or by a tool: a field nobody reads is a misspelling, and a
// list given as anything but an array would be walked as something else; the one reader
// refuses both.
void from_json(const nlohmann::json& j, SkeletonData& data) {
    json::Reader top(j);
    const Json* bones = top.Field("bones");
    const Json* skins = top.Field("skins");
    const Json* events = top.Field("events");
    const Json* anims = top.Field("animations");
    // Must follow the four Field calls: a member not asked for by then counts as unknown.
    top.Finish();
    data.bones_.clear();
    data.events_.clear();
    data.animations_.clear();
    data.skins_.clear();
    // Dereferences its argument, so each caller tests for null first; an absent list simply leaves
    // its part of the data empty.
    auto list = [](const Json* l) -> const Json& {
        if (!l->is_array()) json::FailType(*l, "an array");
        return *l;
    };

    if (bones != nullptr) {
        for (const Json& b : list(bones)) {
            json::Reader r(b);
            BoneData bone;
            bone.name = Name(r, b);
            if (data.FindBone(bone.name) != nullptr) FailValue(b.at("name"), "a second bone named \"" + bone.name + "\"");
            // The position the bone takes when it is pushed below, so bones_[i].index == i holds
            // for the whole list.
            bone.index = static_cast<int>(data.bones_.size());
            // Kept apart from the text so that an absent parent makes a root, while an empty
            // parent name is looked up and refused, no bone having an empty name.
            const bool hasParent = r.Has("parent");
            std::string parent;
            r("parent", parent)("x", bone.x)("y", bone.y)("rotation", bone.rotation)("scaleX", bone.scaleX)("scaleY", bone.scaleY);
            r.Finish();
            if (hasParent) {
                // The bone itself is not stored yet, so it can't be its own parent and no cycle
                // can form. With root at 0 and gun naming root, gun gets index 1 and parent 0;
                // listing gun first is an error.
                const BoneData* p = data.FindBone(parent);
                if (p == nullptr) FailValue(b.at("parent"), "no earlier bone is named \"" + parent + "\"");
                bone.parent = p->index;
            }
            data.bones_.push_back(std::move(bone));
        }
    }

    if (skins != nullptr) {
        for (const Json& s : list(skins)) {
            std::string name = NameOrObject(s);
            if (data.HasSkin(name)) FailValue(s, "a second skin named \"" + name + "\"");
            data.skins_.push_back(std::move(name));
        }
    }

    if (events != nullptr) {
        for (const Json& e : list(events)) {
            // Declared by its name alone, or as an object with its values.
            std::string name;
            // Values are read into a temporary, since the event may be created only after the
            // duplicate check; EventNamed would otherwise return the earlier event and overwrite
            // it.
            EventData values;
            if (e.is_string()) {
                name = NameOrObject(e);
            } else {
                json::Reader r(e);
                name = Name(r, e);
                r("int", values.intValue)("float", values.floatValue)("string", values.stringValue);
                r.Finish();
            }
            if (data.FindEvent(name) != nullptr) FailValue(e, "a second event named \"" + name + "\"");
            EventData& ev = data.EventNamed(name);
            ev.intValue = values.intValue;
            ev.floatValue = values.floatValue;
            ev.stringValue = std::move(values.stringValue);
        }
    }

    // Has to come after the declared events. Keys copy those values as defaults, and a key read
    // first would create its event, making the later declaration look like a duplicate.
    if (anims != nullptr) {
        for (const Json& a : list(anims)) {
            json::Reader r(a);
            Animation anim;
            anim.name = Name(r, a);
            if (data.FindAnimation(anim.name) != nullptr) FailValue(a.at("name"), "a second animation named \"" + anim.name + "\"");
            r.Required("duration", anim.duration);
            // Zero is accepted; such an animation can hold keys at time 0 only.
            if (anim.duration < 0.f) FailValue(a.at("duration"), "negative duration");
            const Json* keys = r.Field("events");
            r.Finish();
            if (keys != nullptr) {
                for (const Json& key : list(keys)) {
                    json::Reader k(key);
                    const std::string name = Name(k, key);
                    float time = 0.f;
                    k.Required("time", time);
                    // Both ends are allowed: with a duration of 0.8, keys at 0 and 0.8 pass and
                    // one at 0.9 is refused.
                    if (time < 0.f || time > anim.duration) {
                        FailValue(key.at("time"), std::to_string(time) + " is outside 0 to the duration " + std::to_string(anim.duration));
                    }
                    // An undeclared name gets its shared EventData here, and later keys of that
                    // name find the same one.
                    const EventData& ev = data.EventNamed(name);
                    SkeletonEvent e;
                    e.data = &ev;
                    e.time = time;
                    // The defaults go in first and the reader then replaces just the fields the
                    // key has. If the event declares int 5, a key without "int" carries 5 and a
                    // key with "int": 7 carries 7; the EventData keeps 5.
                    e.intValue = ev.intValue;
                    e.floatValue = ev.floatValue;
                    e.stringValue = ev.stringValue;
                    k("int", e.intValue)("float", e.floatValue)("string", e.stringValue);
                    k.Finish();
                    anim.events.push_back(std::move(e));
                }
                // Keys may be listed in any order in the file. The sort must be stable, or keys at
                // equal times could swap places.
                std::stable_sort(anim.events.begin(), anim.events.end(),
                                 [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
            }
            data.animations_.push_back(std::move(anim));
        }
    }
}

}  // namespace eng
