#pragma once
#include "engine/core/Behaviour.h"

namespace VosselCore {

// A marker component without fields or behaviour; scene data may carry it.
class DisableWarning : public eng::Behaviour {};

}  // namespace VosselCore
