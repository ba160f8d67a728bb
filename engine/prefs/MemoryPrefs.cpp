/*
 * Keeps preferences in a sorted map that lives no longer than the store. Each change first hands
 * its key to Remember, whose undo record lets a rollback put old values back through Restore.
 */
#include <map>

#include "engine/prefs/PrefsStore.h"

namespace eng {
namespace {

class MemoryPrefs final : public PrefsStore {
public:
    std::optional<PrefValue> Get(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void Set(std::string_view key, const PrefValue& value) override {
        Remember(key);
        values_.insert_or_assign(std::string(key), value);
    }
    void Delete(std::string_view key) override {
        Remember(key);
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }
    void DeleteAll() override {
        // Remember reads the old value through Get, so every key must be recorded before the map
        // is cleared.
        for (const auto& [key, value] : values_) Remember(key);
        values_.clear();
    }

protected:
    // Edits the map directly; UndoAll is walking the undo record while this runs.
    void Restore(std::string_view key, const std::optional<PrefValue>& value) override {
        if (value) {
            values_.insert_or_assign(std::string(key), *value);
        } else if (auto it = values_.find(key); it != values_.end()) {
            values_.erase(it);
        }
    }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace

std::unique_ptr<PrefsStore> MakeMemoryPrefs() { return std::make_unique<MemoryPrefs>(); }

}  // namespace eng
