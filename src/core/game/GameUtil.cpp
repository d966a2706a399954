#include "core/game/GameUtil.h"

#include <charconv>

#include <date/date.h>

#include "engine/Time.h"

namespace
{
// Reads exactly `digits` decimal digits at `pos`, advancing it.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t digits)
{
    if (pos + digits > text.size())
        return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < digits; ++i)
    {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c)
    {
        ++pos;
        return true;
    }
    return false;
}
} // namespace

std::optional<GameDefine::DateTime> GameUtil::ParseWallClock(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    size_t pos = 0;
    auto year = ReadDigits(text, pos, 4);
    if (!year || !Expect(text, pos, '-'))
        return std::nullopt;
    auto month = ReadDigits(text, pos, 2);
    if (!month || !Expect(text, pos, '-'))
        return std::nullopt;
    auto day = ReadDigits(text, pos, 2);
    if (!day || !(Expect(text, pos, 'T') || Expect(text, pos, ' ')))
        return std::nullopt;
    auto hour = ReadDigits(text, pos, 2);
    if (!hour || !Expect(text, pos, ':'))
        return std::nullopt;
    auto minute = ReadDigits(text, pos, 2);
    if (!minute)
        return std::nullopt;
    int second = 0;
    int64_t micros = 0;
    if (Expect(text, pos, ':'))
    {
        auto s = ReadDigits(text, pos, 2);
        if (!s)
            return std::nullopt;
        second = *s;
        if (Expect(text, pos, '.'))
        {
            size_t digits = 0;
            int64_t scale = 100000;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            {
                if (scale > 0)
                {
                    micros += (text[pos] - '0') * scale;
                    scale /= 10;
                }
                ++pos;
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
        }
    }
    // The offset is checked for shape only: the wall clock written before it is the answer.
    if (pos < text.size())
    {
        if (text[pos] == 'Z')
            ++pos;
        else if (text[pos] == '+' || text[pos] == '-')
        {
            ++pos;
            auto offsetHours = ReadDigits(text, pos, 2);
            if (!offsetHours || *offsetHours > 23)
                return std::nullopt;
            Expect(text, pos, ':');
            auto offsetMinutes = ReadDigits(text, pos, 2);
            if (!offsetMinutes || *offsetMinutes > 59)
                return std::nullopt;
        }
        if (pos != text.size())
            return std::nullopt;
    }

    const date::year_month_day ymd{date::year(*year), date::month(static_cast<unsigned>(*month)),
                                   date::day(static_cast<unsigned>(*day))};
    if (!ymd.ok() || *hour > 23 || *minute > 59 || second > 59)
        return std::nullopt;
    const auto days = date::sys_days(ymd);
    return std::chrono::time_point_cast<GameDefine::DateTime::duration>(
        days + std::chrono::hours(*hour) + std::chrono::minutes(*minute) + std::chrono::seconds(second) +
        std::chrono::microseconds(micros));
}

// The server's clock is kept as its own wall-clock time: comparisons with server time (day
// change, seasons, shops) run in the server's zone, whatever the device's zone is. A date
// that does not parse may still carry its zone as "+<hours>:" after the first character;
// then the server's clock is the device's UTC plus those hours. Without either, the device's
// local clock stands in.
void GameUtil::UpdateServerTime()
{
    GameDefine& define = GameDefine::Instance();
    const GameDefine::DateTime localNow = engine::Time::LocalNow();
    define.ServerSettingUpdateTime = localNow;
    GameDefine::DateTime synced = localNow;

    const std::string& serverDate = define.ServerSetting.server_date;
    if (!serverDate.empty())
    {
        if (auto parsed = ParseWallClock(serverDate))
            synced = *parsed;
        else if (const size_t plus = serverDate.find('+'); plus != std::string::npos && plus > 0)
        {
            const size_t colon = serverDate.rfind(':');
            if (colon != std::string::npos && colon > plus)
            {
                // from_chars takes no leading '+': skip it, the hours are then non-negative.
                const char* first = serverDate.data() + plus + 1;
                const char* last = serverDate.data() + colon;
                int hours = 0;
                auto [end, error] = std::from_chars(first, last, hours);
                if (error == std::errc() && end == last && first != last && hours <= 24)
                    synced = engine::Time::UtcNow() + std::chrono::hours(hours);
            }
        }
    }
    define.ServerDateTime_LastSync = synced;
}

GameDefine::DateTime GameUtil::GetServerTime()
{
    const GameDefine& define = GameDefine::Instance();
    return define.ServerDateTime_LastSync + (engine::Time::LocalNow() - define.ServerSettingUpdateTime);
}
