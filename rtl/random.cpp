/*
 * Keeps one process-wide random generator behind a replaceable pointer: a linear congruential
 * generator seeded with 0 until Randomize re-seeds it or a test replaces it.
 */
#include "rtl/random.h"

#include <chrono>
#include <utility>

namespace rtl {
namespace {

uint32_t SteadyClockSeed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(ticks).count());
}

std::unique_ptr<RandomGenerator>& CurrentGenerator() {
    static std::unique_ptr<RandomGenerator> generator =
        std::make_unique<LinearCongruentialGenerator>();
    return generator;
}

}  // namespace

LinearCongruentialGenerator::LinearCongruentialGenerator(uint32_t seed, SeedClock clock)
    : RandSeed(seed), clock_(clock ? std::move(clock) : SeedClock(&SteadyClockSeed)) {}

int32_t LinearCongruentialGenerator::Random(int32_t n) {
    // The seed advances even for n <= 0, so such a call still moves the sequence on.
    RandSeed = RandSeed * 134775813u + 1u;
    if (n <= 0) return 0;
    // Multiplying the new 32-bit seed by n and keeping the high 32 bits maps it onto 0..n-1: a
    // seed of 2^31 with n = 10 gives 5.
    return static_cast<int32_t>((uint64_t{RandSeed} * static_cast<uint32_t>(n)) >> 32);
}

void LinearCongruentialGenerator::Randomize() {
    RandSeed = clock_();
}

int32_t Random(int32_t n) {
    return CurrentGenerator()->Random(n);
}

void Randomize() {
    CurrentGenerator()->Randomize();
}

std::unique_ptr<RandomGenerator> ReplaceRandomGenerator(
    std::unique_ptr<RandomGenerator> generator) {
    // nullptr gets a fresh seed-0 generator, so the pointer is never left empty.
    if (!generator) generator = std::make_unique<LinearCongruentialGenerator>();
    return std::exchange(CurrentGenerator(), std::move(generator));
}

}  // namespace rtl
