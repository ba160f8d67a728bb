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
    void Set(std::string_view key, const PrefValue& value) override { values_.insert_or_assign(std::string(key), value); }
    void Delete(std::string_view key) override {
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
    }
    void DeleteAll() override { values_.clear(); }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace

std::unique_ptr<PrefsStore> MakeMemoryPrefs() { return std::make_unique<MemoryPrefs>(); }

}  // namespace eng
