/*
 * Forwards draws to the engine's random streams; SetSeed reseeds the Current() stream, the one
 * Range draws from.
 */
#include "model/ModelRandom.h"

#include "engine/Random.h"

int32_t ModelRandom::Range(int32_t minInclusive, int32_t maxExclusive)
{
    return engine::Random::Current().Range(minInclusive, maxExclusive);
}

int32_t ModelRandom::PresentationRange(int32_t minInclusive, int32_t maxExclusive)
{
    return engine::Random::Presentation().Range(minInclusive, maxExclusive);
}

void ModelRandom::SetSeed(uint32_t seed)
{
    engine::Random::Current().Seed(seed);
}
