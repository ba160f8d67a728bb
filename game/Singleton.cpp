/*
 * Makes readable type names for log lines, such as the one that reports an absent singleton.
 */
#include "game/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so std::free must release it; if demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void ReportMissingSingleton(const std::type_info& type) { eng::Debug::Log("Turn on the " + FullTypeName(type) + "!"); }
