#pragma once

// The kind of fight the battle controller runs.
enum class GameMode { Battle = 0, ZombieRush = 1 };
