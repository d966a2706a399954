#include "model/ModelRandom.h"

#include <random>

namespace
{

std::mt19937& Generator()
{
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

} // namespace

int32_t ModelRandom::Range(int32_t minInclusive, int32_t maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    std::uniform_int_distribution<int32_t> pick(minInclusive, maxExclusive - 1);
    return pick(Generator());
}

void ModelRandom::SetSeed(uint32_t seed)
{
    Generator().seed(seed);
}
