/*
 * Checks the game rules against small in-memory tables and a UTC clock that the tests move by
 * assigning utcNow. The first fixture serves rules that need tables alone; the second also loads a
 * player model, which its tests change between calls and pass to the rules. Tutorial progress and
 * stored UI state live in singletons, so the fixtures reset them on the way in and out. Larger
 * tests loop over case tables and print the case when an expectation fails.
 */
#include "model/GameUtil_Rules.h"

#include <gtest/gtest.h>

#include <date/date.h>

#include "core/MessageID.h"
#include "core/Msg_DeliveryData.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Contents_enter_info.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_House_step_bonus.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_World.h"

namespace
{

using namespace std::chrono_literals;
using DateTime = GameDefine::DateTime;
using Game_events = GameUtil_Rules::Game_events;

// The year is fixed at 2026, so a case names just month and day: Utc(1, 8) - 1s is 2026-01-07
// 23:59:59.
DateTime Utc(unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0)
{
    return date::sys_days(date::year(2026) / date::month(month) / date::day(day)) + std::chrono::hours(hour) +
           std::chrono::minutes(minute) + std::chrono::seconds(second);
}

// The window ends stay raw text, so a test can pass a zoned, zoneless or empty one and leave the
// reading to the rule.
Game_events Event(int32_t type, int32_t value, std::string from, std::string until)
{
    Game_events event;
    event.type = type;
    event.value = value;
    event.from = std::move(from);
    event.until = std::move(until);
    return event;
}

// The rows hold duplicates and gaps that the tests below rely on, so changing one can take away
// what a test proves.
class GameUtilRulesTest : public engine::testing::EngineTest
{
protected:
    GameUtilRulesTest()
    {
        // The lambda reads the field at each call, so assigning utcNow moves the clock at once. It
        // captures this and is valid only while the fixture lives.
        engine::Time::SetUtcClock([this] { return utcNow; });
        // The device sits in UTC-5; event windows are written in UTC+9.
        engine::Time::SetLocalOffset(-5h);
        tables.Set<Table_Contents_open_info>("id,limit_type,limit_value,limit_string\n"
                                             "3,1,10,ui_lock_guild\n");
        // One row for each outcome: 21 starts a tutorial, 22 opens the help at a tooltip, 23 has
        // neither.
        tables.Set<Table_Contents_enter_info>("id,tooltip_id,enter_tutorial_id\n"
                                              "21,0,40\n"
                                              "22,7,0\n"
                                              "23,0,0\n");
        // Tutorial 40 is split by the row of tutorial 50, so its steps must be picked by
        // tutorial_id and not as one run of rows.
        tables.Set<Table_Tutorial>("id,tutorial_id\n"
                                   "401,40\n"
                                   "501,50\n"
                                   "402,40\n");
        tables.Set<Table_Guild_exp>("level,guild_total_exp\n"
                                    "1,100\n"
                                    "2,300\n"
                                    "3,600\n");
        // Rows 1 and 3 open the same ability, which shows that the first match wins.
        tables.Set<Table_Advancement>("advancement_id,open_ability\n"
                                      "0,0\n"
                                      "1,1\n"
                                      "2,2\n"
                                      "3,1\n");
        // The last row repeats affiliation 1, page 2 with other values; a lookup that took the
        // last match would return 9 and 99.
        tables.Set<Table_House_step_bonus>("affiliation,page_number,attribution,attribution_value,addition_value\n"
                                           "1,1,3,50,5\n"
                                           "1,2,4,60,6\n"
                                           "2,1,5,70,7\n"
                                           "1,2,9,99,9\n");
        tables.Load();
        tables.UseTexts("ui_lock_guild\tReach level 10\n");
        // Progress left by an earlier test could make the first CheckAndGoTutorial(21) return
        // false.
        TutorialDataManager::Instance().SetTutorials({});
    }
    ~GameUtilRulesTest() override { TutorialDataManager::Instance().SetTutorials({}); }

