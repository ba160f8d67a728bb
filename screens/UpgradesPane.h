#pragma once

// The upgrades screen. Only the affordability query that the bottom bar's badge needs stands
// here so far; the screen itself comes with the upgrades.
class UpgradesPane {
public:
    // Logs the coins; true when they cover the food or the base upgrade (costs truncated).
    [[nodiscard]] static bool HasUpgradeAvailble();
};
