/*
 * Awaits a routine inside a try block and turns an exception that ends it into one line of text
 * for a callback.
 */
#include "content/drive/BotRoutine.h"

#include <exception>
#include <utility>

namespace content::drive {

eng::Routine Watched(eng::Routine body, std::string owner, std::function<void(const std::string&)> failed) {
    std::string why;
    bool ended = true;
    try {
        co_await std::move(body);
    } catch (const GaveUp& e) {
        // Caught ahead of its base std::exception, so its text goes out without the owner's
        // prefix.
        ended = false;
        why = e.what();
    } catch (const std::exception& e) {
        ended = false;
        why = "Exception in routine of '" + owner + "': " + e.what();
    } catch (...) {
        ended = false;
        why = "Exception in routine of '" + owner + "': an exception of unknown type";
    }
    if (!ended && failed) failed(why);
}

}  // namespace content::drive
