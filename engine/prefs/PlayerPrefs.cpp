/*
 * Forwards static preference calls to the current engine's store and keeps the change counters
 * that let readers detect stale values. Writes and deletes change the store first, then note the
 * change, while transactions pair one begin with one commit or rollback.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTransaction.h"

namespace eng {
namespace {
PrefsStore& Store() { return Engine::Current().prefs(); }

// Indexed by PrefValue::index(), so the order must match the variant's alternatives.
constexpr const char* kKindNames[] = {"an int", "a float", "a text"};
}  // namespace

// Kinds must match exactly, with no conversion: after SetInt("k", 3), GetFloat("k", 1.f) returns
// 1.
template <class T>
T PlayerPrefs::Read(std::string_view key, T fallback) {
    PrefsStore& store = Store();
    auto v = store.Get(key);
    if (!v) return fallback;
    if (const T* t = std::get_if<T>(&*v)) return *t;
    // Another kind: someone wrote the key differently, and the reader would otherwise go on
    // with its default without a word (and overwrite the entry at its next write).
    if (store.FirstMismatch(key)) {
        const size_t want = PrefValue(T{}).index();
        Debug::LogError("PlayerPrefs: \"" + std::string(key) + "\" holds " + kKindNames[v->index()] + ", read as " +
                        kKindNames[want] + ": reading the default");
    }
    return fallback;
}

// The later of the key's own change and the last delete of all. A key written at change 3, then
// DeleteAll at change 5, gives 5, as does a key with no entry.
uint64_t PrefsStore::Revision(std::string_view key) const {
    auto it = revisions_.find(key);
    const uint64_t own = it == revisions_.end() ? 0 : it->second;
    return own > allChanged_ ? own : allChanged_;
}

// One counter serves all keys, so a key's number only rises. Rollbacks come here too: undoing a
// write moves the number on, never back.
void PrefsStore::NoteChange(std::string_view key) {
    ++changes_;
    if (auto it = revisions_.find(key); it != revisions_.end()) {
        it->second = changes_;
    } else {
        revisions_.emplace(std::string(key), changes_);
    }
}

void PrefsStore::NoteChangeOfAll() { allChanged_ = ++changes_; }

bool PrefsStore::FirstMismatch(std::string_view key) {
    if (mismatched_.contains(key)) return false;
    mismatched_.emplace(std::string(key), true);
    return true;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Read<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Read<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue));
}
std::optional<PrefValue> PlayerPrefs::Get(std::string_view key) { return Store().Get(key); }
void PlayerPrefs::Set(std::string_view key, const PrefValue& value) {
    PrefsStore& store = Store();
    store.Set(key, value);
    store.NoteChange(key);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
// True for any kind, so a typed read of the same key can still return its default.
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Get(key).has_value(); }
void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsStore& store = Store();
    store.Delete(key);
    store.NoteChange(key);
}
void PlayerPrefs::DeleteAll() {
    PrefsStore& store = Store();
    store.DeleteAll();
    store.NoteChangeOfAll();
}
uint64_t PlayerPrefs::Revision(std::string_view key) { return Store().Revision(key); }
void PlayerPrefs::Save() { Store().Flush(); }
uint64_t PlayerPrefs::RollbackCount() { return Store().rollbacks(); }

// The store is held for the transaction's life, so it must not be replaced (Engine::SetPrefs)
// while one is open.
PrefsTransaction::PrefsTransaction() : store_(&Store()) { store_->BeginTransaction(); }

// After Commit, even a failed one, the level is already closed; a rollback here would end an outer
// transaction's level.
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