    // Lies inside the windows from 1 to 8 January, so tests that leave the clock alone see those
    // events running.
    DateTime utcNow = Utc(1, 5);
    model_testing::FixtureTables tables;
};

TEST_F(GameUtilRulesTest, LockNoticeFromTheOpenInfoRow)
{
    // limit_string is a text key: row 3 names ui_lock_guild, which the text list turns into the
    // notice.
    EXPECT_EQ(GameUtil_Rules::GetTextCondtentLockNotice(static_cast<Type_Contents>(3)), "Reach level 10");
    EXPECT_EQ(GameUtil_Rules::GetTextCondtentLockNotice(static_cast<Type_Contents>(4)), "");
}

TEST_F(GameUtilRulesTest, EnterGuidanceStartsItsTutorialOnce)
{
    // The two popup messages are recorded as well, so a help window opened beside the tutorial
    // would break the comparison of ids.
    auto* rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(std::vector<MessageID>{
        MessageID::Call_InputEvent_Lock, MessageID::Call_UI_Push_Tutorial, MessageID::Call_Tutorial_TutorialStart,
        MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush});

    EXPECT_TRUE(GameUtil_Rules::CheckAndGoTutorial(21));
    EXPECT_EQ(rec->Ids(), (std::vector<MessageID>{MessageID::Call_InputEvent_Lock, MessageID::Call_UI_Push_Tutorial,
                                                  MessageID::Call_Tutorial_TutorialStart}))
        << "sent at once, in this order";
    const TutorialDataManager& tutorials = TutorialDataManager::Instance();
    EXPECT_EQ(tutorials.CurrentTutorialID, 40);
    EXPECT_TRUE(tutorials.IsTutorialPlay);
    ASSERT_EQ(tutorials.CurrentTutorials().size(), 2u);
    EXPECT_EQ(tutorials.CurrentTutorials()[0]->DataID, 401);
    EXPECT_EQ(tutorials.CurrentTutorials()[1]->DataID, 402);
    // Starting the guidance already marks it as done; id 21 appears in this list as 121. That mark
    // is why the second call below returns false and sends nothing.
    EXPECT_EQ(tutorials.CheckTutorials(), (std::vector<int32_t>{121}));

    rec->Clear();
    EXPECT_FALSE(GameUtil_Rules::CheckAndGoTutorial(21));
    EXPECT_TRUE(rec->Messages().empty());
}

TEST_F(GameUtilRulesTest, EnterGuidanceOpensTheHelpAtItsTooltip)
{
    auto* rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush});

    EXPECT_TRUE(GameUtil_Rules::CheckAndGoTutorial(22));
    ASSERT_EQ(rec->Ids(), (std::vector<MessageID>{MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush}));
    EXPECT_EQ(*rec->Messages()[0].data.As<std::string>(), "UIHelp");
    // The second message wraps another one: its payload names the message to deliver and the data
    // to go with it, here the tooltip_id 7 of row 22.
    auto delivery = rec->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->SendMessageID, MessageID::Event_Help_Tab_Change);
    EXPECT_EQ(*delivery->SendMessageData.As<int32_t>(), 7);
}

TEST_F(GameUtilRulesTest, EnterGuidanceWithoutTutorialOrTooltipIsStillMarked)
{
    struct Case
    {
        int32_t id;
        const char* why;
    };
    for (const Case& c : {Case{23, "row without guidance"}, Case{99, "no row"}})
    {
        // False means that nothing was opened, yet the id is marked complete all the same, even
        // for 99, which has no row.
        EXPECT_FALSE(GameUtil_Rules::CheckAndGoTutorial(c.id)) << c.why;
        EXPECT_TRUE(TutorialDataManager::Instance().IsCompleteEnterTutorial(c.id)) << c.why;
    }
}

