/*
 * Holds the layer names in a subsystem of the current engine and translates between names, layer
 * numbers and bit masks. SetNames rewrites the table, and GetMask resolves its names through Find,
 * so a mask reflects the table at the time of the call.
 */
#include "engine/physics2d/LayerMask.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

class LayerTable final : public Subsystem {
public:
    LayerTable() { Reset(); }
    void Reset() {
        for (auto& n : names) n.clear();
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
    std::array<std::string, Layers::kCount> names;
};

LayerTable& Table() { return Engine::Current().Get<LayerTable>(); }

// Name returns a reference, so its empty result needs storage that outlives the call.
const std::string kNoName;

}  // namespace

void Layers::SetNames(std::initializer_list<std::pair<int, std::string>> names) {
    LayerTable& table = Table();
    // Names from an earlier SetNames call don't survive this one.
    table.Reset();
    for (const auto& [layer, name] : names) {
        if (layer < 0 || layer >= kCount) {
            Debug::LogError("Layers: layer " + std::to_string(layer) + " (\"" + name + "\") is outside 0 to 31");
            continue;
        }
        table.names[static_cast<size_t>(layer)] = name;
    }
}

const std::string& Layers::Name(int layer) {
    if (layer < 0 || layer >= kCount) return kNoName;
    return Table().names[static_cast<size_t>(layer)];
}

int Layers::Find(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const LayerTable& table = Table();
    for (int i = 0; i < kCount; ++i) {
        if (table.names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = Layers::Find(n);
        if (layer < 0) {
            Debug::LogWarning("LayerMask.GetMask: no layer is named \"" + std::string(n) + "\"");
            continue;
        }
        // With the built-in names, "Default" and "UI" give 1 | 32 = 33. Repeating a name changes
        // nothing.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace eng
