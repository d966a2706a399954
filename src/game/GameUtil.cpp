/*
 * Turns raw numbers, ids and enum values into the texts, icon names and link strings that screens
 * show, and keeps an estimate of the server's clock. Integer ratios are in ten-thousandths, so
 * 10000 is 100%, and the percent helpers differ mainly in how they round. The reward lookups first
 * ask IsCurrency: a currency is described by the content table under its own id, while other types
 * go through a switch that picks the table holding the item id. UpdateServerTime has to run before
 * GetServerTime, because the two share a pair of instants stored in GameDefine.
 */
#include "game/GameUtil.h"
#include "game/StatValueText.h"

#include "resources/ResourceLoad.h"

#include <charconv>
#include <cmath>
#include <cxxabi.h>

#include <date/date.h>
#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/GameFormula.h"
#include "game/TextManager.h"
#include "net/Crc16.h"
#include "net/Crc32.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_skin.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Enchant.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"

namespace
{
// Reads exactly `digits` decimal digits at `pos`, advancing it.
std::optional<int> ReadDigits(std::string_view text, size_t& pos, size_t digits)
{
    // A failed read leaves pos untouched, since it moves only after the last digit has passed. A
    // sign, a space or a field that is too short is therefore refused as a whole.
    if (pos + digits > text.size())
        return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < digits; ++i)
    {
        const char c = text[pos + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        // The callers ask for two or four digits, so the value stays below 10000 and cannot
        // overflow.
        value = value * 10 + (c - '0');
    }
    pos += digits;
    return value;
}

// Consumes one character only if it matches; a miss leaves pos alone. Callers rely on that to try
// alternatives in turn, such as 'T' and then a space between date and time, or to step over an
// optional character.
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

// Reads year, month, day, hour and minute in fixed widths with one cursor moving left to right;
// seconds, fraction and offset may follow. The offset does not shift the result:
// "2024-03-05T10:00:00+09:00" gives 10:00. Empty text fails at the year.
std::optional<GameDefine::DateTime> GameUtil::ParseWallClock(std::string_view text)
{
    // Only plain spaces are trimmed; a tab or line break at either end makes the text invalid.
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
    // Seconds are optional, so "2024-03-05 10:30" leaves both values at zero. A fraction is
    // accepted only behind seconds.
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
            // The first fraction digit is worth 100000 microseconds and each later one a tenth of
            // that: ".25" adds 200000 and 50000, which makes 250000.
            int64_t scale = 100000;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            {
                // After six digits the scale has dropped to 0. Further digits are cut off, not
                // rounded, but still have to be consumed so that the offset check starts at the
                // right character.
                if (scale > 0)
                {
                    micros += (text[pos] - '0') * scale;
                    scale /= 10;
                }
                ++pos;
                ++digits;
            }
            // A dot with no digit behind it makes the text invalid.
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
            // The result is dropped because the colon is optional: "+0900" and "+09:00" both pass.
            Expect(text, pos, ':');
            auto offsetMinutes = ReadDigits(text, pos, 2);
            if (!offsetMinutes || *offsetMinutes > 59)
                return std::nullopt;
        }
        // One leftover character is enough to refuse the whole text.
        if (pos != text.size())
            return std::nullopt;
    }

    const date::year_month_day ymd{date::year(*year), date::month(static_cast<unsigned>(*month)),
                                   date::day(static_cast<unsigned>(*day))};
    // The digits were checked only for shape until here. ok() refuses dates the calendar lacks,
    // such as 30 February; an hour of 24 and a second of 60 are refused too.
    if (!ymd.ok() || *hour > 23 || *minute > 59 || second > 59)
        return std::nullopt;
    // Counted in microseconds, which span every four-digit year; the clock itself spans only
    // about 1678 to 2261, so a date beyond it (a "never ends" of 9999) is held a year inside
    // its ends, where later arithmetic cannot overflow.
    using Micros = std::chrono::duration<int64_t, std::micro>;
    const Micros written = std::chrono::duration_cast<Micros>(date::sys_days(ymd).time_since_epoch()) +
                           std::chrono::hours(*hour) + std::chrono::minutes(*minute) + std::chrono::seconds(second) +
                           Micros(micros);
    constexpr auto Margin = std::chrono::hours(24 * 365);
    const Micros latest = std::chrono::duration_cast<Micros>(GameDefine::DateTime::max().time_since_epoch() - Margin);
    const Micros earliest =
        std::chrono::duration_cast<Micros>(GameDefine::DateTime::min().time_since_epoch() + Margin);
    // This comparison has to come before the cast to the clock's own duration. Cast first, a date
    // in the year 9999 would already have overflowed and could pass for a valid one.
    if (written > latest || written < earliest)
    {
        LogManager::LogError("the date " + std::string(text) + " lies outside the clock's range; held at its end");
        return GameDefine::DateTime(std::chrono::duration_cast<GameDefine::DateTime::duration>(
            written > latest ? latest : earliest));
    }
    return GameDefine::DateTime(std::chrono::duration_cast<GameDefine::DateTime::duration>(written));
}

// Without GC_DEV_TOOLS the answer is fixed to false when compiling, and a stored Developer value
// has no effect. With it, a nonzero stored value answers true.
bool GameUtil::DeveloperPassesMaintenance()
{
#ifdef GC_DEV_TOOLS
    return SaveManager::GetInt(SaveManager::Key::Developer, 0) != 0;
#else
    return false;
#endif
}

