#pragma once
// The game's one source of chance: the orders a customer draws, the sound picked from a few, the
// pause of a breathing button. Seeded from the system when the program starts; seeding it again
// makes the game draw the same values, so a recorded play (a test, a replay) plays the same game.
#include <cstdint>

namespace rt {

// A value in [0, 1).
double randomUnit();
void seedChance(std::uint32_t seed);

}  // namespace rt
