#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace rtl {

// The programs' one random generator: Random(n) gives a uniform integer from
// 0 to n - 1. It starts from a fixed seed, so everything drawn before the
// first Randomize (the star field) comes out the same at every start.
class RandomGenerator {
  public:
    virtual ~RandomGenerator() = default;
    // 0 to n - 1; 0 for n <= 0.
    virtual int32_t Random(int32_t n) = 0;
    // Re-seeds from a high-resolution clock.
    virtual void Randomize() = 0;
};

// The 32-bit linear congruential generator seed := seed * 134775813 + 1,
// whose Random(n) is the high 32 bits of seed * n.
class LinearCongruentialGenerator : public RandomGenerator {
  public:
    using SeedClock = std::function<uint32_t()>;

    // `clock` gives the seed for Randomize; by default the low 32 bits of the
    // steady clock's nanoseconds.
    explicit LinearCongruentialGenerator(uint32_t seed = 0, SeedClock clock = {});

    int32_t Random(int32_t n) override;
    void Randomize() override;

    uint32_t RandSeed;

  private:
    SeedClock clock_;
};

// The process-wide generator, a LinearCongruentialGenerator with seed 0 until
// replaced.
int32_t Random(int32_t n);
void Randomize();

// Puts `generator` in place of the process-wide one and returns the old one
// (tests restore it afterwards). nullptr installs a fresh seed-0 generator.
std::unique_ptr<RandomGenerator> ReplaceRandomGenerator(std::unique_ptr<RandomGenerator> generator);

}  // namespace rtl