TEST_F(GameUtilRulesTest, DiscountEventsOnTheDeviceClock)
{
    // 2026-01-01 09:00 +09:00 is 00:00 UTC; the window ends 2026-01-08 00:00 UTC.
    const std::string from = "2026-01-01T09:00:00+09:00";
    const std::string until = "2026-01-08T09:00:00+09:00";
    struct Case
    {
        DateTime now;   // device UTC
        int32_t type;   // Type_GameEvent
        int32_t before; // price
        int32_t after;  // expected price
        const char* why;
    };
    // The value 10 is a percentage: 30 loses 3 and costs 27. Both ends of the window count, and
    // the cases one second outside pin that down. At Utc(1, 1) the device clock shows 19:00 on 31
    // December while the text says 09:00 on 1 January; they are the same instant, so the event
    // runs.
    const Case cases[] = {
        {Utc(1, 5), 1, 30, 27, "heart discount running"},
        {Utc(1, 5), 5, 30, 27, "tower heart discount running"},
        {Utc(1, 5), 1, 7, 7, "7 less 0.7 rounds up to 7"},
        {Utc(1, 5), 2, 30, 30, "gold bonus is no discount"},
        {Utc(1, 1) - 1s, 1, 30, 30, "before from"},
        {Utc(1, 1), 1, 30, 27, "from included"},
        {Utc(1, 8), 1, 30, 27, "until included"},
        {Utc(1, 8) + 1s, 1, 30, 30, "after until"},
    };
    for (const Case& c : cases)
    {
        utcNow = c.now;
        const Game_events event = Event(c.type, 10, from, until);
        EXPECT_EQ(GameUtil_Rules::CalculatEventValue(c.before, &event), c.after) << c.why;
    }
    EXPECT_EQ(GameUtil_Rules::CalculatEventValue(30, nullptr), 30);
}

TEST_F(GameUtilRulesTest, WindowWithoutZoneIsUniversalTime)
{
    utcNow = Utc(1, 1, 0, 30);
    // Read as device time at UTC-5, this window would start at 05:00 UTC and the check at 00:30
    // would fail.
    EXPECT_TRUE(GameUtil_Rules::GameEventActiveCheck(Event(1, 10, "2026-01-01 00:00:00", "2026-01-01 01:00:00")));
    utcNow = Utc(1, 1, 1, 30);
    EXPECT_FALSE(GameUtil_Rules::GameEventActiveCheck(Event(1, 10, "2026-01-01 00:00:00", "2026-01-01 01:00:00")));
}

TEST_F(GameUtilRulesTest, UnreadableWindowNeverRunsAndSaysSo)
{
    engine::testing::LogRecorder log;
    const Game_events event = Event(1, 10, "", "2026-01-08T09:00:00+09:00");
    EXPECT_FALSE(GameUtil_Rules::GameEventActiveCheck(event));
    EXPECT_EQ(GameUtil_Rules::CalculatEventValue(30, &event), 30);
    // One error comes from the direct check and one from CalculateEventValue, which runs the same
    // check and then leaves the price at 30.
    EXPECT_EQ(log.Count("GameEventActiveCheck: unreadable window", engine::LogType::Error), 2u);
}

TEST_F(GameUtilRulesTest, EventOfAReplyByIndex)
{
    Network::Packet_GameEvents packet;
    // With the clock at 5 January the first window is over and the second is open, so the two
    // answers show which entry the index picked.
    ASSERT_TRUE(packet.SetResponseJsonText(
        R"({"game_events":[{"type":1,"value":10,"from":"2026-01-01T00:00:00Z","until":"2026-01-02T00:00:00Z"},)"
        R"({"type":1,"value":10,"from":"2026-01-04T00:00:00Z","until":"2026-01-06T00:00:00Z"}]})"));
    EXPECT_FALSE(GameUtil_Rules::GameEventActiveCheck(packet, 0));
    EXPECT_TRUE(GameUtil_Rules::GameEventActiveCheck(packet, 1));

    engine::testing::LogRecorder log;
    EXPECT_FALSE(GameUtil_Rules::GameEventActiveCheck(packet, 2));
    EXPECT_FALSE(GameUtil_Rules::GameEventActiveCheck(packet, -1));
    EXPECT_FALSE(GameUtil_Rules::GameEventActiveCheck(Network::Packet_GameEvents(), 0)) << "no reply yet";
    // An index past the end, a negative one and a packet without a reply log one error each and
    // count as not active.
    EXPECT_EQ(log.Count("GameEventActiveCheck: no game event at index", engine::LogType::Error), 3u);
}

