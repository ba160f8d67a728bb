#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

// A seedable random stream: the same seed gives the same draws on every run and every machine.
// Every independent stream of the program is one of these with its own seed; systems that must
// not disturb the shared stream hold their own.
//
// Its generator is xoshiro128** (seeded through splitmix64), or splitmix64 itself for a stream
// made by SplitMix64(): the streams whose numbers players have already seen (level layouts,
// the services' fills) keep their sequence. Every draw below works on either.
class Rng {
public:
    explicit Rng(int seed = 0) { InitState(seed); }
    // A stream whose 64-bit draws are splitmix64's outputs from `state` on.
    [[nodiscard]] static Rng SplitMix64(uint64_t state);

    // Back to xoshiro128**, seeded by `seed`.
    void InitState(int seed);

    // [min, max); min when max <= min.
    [[nodiscard]] int Range(int min, int max);
    // [min, max], both ends included; the bounds may come in either order.
    [[nodiscard]] float Range(float min, float max);
    // [0, 1], both ends included.
    [[nodiscard]] float value();
    // [0, 1), from the top 53 bits of a 64-bit draw.
    [[nodiscard]] double NextDouble();
    // A point uniformly distributed in the disc (sphere) of radius 1.
    [[nodiscard]] Vector2 insideUnitCircle();
    [[nodiscard]] Vector3 insideUnitSphere();

    // xoshiro's output, or the high half of splitmix64's.
    [[nodiscard]] uint32_t NextUInt();
    // splitmix64's output, or two xoshiro draws, the first in the high half.
    [[nodiscard]] uint64_t NextULong();

private:
    uint32_t s_[4];
    uint64_t mix_ = 0;  // splitmix64's state
    bool splitMix_ = false;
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
