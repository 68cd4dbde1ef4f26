/*
 * Generates PCG32 numbers: SetSeed fixes the state and increment, and NextUInt advances the state
 * and scrambles the old one into 32 bits. The other draws are built on it, so each call moves the
 * shared sequence on, and changing how many draws a method uses changes all later results for a
 * seed.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kDefaultStream = 721347520444481703ULL;
}  // namespace

void Random::SetSeed(uint64_t seed) {
    SetSeed(seed, kDefaultStream);
}

void Random::SetSeed(uint64_t seed, uint64_t stream) {
    seed_ = seed;
    // The increment must be odd for the state to run through all 2^64 values; the shift drops the
    // stream's top bit.
    increment_ = (stream << 1U) | 1U;
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

uint32_t Random::NextUInt() {
    uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    auto rot = static_cast<uint32_t>(old >> 59U);
    // The mask turns a shift by 32, which is undefined, into 0 when rot is 0; both halves are then
    // the same value.
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

double Random::NextDouble() {
    uint64_t hi = NextUInt();
    uint64_t lo = NextUInt();
    // Keeps 53 of the 64 bits, as many as a double holds exactly, so the largest result is (2^53 -
    // 1) / 2^53, still below 1.
    uint64_t bits = ((hi << 32U) | lo) >> 11U;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    uint32_t bits = NextUInt() >> 8U;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

int32_t Random::Range(int32_t a, int32_t b) {
    if (b <= a) return a;
    // Unsigned subtraction holds spans too wide for int32_t, such as 4000000000 from -2000000000
    // to 2000000000.
    uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    // Rejection keeps every value equally likely (no modulo bias).
    uint32_t threshold = (0U - span) % span;
    uint32_t r;
    // For a span of 10 the threshold is 6: draws 0 to 5 are rejected, leaving 4294967290 values, a
    // multiple of 10.
    do {
        r = NextUInt();
    } while (r < threshold);
    return static_cast<int32_t>(static_cast<uint32_t>(a) + r % span);
}

float Random::Range(float a, float b) {
    float t = Value();
    // Weighted form: exact at both ends and no overflow for wide ranges.
    float v = a * (1.0f - t) + b * t;
    float lo = std::min(a, b), hi = std::max(a, b);
    // Rounding in the weighted sum could step just past an end.
    return std::clamp(v, lo, hi);
}

Random& Random::Default() {
    static Random instance(DefaultSeed);
    return instance;
}

}  // namespace engine
