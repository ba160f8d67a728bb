#pragma once
#include <exception>
#include <string_view>

namespace eng {

class Object;

namespace detail {
void LogGuarded(std::string_view what, const Object* owner, const char* text);
}

// The exception boundary around every hook, routine step, tween callback and listener: an
// exception is logged as an error with its text and the frame goes on.
template <class F>
void Guard(std::string_view what, const Object* owner, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        detail::LogGuarded(what, owner, e.what());
    } catch (...) {
        detail::LogGuarded(what, owner, "unknown exception");
    }
}

}  // namespace eng
