/*
 * Turns type_info into readable names for the registry's messages and created objects, and numbers
 * the types that index its slots.
 */
#include "engine/core/Registry.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace eng {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so free releases the buffer; on failure the mangled
    // name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // The last "::" outside template arguments and parameter lists ends the qualification, so
    // "a::Box<b::Item>" gives "Box<b::Item>" and a class local to a function loses "f()::".
    size_t start = 0;
    int depth = 0;
    // In "a::Box<b::Item>" the first "::" sets start to 3, then '<' raises depth to 1 and the
    // inner "::" is skipped.
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

size_t Registry::NextSlot() {
    static std::atomic<size_t> next{0};
    // Atomic because two types may get their numbers on different threads; the count is shared by
    // all engines.
    return next++;
}

void Registry::ReportAbsent(const std::type_info& type) { Debug::Log("Turn on the " + FullTypeName(type) + "!"); }

void Registry::WarnCreating(const std::string& name) {
    Debug::LogWarning("There is no object of type " + name + " in the scene, create new one");
}

}  // namespace eng
