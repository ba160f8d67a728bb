#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTransaction.h"

namespace eng {
namespace {
PrefsStore& Store() { return Engine::Current().prefs(); }

template <class T>
T Read(std::string_view key, T fallback) {
    auto v = Store().Get(key);
    if (!v) return fallback;
    if (const T* t = std::get_if<T>(&*v)) return *t;
    return fallback;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Read<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Get(key).has_value(); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Flush(); }
uint64_t PlayerPrefs::RollbackCount() { return Store().rollbacks(); }

// The store is held for the transaction's life, so it must not be replaced (Engine::SetPrefs)
// while one is open.
PrefsTransaction::PrefsTransaction() : store_(&Store()) { store_->BeginTransaction(); }

PrefsTransaction::~PrefsTransaction() {
    if (!done_) store_->RollbackTransaction();
}

bool PrefsTransaction::Commit() {
    if (!done_) {
        done_ = true;
        committed_ = store_->CommitTransaction();
    }
    return committed_;
}

}  // namespace eng
