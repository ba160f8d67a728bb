#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

// Drives an animated model by named parameters. There are no clips or transitions here: the
// animator records its parameters, triggers and the state last played, so that game code can
// drive it and tests (or a backend) can read what it was told. Parameters are known by name or
// by the id StringToHash gives for the name; a parameter exists from its first Set.
class Animator : public Behaviour {
public:
    float speed = 1.f;

    [[nodiscard]] static int StringToHash(std::string_view name);

    // Enters a state by name (layer and normalised time are recorded, nothing else uses them).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    [[nodiscard]] const std::string& currentState() const { return state_; }
    [[nodiscard]] float currentNormalizedTime() const { return normalizedTime_; }

    // A trigger stays set until ResetTrigger (nothing consumes it).
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), name); }
    void SetTrigger(int id) { SetTrigger(id, {}); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    [[nodiscard]] bool IsTriggerSet(int id) const;
    // How many times the trigger was set since creation.
    [[nodiscard]] int TriggerCount(std::string_view name) const;
    // Every trigger set, by name, in order ("#<id>" for an id never named).
    [[nodiscard]] const std::vector<std::string>& triggerHistory() const { return triggers_; }

    void SetBool(std::string_view name, bool v) { Set(StringToHash(name), name, Kind::Bool).b = v; }
    void SetBool(int id, bool v) { Set(id, {}, Kind::Bool).b = v; }
    void SetFloat(std::string_view name, float v) { Set(StringToHash(name), name, Kind::Float).f = v; }
    void SetFloat(int id, float v) { Set(id, {}, Kind::Float).f = v; }
    void SetInteger(std::string_view name, int v) { Set(StringToHash(name), name, Kind::Int).i = v; }
    void SetInteger(int id, int v) { Set(id, {}, Kind::Int).i = v; }
    // A parameter never set reads false / 0.
    [[nodiscard]] bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    [[nodiscard]] bool GetBool(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    [[nodiscard]] int GetInteger(int id) const;
    [[nodiscard]] bool HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }

private:
    enum class Kind : uint8_t { Bool, Float, Int, Trigger };
    struct Param {
        int id = 0;
        Kind kind = Kind::Bool;
        bool b = false;
        float f = 0.f;
        int i = 0;
        int fired = 0;
        std::string name;
    };
    Param& Set(int id, std::string_view name, Kind kind);
    void SetTrigger(int id, std::string_view name);
    [[nodiscard]] const Param* Find(int id) const;

    std::vector<Param> params_;
    std::vector<std::string> triggers_;
    std::string state_;
    int layer_ = -1;
    float normalizedTime_ = 0.f;
};

}  // namespace eng
