#include "model/ModelTime.h"

#include "core/game/GameUtil.h"
#include "engine/Time.h"

namespace
{

// The zone written after the time of an ISO date-time, in seconds east of UTC; none when
// the text names no zone. The wall-clock reader has already checked the text's shape.
std::optional<std::chrono::seconds> WrittenOffset(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == 'Z')
        return std::chrono::seconds(0);
    // The date's own '-' signs sit before position 10; a sign after the time starts the zone.
    const size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos || sign <= 10)
        return std::nullopt;
    int digits[4] = {};
    size_t count = 0;
    for (size_t i = sign + 1; i < text.size() && count < 4; ++i)
    {
        if (text[i] == ':')
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        digits[count++] = text[i] - '0';
    }
    if (count != 4)
        return std::nullopt;
    const auto offset = std::chrono::hours(digits[0] * 10 + digits[1]) + std::chrono::minutes(digits[2] * 10 + digits[3]);
    return std::chrono::duration_cast<std::chrono::seconds>(text[sign] == '-' ? -offset : offset);
}

} // namespace

std::optional<ModelTime::DateTime> ModelTime::ParseToDeviceLocal(std::string_view text, Zoneless zoneless)
{
    const auto wallClock = GameUtil::ParseWallClock(text);
    if (!wallClock)
        return std::nullopt;
    if (const auto offset = WrittenOffset(text))
        return *wallClock - *offset + engine::Time::LocalOffset();
    if (zoneless == Zoneless::Universal)
        return *wallClock + engine::Time::LocalOffset();
    return *wallClock;
}
