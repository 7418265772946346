// libFuzzer's entry: every input is a seed and a run of events played on a
// fresh headless game, whose driver aborts on the first rule broken.

#include "GameDriver.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TGamePlay play = DecodePlay(data, size);
    TGameDriver game(play.seed);
    game.Play(play.events);
    return 0;
}
