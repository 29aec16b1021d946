/*
 * One generator, seeded from the system at its first use, feeds every draw, and reseeding restarts
 * its sequence.
 */
#include "runtime/core/Chance.h"

#include <random>

namespace rt {

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
}  // namespace

double randomUnit() { return std::uniform_real_distribution<double>(0, 1)(generator()); }

void seedChance(std::uint32_t seed) { generator().seed(seed); }

}  // namespace rt
