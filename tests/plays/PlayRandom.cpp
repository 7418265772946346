// Prints a play made up from a seed, the same in every build:
//
//   play_random SEED [STEPS]     about STEPS steps (300 by default)

#include "play/PlayText.h"
#include "play/RandomPlay.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

template <class TNumber>
bool Parse(const char* text, TNumber& value)
{
    const std::string word = text;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size();
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint32_t seed = 0;
    int steps = 300;
    if (argc < 2 || argc > 3 || !Parse(argv[1], seed) || (argc == 3 && (!Parse(argv[2], steps) || steps < 0))) {
        std::fprintf(stderr, "usage: play_random SEED [STEPS]\n");
        return 2;
    }
    std::printf("# made by play_random %s %d\n%s", argv[1], steps, WritePlay(RandomPlay(seed, steps)).c_str());
    return 0;
}
