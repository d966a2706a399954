#include "shop/RandomShopEnd.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Time.h"
#include "model/ModelTime.h"

namespace random_shop
{

std::string EndText(std::chrono::seconds seconds)
{
    const auto offset = engine::Time::LocalOffset();
    return ModelTime::ToIsoText(engine::Time::UtcNow() + seconds + offset, offset);
}

bool Passed(std::string_view text, std::string_view reader)
{
    // Read onto UTC: the text's own offset converts it; a text without one counts as UTC.
    const auto end = ModelTime::ParseToOffset(text, std::chrono::seconds(0));
    if (!end)
    {
        engine::Log::Error(fmt::format("{}: the random shop's end \"{}\" is no date-time", reader, text));
        return true;
    }
    return engine::Time::UtcNow() >= *end;
}

} // namespace random_shop
