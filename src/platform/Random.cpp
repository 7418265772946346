#include "Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Rng {

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine(1u);
    return engine;
}

TRandomSource& Source()
{
    static TRandomSource source;
    return source;
}

}  // namespace

void Randomize()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    SetSeed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void SetSeed(std::uint32_t seed)
{
    Engine().seed(seed);
}

int Random(int range)
{
    if (range <= 0)
        return 0;
    if (const TRandomSource& source = Source())
        return std::clamp(source(range), 0, range - 1);
    return static_cast<int>(UniformBelow(static_cast<std::uint32_t>(range), Engine()));
}

void SetSource(TRandomSource source)
{
    Source() = std::move(source);
}

}  // namespace Rng
