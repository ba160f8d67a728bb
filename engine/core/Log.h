#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/LogLevel.h"

namespace eng {

// Receives every log line. The default sink prints to stderr; tests capture, the app may filter.
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Installs a sink and returns the previous one (an empty sink restores the default).
LogSink SetLogSink(LogSink sink);

[[nodiscard]] const char* ToString(LogLevel level);

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
}  // namespace Debug

}  // namespace eng
