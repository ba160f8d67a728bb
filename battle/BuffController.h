#pragma once
#include "engine/core/Behaviour.h"

// Scene data without fields or behaviour; kept because scenes may carry it.
class BuffController : public eng::Behaviour {};
