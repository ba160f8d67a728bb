#pragma once

// The evolution and travel screen. Only the availability query that the bottom bar and the tab
// bar need stands here so far; the screen itself comes with the evolution.
class EvolutionPane {
public:
    // Stage 6: battle 6 has been won (travel). Earlier stages: the stage's battle has been won,
    // or the coins cover the stage's evolve price.
    [[nodiscard]] static bool HasEvolutionAvailable();
};
