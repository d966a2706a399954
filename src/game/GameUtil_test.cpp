/*
 * Checks the game helpers against tables of inputs and expected results, from the server clock
 * through number, time and label texts to checksums, enumerations and reward lookups. The helpers
 * keep no state, so what a test has to prepare lies in shared instances: GameDefine for the server
 * setting and TextManager for the texts. ServerClockTest puts a hand-moved clock under the engine,
 * GameUtilTextTest writes a Korean string file and reloads the text service, and
 * GameUtilRewardTest adds content tables on top of those texts. Where a case struct has a got
 * field, the helper has already run when the array is built and the loop only compares.
 */
#include "game/GameUtil.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using namespace std::chrono_literals;
using DateTime = GameDefine::DateTime;

// Builds a wall-clock value with no zone attached. The same function serves for the UTC device
// clock and for expected server or local times, so the reader of a case must know which one is
// meant.
DateTime At(int y, unsigned m, unsigned d, int hh, int mm, int ss = 0)
{
    return date::sys_days(date::year(y) / date::month(m) / date::day(d)) + std::chrono::hours(hh) +
           std::chrono::minutes(mm) + std::chrono::seconds(ss);
}

// The device sits in UTC-5 at 2021-03-01 03:30 UTC, on a clock the test moves by hand.
class ServerClockTest : public engine::testing::EngineTest
{
protected:
    // The clock lambda captures this and reads utcNow at each call, so a test moves the device
    // clock just by changing the member. With the offset of -5h the device's local time starts at
    // 22:30 on 28 February, a different day from the UTC date, which makes a mix-up of the two
    // visible.
    ServerClockTest()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(-5h);
        // GameDefine is shared by all tests in the process, so the setting and both recorded times
        // are reset here. With no sync recorded, the server clock has to come out as the plain
        // local clock.
        GameDefine::Instance().ServerSetting = {};
        GameDefine::Instance().ServerSettingUpdateTime = {};
        GameDefine::Instance().ServerDateTime_LastSync = {};
    }
    ~ServerClockTest() override { GameDefine::Instance().ServerSetting = {}; }

    // The date must be in the shared setting before UpdateServerTime runs, because that call takes
    // no argument and reads server_date from there.
    void Sync(std::string date)
    {
        GameDefine::Instance().ServerSetting.server_date = std::move(date);
        GameUtil::UpdateServerTime();
    }

    DateTime utcNow = At(2021, 3, 1, 3, 30);
};

TEST_F(ServerClockTest, BeforeAnySyncTheServerClockIsTheLocalClock)
{
    // 03:30 UTC minus five hours is 22:30 on the previous day.
    EXPECT_EQ(GameUtil::GetServerTime(), At(2021, 2, 28, 22, 30));
}

TEST_F(ServerClockTest, ServerDatesAndFallbacks)
{
    // The device stands at 03:30 UTC throughout, so a fallback with +09 hours gives 12:30, and the
    // local fallback gives 22:30 on the day before. 2021-02-30 has the right shape but names no
    // real day, so it takes the +hours fallback instead of rolling over into March. A plus sign as
    // the very first character, as in "+09:00", leads to local time as well.
    const struct
    {
        const char* serverDate;
        DateTime expected; // the server clock right after the sync
    } cases[] = {
        // The wall clock written, in the server's own zone, whatever the device's zone.
        {"2021-03-01T10:00:00+09:00", At(2021, 3, 1, 10, 0)},
        {"2021-03-01 10:00:00.250+0900", At(2021, 3, 1, 10, 0) + 250ms},
        {"2021-03-01T10:00:00Z", At(2021, 3, 1, 10, 0)},
        {"2021-03-01T10:00:00", At(2021, 3, 1, 10, 0)},
        // Empty: the device's local time.
        {"", At(2021, 2, 28, 22, 30)},
        // Unparsable with "+hours:" in it: the device's UTC plus those hours.
        {"Mon 1 Mar 2021 10:00 +09:00", At(2021, 3, 1, 12, 30)},
        // Unparsable, and the hours are no number or the last ':' is before the '+': local.
        {"2021-02-30T10:00:00+09:00", At(2021, 3, 1, 12, 30)},
        {"garbage +x9:00", At(2021, 2, 28, 22, 30)},
        {"10:00 +9", At(2021, 2, 28, 22, 30)},
        {"+09:00", At(2021, 2, 28, 22, 30)},
    };
    // Each row syncs again over the previous one. utcNow stays put between the sync and the read,
    // so no elapsed time is added and the expected value is exactly what the sync recorded.
    for (const auto& c : cases)
    {
        Sync(c.serverDate);
        EXPECT_EQ(GameUtil::GetServerTime(), c.expected) << c.serverDate;
    }
}