// The server's clock is kept as its own wall-clock time: comparisons with server time (day
// change, seasons, shops) run in the server's zone, whatever the device's zone is. A date
// that does not parse may still carry its zone as "+<hours>:" after the first character;
// then the server's clock is the device's UTC plus those hours. Without either, the device's
// local clock stands in.
void GameUtil::UpdateServerTime()
{
    GameDefine& define = GameDefine::Instance();
    // One reading serves both as the sync mark and as the fallback time. When the fallback is
    // used, the two cancel out in GetServerTime, which then returns the device's local time.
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
            // The hours are the text between the first '+' and the last ':', so "x+9:00" yields
            // "9". An offset that also had seconds would yield "09:00", which the check below
            // refuses.
            const size_t colon = serverDate.rfind(':');
            if (colon != std::string::npos && colon > plus)
            {
                // from_chars takes no leading '+': skip it, the hours are then non-negative.
                const char* first = serverDate.data() + plus + 1;
                const char* last = serverDate.data() + colon;
                int hours = 0;
                auto [end, error] = std::from_chars(first, last, hours);
                // Requiring end == last refuses trailing characters, as in "9h", where from_chars
                // would stop after the 9 and report success. On refusal synced keeps the device's
                // local time.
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
    // Adds the device time that has passed since the sync to the server time noted then. Synced at
    // 12:00 server time while the device showed 03:00, a call at 03:05 on the device returns
    // 12:05.
    return define.ServerDateTime_LastSync + (engine::Time::LocalNow() - define.ServerSettingUpdateTime);
}

// Amount texts ------------------------------------------------------------------------------

namespace
{
std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

// Replaces "{0}" of a format text with `value`, the way the tables' formats take one value.
std::string FormatOne(std::string format, std::string_view value)
{
    const std::string_view slot = "{0}";
    size_t pos = 0;
    while ((pos = format.find(slot, pos)) != std::string::npos)
    {
        format.replace(pos, slot.size(), value);
        // The search goes on behind the inserted value, so a value that itself contains "{0}" is
        // not expanded again and the loop is sure to end.
        pos += value.size();
    }
    return format;
}

// Two digits are the minimum, not a limit: 7 gives "07" and 100 gives "100".
std::string TwoDigits(int64_t value)
{
    return fmt::format("{:02}", value);
}

// IsPercentStat and IsFlatStat together decide how a stat is printed. A stat in neither list comes
// out as empty text from both ToStatValueString overloads, so a new stat has to join one of them
// to be shown.
bool IsPercentStat(Type_Attribution att)
{
    switch (att)
    {
    case Type_Attribution::Critical:
    case Type_Attribution::Critical_Value:
    case Type_Attribution::Critical_Defence:
    case Type_Attribution::Resist:
    case Type_Attribution::Focus:
    case Type_Attribution::Luck:
    case Type_Attribution::Add_Exp:
    case Type_Attribution::Add_Gold: return true;
    default: return false;
    }
}

bool IsFlatStat(Type_Attribution att)
{
    switch (att)
    {
    case Type_Attribution::Attack:
    case Type_Attribution::Physics_Defence:
    case Type_Attribution::Magic_Defence:
    case Type_Attribution::HP: return true;
    default: return false;
    }
}

} // namespace

// Prints the day in the zone the time is already in, without conversion. For 5 March 2024 that is
// "3/5/2024" in EN, "2024/03/05" in JA, "2024/3/5" in TW and "2024. 3. 5." otherwise.
std::string GameUtil::ToShortDateText(GameDefine::DateTime time)
{
    // Rounding down rather than towards zero also keeps times before 1970 on their own day.
    const date::year_month_day day{date::floor<date::days>(time)};
    const int y = static_cast<int>(day.year());
    const unsigned m = static_cast<unsigned>(day.month());
    const unsigned d = static_cast<unsigned>(day.day());
    switch (TextManager::Instance().CurrentLanguage())
    {
    case TextManager::Language::EN: return fmt::format("{}/{}/{:04}", m, d, y);
    case TextManager::Language::JA: return fmt::format("{:04}/{:02}/{:02}", y, m, d);
    case TextManager::Language::TW: return fmt::format("{:04}/{}/{}", y, m, d);
    default: return fmt::format("{:04}. {}. {}.", y, m, d);
    }
}

// Puts a comma wherever the number of digits still to come is a multiple of three. For -1234567
// the sign is copied first, then commas fall before the 2 and the 5, giving "-1,234,567". Working
// on the printed digits avoids negating the number, which would overflow for the smallest int32.
std::string GameUtil::ToNumberText(int32_t number)
{
    const std::string digits = fmt::format("{}", number);
    const size_t signLength = number < 0 ? 1 : 0;
    std::string out = digits.substr(0, signLength);
    const size_t count = digits.size() - signLength;
    for (size_t i = 0; i < count; ++i)
    {
        if (i > 0 && (count - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[signLength + i]);
    }
    return out;
}

std::string GameUtil::ToPvPRatingText(int32_t number)
{
    return ToNumberText(number) + "P";
}

// The display is capped at four digits: 9999 gives "9,999" and 10000 already gives "9,999+".
std::string GameUtil::ToSweepTicket(int32_t count)
{
    return count < 10000 ? ToNumberText(count) : "9,999+";
}

std::string GameUtil::ToLevelText(int32_t level)
{
    return "Lv" + std::to_string(level);
}

// Percentages and rates ---------------------------------------------------------------------

float GameUtil::ToRate(int32_t value)
{
    return static_cast<float>(value) * 0.0001f;
}

float GameUtil::ToSeconds(int32_t ms)
{
    return static_cast<float>(ms) * 0.0001f;
}

float GameUtil::ToPercent_Float(int32_t tenThousandValue)
{
    return static_cast<float>(tenThousandValue) * 0.01f;
}

// Rounds up, so a share above zero never shows as 0: 101 is 1.01 percent and gives 2.
int32_t GameUtil::ToPercent(int32_t tenThousandValue)
{
    return GameFormula::CeilToInt(static_cast<float>(tenThousandValue) * 0.01f);
}

// The two multiplications are kept apart because each one rounds in single precision. Folding them
// into the single factor of ToPercent could move a value that lies close to a whole percent.
int32_t GameUtil::ToRate_CeilPercent(int32_t value)
{
    return GameFormula::CeilToInt(static_cast<float>(value) * 0.0001f * 100.0f);
}

// The counterpart of ToRate_CeilPercent that rounds down: 1999 gives 19 here and 20 there.
// Negative values move away from zero, so -150 gives -2.
int32_t GameUtil::ToRate_FloorToInt(int32_t value)
{
    return GameFormula::FloorToInt(static_cast<float>(value) * 0.0001f * 100.0f);
}

// Takes the share `rate` of `value` and rounds down: 3333 of 250 is 83.325, which gives 83. The
// value passes through a float, so above 16777216 not every integer is kept exactly.
int32_t GameUtil::ConvertRate(int32_t value, int32_t rate)
{
    return GameFormula::FloorToInt(static_cast<float>(rate) * 0.0001f * static_cast<float>(value));
}

std::string GameUtil::ToPercentString_Int(int32_t tenThousandValue)
{
    return std::to_string(ToPercent(tenThousandValue)) + "%";
}

std::string GameUtil::ToPercentString_Float1(int32_t tenThousandValue)
{
    // Cutting to whole tenths first keeps the formatter from rounding up: 1239 becomes 123 tenths
    // and prints "12.3%", while formatting 12.39 directly would print "12.4%".
    const float tenths = std::floor(static_cast<float>(tenThousandValue) * 0.1f);
    return fmt::format("{:.1f}%", tenths * 0.1f);
}

// Two decimals are exactly the resolution of a ten-thousandth, so nothing needs cutting: 1239
// prints "12.39%".
std::string GameUtil::ToPercentString_Float2(int32_t tenThousandValue)
{
    return fmt::format("{:.2f}%", static_cast<float>(tenThousandValue) * 0.01f);
}

// Takes a fraction, not ten-thousandths, and rounds down: 0.256 gives "25%".
std::string GameUtil::RateToPercentString(float rate)
{
    return std::to_string(GameFormula::FloorToInt(rate * 100.0f)) + "%";
}

// Turns a fraction into whole percent in two steps: to the nearest ten-thousandth, then down.
// 0.12999 becomes 1300 and then 13, where rounding 12.999 down directly would give 12.
int32_t GameUtil::FloatToInt_F2(float value)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float whole = std::nearbyint(value * 10000.0f);
    return GameFormula::FloorToInt(whole * 0.01f);
}

float GameUtil::BlockToSpace(int32_t block)
{
    return static_cast<float>(block) * 0.35f;
}

float GameUtil::ConvertPixelToSpace(int32_t px)
{
    return static_cast<float>(px) * 0.01f;
}

int32_t GameUtil::Random10000()
{
    return engine::Random::Current().Range(0, 10000);
}

float GameUtil::Random1()
{
    // Both ends included, as the game's random picks expect.
    return engine::Random::Current().Value01();
}

// Time texts --------------------------------------------------------------------------------

std::string GameUtil::ToTimeString_Type1(int32_t second)
{
    if (second < 0)
        return "00:00:00";
    // Hours are not wrapped at a day: 90061 seconds print as "25:01:01".
    return TwoDigits(second / 3600) + ":" + TwoDigits(second % 3600 / 60) + ":" + TwoDigits(second % 60);
}

std::string GameUtil::ToTimeString_Type2(int32_t second)
{
    if (second < 0)
        return "00:00";
    // Leftover seconds are dropped, not rounded: 3599 prints as "00:59".
    return TwoDigits(second / 3600) + ":" + TwoDigits(second % 3600 / 60);
}

std::string GameUtil::ToTimeString_Type3(int32_t second)
{
    if (second < 0)
        return "00:00";
    // Under a minute the seconds stand alone, because Type2 would show "00:00" for that whole
    // minute. 59 prints "59" and 60 prints "00:01"; 0 prints "00", while a negative value has
    // already returned "00:00".
    if (second < 60)
        return TwoDigits(second);
    return ToTimeString_Type2(second);
}

// Stat labels -------------------------------------------------------------------------------

std::string GameUtil::GetStatName(Type_Attribution att)
{
    // The strings are lookup keys and have to match the text table letter for letter. They do not
    // always follow the enum names: Resist takes "ui_dodge", Focus "ui_hit" and Luck "ui_blance".
    // A stat that is not listed returns empty text without a lookup.
    std::string_view key;
    switch (att)
    {
    case Type_Attribution::Attack: key = "ui_attack"; break;
    case Type_Attribution::Physics_Defence: key = "ui_defence"; break;
    case Type_Attribution::Magic_Defence: key = "ui_magic_defence"; break;
    case Type_Attribution::HP: key = "ui_hp"; break;
    case Type_Attribution::Critical: key = "ui_critical"; break;
    case Type_Attribution::Critical_Value: key = "ui_critical_value"; break;
    case Type_Attribution::Critical_Defence: key = "ui_critical_defence"; break;
    case Type_Attribution::Resist: key = "ui_dodge"; break;
    case Type_Attribution::Focus: key = "ui_hit"; break;
    case Type_Attribution::Luck: key = "ui_blance"; break;
    case Type_Attribution::Add_Exp: key = "ui_add_exp"; break;
    case Type_Attribution::Add_Gold: key = "ui_add_gold"; break;
    default: return {};
    }
    return Text(key);
}

// Each stat here is a ratio, attack, defence and HP included, unlike in ToStatValueString, where
// those are plain numbers. A value of 1250 puts "12.5%" into the "{0}" of the stat's format.
// Add_Exp and Add_Gold have no format here and give empty text.
std::string GameUtil::GetFormationStatText(Type_Attribution attribution, int32_t value)
{
    std::string_view key;
    switch (attribution)
    {
    case Type_Attribution::Attack: key = "state_info_attack"; break;
    case Type_Attribution::Physics_Defence: key = "state_info_defence"; break;
    case Type_Attribution::Magic_Defence: key = "state_info_magic_defence"; break;
    case Type_Attribution::HP: key = "state_info_hp"; break;
    case Type_Attribution::Critical: key = "state_info_critical"; break;
    case Type_Attribution::Critical_Value: key = "state_info_critical_value"; break;
    case Type_Attribution::Critical_Defence: key = "state_info_critical_defence"; break;
    case Type_Attribution::Resist: key = "state_info_critical_dodge"; break;
    case Type_Attribution::Focus: key = "state_info_critical_hit"; break;
    case Type_Attribution::Luck: key = "state_info_balance_hit"; break;
    default: return {};
    }
    return FormatOne(Text(key), ToPercentString_Float1(value));
}

// `point` chooses between two decimals and a whole percent rounded up: Critical at 1234 gives
// "12.34%" or "13%". Flat stats ignore it.
std::string GameUtil::ToStatValueString(Type_Attribution att, int32_t value, bool point)
{
    if (IsPercentStat(att))
        return point ? ToPercentString_Float2(value) : ToPercentString_Int(value);
    if (IsFlatStat(att))
        return ToNumberText(value);
    return {};
}

// This overload differs from the one above only in the type of the last argument: an int is taken
// as an enchant amount, a bool as the choice of decimals. Passing 0 instead of false therefore
// selects a different text.
std::string GameUtil::ToStatValueString(Type_Attribution att, int32_t value, int32_t enchant)
{
    return stat_value_text::WithEnchant(att, value, enchant, false);
}

// Picks one formatter for the stat and uses it for both numbers, so base and enchant share a unit.
// Attack 1500 with enchant 200 gives "1,500 <color=#74C150>(+200)</color>".
std::string stat_value_text::WithEnchant(Type_Attribution att, int32_t value, int32_t enchant, bool point)
{
    std::string (*format)(int32_t) = nullptr;
    if (IsPercentStat(att))
        format = point ? &GameUtil::ToPercentString_Float2 : &GameUtil::ToPercentString_Int;
    else if (IsFlatStat(att))
        format = &GameUtil::ToNumberText;
    else
        return {};
    // The plus sign is written here, but for a negative enchant the formatter already prints the
    // minus, so that branch opens with a bare bracket.
    if (value != 0 && enchant != 0)
        return format(value) + (enchant >= 1 ? " <color=#74C150>(+" : " <color=#E86071>(") + format(enchant) +
               ")</color>";
    if (value != 0)
        return format(value);
    // An enchant on a zero base is shown as a plain number, without colour, brackets or plus sign.
    // With both at zero the text is empty.
    if (enchant != 0)
        return format(enchant);
    return {};
}

std::string GameUtil::ToSpeedText(int32_t speed)
{
    // The limits are tested from the highest down and each belongs to its own grade: 28000 reads
    // grade 4 and 27999 grade 3. The order matters, since 40000 would pass the lower tests as
    // well.
    if (speed >= 40000)
        return Text("ui_speed_grade6");
    if (speed >= 32000)
        return Text("ui_speed_grade5");
    if (speed >= 28000)
        return Text("ui_speed_grade4");
    if (speed >= 24000)
        return Text("ui_speed_grade3");
    if (speed >= 20000)
        return Text("ui_speed_grade2");
    return Text("ui_speed_grade1");
}

// Only positions 0 and 1 are coloured; a later or negative index returns the text without a tag.
std::string GameUtil::GetEncantColorAppliedName(int32_t index, std::string_view stringKey)
{
    const std::string text = Text(stringKey);
    if (index == 0)
        return "<color=#FF9955>" + text + "</color>";
    if (index == 1)
        return "<color=#E86071>" + text + "</color>";
    return text;
}

// Grade and rank labels ---------------------------------------------------------------------

std::string GameUtil::ToAwakenText(int32_t awaken)
{
    // The bands join without a gap from 2 to 13. Everything outside them ends at "N": 0 and 1, but
    // also negative values and those above 13.
    if (awaken >= 2 && awaken <= 3)
        return "C";
    if (awaken >= 4 && awaken <= 6)
        return "R";
    if (awaken >= 7 && awaken <= 9)
        return "U";
    if (awaken >= 10 && awaken <= 12)
        return "S";
    if (awaken == 13)
        return "L";
    return "N";
}

// Five grades make a tier and tiers count from 1: grades 0 to 4 give 1, and grade 35 gives 8.
int32_t GameUtil::PvPGradeToNumber(int32_t grade)
{
    return grade / 5 + 1;
}

// Within a tier the grades 0 to 4 read V, IV, III, II, I; the top tier has no steps.
std::string GameUtil::PvPGradeToText(int32_t grade)
{
    // Grades 35 to 39 form the top tier, which returns before a step is worked out.
    if (grade / 5 == 7)
        return Text("ui_pvp_grade_8");
    std::string_view step;
    // Adding one makes the last grade of a tier come out as 0. Grade 12 lies in tier 3, and (12 +
    // 1) % 5 is 3, so it reads as the tier 3 text followed by "-III".
    switch ((grade + 1) % 5)
    {
    case 0: step = "I"; break;
    case 1: step = "V"; break;
    case 2: step = "IV"; break;
    case 3: step = "III"; break;
    case 4: step = "II"; break;
    default: break; // a negative remainder has no step
    }
    return Text("ui_pvp_grade_" + std::to_string(PvPGradeToNumber(grade))) + "-" + std::string(step);
}

std::string GameUtil::UserGradeToText(int32_t grade)
{
    return GetContentName(Type_ContentResources::AccountGrade, grade).value_or(std::string());
}

std::string GameUtil::GetStageDifficulty(int32_t stagedegree)
{
    // The shown number is one below the stored degree, so 2 reads as 1. The subtraction runs in 64
    // bits so that the smallest int32 cannot overflow.
    return Text("ui_stage_difficulty") + std::to_string(static_cast<int64_t>(stagedegree) - 1);
}

std::string GameUtil::GetTrophyIconName(int32_t index)
{
    switch (index)
    {
    case 0: return "icon_rotation_point_bronze";
    case 1: return "icon_rotation_point_silver";
    case 2: return "icon_rotation_point_gold";
    case 3: return "icon_rotation_point_diamond";
    default: return {};
    }
}

// Three levels share one image grade: levels 0 to 2 give 0, and 3 to 5 give 1.
int32_t GameUtil::GetEquipmentImageGradeFromLevel(int32_t level)
{
    return level / 3;
}

// Skill and card labels ---------------------------------------------------------------------

std::string GameUtil::GetSkillTypeName(Type_Skill skillType)
{
    switch (skillType)
    {
    case Type_Skill::Active: return Text("ui_skilltype_normal");
    case Type_Skill::Awaken: return Text("ui_skilltype_awaken");
    case Type_Skill::Leader: return Text("ui_skilltype_leader");
    case Type_Skill::Passive: return Text("ui_passive");
    default: return {};
    }
}

// Awaken has no icon in this set and gives nullopt, although the card icons below do have one for
// it.
std::optional<std::string> GameUtil::GetCardAttributionToIconName(Type_SkillAttribution skillAttribution)
{
    switch (skillAttribution)
    {
    case Type_SkillAttribution::Attack: return "ui_card_type_attack";
    case Type_SkillAttribution::Buff: return "ui_card_type_buffs";
    case Type_SkillAttribution::Debuff: return "ui_card_type_debuffs";
    case Type_SkillAttribution::Recovery: return "ui_card_type_recovery";
    default: return std::nullopt;
    }
}

std::optional<std::string> GameUtil::GetCardAttributionToCardIconName(Type_SkillAttribution skillAttribution,
                                                                      int32_t rank)
{
    // Awaken has to be handled before the general path because its icon name takes no rank. Other
    // kinds get a suffix, so Attack at rank 3 gives "icon_skill_ui_attack_3".
    if (skillAttribution == Type_SkillAttribution::Awaken)
        return "icon_skill_ui_awaken";
    auto name = GetCardAttributionToCardIconName(skillAttribution);
    if (!name)
        return std::nullopt;
    return *name + "_" + std::to_string(rank);
}

std::optional<std::string> GameUtil::GetCardAttributionToCardIconName(Type_SkillAttribution skillAttribution)
{
    switch (skillAttribution)
    {
    case Type_SkillAttribution::Attack: return "icon_skill_ui_attack";
    case Type_SkillAttribution::Buff: return "icon_skill_ui_buff";
    case Type_SkillAttribution::Debuff: return "icon_skill_ui_debuff";
    case Type_SkillAttribution::Recovery: return "icon_skill_ui_recovery";
    case Type_SkillAttribution::Awaken: return "icon_skill_ui_awaken";
    default: return std::nullopt;
    }
}

// Returns a prefix ending in an underscore, to be completed with a line number. The login line is
// the one numbered 0, as the next method builds it.
std::string GameUtil::GetValkyrie_SpeechTextKey(std::string_view imageKey)
{
    return "ui_lobby_" + std::string(imageKey) + "_lines_";
}

std::string GameUtil::GetValkyrie_LoginSpeechTextKey(std::string_view imageKey)
{
    return "ui_lobby_" + std::string(imageKey) + "_lines_0";
}

std::string GameUtil::CoditionToKorean(Type_Condition condition)
{
    // The labels are matched by the enum's number, not by position: 44 and 70 have no entry, so
    // indexing the array with the number would give wrong labels.
    static constexpr std::pair<int32_t, std::string_view> labels[] = {
        {1, "스턴"},
        {2, "혼란"},
        {3, "빙결"},
        {4, "공격 봉인"},
        {5, "버프 봉인"},
        {6, "디버프 봉인"},
        {7, "회복 봉인"},
        {8, "각성 봉인"},
        {9, "회복량 감소"},
        {10, "공격력 증가"},
        {11, "치명타 확률 증가"},
        {12, "치명타 피해 증가"},
        {13, "물리 방어력 증가"},
        {14, "마법 방어력 증가"},
        {15, "치명타 저항 증가"},
        {16, "명중 증가"},
        {17, "회피 증가"},
        {18, "공격력 감소"},
        {19, "치명타 확률 감소"},
        {20, "치명타 피해 감소"},
        {21, "물리 방어력 감소"},
        {22, "마법 방어력 감소"},
        {23, "치명타 저항 감소"},
        {24, "명중 감소"},
        {25, "회피 감소"},
        {26, "피해 보호막"},
        {27, "신성 보호막"},
        {28, "상태이상 면역"},
        {29, "특정 상태이상 면역"},
        {30, "디버프 해제"},
        {31, "버프 해제"},
        {32, "특정 상태이상 해제"},
        {33, "회복"},
        {34, "회복hpMax"},
        {35, "각성 게이지 증가"},
        {36, "각성 게이지 감소"},
        {37, "스킬 등급 상승"},
        {38, "스킬 등급 하락"},
        {39, "흡혈"},
        {40, "주는 피해 증가"},
        {41, "주는 피해 감소"},
        {42, "받는 피해 증가"},
        {43, "추가 피해"},
        {45, "피해 반사"},
        {46, "도발"},
        {47, "은신"},
        {48, "지속 회복"},
        {49, "중독(도트 데미지)"},
        {50, "동상(도트 데미지)"},
        {51, "출혈(도트 데미지)"},
        {52, "화상(도트 데미지)"},
        {53, "공격 시 치명타 피해"},
        {54, "공격 시 흡혈"},
        {55, "스턴 해제"},
        {56, "혼란 해제"},
        {57, "빙결 해제"},
        {58, "복합 공격 증가"},
        {59, "복합 방어 증가"},
        {60, "복합 치명 증가"},
        {61, "복합 공격 감소"},
        {62, "복합 방어 감소"},
        {63, "복합 치명 감소"},
        {64, "광폭화"},
        {65, "PvP 시간 제한 디버프(도트 데미지)"},
        {66, "카드 선택 추가"},
        {67, "카드 보관 추가"},
        {68, "카드 획득 추가"},
        {69, "각성 게이지 최대치 증가"},
        {71, "공격력 증가(veltranatsuha)"},
        {72, "부활 or 버프"},
    };
    const int32_t value = static_cast<int32_t>(condition);
    for (const auto& [number, label] : labels)
        if (number == value)
            return std::string(label);
    // A condition without a label shows its enumerator name, and one without a name shows its
    // number, so the result is never empty.
    const std::string_view name = EnumToString(condition);
    return name.empty() ? std::to_string(value) : std::string(name);
}

// Text helpers ------------------------------------------------------------------------------

std::vector<std::string> GameUtil::SplitByKey(std::string_view key, std::string_view text)
{
    // Cuts out the stretches enclosed between two keys and leaves the keys on them: "a*b*c" with
    // key "*" gives "a", "*b*" and "c". The text before a stretch is added even when it is empty,
    // so enclosed stretches are found at the odd indices.
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    // An empty key would match at position 0 over and over without shortening the text, and the
    // loop below would never end.
    if (key.empty())
    {
        parts.emplace_back(text);
        return parts;
    }
    while (!text.empty())
    {
        const size_t open = text.find(key);
        if (open == std::string_view::npos)
        {
            parts.emplace_back(text);
            break;
        }
        // The search starts behind the opening key; otherwise that key would be found again as its
        // own end.
        const size_t close = text.find(key, open + key.size());
        if (close == std::string_view::npos)
        {
            // An opening key without a closing one marks nothing: the rest stays in one piece, key
            // included.
            parts.emplace_back(text);
            break;
        }
        parts.emplace_back(text.substr(0, open));
        parts.emplace_back(text.substr(open, close + key.size() - open));
        text.remove_prefix(close + key.size());
    }
    return parts;
}

std::string GameUtil::GetRandomText(std::string_view text)
{
    return GetRandomText(text, engine::Random::Current());
}

// Picks one of the alternatives separated by '#'. Empty alternatives count too: "a#b#" has three
// parts, and the last of them is an empty text.
std::string GameUtil::GetRandomText(std::string_view text, engine::Random& random)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true)
    {
        const size_t hash = text.find('#', start);
        parts.push_back(text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
        if (hash == std::string_view::npos)
            break;
        start = hash + 1;
    }
    // Text without a '#' returns before the draw, so it does not advance the generator.
    if (parts.size() == 1)
        return std::string(parts.front());
    // The upper bound has to lie outside the draw, because parts.size() is one past the last valid
    // index.
    const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int32_t>(parts.size())));
    return std::string(parts[pick]);
}

