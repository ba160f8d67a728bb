#pragma once

// The menu scene's screens, indexing UIManager::screens. 0 to 4 are the bottom bar's entries in
// bar order; Item is the card collection.
enum class Screens {
    Dungeons = 0,
    Upgrades = 1,
    Battle = 2,
    Item = 3,
    Shop = 4,
    InGame = 5,
    RateUs = 6,
    Setting = 7,
    InZombieGame = 8
};
