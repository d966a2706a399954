#pragma once
// Time helpers of the models: whole minutes of a span, and date texts of the tables and the
// server read onto the device's local clock.

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ModelTime
{

using DateTime = std::chrono::system_clock::time_point;

/// A span in whole minutes, rounded up (30 s ahead gives 1, 30 s past gives 0), kept inside
/// the int range.
inline int32_t CeilMinutes(std::chrono::system_clock::duration span)
{
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(span).count();
    if (minutes > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (minutes < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(minutes);
}

/// How a date text without a zone is read.
enum class Zoneless
{
    Universal, // taken as UTC, then converted to the device's local time
    Local,     // taken as the device's local time as written
};

/// An ISO 8601 date-time text ("2021-03-01T10:00:00+09:00", also with a space, fractions of a
/// second, "Z" or no zone) as a moment on the device's local clock: a text naming its zone is
/// converted from that zone. None when the text is not such a date-time.
std::optional<DateTime> ParseToDeviceLocal(std::string_view text, Zoneless zoneless);

/// The same onto the clock of the zone `offset` seconds east of UTC; a text without a zone is
/// taken as written in that zone.
std::optional<DateTime> ParseToOffset(std::string_view text, std::chrono::seconds offset);

/// The zone written after the time of an ISO 8601 date-time, in seconds east of UTC; none when
/// the text names no zone or is not such a date-time.
std::optional<std::chrono::seconds> WrittenOffset(std::string_view text);

/// A wall-clock time of the zone `offset` seconds east of UTC as an ISO 8601 text with that
/// offset, to the second: "2021-03-01T10:00:00+09:00".
std::string ToIsoText(DateTime wallClock, std::chrono::seconds offset);

} // namespace ModelTime