engine::Color GameUtil::HexCodeToColor(std::string_view hexCode, float alpha)
{
    auto channel = [&](size_t at) {
        if (at + 2 > hexCode.size())
            return 0.0f;
        unsigned value = 0;
        const char* first = hexCode.data() + at;
        // from_chars stops quietly at the first character that is no hex digit, so "1G" would read
        // as 1. Comparing end with the full width turns such a pair into 0.
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        if (error != std::errc() || end != first + 2)
            return 0.0f;
        return static_cast<float>(value) / 255.0f;
    };
    // The pairs start at 1, 3 and 5 because position 0 holds the '#', which is skipped unchecked.
    // "#FF9955" gives 255, 153 and 85, or 1.0, 0.6 and 0.33. A missing or bad pair zeroes only its
    // own channel, so "#FF" is pure red.
    return engine::Color(channel(1), channel(3), channel(5), alpha);
}

void GameUtil::DoFadeInOut(engine::ui::Image* image, float duration)
{
    if (image == nullptr)
        return;
    engine::Color color = image->GetColor();
    // The image is made transparent before the tween is set up, whatever alpha it had; red, green
    // and blue stay as they are.
    color.a = 0.0f;
    image->SetColor(color);
    // Both lambdas hold the bare image pointer, so the image has to stay alive for as long as the
    // tween calls them.
    engine::tween::ToAlpha([image] { return image->GetColor(); }, [image](engine::Color c) { image->SetColor(c); },
                           1.0f, duration)
        .SetTarget(engine::tween::Target(static_cast<const engine::Component*>(image)));
}