TEST_F(GameUtilRulesTest, GameEventInfoNeedsTimeLeft)
{
    EventController::GameEventInfo info;
    info.EventInfo = Event(1, 10, "2026-01-01T00:00:00Z", "2026-01-08T00:00:00Z");
    utcNow = Utc(1, 1);
    EXPECT_TRUE(info.IsActive());
    utcNow = Utc(1, 8) - 1s;
    EXPECT_TRUE(info.IsActive());
    // GameEventActiveCheck still accepts the exact end of a window, but IsActive also wants time
    // left, so it turns false one second earlier.
    utcNow = Utc(1, 8);
    EXPECT_FALSE(info.IsActive()) << "no seconds left";
    utcNow = Utc(1, 1) - 1s;
    EXPECT_FALSE(info.IsActive());
}

TEST_F(GameUtilRulesTest, TimesFromIds)
{
    // The first eight hex digits are seconds since the Unix epoch, in either letter case, and the
    // rest of the id is ignored: 5f5e1000 is 1600000000.
    EXPECT_EQ(GameUtil_Rules::UnixTimeToDateTime("5f5e1000c2a1b3d4e5f60718"), DateTime{} + 0x5f5e1000s);
    EXPECT_EQ(GameUtil_Rules::UnixTimeToDateTime("5F5E1000"), DateTime{} + 0x5f5e1000s);

    engine::testing::LogRecorder log;
    // Six digits are too few, and in the next id the z falls within the first eight; both give the
    // epoch itself and log an error.
    EXPECT_EQ(GameUtil_Rules::UnixTimeToDateTime("5f5e10"), DateTime{});
    EXPECT_EQ(GameUtil_Rules::UnixTimeToDateTime("5f5e10zz00"), DateTime{});
    EXPECT_EQ(log.Count("UnixTimeToDateTime: id without a time", engine::LogType::Error), 2u);

    // The 900 ms are cut off, not rounded up to the next second.
    utcNow = DateTime{} + 1234567890s + 900ms;
    EXPECT_EQ(GameUtil_Rules::GetTimestamp(), 1234567890);
}

TEST_F(GameUtilRulesTest, GuildLevelsFromTotalExperience)
{
    struct Case
    {
        int32_t exp;
        int32_t level;
    };
    // guild_total_exp is the total at which a level ends: 99 is still level 1, 100 is level 2, and
    // 599 has passed 300 and is level 3. From the last row's 600 on, the level stays 3.
    for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{599, 3}, Case{600, 3}, Case{5000, 3}})
        EXPECT_EQ(GameUtil_Rules::GuildMaxExpToGuildLevel(c.exp), c.level) << c.exp;
    // The answer is the total of the level before: none for level 1, and level 2's 300 for level
    // 3.
    EXPECT_EQ(GameUtil_Rules::GetPreGuildLevelTotalExp(1), 0);
    EXPECT_EQ(GameUtil_Rules::GetPreGuildLevelTotalExp(3), 300);
}

TEST_F(GameUtilRulesTest, GuildLevelWithoutRowsIsZero)
{
    // A header without rows replaces the fixture's table, and Load runs again after the Set.
    tables.Set<Table_Guild_exp>("level,guild_total_exp\n");
    tables.Load();
    engine::testing::LogRecorder log;
    EXPECT_EQ(GameUtil_Rules::GuildMaxExpToGuildLevel(50), 0);
    EXPECT_EQ(log.Count("GuildMaxExpToGuildLevel: no guild level rows", engine::LogType::Error), 1u);
}

TEST_F(GameUtilRulesTest, AbilitiesAndResearchBonuses)
{
    EXPECT_EQ(GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::LeaderSkill), 1) << "first row";
    EXPECT_EQ(GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::EquipmentEnchant), 2);
    EXPECT_EQ(GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::PassiveSkill), 0);

    const auto faction1 = static_cast<Type_Affiliation>(1);
    // The three lookups have to agree on the same row, here 4, 60 and 6, or a bonus would mix the
    // kind of one row with the value of another. A page without a row gives zeros.
    EXPECT_EQ(GameUtil_Rules::GetBonusStatByPage(faction1, 2), static_cast<Type_Attribution>(4)) << "first row";
    EXPECT_EQ(GameUtil_Rules::GetBonusStatBaseValueByPage(faction1, 2), 60);
    EXPECT_EQ(GameUtil_Rules::GetBonusStatValueByPage(faction1, 2), 6);
    EXPECT_EQ(GameUtil_Rules::GetBonusStatValueByPage(static_cast<Type_Affiliation>(2), 1), 7);
    EXPECT_EQ(GameUtil_Rules::GetBonusStatByPage(faction1, 3), static_cast<Type_Attribution>(0));
    EXPECT_EQ(GameUtil_Rules::GetBonusStatBaseValueByPage(faction1, 3), 0);
}