// Needs no fixture, since parsing works on the text alone and never reads the device clock.
TEST(GameUtilClock, DatesBeyondTheClockAreHeldInsideItsRange)
{
    // "9999-12-31" once overflowed into 1816, so an event meant never to end was over.
    const auto never = GameUtil::ParseWallClock("9999-12-31T23:59:59");
    // Must be an ASSERT: the following lines dereference the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(never);
    EXPECT_GT(*never, At(2250, 1, 1, 0, 0));
    // 24h * 300 is 300 days, less than the year that is kept free at the end of the clock's range.
    // A value held at the very end would overflow in this sum.
    EXPECT_GT(*never + 24h * 300, *never); // room left for later arithmetic
    const auto ancient = GameUtil::ParseWallClock("0001-01-01T00:00:00Z");
    ASSERT_TRUE(ancient);
    EXPECT_LT(*ancient, At(1700, 1, 1, 0, 0));
    // A date inside the range has to pass through unchanged; only dates beyond the ends are moved.
    EXPECT_EQ(GameUtil::ParseWallClock("2200-06-01T12:00:00"), At(2200, 6, 1, 12, 0));
}

// Syncs once and then only moves the device clock, so every later value comes from the last
// synchronised time plus the local time passed: 10:00:00 plus 90 seconds is 10:01:30.
TEST_F(ServerClockTest, AdvancesWithTheDeviceClock)
{
    Sync("2021-03-01T10:00:00+09:00");
    utcNow += 90s;
    EXPECT_EQ(GameUtil::GetServerTime(), At(2021, 3, 1, 10, 1, 30));
    // Moving the device clock forward by an hour moves the server clock with it.
    utcNow += 1h;
    EXPECT_EQ(GameUtil::GetServerTime(), At(2021, 3, 1, 11, 1, 30));
}

// Pins the complete label, version number included, so a new version means new expected texts
// here. Of the four arguments tried, 1 and 10 add a letter, while 0 and 2 give the bare label.
TEST(GameDefine, VersionLabels)
{
    EXPECT_EQ(GameDefine::VersionLabel(1), "v1.23.0 kqmB");
    EXPECT_EQ(GameDefine::VersionLabel(10), "v1.23.0 kqmA");
    EXPECT_EQ(GameDefine::VersionLabel(0), "v1.23.0 kqm");
    EXPECT_EQ(GameDefine::VersionLabel(2), "v1.23.0 kqm");
}

} // namespace

// Helpers for numbers, times and labels --------------------------------------------------------

#include "core/ID_Currency.h"
#include "game/TextManager.h"
#include "game/testing/GameTestSupport.h"

namespace
{

// The shared text service, reloaded from the fixture folder of the test.
void UseFixtureTexts()
{
    // Going through JA makes the second call a real change of language even if KO was already
    // current. The order matters: the KO call comes last, and the fixtures write only
    // String_KO.txt.
    TextManager::Instance().ChangeLanguage(TextManager::Language::JA, false);
    TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);
}

// Base for tests that need label texts. The strings are chosen so that an expected label shows
// which key was read, as with "Balance" for the key ui_blance.
class GameUtilTextTest : public ::testing::Test
{
protected:
    GameUtilTextTest() : resources("gameutil")
    {
        // One key and its text per line, separated by a tab. {0} marks where a value or a name is
        // put in, and the blank after "Level" is needed because the number is appended directly.
        // The file has to be written before UseFixtureTexts is called, or the reload would not
        // find these texts.
        resources.Write("Data/TableData/String_KO.txt",
                        "ui_ranking_suffix\t위\n"
                        "ui_attack\tAttack\n"
                        "ui_blance\tBalance\n"
                        "state_info_attack\tAttack +{0}\n"
                        "ui_speed_grade1\tS1\nui_speed_grade2\tS2\nui_speed_grade3\tS3\n"
                        "ui_speed_grade4\tS4\nui_speed_grade5\tS5\nui_speed_grade6\tS6\n"
                        "ui_pvp_grade_1\tBronze\nui_pvp_grade_2\tSilver\nui_pvp_grade_8\tLegend\n"
                        "ui_stage_difficulty\tLevel \n"
                        "ui_skilltype_leader\tLeader\n"
                        "enchant_a\tSharp\n"
                        "cur_gold\tGold\ncur_gold_expl\tMoney\n"
                        "piece_name\t{0} piece\npiece_expl\tRecruits {0}\n"
                        "hero_name\tAster\nhero_first\tAster joins\n"
                        "item_name\tPotion\nitem_expl\tHeals\n"
                        "box_name\tWood box\n"
                        "skin_name\tSummer\nskin_expl\tA skin\n"
                        "wall_a\tSunrise\nwall_a_expl\tMorning\nwall_b\tSecond\n"
                        "enchant_info\tEdge\nenchant_expl\tSharper\n"
                        "grade_3\tVeteran\n");
        UseFixtureTexts();
    }
    ~GameUtilTextTest() override { UseFixtureTexts(); }

