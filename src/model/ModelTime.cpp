/*
 * Converts written times to a chosen clock and writes times back with their offset.
 * GameUtil::ParseWallClock checks the text and gives the clock time as written; ZoneOf then reads
 * the zone at its end, which is subtracted to reach UTC before the target offset is added.
 */
#include "model/ModelTime.h"

#include <date/date.h>
#include <fmt/format.h>

#include "game/GameUtil.h"
#include "engine/Time.h"

namespace
{

// The zone of a text the wall-clock reader has already checked for shape.
std::optional<std::chrono::seconds> ZoneOf(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.back() == 'Z')
        return std::chrono::seconds(0);
    // The date's own '-' signs sit before position 10; a sign after the time starts the zone.
    const size_t sign = text.find_last_of("+-");
    // In "2026-01-01 00:00:00" the last sign is at index 7, so the text has no zone.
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
    // The sign covers hours and minutes together: -05:30 is -330 minutes, not -270.
    const auto offset = std::chrono::hours(digits[0] * 10 + digits[1]) + std::chrono::minutes(digits[2] * 10 + digits[3]);
    return std::chrono::duration_cast<std::chrono::seconds>(text[sign] == '-' ? -offset : offset);
}

} // namespace

std::optional<ModelTime::DateTime> ModelTime::ParseToDeviceLocal(std::string_view text, Zoneless zoneless)
{
    if (zoneless == Zoneless::Local)
        return ParseToOffset(text, engine::Time::LocalOffset());
    const auto wallClock = GameUtil::ParseWallClock(text);
    if (!wallClock)
        return std::nullopt;
    // 09:00 written with +09:00 is 00:00 UTC, or 19:00 the day before on a device at -5 hours.
    return *wallClock - ZoneOf(text).value_or(std::chrono::seconds(0)) + engine::Time::LocalOffset();
}

std::optional<ModelTime::DateTime> ModelTime::ParseToOffset(std::string_view text, std::chrono::seconds offset)
{
    const auto wallClock = GameUtil::ParseWallClock(text);
    if (!wallClock)
        return std::nullopt;
    if (const auto written = ZoneOf(text))
        return *wallClock - *written + offset;
    // Without a zone the text is taken to be on the target clock already.
    return *wallClock;
}

std::optional<std::chrono::seconds> ModelTime::WrittenOffset(std::string_view text)
{
    if (!GameUtil::ParseWallClock(text))
        return std::nullopt;
    return ZoneOf(text);
}

std::string ModelTime::ToIsoText(DateTime wallClock, std::chrono::seconds offset)
{
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(offset).count();
    // The sign is printed separately, so -330 minutes becomes -05:30.
    const auto absolute = minutes < 0 ? -minutes : minutes;
    return date::format("%Y-%m-%dT%H:%M:%S", std::chrono::floor<std::chrono::seconds>(wallClock)) +
           fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
}
