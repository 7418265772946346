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

// A uniform integer in 0..range - 1 (range > 0) from a source of uniform
// 32-bit words, by multiply and shift with the short end rejected
// (Lemire's method). It is ours rather than the standard library's
// distribution, whose results each library chooses for itself: the same
// seed must lay the same mines in every build of the game.
template <class TWords>
std::uint32_t UniformBelow(std::uint32_t range, TWords& nextWord)
{
    std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(nextWord())} * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        // 2^32 mod range: the words that would make the low results one more likely.
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = std::uint64_t{static_cast<std::uint32_t>(nextWord())} * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace Rng
