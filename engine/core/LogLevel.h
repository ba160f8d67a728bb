#pragma once

namespace eng {

// Apart from engine/core/Log.h so that code which only names a level (a captured log line)
// does not depend on the logging calls.
enum class LogLevel { Info, Warning, Error };

}  // namespace eng
