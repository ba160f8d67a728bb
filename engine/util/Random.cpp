#include "engine/util/Random.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <random>

namespace eng {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t NextSplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Rng Rng::SplitMix64(uint64_t state) {
    Rng rng;
    rng.splitMix_ = true;
    rng.mix_ = state;
    return rng;
}

void Rng::InitState(int seed) {
    splitMix_ = false;
    mix_ = 0;
    // SplitMix64 spreads any seed, 0 included, over the whole state. xoshiro must never start
    // all zero: a and b come from two distinct counters through a bijection, so at most one
    // of them is zero.
    uint64_t sm = static_cast<uint32_t>(seed);
    uint64_t a = NextSplitMix(sm), b = NextSplitMix(sm);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Rng::NextUInt() {
    if (splitMix_) return static_cast<uint32_t>(NextSplitMix(mix_) >> 32);
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

uint64_t Rng::NextULong() {
    if (splitMix_) return NextSplitMix(mix_);
    const uint64_t high = NextUInt();
    return (high << 32) | NextUInt();
}

double Rng::NextDouble() { return static_cast<double>(NextULong() >> 11) * 0x1.0p-53; }

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    // Lemire's multiply-and-reject: unbiased for any span up to 2^32 - 1.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    if (static_cast<uint32_t>(m) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold) m = static_cast<uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

float Rng::value() {
    // 24 bits divided (not multiplied by a rounded reciprocal) so 1 is reached exactly and never passed.
    return static_cast<float>(NextUInt() >> 8) / 16777215.f;
}

float Rng::Range(float min, float max) {
    // std::lerp is exact at both ends and monotonic, so the result stays inside the bounds.
    return std::lerp(min, max, value());
}

Vector2 Rng::insideUnitCircle() {
    // Rejection keeps the computed length at most 1, which a polar draw cannot promise.
    for (;;) {
        Vector2 p{value() * 2.f - 1.f, value() * 2.f - 1.f};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Vector3 Rng::insideUnitSphere() {
    for (;;) {
        Vector3 p{value() * 2.f - 1.f, value() * 2.f - 1.f, value() * 2.f - 1.f};
        if (p.sqrMagnitude() <= 1.f) return p;
    }
}

Rng& Random::Shared() {
    static Rng rng([] {
        try {
            return static_cast<int>(std::random_device{}());
        } catch (const std::exception&) {  // no entropy source: the clock is random enough for play
            return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count());
        }
    }());
    return rng;
}

}  // namespace eng
