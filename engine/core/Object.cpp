#include "engine/core/Object.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace eng {
namespace detail {

// Constant-initialized (both vectors start empty), so it is ready before any dynamic
// initialization creates an object, and is torn down after all of them.
constinit ObjectTable ObjectTable::table_;

uint32_t ObjectTable::Add(Object* object) {
    if (slots_.empty()) slots_.push_back(Slot{});
    if (!free_.empty()) {
        uint32_t i = free_.back();
        free_.pop_back();
        slots_[i].object = object;
        return i;
    }
    slots_.push_back(Slot{object, 1});
    return static_cast<uint32_t>(slots_.size() - 1);
}

void ObjectTable::Retire(uint32_t index) {
    if (index == 0 || index >= slots_.size()) return;
    ++slots_[index].generation;
}

void ObjectTable::Release(uint32_t index) {
    if (index == 0 || index >= slots_.size()) return;
    Slot& s = slots_[index];
    if (s.object == nullptr) return;
    s.object = nullptr;
    ++s.generation;
    free_.push_back(index);
}

void LogGuarded(std::string_view what, const Object* owner, const char* text) {
    std::string line = "Exception in ";
    line += what;
    if (owner != nullptr) {
        // A component goes by its object's name, which may have changed since it was added.
        const auto* component = dynamic_cast<const Component*>(owner);
        line += " of '";
        line += component != nullptr ? component->gameObject().name : owner->name;
        line += "'";
    }
    line += ": ";
    line += text;
    Debug::LogError(line);
}

void ThrowDeadRef(std::string_view typeName, bool wasSet) {
    const std::string ref = "Ref<" + std::string(typeName) + ">";
    throw DeadRefError(wasSet ? ref + " dereferenced after its object was destroyed" : "null " + ref + " dereferenced");
}

}  // namespace detail

Object::Object() {
    auto& table = detail::ObjectTable::Get();
    index_ = table.Add(this);
    generation_ = table.GenerationOf(index_);
}

Object::~Object() { detail::ObjectTable::Get().Release(index_); }

}  // namespace eng
