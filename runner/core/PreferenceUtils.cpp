/*
 * Logs the error line for a stored record that Read could not parse or convert, with its key, type
 * and reason.
 */
#include "runner/core/PreferenceUtils.h"

namespace Lanekit::Core {

void PreferenceUtils::ReportUnreadable(std::string_view key, const std::string& type, const std::string& why) {
    eng::Debug::LogError("PreferenceUtils: the stored \"" + std::string(key) + "\" is not a " + type + " (" + why +
                         "); read as the defaults, the stored text is kept");
}

}  // namespace Lanekit::Core
