#pragma once
#include <memory>

#include "engine/events/Callback.h"

// A callback event handed to the services with a request (a rewarded ad's completion, a
// purchase's success), shared with the caller. The caller registers its listeners with itself
// as owner, so a result that arrives after the caller has gone reaches nobody.
using ServiceEvent = std::shared_ptr<eng::Callback<>>;
