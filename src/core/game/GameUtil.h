#pragma once
// Static helpers of the game: the server clock, amounts, percents, times, labels, reward and
// content lookups.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/GameDefine.h"

/// The game's static helpers. All are stateless: they read their arguments, the text
/// service, the static tables and, for the server clock, the run's GameDefine instance.
class GameUtil
{
public:
    GameUtil() = delete;

    /// The length of one animation frame in seconds.
    static constexpr float SecondPerFrame = 0.0333f;

    // Server clock --------------------------------------------------------------------------
    /// Records the device's local time and the server's wall clock from the current
    /// `ServerSetting.server_date` (see the .cpp for the fallbacks).
    static void UpdateServerTime();
    /// The server's wall clock now: the last synchronised value plus the time passed on the
    /// device's local clock since.
    static GameDefine::DateTime GetServerTime();
    /// The wall-clock time written in an ISO 8601 date-time ("2021-03-01T10:00:00+09:00",
    /// also with a space, fractions of a second, "Z" or no offset), without converting it to
    /// another zone; none when the text is not such a date-time.
    static std::optional<GameDefine::DateTime> ParseWallClock(std::string_view text);
};
