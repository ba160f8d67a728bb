/*
 * Parameters sit in an unsorted list searched by id, with names hashed to that id first. Writes go
 * through Set, which creates or retypes the entry and returns it for the caller to fill in. Typed
 * reads use Find and give false or 0 when the entry is absent or of another kind. Triggers also
 * append to a history that resetting leaves alone.
 */
#include "engine/render/Animator.h"

#include <algorithm>

namespace eng {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, so ids may be stored or compared freely.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    state_ = std::string(stateName);
    layer_ = layer;
    normalizedTime_ = normalizedTime;
}

const Animator::Param* Animator::Find(int id) const {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.id == id; });
    return it == params_.end() ? nullptr : &*it;
}

// The reference points into params_, so use it before another Set can add an entry.
Animator::Param& Animator::Set(int id, std::string_view name, Kind kind) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.id == id; });
    if (it == params_.end()) {
        params_.push_back(Param{.id = id, .kind = kind});
        // push_back invalidates the old end iterator.
        it = params_.end() - 1;
    }
    it->kind = kind;
    if (it->name.empty() && !name.empty()) it->name = std::string(name);
    return *it;
}

void Animator::SetTrigger(int id, std::string_view name) {
    Param& p = Set(id, name, Kind::Trigger);
    p.b = true;
    ++p.fired;
    // SetTrigger(7) on an unnamed entry logs "#7"; naming it later does not rewrite that.
    triggers_.push_back(p.name.empty() ? "#" + std::to_string(id) : p.name);
}

void Animator::ResetTrigger(int id) {
    auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.id == id; });
    if (it != params_.end() && it->kind == Kind::Trigger) it->b = false;
}

bool Animator::IsTriggerSet(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->kind == Kind::Trigger && p->b;
}

// Kind is not checked, so the count outlasts a change of kind.
int Animator::TriggerCount(std::string_view name) const {
    const Param* p = Find(StringToHash(name));
    return p != nullptr ? p->fired : 0;
}

bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->kind == Kind::Bool && p->b;
}

float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->kind == Kind::Float ? p->f : 0.f;
}

int Animator::GetInteger(int id) const {
    const Param* p = Find(id);
    return p != nullptr && p->kind == Kind::Int ? p->i : 0;
}

}  // namespace eng
