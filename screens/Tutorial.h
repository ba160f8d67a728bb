#pragma once
#include "engine/core/Behaviour.h"

// A marker of the scene's tutorial objects; no behaviour.
class Tutorial : public eng::Behaviour {};
