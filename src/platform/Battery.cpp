/*
 * Asks the installed reader for a level and turns its answer into a usable fraction.
 */
#include "platform/Battery.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform
{
namespace
{

Battery::Reader& Installed()
{
    static Battery::Reader reader;
    return reader;
}

} // namespace

float Battery::Level()
{
    const Reader& reader = Installed();
    const std::optional<float> level = reader ? reader() : std::nullopt;
    // std::clamp would let NaN through, so non-finite levels are caught first and read as full.
    if (!level || !std::isfinite(*level))
        return 1.0f;
    return std::clamp(*level, 0.0f, 1.0f);
}

void Battery::SetReader(Reader reader)
{
    Installed() = std::move(reader);
}

} // namespace platform
