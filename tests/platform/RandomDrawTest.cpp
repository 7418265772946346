// The generator's draws are the game's own arithmetic on the engine's
// words, so that a seed lays the same mines with every standard library.

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Hands out the given words in order, and counts them.
struct TWordList {
    std::vector<std::uint32_t> words;
    std::size_t used = 0;
    std::uint32_t operator()() { return words.at(used++); }
};

}  // namespace

TEST(RandomDrawTest, SeedOneGivesTheseDrawsInEveryBuild)
{
    // std::mt19937 seeded with 1 gives 1791095845, 4282876139, 3093770124...
    // (the standard fixes the engine). A draw below r is the word times r
    // shifted down 32 bits: 1791095845 * 10 = 4 * 2^32 + 731089266, so 4;
    // 4282876139 * 16 >> 32 is 15; 3093770124 * 30 >> 32 is 21.
    Rng::SetSeed(1);
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i)
        for (int range : {10, 16, 30})
            drawn.push_back(Rng::Random(range));
    EXPECT_EQ(drawn, (std::vector<int>{4, 15, 21, 9, 0, 3, 3, 15, 4}));
}

TEST(RandomDrawTest, AWordOfTheShortEndIsRejectedAndAnotherDrawn)
{
    // 2^32 = 3 * 1431655765 + 1: of the words that give 0 below 3, one (the
    // word 0) would make 0 likelier than 1 and 2, so it is drawn again.
    TWordList rejected{{0u, 0xC0000000u}};
    EXPECT_EQ(Rng::UniformBelow(3, rejected), 2u);
    EXPECT_EQ(rejected.used, 2u);

    // The next word up already gives 0 at no cost to the others.
    TWordList kept{{1u}};
    EXPECT_EQ(Rng::UniformBelow(3, kept), 0u);
    EXPECT_EQ(kept.used, 1u);
}

TEST(RandomDrawTest, TheHighestWordGivesTheHighestDraw)
{
    TWordList top{{0xFFFFFFFFu}};
    EXPECT_EQ(Rng::UniformBelow(30, top), 29u);
    TWordList whole{{0xFFFFFFFFu}};
    EXPECT_EQ(Rng::UniformBelow(0x7FFFFFFFu, whole), 0x7FFFFFFEu);
}
