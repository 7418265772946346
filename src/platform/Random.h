#pragma once

#include <cstdint>
#include <functional>

// The program's one pseudo-random generator.
namespace Rng {

// Seeds the generator from the clock.
void Randomize();
// Seeds it with a known value, so that a run can be repeated.
void SetSeed(std::uint32_t seed);
// A uniform integer in 0..range - 1 (0 when range is not positive).
int Random(int range);

// Replaces the generator (tests use this to choose every number); an empty
// function puts the built-in generator back.
using TRandomSource = std::function<int(int range)>;
void SetSource(TRandomSource source);

}  // namespace Rng
