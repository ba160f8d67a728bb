#pragma once

// The side a unit or base fights for.
enum class Faction { Blue = 0, Red = 1 };
