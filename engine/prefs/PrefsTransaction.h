#pragma once

namespace eng {

class PrefsStore;

// Groups the preference writes made while it lives into one all-or-nothing change of the
// current engine's store: Commit() makes them durable together; leaving the scope without it
// (an early return, an exception) undoes them, in the file and in what reads return.
// Transactions nest by joining the outermost one (see PrefsStore).
//
//   eng::PrefsTransaction claim;
//   profile.GainSkin(id);
//   profile.SetCoin(profile.Coin() - price);
//   claim.Commit();
class PrefsTransaction {
public:
    PrefsTransaction();
    ~PrefsTransaction();
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;

    // False when the writes could not be made durable (logged; this run keeps them). A second
    // call does nothing and returns the first one's answer.
    bool Commit();

private:
    PrefsStore* store_;
    bool done_ = false;
    bool committed_ = false;
};

}  // namespace eng
