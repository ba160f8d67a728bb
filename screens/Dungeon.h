#pragma once
#include "engine/core/Behaviour.h"

// A marker of the scene's dungeon objects; no behaviour.
class Dungeon : public eng::Behaviour {};
