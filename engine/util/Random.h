#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// A seedable random stream (xoshiro128**): the same seed gives the same draws on every run and
// every machine. Systems that must not disturb the shared stream hold their own.
class Rng {
public:
    explicit Rng(int seed = 0) { InitState(seed); }

    void InitState(int seed);

    // [min, max); min when max <= min.
    [[nodiscard]] int Range(int min, int max);
    // [min, max], both ends included; the bounds may come in either order.
    [[nodiscard]] float Range(float min, float max);
    // [0, 1], both ends included.
    [[nodiscard]] float value();
    // A point uniformly distributed in the disc (sphere) of radius 1.
    [[nodiscard]] Vector2 insideUnitCircle();
    [[nodiscard]] Vector3 insideUnitSphere();

    [[nodiscard]] uint32_t NextUInt();

private:
    uint32_t s_[4];
};

// The engine-wide stream, used from the main thread. It starts from a seed drawn from the
// system at start-up; call InitState for a reproducible run.
struct Random {
    static void InitState(int seed) { Shared().InitState(seed); }
    [[nodiscard]] static int Range(int min, int max) { return Shared().Range(min, max); }
    [[nodiscard]] static float Range(float min, float max) { return Shared().Range(min, max); }
    [[nodiscard]] static float value() { return Shared().value(); }
    [[nodiscard]] static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
    [[nodiscard]] static Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }

    static Rng& Shared();
};

}  // namespace eng
