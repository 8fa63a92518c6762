// The game's two random sources, both seedable so a run can be replayed from its seed:
// random32() a uniform 32-bit generator (delivery choice, toss, simulated results, adverts),
// random48() the 48-bit linear congruential generator used to shuffle the delivery pool.
#pragma once

#include <cstdint>

namespace engine {

std::uint32_t random32();
// Same recurrence and output as the C library's lrand48: a non-negative 31-bit number.
std::int32_t random48();

// Seeds both sources from one number.
void seedRandom(std::uint64_t seed);

}  // namespace engine
