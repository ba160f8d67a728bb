#include "engine/prefs/PrefsStore.h"

#include "engine/core/Log.h"

namespace eng {

void PrefsStore::BeginTransaction() {
    if (depth_++ > 0) return;
    doomed_ = false;
    undo_.clear();
    BeginDurable();
}

bool PrefsStore::CommitTransaction() {
    if (depth_ == 0) {
        Debug::LogError("Preference store: commit without a transaction");
        return false;
    }
    if (--depth_ > 0) return !doomed_;
    if (doomed_) {
        // Already undone when the inner level rolled back; what came after is undone now.
        RollbackDurable();
        UndoAll();
        Debug::LogError("Preference store: a transaction was rolled back inside another; none of its writes are kept");
        return false;
    }
    const bool durable = CommitDurable();
    undo_.clear();
    return durable;
}

void PrefsStore::RollbackTransaction() {
    if (depth_ == 0) {
        Debug::LogError("Preference store: rollback without a transaction");
        return;
    }
    --depth_;
    if (depth_ > 0) {
        // The outermost level still owns the file's transaction: undo the memory now and let
        // its commit discard the file's side too.
        doomed_ = true;
        UndoAll();
        return;
    }
    RollbackDurable();
    UndoAll();
}

void PrefsStore::Remember(std::string_view key) {
    if (depth_ == 0 || undo_.contains(key)) return;
    undo_.emplace(std::string(key), Get(key));
}

void PrefsStore::UndoAll() {
    for (const auto& [key, value] : undo_) {
        Restore(key, value);
        NoteChange(key);  // a reader that derived something from the undone value must redo it
    }
    // Later writes of a doomed transaction are recorded afresh against the restored values.
    undo_.clear();
    ++rollbacks_;
}

}  // namespace eng
