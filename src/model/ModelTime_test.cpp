/*
 * Checks the time helpers against fixed tables of cases: date texts read onto a clock at UTC-5,
 * spans rounded to minutes, and wall-clock times written as ISO text and read back. Expected
 * moments are built from plain calendar fields, so the same helper serves for a time on any zone's
 * clock. Only the device-clock test needs the engine fixture, since the other helpers get their
 * offset or span as an argument.
 */
#include "model/ModelTime.h"

#include <gtest/gtest.h>

#include <string>

#include <date/date.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using namespace std::chrono_literals;
using ModelTime::DateTime;
using ModelTime::Zoneless;

// No zone is applied: the fields count straight from the epoch, so the result means whatever clock
// the caller has in mind.
DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0)
{
    return date::sys_days(date::year(y) / date::month(m) / date::day(d)) + std::chrono::hours(hh) +
           std::chrono::minutes(mm) + std::chrono::seconds(ss);
}

class ModelTimeTest : public engine::testing::EngineTest
{
protected:
    // A fixed offset keeps the expected values independent of the machine that runs the tests.
    ModelTimeTest() { engine::Time::SetLocalOffset(-5h); }
};

TEST_F(ModelTimeTest, DateTextsOnTheDeviceClock)
{
    // A written zone wins over the `Zoneless` choice: 10:00+09:00 is 01:00 UTC, which is 20:00 of
    // the day before at UTC-5.
    const struct
    {
        const char* text;
        Zoneless zoneless;
        std::optional<DateTime> expected; // device local, UTC-5
    } cases[] = {
        {"2021-03-01T10:00:00+09:00", Zoneless::Universal, At(2021, 2, 28, 20, 0)},
        {"2021-03-01T10:00:00+0930", Zoneless::Local, At(2021, 2, 28, 19, 30)},
        {"2021-03-01 10:00:00-03:00", Zoneless::Local, At(2021, 3, 1, 8, 0)},
        {"2021-03-01T10:00:00Z", Zoneless::Local, At(2021, 3, 1, 5, 0)},
        {"2021-03-01T10:00:00", Zoneless::Universal, At(2021, 3, 1, 5, 0)},
        {"2021-03-01 10:00", Zoneless::Local, At(2021, 3, 1, 10, 0)},
        {"2021-03-01T10:00:00.500", Zoneless::Local, At(2021, 3, 1, 10, 0) + 500ms},
        {"", Zoneless::Local, std::nullopt},
        {"soon", Zoneless::Universal, std::nullopt},
        {"2021-02-30T10:00:00", Zoneless::Universal, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelTime::ParseToDeviceLocal(c.text, c.zoneless), c.expected) << c.text;
}

TEST(ModelTimeMinutes, RoundedUp)
{
    // Rounding goes towards the later minute on both sides of zero, so -61 s gives -1 and not -2.
    const struct
    {
        std::chrono::system_clock::duration span;
        int32_t minutes;
    } cases[] = {{30s, 1}, {-30s, 0}, {0s, 0}, {60s, 1}, {61s, 2}, {-61s, -1}, {90s, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(ModelTime::CeilMinutes(c.span), c.minutes);
}

} // namespace

// A stored time keeps its zone: it reads back as the same moment on a clock of any zone, and
// a text without a zone reads as written.
TEST(ModelTimeIsoText, WrittenWithTheOffsetAndReadBackOntoAnyZone)
{
    const struct
    {
        DateTime wall;
        std::chrono::seconds offset;
        const char* text;
    } cases[] = {
        {At(2026, 12, 28, 23, 50) + 999ms, 9h, "2026-12-28T23:50:00+09:00"},
        {At(2026, 1, 1, 0, 5), -(3h + 30min), "2026-01-01T00:05:00-03:30"},
        {At(2026, 6, 30, 12, 0), 0s, "2026-06-30T12:00:00+00:00"},
    };
    for (const auto& c : cases)
    {
        const std::string text = ModelTime::ToIsoText(c.wall, c.offset);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(ModelTime::WrittenOffset(text), c.offset) << text;
        // The text holds whole seconds, so the 999 ms of the first case are gone after the round
        // trip.
        const DateTime second = std::chrono::floor<std::chrono::seconds>(c.wall);
        EXPECT_EQ(ModelTime::ParseToOffset(text, c.offset), second) << text;
        // One hour further east the same moment shows one hour later: 23:50 at +09:00 reads 00:50
        // of the next day.
        EXPECT_EQ(ModelTime::ParseToOffset(text, c.offset + 1h), second + 1h) << text;
    }
    EXPECT_EQ(ModelTime::ParseToOffset("2026-12-28T23:50:00", 9h), At(2026, 12, 28, 23, 50));
    EXPECT_EQ(ModelTime::WrittenOffset("2026-12-28T23:50:00"), std::nullopt);
    // A valid zone at the end is not enough; the date before it must parse too.
    EXPECT_EQ(ModelTime::WrittenOffset("not a date+09:00"), std::nullopt);
    EXPECT_EQ(ModelTime::ParseToOffset("not a date", 9h), std::nullopt);
}