TEST_F(GameUtilRulesTest, ArenaSweepThresholdAndRefreshPrice)
{
    EXPECT_EQ(GameUtil_Rules::GetSweepCheckPower(1000), 700);
    // The 30 percent is rounded down before it is subtracted, so 1001 gives 701; taking 70 percent
    // and rounding down would give 700.
    EXPECT_EQ(GameUtil_Rules::GetSweepCheckPower(1001), 701) << "300.3 taken off rounds down to 300";
    EXPECT_EQ(GameUtil_Rules::GetSweepCheckPower(0), 0);

    GameDefine::Instance().ServerSetting.arena_matching_gold = 50;
    EXPECT_EQ(GameUtil_Rules::GetPvPListRefleshCost(1), 0);
    // The first refresh is free and the third costs (3 - 1) * 50 = 100.
    EXPECT_EQ(GameUtil_Rules::GetPvPListRefleshCost(3), 100);
    // The setting belongs to a singleton and would carry over into later tests. The checks above
    // are EXPECT, so this line is reached even when one fails.
    GameDefine::Instance().ServerSetting.arena_matching_gold = 0;
}

TEST(GameUtilRulesCharacters, NamesAndChatLines)
{
    struct Case
    {
        const char* text;
        bool name;      // CheckingEnableText
        bool guildName; // CheckingEnableChatText(isName true)
        bool chat;      // CheckingEnableChatText(isName false)
        const char* what;
    };
    // The columns widen from left to right: what a name may hold, a guild name may too, and chat
    // accepts both and adds spaces, punctuation and line breaks. Malformed UTF-8 fails all three.
    // An empty text passes, so these checks do not tell whether a name was entered. The bytes are
    // escaped to keep the cases independent of the source file's encoding.
    const Case cases[] = {
        {"", true, true, true, "empty"},
        {"Hero01", true, true, true, "Latin letters and digits"},
        {"\xED\x95\x9C\xEA\xB8\x80", true, true, true, "Hangul syllables"},
        {"\xE3\x81\x8B\xE3\x82\xAB", true, true, true, "hiragana and katakana"},
        {"\xE6\xBC\xA2\xE5\xAD\x97", true, true, true, "CJK ideographs"},
        {"\xEF\xBC\xA1\xEF\xBD\x9A\xEF\xBC\x99", true, true, true, "full-width letters and digit"},
        {"\xE1\x84\x80", false, true, true, "Hangul jamo"},
        {"\xE3\x84\xB1", false, true, true, "Hangul compatibility jamo"},
        {"Hero 01", false, false, true, "space"},
        {"Hero.", false, false, true, "full stop"},
        {"\xEF\xBC\x81", false, false, true, "full-width exclamation mark"},
        {"\xEF\xBD\xA1", false, false, true, "half-width ideographic full stop"},
        {"hi\nthere", false, false, true, "line break in a notice"},
        {"\xF0\x9F\x98\x80", false, false, false, "emoji, outside the basic plane"},
        {"a\tb", false, false, false, "tab"},
        {"a\x1B[2Jb", false, false, false, "escape sequence"},
        {"a\x7F", false, false, false, "delete"},
        {"\xC3\xA9", false, false, false, "Latin letter with accent"},
        {"\xE2\x82\xAC", false, false, false, "euro sign"},
        {"\xC0\xAF", false, false, false, "overlong UTF-8"},
        {"\xED\x95", false, false, false, "cut UTF-8"},
        {"\xED\xA0\x80", false, false, false, "surrogate written as UTF-8"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(GameUtil_Rules::CheckingEnableText(c.text), c.name) << c.what;
        EXPECT_EQ(GameUtil_Rules::CheckingEnableChatText(c.text, true), c.guildName) << c.what;
        EXPECT_EQ(GameUtil_Rules::CheckingEnableChatText(c.text, false), c.chat) << c.what;
    }
    // The length is given because a plain C string would end at the NUL and leave "a", which is
    // accepted.
    const std::string withNul("a\0b", 3);
    EXPECT_FALSE(GameUtil_Rules::CheckingEnableChatText(withNul, false)) << "NUL inside the text";
    EXPECT_FALSE(GameUtil_Rules::CheckingEnableText(withNul));
}

TEST(GameUtilRulesPositions, FormationCells)
{
    const engine::Vector3 front = GameUtil_Rules::GetCharacterLocalPosition(0, 8);
    EXPECT_FLOAT_EQ(front.x, 0.0f);
    EXPECT_FLOAT_EQ(front.y, 1.2f);
    EXPECT_FLOAT_EQ(front.z, 1.2f);
    const engine::Vector3 back = GameUtil_Rules::GetCharacterLocalPosition(2, 0);
    // The offset has two parts: 8 steps of 0.07 as the second argument falls from 8 to 0, and 2
    // steps of 0.35 for the first argument, -1.26 together.
    EXPECT_FLOAT_EQ(back.x, -8 * 0.07f - 2 * 0.35f);
    EXPECT_FLOAT_EQ(back.y, -0.02f);
    EXPECT_FLOAT_EQ(back.z, back.y);
}

TEST(GameUtilRulesKinds, ConditionGroups)
{
    using G = Type_ConditionGroup;
    struct Case
    {
        int32_t condition;
        G group;
    };
    // The numbers of a group are not one run: Stat is expected at 10 and 25, again at 58 and 63,
    // and once more at 71. The cases therefore sit at the edges where the group changes. Numbers
    // without a group, such as 70, 76 and -1, give None.
    const Case cases[] = {
        {0, G::None},      {1, G::Control},   {9, G::Control},  {10, G::Stat},     {25, G::Stat},
        {26, G::Shield},   {28, G::Immun},    {30, G::Clear},   {33, G::Change},   {39, G::Addition},
        {44, G::Addition}, {45, G::Posture},  {48, G::Dot},     {52, G::Dot},      {53, G::Attack},
        {55, G::Clear},    {57, G::Clear},    {58, G::Stat},    {63, G::Stat},     {64, G::Addition},
        {65, G::PvPDot},   {66, G::Rule},     {69, G::Rule},    {70, G::None},     {71, G::Stat},
        {72, G::Change},   {73, G::None},     {74, G::None},    {75, G::Change},   {76, G::None},
        {-1, G::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameUtil_Rules::ToConditionGroup(static_cast<Type_Condition>(c.condition)), c.group) << c.condition;
    EXPECT_EQ(GameUtil_Rules::Convert_Attackattribution(2), Type_AttackAttribution::Awaken);
}

// Rules that read the player model ------------------------------------------------------------

class GameUtilRulesStageTest : public engine::testing::EngineTest
{
protected:
    // The tables are loaded before the login data goes in. The login clears tower 1 up to level 1,
    // so 7101 counts as cleared and 7102 does not, and it brings one Astron ticket.
    GameUtilRulesStageTest()
    {
        engine::Time::SetUtcClock([this] { return utcNow; });
        engine::Time::SetLocalOffset(0s);
        UIStateInfoManager::Instance().Clear();
        // Type 1 asks for a level and type 2 for a cleared stage. Row 6 names a stage that does
        // not exist, and row 7 has a type the rule does not know.
        tables.Set<Table_Contents_open_info>("id,limit_type,limit_value\n"
                                             "3,1,10\n"
                                             "5,2,101\n"
                                             "6,2,999\n"
                                             "7,3,1\n");
        tables.Set<Table_World>("id\n1\n2\n");
        // The neighbours matter, because the next stage is looked up by the following id: 101
        // leads to 102, while 103 is followed by another stage_type, 105 by another world and 6002
        // by nothing. World 100 is the event world with the daily limit.
        tables.Set<Table_Stage>("id,world_id,stage_type,need_energy\n"
                                "11,1,1,4\n"
                                "101,1,2,30\n"
                                "102,1,2,30\n"
                                "103,1,2,30\n"
                                "104,1,3,30\n"
                                "105,1,2,30\n"
                                "106,2,2,30\n"
                                "151,1,6,10\n"
                                "152,1,6,10\n"
                                "161,1,8,0\n"
                                "171,1,5,0\n"
                                "6001,100,2,5\n"
                                "6002,100,2,5\n");
        tables.Set<Table_Stage_tower>("id\n1\n");
        tables.Set<Table_Stage_tower_list>("id,st_floor,st_stemina\n"
                                           "7101,1,5\n"
                                           "7102,1,5\n");
        tables.Load();
        Network::UserInfo login;
        login.level = 10;
        login.astron_pass = 1;
        Network::UserInfo::Tower_levels cleared;
        cleared.tower_id = 1;
        cleared.level = 1;
        login.tower_levels = {cleared};
        user.SetLoginData(login);
    }
    ~GameUtilRulesStageTest() override { UIStateInfoManager::Instance().Clear(); }

    std::shared_ptr<Data_Stage> Stage(int32_t id) const
    {
        // Tower floors are kept apart from the other stages; in these tables their ids start above
        // 7000.
        return id >= 7000 ? user.GetTowerStageData(id) : user.GetStageData(id);
    }
    static void SetEventLimit(int32_t limit)
    {
        UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount, limit);
    }

    DateTime utcNow = Utc(1, 5);
    model_testing::FixtureTables tables;
    Data_User user;
};

TEST_F(GameUtilRulesStageTest, ContentsOpenByLevelOrClearedStage)
{
    const auto content = [](int32_t id) { return static_cast<Type_Contents>(id); };
    EXPECT_TRUE(GameUtil_Rules::IsEnableCondtents(content(3), user)) << "level 10 of 10";
    user.SetLevel(9);
    EXPECT_FALSE(GameUtil_Rules::IsEnableCondtents(content(3), user));
    EXPECT_FALSE(user.IsEnableContents(content(3)));

    EXPECT_FALSE(GameUtil_Rules::IsEnableCondtents(content(5), user)) << "stage 101 not cleared";
    // Clearing stage 101 is the only change between the two checks, so it alone opens content 5.
    user.SetStageState(101, 1);
    EXPECT_TRUE(GameUtil_Rules::IsEnableCondtents(content(5), user));
    EXPECT_FALSE(GameUtil_Rules::IsEnableCondtents(content(6), user)) << "the stage list lacks 999";
    EXPECT_FALSE(GameUtil_Rules::IsEnableCondtents(content(7), user)) << "unknown limit kind";
    EXPECT_FALSE(GameUtil_Rules::IsEnableCondtents(content(8), user)) << "no open-info row";
}

TEST_F(GameUtilRulesStageTest, PlaysLeftByStageKind)
{
    struct Case
    {
        int32_t stage;
        int32_t limit; // MaxEventStagePlayCount, -1 for none stored
        int32_t plays; // event-stage plays today
        int32_t left;
    };
    // 100 is the answer for stages without a daily limit, and an event stage gives it too when the
    // limit is missing or 0. With a limit of 3, 2 plays leave 1, and 7 plays leave 0 rather than
    // -4. Stage 151 follows the ticket count.
    const Case cases[] = {
        {11, -1, 0, 100},  {7101, -1, 0, 100}, {161, -1, 0, 100}, {101, 3, 3, 100},
        {6001, -1, 5, 100}, {6001, 0, 5, 100},  {6001, 3, 2, 1},   {6001, 3, 3, 0},
        {6001, 3, 7, 0},   {151, -1, 0, 1},    {171, -1, 0, 0},
    };
    for (const Case& c : cases)
    {
        // Without this, a case with limit -1 would still see the limit stored by the case before
        // it.
        UIStateInfoManager::Instance().Clear();
        if (c.limit >= 0)
            SetEventLimit(c.limit);
        user.SetDailyPlayEventStage(c.plays);
        EXPECT_EQ(GameUtil_Rules::GetStageRemainingPlayCount(user, Stage(c.stage).get()), c.left)
            << c.stage << " limit " << c.limit << " plays " << c.plays;
    }
    EXPECT_EQ(GameUtil_Rules::GetStageRemainingPlayCount(user, nullptr), 0);
}

TEST_F(GameUtilRulesStageTest, AutomaticRepeatAndTheStageAfterAClear)
{
    SetEventLimit(3);
    user.SetDailyPlayEventStage(2);
    struct Case
    {
        int32_t stage;
        int32_t autoNext; // 0 for none
        int32_t next;     // 0 for none
        const char* why;
    };
    // Ordinary stages repeat themselves in automatic play, whereas a tower floor moves on to the
    // next one and stops after the last.
    const Case cases[] = {
        {11, 11, 11, "story repeats itself"},
        {101, 101, 102, "next of the same world and kind"},
        {103, 103, 0, "104 is of another kind"},
        {105, 105, 0, "106 lies in another world"},
        {6001, 6001, 6002, "event world below its limit"},
        {6002, 6002, 0, "no 6003"},
        {151, 151, 152, "Astron with a ticket"},
        {7101, 7102, 7102, "next tower floor"},
        {7102, 0, 0, "last tower floor"},
        {161, 0, 0, "guild raid"},
    };
    for (const Case& c : cases)
    {
        const auto stage = Stage(c.stage);
        // A missing fixture row must stop the test here, since a null stage also yields 0 in both
        // columns and could pass for a correct answer.
        ASSERT_TRUE(stage) << c.stage;
        const auto autoNext = GameUtil_Rules::GetAutoNextPlayStageData(user, stage);
        const auto next = GameUtil_Rules::GetNextStageData(user, stage);
        EXPECT_EQ(autoNext ? autoNext->StageID : 0, c.autoNext) << c.why;
        EXPECT_EQ(next ? next->StageID : 0, c.next) << c.why;
    }

    // The third play uses up the limit of 3, so the event stage neither repeats nor leads on.
    user.SetDailyPlayEventStage(3);
    EXPECT_FALSE(GameUtil_Rules::GetAutoNextPlayStageData(user, Stage(6001))) << "today's plays used up";
    EXPECT_FALSE(GameUtil_Rules::GetNextStageData(user, Stage(6001)));
    EXPECT_EQ(GameUtil_Rules::GetNextStageData(user, Stage(101))->StageID, 102) << "other worlds have no limit";
    user.SetAstronTicket(0);
    EXPECT_FALSE(GameUtil_Rules::GetAutoNextPlayStageData(user, Stage(151)));
    EXPECT_FALSE(GameUtil_Rules::GetNextStageData(user, Stage(151)));
    EXPECT_FALSE(GameUtil_Rules::GetAutoNextPlayStageData(user, nullptr));
    EXPECT_FALSE(GameUtil_Rules::GetNextStageData(user, nullptr));
}

TEST_F(GameUtilRulesStageTest, StageEnergyUnderDiscountEvents)
{
    EventController::GameEventInfo discount;
    discount.EventInfo = Event(1, 10, "2026-01-01T00:00:00Z", "2026-01-08T00:00:00Z");
    EventController::GameEventInfo towerDiscount;
    towerDiscount.EventInfo = Event(5, 50, "2026-01-01T00:00:00Z", "2026-01-08T00:00:00Z");
    EventController::GameEventInfo ended;
    ended.EventInfo = Event(1, 50, "2025-12-01T00:00:00Z", "2025-12-08T00:00:00Z");
    // The tower discount and the ended one come first, so the rule has to skip by type and by
    // window. Taking the first entry, or ignoring the dates, would halve 30 to 15 instead of
    // giving 27.
    const std::vector<EventController::GameEventInfo> events = {towerDiscount, ended, discount};

    EXPECT_EQ(GameUtil_Rules::CalculateStageEnergy(user, Stage(101).get(), events), 27) << "the running heart event";
    EXPECT_EQ(GameUtil_Rules::CalculateStageEnergy(user, Stage(101).get(), {towerDiscount, ended}), 30);
    // A cleared floor costs nothing whatever events run; the uncleared 7102 costs its st_stemina
    // of 5.
    EXPECT_EQ(GameUtil_Rules::CalculateStageEnergy(user, Stage(7101).get(), events), 0) << "cleared tower floor";
    EXPECT_EQ(GameUtil_Rules::CalculateStageEnergy(user, Stage(7102).get(), {}), 5);
    EXPECT_EQ(GameUtil_Rules::CalculateStageEnergy(user, nullptr, events), 0);
}

} // namespace
