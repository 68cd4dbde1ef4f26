#pragma once
// Deterministic random numbers (PCG32): the same seed gives the same sequence on every build.
#include <cstdint>

namespace engine {

class Random {
  public:
    static constexpr uint64_t DefaultSeed = 12345;

    explicit Random(uint64_t seed = DefaultSeed) { SetSeed(seed); }

    // The stream picks one of 2^63 independent sequences; the default one serves everybody.
    Random(uint64_t seed, uint64_t stream) { SetSeed(seed, stream); }

    void SetSeed(uint64_t seed);
    void SetSeed(uint64_t seed, uint64_t stream);
    uint64_t Seed() const { return seed_; }

    uint32_t NextUInt();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform in [0, 1], both ends possible.
    float Value();
    // Uniform in [a, b); a when b <= a.
    int32_t Range(int32_t a, int32_t b);
    // Uniform between a and b, both ends possible; the arguments may come in either order.
    float Range(float a, float b);

    // The engine's process-wide generator; the application reseeds it from the command line.
    // Main thread only: a worker drawing from it would make runs irreproducible anyway.
    static Random& Default();

  private:
    uint64_t seed_ = 0;
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