// Enumeration helpers -----------------------------------------------------------------------

Type_Condition GameUtil::StringToConditionType(std::string_view conditionName)
{
    // A name that matches no enumerator becomes none, so callers cannot tell it from a literal
    // "none".
    return StringToEnum<Type_Condition>(conditionName).value_or(Type_Condition::none);
}

std::string GameUtil::Crc16(std::string_view text)
{
    // The leading :: is needed because inside this method the plain name finds the method itself,
    // not the checksum class. The result is written in decimal, whereas Crc32 below writes hex.
    return std::to_string(::Crc16::ComputeCrc({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
}

std::string GameUtil::Crc32(std::string_view text)
{
    // Lower-case hex without padding: a checksum with leading zeros gives fewer than eight
    // characters.
    return fmt::format("{:x}", ::Crc32().Get({reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
}

void GameUtil::ApplicationQuit()
{
    engine::Application::Quit();
}

std::string GameUtil::TypeName(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a buffer from malloc that the caller owns, or null on failure.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The name is copied into the string before the buffer is freed. If demangling fails the raw
    // type name is used, and freeing the null pointer does nothing.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

// Reward and content lookups ----------------------------------------------------------------

namespace
{
// A row is found by type and key together, and the first match in table order wins. The null for
// no match becomes nullopt in the GetContent methods.
std::shared_ptr<const Table_Content_resources> ContentRow(Type_ContentResources type, int32_t key)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Content_resources>())
        if (row->file_type == static_cast<int32_t>(type) && row->key == key)
            return row;
    return nullptr;
}

std::string TextOrEmpty(const std::string& key)
{
    return key.empty() ? std::string() : Text(key);
}

// The span from PvPTicket to Arena3Coin takes in all ids between the two. A non-currency id placed
// inside it would be sent to the content table and never reach the switches of the reward methods.
bool IsCurrency(int32_t type)
{
    return type == ID_Currency::Diamond || type == ID_Currency::Gold || type == ID_Currency::Heart ||
           (type >= ID_Currency::PvPTicket && type <= ID_Currency::Arena3Coin) || type == ID_Currency::CashDiamond;
}

template <class T> std::shared_ptr<const T> Row(int32_t id)
{
    return Table_Manager::Instance().GetData<T>(id);
}

// Searches the box_id column instead of using the id lookup of Row; if several rows share a
// box_id, the first one speaks for the box.
std::shared_ptr<const Table_Box_item> BoxRow(int32_t boxId)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Box_item>())
        if (row->box_id == boxId)
            return row;
    return nullptr;
}

std::shared_ptr<const Table_Background_img_info> FirstWallpaper(int32_t index)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
        if (row->index == index)
            return row;
    return nullptr;
}

// When an index has several rows the last one wins, the reverse of FirstWallpaper. GetNavigation
// uses this one, while name, explanation and icon use the first row, so merging the two helpers
// would change results for repeated indices.
std::shared_ptr<const Table_Background_img_info> LastWallpaper(int32_t index)
{
    std::shared_ptr<const Table_Background_img_info> last;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Background_img_info>())
        if (row->index == index)
            last = row;
    return last;
}

// The heroine-piece and avatar texts are formats of the content table that take her name.
std::string HeroineFormat(std::optional<std::string> format, int32_t heroineId)
{
    // The heroine is checked first so that an unknown id gives empty text instead of a format with
    // nothing to fill it. A missing format also ends as empty text.
    auto heroine = Row<Table_Character>(heroineId);
    if (!heroine)
        return {};
    return FormatOne(format.value_or(std::string()), Text(heroine->name));
}
} // namespace

// In these GetContent lookups nullopt means that there is no such row, while an empty string means
// that the row exists but its field is blank.
std::optional<std::string> GameUtil::GetContentIconName(Type_ContentResources type, int32_t key)
{
    auto row = ContentRow(type, key);
    return row ? std::optional<std::string>(row->icon_file_name) : std::nullopt;
}

std::optional<std::string> GameUtil::GetContentName(Type_ContentResources type, int32_t key)
{
    auto row = ContentRow(type, key);
    // The name column holds a text key, so it is translated here, as is the explanation below.
    // Icon and navigation columns are passed on as stored.
    return row ? std::optional<std::string>(TextOrEmpty(row->name)) : std::nullopt;
}

std::optional<std::string> GameUtil::GetContentExplanation(Type_ContentResources type, int32_t key)
{
    auto row = ContentRow(type, key);
    return row ? std::optional<std::string>(TextOrEmpty(row->item_explain)) : std::nullopt;
}

std::optional<std::string> GameUtil::GetContentNavigation(Type_ContentResources type, int32_t key)
{
    auto row = ContentRow(type, key);
    return row ? std::optional<std::string>(row->navigation_get) : std::nullopt;
}

std::optional<std::string> GameUtil::GetContentUseNavigation(Type_ContentResources type, int32_t key)
{
    auto row = ContentRow(type, key);
    return row ? std::optional<std::string>(row->navigation_use) : std::nullopt;
}

std::string GameUtil::GetRewardName(int32_t currencyID, int32_t itemID)
{
    using C = ID_Currency;
    // For a currency the item id is ignored. The test has to come before the switch, which has no
    // cases for currencies and would return empty text.
    if (IsCurrency(currencyID))
        return GetContentName(Type_ContentResources::Currency, currencyID).value_or(std::string());
    switch (currencyID)
    {
    case C::Box:
        if (auto row = BoxRow(itemID))
            return Text(row->box_name);
        return {};
    case C::Item:
        if (auto row = Row<Table_Item>(itemID))
            return Text(row->item_name);
        return {};
    case C::Enchant:
        if (auto row = Row<Table_Enchant>(itemID))
            return Text(row->enchant_info_name);
        return {};
    case C::ValkyriePiece:
        // One content row with key 0 serves all heroines; the item id is the heroine whose name
        // fills its format.
        return HeroineFormat(GetContentName(Type_ContentResources::ValkyriePiece, 0), itemID);
    case C::ValkyrieAvatar:
        return HeroineFormat(GetContentName(Type_ContentResources::ValkyrieAvatar, 0), itemID);
    case C::ValkyrieSkin:
        if (auto row = Row<Table_Character_skin>(itemID))
            return Text(row->skin_name);
        return {};
    case C::LobbyBack:
        if (auto row = FirstWallpaper(itemID))
            return Text(row->name);
        return {};
    case C::Valkyrie:
        if (auto row = Row<Table_Character>(itemID))
            return Text(row->name);
        return {};
    default: return {};
    }
}

std::string GameUtil::GetRewardExplanation(int32_t currencyID, int32_t itemID)
{
    using C = ID_Currency;
    if (IsCurrency(currencyID))
        return GetContentExplanation(Type_ContentResources::Currency, currencyID).value_or(std::string());
    switch (currencyID)
    {
    case C::Item:
        if (auto row = Row<Table_Item>(itemID))
            return Text(row->item_explain);
        return {};
    case C::Enchant:
        if (auto row = Row<Table_Enchant>(itemID))
            return Text(row->enchant_explain);
        return {};
    case C::ValkyriePiece:
        return HeroineFormat(GetContentExplanation(Type_ContentResources::ValkyriePiece, 0), itemID);
    case C::ValkyrieAvatar:
        return HeroineFormat(GetContentExplanation(Type_ContentResources::ValkyrieAvatar, 0), itemID);
    case C::ValkyrieSkin:
        if (auto row = Row<Table_Character_skin>(itemID))
            return Text(row->skin_explain);
        return {};
    case C::LobbyBack:
        if (auto row = FirstWallpaper(itemID))
            return Text(row->explain);
        return {};
    case C::Valkyrie:
        if (auto row = Row<Table_Character>(itemID))
            return Text(row->firstget_string);
        return {};
    default: return {}; // boxes have no explanation
    }
}

// Returns the navigation entry of the reward as the tables store it, without a text lookup.
// Unknown ids and types without an entry give an empty string.
std::string GameUtil::GetNavigation(int32_t rewardType, int32_t itemID)
{
    using C = ID_Currency;
    if (IsCurrency(rewardType))
        return GetContentNavigation(Type_ContentResources::Currency, rewardType).value_or(std::string());
    switch (rewardType)
    {
    case C::Item:
        if (auto row = Row<Table_Item>(itemID))
            return row->navigation_get;
        return {};
    case C::Enchant:
        if (auto row = Row<Table_Enchant>(itemID))
            return row->navigation_get;
        return {};
    case C::ValkyriePiece:
        if (auto row = Row<Table_Character>(itemID))
            return row->navigation_get_piece;
        return {};
    // A whole heroine and her avatar share one column; her pieces have a separate one.
    case C::ValkyrieAvatar:
    case C::Valkyrie:
        if (auto row = Row<Table_Character>(itemID))
            return row->navigation_get_token;
        return {};
    case C::ValkyrieSkin:
        if (auto row = Row<Table_Character_skin>(itemID))
            return row->navigation_get;
        return {};
    case C::LobbyBack:
        // The column is numeric in this table, so it is turned into text to match the other cases.
        if (auto row = LastWallpaper(itemID))
            return std::to_string(row->navigation_get);
        return {};
    default: return {};
    }
}

std::string GameUtil::GetUseNavigation(int32_t rewardType, int32_t itemID)
{
    using C = ID_Currency;
    if (IsCurrency(rewardType))
        return GetContentUseNavigation(Type_ContentResources::Currency, rewardType).value_or(std::string());
    switch (rewardType)
    {
    case C::Item:
        if (auto row = Row<Table_Item>(itemID))
            return row->navigation_use;
        return {};
    case C::Enchant:
        if (auto row = Row<Table_Enchant>(itemID))
            return row->navigation_use;
        return {};
    case C::ValkyriePiece:
        // The heroine row is only tested for existence, so that an unknown id gives empty text;
        // the entry itself comes from the content row shared by all heroines.
        if (Row<Table_Character>(itemID))
            return GetContentUseNavigation(Type_ContentResources::ValkyriePiece, 0).value_or(std::string());
        return {};
    case C::ValkyrieAvatar:
        if (Row<Table_Character>(itemID))
            return GetContentUseNavigation(Type_ContentResources::ValkyrieAvatar, 0).value_or(std::string());
        return {};
    // The answer is the same for every wallpaper, and the item id is not looked up.
    case C::LobbyBack: return "62";
    case C::Valkyrie:
        if (Row<Table_Character>(itemID))
            if (auto row = ContentRow(Type_ContentResources::Navigation, 12))
                return std::to_string(row->key);
        return {};
    default: return {};
    }
}

std::optional<GameUtil::RewardSprite> GameUtil::GetRewardSprite(int32_t rewardType, int32_t itemID)
{
    using C = ID_Currency;
    // An empty file name becomes nullopt here. A missing row and a row with a blank icon therefore
    // look the same to the caller, who never receives an Icon sprite without a name.
    auto icon = [](const std::string& name) -> std::optional<RewardSprite> {
        if (name.empty())
            return std::nullopt;
        return RewardSprite{RewardSprite::Kind::Icon, name, 0};
    };
    if (IsCurrency(rewardType))
        return icon(GetContentIconName(Type_ContentResources::Currency, rewardType).value_or(std::string()));
    switch (rewardType)
    {
    case C::Booster:
        if (auto row = Row<Table_Repeat_goods>(itemID))
            return icon(row->image_file);
        return std::nullopt;
    case C::Box:
        if (auto row = BoxRow(itemID))
            return icon(row->box_file_name);
        return std::nullopt;
    case C::Item:
        if (auto row = Row<Table_Item>(itemID))
            return icon(row->item_image_name);
        return std::nullopt;
    case C::Enchant:
        if (auto row = Row<Table_Enchant>(itemID))
            return icon(row->enchant_image_name);
        return std::nullopt;
    case C::ValkyriePiece:
    case C::ValkyrieAvatar:
        // Pieces and avatars show the heroine herself: the name carries her image key instead of
        // an icon file, and Kind tells the caller which of the two it holds.
        if (auto row = Row<Table_Character>(itemID); row && !row->image_key.empty())
            return RewardSprite{RewardSprite::Kind::Portrait, row->image_key, 0};
        return std::nullopt;
    case C::ValkyrieSkin:
        if (auto row = Row<Table_Character_skin>(itemID))
            return icon(row->icon_name);
        return std::nullopt;
    case C::LobbyBack:
        if (auto row = FirstWallpaper(itemID))
            return icon(row->icon_name);
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::string GameUtil::GetCharacter_ResourceKey(int32_t id)
{
    // Heroines are asked before enemies, so an id found in both tables gives the heroine's key.
    if (auto heroine = Row<Table_Character>(id))
        return heroine->image_key;
    if (auto enemy = Row<Table_Enemy>(id))
        return enemy->image_key;
    return {};
}

// The resource lookup keeps the first row of each key in an index rebuilt at every table load.
std::string GameUtil::GetValkyrieImageNumber(std::string_view imageKey)
{
    return ResourceLoad::GetValkyrieImageNumber(imageKey);
}

std::string GameUtil::GetMonsterImageNumber(std::string_view imageKey)
{
    return ResourceLoad::GetMonsterImageNumber(imageKey);
}

// The first refresh is free and each further one adds the base price: with 500 gold, count 1 costs
// 0 and count 4 costs 1500.
int32_t GameUtil::GetPvPListRefleshCost(int32_t count)
{
    const int64_t gold = GameDefine::Instance().ServerSetting.arena_matching_gold;
    // The product is formed in 64 bits so that a large count is caught by the cap below instead of
    // overflowing.
    const int64_t cost = gold * (static_cast<int64_t>(count) - 1);
    // A count of 0 would make the price negative; it is held at 0.
    if (cost <= 0)
        return 0;
    return cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
}