    game_testing::TempResources resources;
};

TEST(GameUtilNumbers, AmountTexts)
{
    // -100 checks that the sign is not counted as a digit, which would put a comma after it.
    // INT32_MIN has no positive counterpart in int32_t, so formatting it by simply negating the
    // value would overflow.
    const struct
    {
        std::string got;
        const char* expected;
    } cases[] = {
        {GameUtil::ToNumberText(0), "0"},
        {GameUtil::ToNumberText(999), "999"},
        {GameUtil::ToNumberText(1000), "1,000"},
        {GameUtil::ToNumberText(1234567), "1,234,567"},
        {GameUtil::ToNumberText(-1234567), "-1,234,567"},
        {GameUtil::ToNumberText(-100), "-100"},
        {GameUtil::ToNumberText(INT32_MIN), "-2,147,483,648"},
        {GameUtil::ToGoldText(25000), "25,000"},
        {GameUtil::ToPvPRatingText(1500), "1,500P"},
        {GameUtil::ToSweepTicket(9999), "9,999"},
        {GameUtil::ToSweepTicket(10000), "9,999+"},
        {GameUtil::ToLevelText(7), "Lv7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(GameUtilNumbers, PercentsAndRates)
{
    // The rounding differs by helper, so they are not interchangeable. The whole percent from
    // ten-thousandths goes up: 1234 is 12.34, shown as 13%, and even 1 becomes 1%. The one-decimal
    // form shows 5, which is 0.05, as 0.0%, and the whole percent from a fraction goes down: 0.125
    // is 12.5, shown as 12%.
    const struct
    {
        std::string got;
        const char* expected;
    } texts[] = {
        {GameUtil::ToPercentString_Int(1234), "13%"},
        {GameUtil::ToPercentString_Int(0), "0%"},
        {GameUtil::ToPercentString_Int(1), "1%"},
        {GameUtil::ToPercentString_Float1(1234), "12.3%"},
        {GameUtil::ToPercentString_Float1(5), "0.0%"},
        {GameUtil::ToPercentString_Float2(1234), "12.34%"},
        {GameUtil::ToPercentString_Float2(-50), "-0.50%"},
        {GameUtil::RateToPercentString(0.125f), "12%"},
        {GameUtil::RateToPercentString(1.0f), "100%"},
    };
    for (const auto& c : texts)
        EXPECT_EQ(c.got, c.expected);

    // ConvertRate works out 999 × 5000 / 10000 = 499.5 and drops the half. FloorToInt takes 199,
    // which is 1.99 percent, down to 1, while the two upward-rounding helpers lift 0.01 to 1.
    const struct
    {
        int32_t got;
        int32_t expected;
    } numbers[] = {
        {GameUtil::ToPercent(1), 1},        // 0.01 rounded up
        {GameUtil::ToPercent(10000), 100},
        {GameUtil::ToRate_CeilPercent(1), 1},
        {GameUtil::ToRate_FloorToInt(199), 1},
        {GameUtil::ConvertRate(999, 5000), 499},
        {GameUtil::FloatToInt_F2(0.12345f), 12},
        {GameUtil::FloatToInt_F2(0.00005f), 0}, // 0.5 rounds to the even 0
        {GameUtil::FloatToInt_F2(0.00015f), 0}, // 1.5 rounds to 2, × 0.01 rounded down
    };
    for (const auto& c : numbers)
        EXPECT_EQ(c.got, c.expected);

    // EXPECT_EQ on floats is an exact comparison. The expected values are therefore written as the
    // same single-precision products that the helpers form; a rounded literal could differ in the
    // last bit.
    EXPECT_EQ(GameUtil::ToRate(10000), 1.0f);
    EXPECT_EQ(GameUtil::ToSeconds(15000), 15000 * 0.0001f);
    EXPECT_EQ(GameUtil::ToPercent_Float(1234), 1234 * 0.01f);
    // Two blocks make 0.7, so one block is 0.35 units, and 150 pixels make 1.5, so 100 pixels are
    // one unit.
    EXPECT_EQ(GameUtil::BlockToSpace(2), 0.7f);
    EXPECT_EQ(GameUtil::ConvertPixelToSpace(150), 1.5f);
    // The draws are random, so only the range can be checked, not the distribution. 10000 itself
    // must not occur, whereas the float may reach both 0 and 1.
    for (int i = 0; i < 200; ++i)
    {
        const int32_t r = GameUtil::Random10000();
        EXPECT_TRUE(r >= 0 && r <= 9999);
        const float f = GameUtil::Random1();
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f);
    }
}

TEST(GameUtilNumbers, TimeTexts)
{
    // The three forms show hours, minutes and seconds; hours and minutes; and, below one minute,
    // the seconds alone, changing to hours and minutes from 60 on. 1234567 seconds are 342 hours,
    // 56 minutes and 7 seconds, and the second form drops the 7. Negative input counts as zero,
    // and in the third form it gives "00:00", not a lone "00".
    const struct
    {
        std::string got;
        const char* expected;
    } cases[] = {
        {GameUtil::ToTimeString_Type1(3661), "01:01:01"},
        {GameUtil::ToTimeString_Type1(360000), "100:00:00"}, // over 100 hours the field grows
        {GameUtil::ToTimeString_Type1(0), "00:00:00"},
        {GameUtil::ToTimeString_Type1(-1), "00:00:00"},
        {GameUtil::ToTimeString_Type2(3661), "01:01"},
        {GameUtil::ToTimeString_Type2(-5), "00:00"},
        {GameUtil::ToTimeString_Type2(1234567), "342:56"},
        {GameUtil::ToTimeString_Type3(59), "59"},
        {GameUtil::ToTimeString_Type3(5), "05"},
        {GameUtil::ToTimeString_Type3(60), "00:01"},
        {GameUtil::ToTimeString_Type3(-3), "00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(GameUtilLabels, GradesAndIcons)
{
    // Both sides are optional so that "no icon" and an empty name stay distinct: trophy index 4
    // gives an empty string, the Awaken card type gives none. The Awaken card icon ignores the
    // rank, while the Attack icon appends it. A condition without a Korean label falls back to its
    // enumerator name, and a value with no enumerator to its number.
    const struct
    {
        std::optional<std::string> got;
        std::optional<std::string> expected;
    } cases[] = {
        {GameUtil::ToAwakenText(1), "N"},
        {GameUtil::ToAwakenText(2), "C"},
        {GameUtil::ToAwakenText(6), "R"},
        {GameUtil::ToAwakenText(9), "U"},
        {GameUtil::ToAwakenText(12), "S"},
        {GameUtil::ToAwakenText(13), "L"},
        {GameUtil::ToAwakenText(14), "N"},
        {GameUtil::GetTrophyIconName(0), "icon_rotation_point_bronze"},
        {GameUtil::GetTrophyIconName(3), "icon_rotation_point_diamond"},
        {GameUtil::GetTrophyIconName(4), ""},
        {GameUtil::GetCardAttributionToIconName(Type_SkillAttribution::Buff), "ui_card_type_buffs"},
        {GameUtil::GetCardAttributionToIconName(Type_SkillAttribution::Awaken), std::nullopt},
        {GameUtil::GetCardAttributionToCardIconName(Type_SkillAttribution::Attack, 3), "icon_skill_ui_attack_3"},
        {GameUtil::GetCardAttributionToCardIconName(Type_SkillAttribution::Awaken, 3), "icon_skill_ui_awaken"},
        {GameUtil::GetCardAttributionToCardIconName(Type_SkillAttribution::Leader, 3), std::nullopt},
        {GameUtil::GetCardAttributionToCardIconName(Type_SkillAttribution::Recovery), "icon_skill_ui_recovery"},
        {GameUtil::GetValkyrie_SpeechTextKey("hero_aster"), "ui_lobby_hero_aster_lines_"},
        {GameUtil::GetValkyrie_LoginSpeechTextKey("hero_aster"), "ui_lobby_hero_aster_lines_0"},
        {GameUtil::CoditionToKorean(Type_Condition::stun), "스턴"},
        {GameUtil::CoditionToKorean(Type_Condition::recovery_hp_max), "회복hpMax"},
        {GameUtil::CoditionToKorean(Type_Condition::pvp_dot), "PvP 시간 제한 디버프(도트 데미지)"},
        {GameUtil::CoditionToKorean(Type_Condition::rebirth), "부활 or 버프"},
        {GameUtil::CoditionToKorean(Type_Condition::electric), "electric"},
        {GameUtil::CoditionToKorean(Type_Condition::none), "none"},
        {GameUtil::CoditionToKorean(static_cast<Type_Condition>(99)), "99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(GameUtil::PvPGradeToNumber(7), 2);
    EXPECT_EQ(GameUtil::GetEquipmentImageGradeFromLevel(8), 2);
}

TEST_F(GameUtilTextTest, TextLabels)
{
    // An arena grade is split by five: 5 / 5 = 1 leads to ui_pvp_grade_2, and 35 / 5 = 7 to
    // ui_pvp_grade_8. Integer division truncates toward zero, so -2 still lands in the first tier,
    // but its remainder of -2 matches no step. Speed limits are inclusive: 40000 is already S6 and
    // 39999 still S5. The stage difficulty shows one less than its argument, 2 for 3.
    const struct
    {
        // The type of the third argument picks the overload of ToStatValueString. A bool chooses
        // between two decimals and a whole percent; an int is an enchant amount, shown in brackets
        // for Attack. Passing 0 or 1 in place of false or true would therefore call the other
        // function.
        std::string got;
        const char* expected;
    } cases[] = {
        {GameUtil::GetStatName(Type_Attribution::Attack), "Attack"},
        {GameUtil::GetStatName(Type_Attribution::Luck), "Balance"},
        {GameUtil::GetStatName(Type_Attribution::SkillLevel), ""},
        {GameUtil::GetFormationStatText(Type_Attribution::Attack, 1234), "Attack +12.3%"},
        {GameUtil::GetFormationStatText(Type_Attribution::Add_Exp, 1234), ""},
        // stat values: percent stats as percents, flat stats with separators
        {GameUtil::ToStatValueString(Type_Attribution::Critical, 1234, true), "12.34%"},
        {GameUtil::ToStatValueString(Type_Attribution::Critical, 1234, false), "13%"},
        {GameUtil::ToStatValueString(Type_Attribution::HP, 12345, true), "12,345"},
        {GameUtil::ToStatValueString(Type_Attribution::None, 12345, true), ""},
        {GameUtil::ToStatValueString(Type_Attribution::Attack, 1500, 300), "1,500 <color=#74C150>(+300)</color>"},
        {GameUtil::ToStatValueString(Type_Attribution::Attack, 1500, -300), "1,500 <color=#E86071>(-300)</color>"},
        {GameUtil::ToStatValueString(Type_Attribution::Critical, 0, 250), "3%"},
        {GameUtil::ToStatValueString(Type_Attribution::Critical, 0, 0), ""},
        {GameUtil::ToStatValueString(Type_Attribution::Resist, 500, 0), "5%"},
        {GameUtil::ToSpeedText(40000), "S6"},
        {GameUtil::ToSpeedText(39999), "S5"},
        {GameUtil::ToSpeedText(28000), "S4"},
        {GameUtil::ToSpeedText(20000), "S2"},
        {GameUtil::ToSpeedText(0), "S1"},
        {GameUtil::GetEncantColorAppliedName(0, "enchant_a"), "<color=#FF9955>Sharp</color>"},
        {GameUtil::GetEncantColorAppliedName(1, "enchant_a"), "<color=#E86071>Sharp</color>"},
        {GameUtil::GetEncantColorAppliedName(2, "enchant_a"), "Sharp"},
        // arena grades: within a tier V, IV, III, II, I; the top tier alone
        {GameUtil::PvPGradeToText(0), "Bronze-V"},
        {GameUtil::PvPGradeToText(1), "Bronze-IV"},
        {GameUtil::PvPGradeToText(4), "Bronze-I"},
        {GameUtil::PvPGradeToText(5), "Silver-V"},
        {GameUtil::PvPGradeToText(35), "Legend"},
        {GameUtil::PvPGradeToText(-2), "Bronze-"}, // a negative remainder has no step
        {GameUtil::GetStageDifficulty(3), "Level 2"},
        {GameUtil::GetSkillTypeName(Type_Skill::Leader), "Leader"},
        {GameUtil::GetSkillTypeName(static_cast<Type_Skill>(9)), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(GameUtilText, SplitRandomAndColours)
{
    using Parts = std::vector<std::string>;
    // Plain parts sit at even indexes and delimited parts at odd ones, so a caller can tell them
    // apart by position. That is why a leading or an in-between empty part is kept, as in the next
    // cases, while an empty part at the end is left out.
    EXPECT_EQ(GameUtil::SplitByKey("$", "a$b$c"), (Parts{"a", "$b$", "c"}));
    EXPECT_EQ(GameUtil::SplitByKey("$", "$b$"), (Parts{"", "$b$"}));
    EXPECT_EQ(GameUtil::SplitByKey("$", "a$b"), (Parts{"a$b"})); // no closing partner
    EXPECT_EQ(GameUtil::SplitByKey("@", "x @1@@2@ y"), (Parts{"x ", "@1@", "", "@2@", " y"}));
    EXPECT_EQ(GameUtil::SplitByKey("$", ""), Parts{});

    EXPECT_EQ(GameUtil::GetRandomText("no parts"), "no parts");
    // Checks only that each pick is one of the parts without its "#". It does not require every
    // part to turn up, which would make the result depend on chance.
    for (int i = 0; i < 50; ++i)
    {
        const std::string pick = GameUtil::GetRandomText("a#b#c");
        EXPECT_TRUE(pick == "a" || pick == "b" || pick == "c") << pick;
    }

    // 80 in hexadecimal is 128, hence 128 / 255 for green. Lower-case digits are accepted, and the
    // alpha comes from the argument, not from the text.
    EXPECT_EQ(GameUtil::HexCodeToColor("#ff8000", 0.5f), engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 0.5f));
    EXPECT_EQ(GameUtil::HexCodeToColor("#FF", 1.0f), engine::Color(1.0f, 0.0f, 0.0f, 1.0f)); // short: zeros
    EXPECT_EQ(GameUtil::HexCodeToColor("#GG0000", 1.0f), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(GameUtilText, ChecksumTexts)
{
    struct Case
    {
        const char* text;
        const char* crc16; // decimal
        const char* crc32; // lower-case hexadecimal, no leading zeros
    };
    // "123456789" is the customary check input for CRC algorithms. For the empty text the 16-bit
    // sum is still its start value 0xFFFF, 65535, since MODBUS applies no final inversion; CRC-32
    // does invert, which turns its start value into 0.
    const Case cases[] = {
        {"123456789", "19255", "cbf43926"},
        {"abc", "22345", "352441c2"},
        {"", "65535", "0"},
        {"a", "43134", "e8b7be43"},
        {"0000", "16155", "c9bc472"}, // a checksum below 0x10000000: seven digits
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GameUtil::Crc16(c.text), c.crc16) << c.text;
        EXPECT_EQ(GameUtil::Crc32(c.text), c.crc32) << c.text;
    }
}

TEST(GameUtilEnums, ParseAndList)
{
    // The recorder has to exist before the first parse, because it is what the line counts below
    // are read from.
    engine::testing::LogRecorder log;
    EXPECT_EQ(GameUtil::StringToEnum<Type_Condition>("STUN"), Type_Condition::stun);
    EXPECT_EQ(GameUtil::StringToEnum<Type_Condition>(""), std::nullopt);
    // Stands before the failing parse on purpose of order: at this point both a successful match
    // and an empty text must have left the log untouched.
    EXPECT_EQ(log.Lines().size(), 0u); // an empty text logs nothing
    EXPECT_EQ(GameUtil::StringToEnum<Type_Condition>("nothing"), std::nullopt);
    // Compares the whole line, so the type name must appear bare, without namespace or compiler
    // decoration.
    EXPECT_EQ(log.Count("<color=Red> Not Exist</color>\t enumType:Type_Condition\t stringValue:nothing",
                        engine::LogType::Error),
              1u);
    EXPECT_EQ(GameUtil::StringToConditionType("Poison_Dot"), Type_Condition::poison_dot);
    // Unlike StringToEnum, this helper has no empty result: an unknown name becomes the ordinary
    // value none, which a caller cannot tell from the text "none".
    EXPECT_EQ(GameUtil::StringToConditionType("unknown"), Type_Condition::none);

    // StatStart and None share 0: each value once, ascending.
    const auto values = GameUtil::GetListOfEnum<Type_Attribution>();
    // Must stop the test on failure, since front() and back() on an empty vector are undefined.
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), Type_Attribution::None);
    EXPECT_EQ(values.back(), Type_Attribution::FormationLevel);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // Counts distinct values, not names. A new stat with its own value changes this number, a
    // further alias does not.
    EXPECT_EQ(values.size(), 16u);
}

// Reward and content lookups ------------------------------------------------------------------

class GameUtilRewardTest : public GameUtilTextTest
{
protected:
    // Rows are read by column position, so a dropped comma shifts every later field. In
    // Content_resources the use navigation comes before the get navigation. Gold, box 5 and
    // wallpaper 3 each have two rows with different texts, which shows which row a lookup takes.
    // The piece and avatar rows have the id 0 and a name with {0}, because one row serves all
    // heroines.
    GameUtilRewardTest()
        : tables(resources,
                 {
                     {"Content_resources",
                      "2,gold,1,cur_gold,icon_gold,cur_gold_expl,nav_use_gold,nav_get_gold\n"
                      "2,gold again,1,other,icon_other,other,other,other\n"
                      "11,pvp ticket,1,,icon_ticket,,,\n"
                      "0,piece,10,piece_name,,piece_expl,nav_use_piece,\n"
                      "0,avatar,8,piece_name,,piece_expl,nav_use_avatar,\n"
                      "12,hero nav,7,,,,,\n"
                      "3,grade,6,grade_3,,,,\n"},
                     {"Character",
                      "1001,1,5,101,10011,10012,10013,10014,10015,2001,2002,hero_aster,1001,sd,,hero_name,a,h,w,b,"
                      "bl,st,l1,l2,d1,d2,s,hero_first,cv,nav_token,nav_piece\n"},
                     {"Enemy",
                      "3001,enemy_name,0,1,10000,10000,1.0#1.2,1,85,42,40,1100,350,15000,200,100,9000,50,6,3,3,70,"
                      "enemy_slime,3001,sd,,30011,30012,0\n"},
                     {"Item", "7,1,item_name,item_expl,icon_item_7,0,0,0,nav_use_item,nav_get_item,1,0,10\n"},
                     {"Box_item", "5,box_name,1800,icon_box_wood\n5,other,1,icon_other\n"},
                     {"Enchant",
                      "4,enchant_a,1,0,1,100,0,0,0,0,0,0,5000,1,8000,icon_enchant_4,nav_use_enchant,nav_get_enchant,"
                      "enchant_info,enchant_expl,\n"},
                     {"Character_skin", "9,1001,skin_name,hero_aster_skin,icon_skin_9,fx,,nav_get_skin,skin_expl\n"},
                     {"Background_img_info", "3,wall_a,wall_a_expl,thumb,res,fx,icon_wall_a,,21,0\n"
                                             "3,wall_b,wall_b,thumb,res,fx,icon_wall_b,,22,0\n"},
                     {"Repeat_goods", "4,30,script,icon,1,0,100,3,0,30,0,0,0,repeat_name,repeat_expl,icon_booster_4\n"},
                 })
    {
    }

    // Built after the base class part, so the resource folder it receives already exists, and
    // destroyed before that folder goes away.
    game_testing::FixtureTables tables;
};

TEST_F(GameUtilRewardTest, NamesExplanationsAndNavigation)
{
    using C = ID_Currency;
    // Piece and avatar names put the heroine's name into the shared text: "{0} piece" with "Aster"
    // gives "Aster piece". Their navigation comes from the heroine's own row, nav_piece for a
    // piece and nav_token for an avatar, while the use navigation comes from the content row. An
    // id without a row gives empty texts in all four lookups, never an error value.
    const struct
    {
        int32_t type, id;
        const char *name, *explanation, *navigation, *useNavigation;
    } cases[] = {
        // currencies: the first content row of the kind, whatever the id
        {C::Gold, 0, "Gold", "Money", "nav_get_gold", "nav_use_gold"},
        {C::Gold, 77, "Gold", "Money", "nav_get_gold", "nav_use_gold"},
        {C::PvPTicket, 0, "", "", "", ""}, // empty text keys stay empty
        {C::Diamond, 0, "", "", "", ""},   // no row
        // boosters have neither name nor explanation
        {C::Booster, 4, "", "", "", ""},
        {C::Box, 5, "Wood box", "", "", ""},
        {C::Item, 7, "Potion", "Heals", "nav_get_item", "nav_use_item"},
        {C::Item, 8, "", "", "", ""},
        {C::Enchant, 4, "Edge", "Sharper", "nav_get_enchant", "nav_use_enchant"},
        {C::ValkyriePiece, 1001, "Aster piece", "Recruits Aster", "nav_piece", "nav_use_piece"},
        {C::ValkyriePiece, 1999, "", "", "", ""}, // a heroine the table lacks
        {C::ValkyrieAvatar, 1001, "Aster piece", "Recruits Aster", "nav_token", "nav_use_avatar"},
        {C::ValkyrieSkin, 9, "Summer", "A skin", "nav_get_skin", ""},
        // two wallpaper rows of one index: texts from the first, navigation from the last
        {C::LobbyBack, 3, "Sunrise", "Morning", "22", "62"},
        {C::Valkyrie, 1001, "Aster", "Aster joins", "nav_token", "12"},
        {C::Valkyrie, 1999, "", "", "", ""},
        {50, 1, "", "", "", ""}, // a kind that is not a reward
    };
    for (const auto& c : cases)
    {
        // Four checks share each row, and the trace adds the type and id to a failure message,
        // which would otherwise not tell the row.
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " id " << c.id);
        EXPECT_EQ(GameUtil::GetRewardName(c.type, c.id), c.name);
        EXPECT_EQ(GameUtil::GetRewardExplanation(c.type, c.id), c.explanation);
        EXPECT_EQ(GameUtil::GetNavigation(c.type, c.id), c.navigation);
        EXPECT_EQ(GameUtil::GetUseNavigation(c.type, c.id), c.useNavigation);
    }
}

TEST_F(GameUtilRewardTest, SpritesAndImageKeys)
{
    using C = ID_Currency;
    using S = GameUtil::RewardSprite;
    const struct
    {
        int32_t type, id;
        // None means that there is no image to load. Pieces and avatars show the heroine's
        // portrait by image key, as their content rows carry no icon name, while the heroine as a
        // reward of her own has no sprite here.
        std::optional<S> sprite;
    } cases[] = {
        {C::Gold, 0, S{S::Kind::Icon, "icon_gold", 0}},
        {C::Booster, 4, S{S::Kind::Icon, "icon_booster_4", 0}},
        {C::Box, 5, S{S::Kind::Icon, "icon_box_wood", 0}},
        {C::Item, 7, S{S::Kind::Icon, "icon_item_7", 0}},
        {C::Enchant, 4, S{S::Kind::Icon, "icon_enchant_4", 0}},
        {C::ValkyriePiece, 1001, S{S::Kind::Portrait, "hero_aster", 0}},
        {C::ValkyrieAvatar, 1001, S{S::Kind::Portrait, "hero_aster", 0}},
        {C::ValkyrieSkin, 9, S{S::Kind::Icon, "icon_skin_9", 0}},
        {C::LobbyBack, 3, S{S::Kind::Icon, "icon_wall_a", 0}},
        {C::Valkyrie, 1001, std::nullopt},
        {C::Diamond, 0, std::nullopt},
        {C::Item, 8, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameUtil::GetRewardSprite(c.type, c.id), c.sprite) << c.type << "/" << c.id;

    // One function covers both heroines and enemies: 1001 is found in the Character table and 3001
    // in the Enemy table. An id in neither gives an empty key.
    EXPECT_EQ(GameUtil::GetCharacter_ResourceKey(1001), "hero_aster");
    EXPECT_EQ(GameUtil::GetCharacter_ResourceKey(3001), "enemy_slime");
    EXPECT_EQ(GameUtil::GetCharacter_ResourceKey(5), "");
    EXPECT_EQ(GameUtil::GetValkyrieImageNumber("hero_aster"), "1001");
    EXPECT_EQ(GameUtil::GetMonsterImageNumber("enemy_slime"), "3001");
    // The monster lookup does not fall back to heroines, so a heroine's image key finds nothing.
    EXPECT_EQ(GameUtil::GetMonsterImageNumber("hero_aster"), "");
    EXPECT_EQ(GameUtil::GetSkillSoundName("hero_aster"), "hero_aster");
    EXPECT_EQ(GameUtil::UserGradeToText(3), "Veteran");
    // At this level a missing row is none, not an empty string; the reward lookups above return
    // plain strings, where the same case shows as empty text.
    EXPECT_EQ(GameUtil::GetContentName(Type_ContentResources::AccountGrade, 4), std::nullopt);
    EXPECT_EQ(GameUtil::GetContentIconName(Type_ContentResources::Currency, 2), "icon_gold");
}

TEST(GameUtilRules, ArenaListRefreshCostNeverNegative)
{
    // The price is read from the shared setting at each call, so changing the field is enough. The
    // third refresh costs 500 × (3 − 1) = 1000, and the first is free.
    GameDefine::Instance().ServerSetting.arena_matching_gold = 500;
    EXPECT_EQ(GameUtil::GetPvPListRefleshCost(1), 0);
    EXPECT_EQ(GameUtil::GetPvPListRefleshCost(3), 1000);
    EXPECT_EQ(GameUtil::GetPvPListRefleshCost(0), 0);  // would be -500
    EXPECT_EQ(GameUtil::GetPvPListRefleshCost(-4), 0);
    // 500 × (INT32_MAX − 1) is far beyond 32 bits. The result is held at the maximum; a product
    // formed in int32_t would overflow instead.
    EXPECT_EQ(GameUtil::GetPvPListRefleshCost(INT32_MAX), INT32_MAX);
    GameDefine::Instance().ServerSetting.arena_matching_gold = -50; // a broken setting costs nothing
    EXPECT_EQ(GameUtil::GetPvPListRefleshCost(3), 0);
    // The checks above are EXPECTs, which let the test continue after a failure, so this reset is
    // reached and later tests do not see the negative price.
    GameDefine::Instance().ServerSetting = {};
}

} // namespace
