// The guild feed: ages from the entry ids, texts and bubbles by action, other players' text
// as typed, sending a chat line, and what fills and empties the feed.

#include "guild/UIGuild_ListHistory.h"
#include "guild/UIGuild_List_ItemHistory.h"

#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "guild/UIGuild_Window.h"
#include "net/GuildPacket_Chat.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_LogIn.h"
#include "guild/UIGuild_HistoryInfo.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;
using nlohmann::json;
using namespace std::chrono;
using Type = UIGuild_List_ItemHistory::HistoryType;

// A fixed noon makes each age exact. In seconds it is 1798545600, which IdAt writes as 6b33a0c0.
const sys_seconds Now = sys_days{year{2026} / 12 / 29} + hours(12);

// Builds an id whose first eight hex digits are the time in seconds, followed by a fixed tail of
// sixteen. Two entries made for the same time therefore share an id, so tests must not tell rows
// apart by it.
std::string IdAt(sys_seconds at)
{
    char id[9];
    std::snprintf(id, sizeof id, "%08x", static_cast<unsigned>(at.time_since_epoch().count()));
    return std::string(id) + "a1b2c3d4e5f60718";
}

// Builds the entry through the JSON reader, so its names and ids are parsed rather than set field
// by field. With the defaults it is five minutes old and aimed at "name-t".
Network::GuildHistoryInfo Entry(const std::string& action, const std::string& source, const std::string& message = "",
                                const std::string& id = IdAt(Now - minutes(5)), const std::string& target = "t")
{
    Network::GuildHistoryInfo entry;
    const json record = {{"_id", id},
                         {"source_user", {{"user_id", source}, {"name", "name-" + source}, {"profile_hero_id", 0},
                                          {"profile_hero_skin_id", 0}}},
                         {"target_user", {{"user_id", target}, {"name", "name-" + target}, {"profile_hero_id", 0},
                                          {"profile_hero_skin_id", 0}}},
                         {"action", action},
                         {"message", message}};
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(Network::ReadRecordJson(record, entry, "test entry"));
    return entry;
}

class GuildFeedTest : public guild_testing::GuildTest
{
protected:
    // The clock is fixed before the window opens, so nothing shown is dated by the real time.
    // Clearing the recorder last keeps the messages of opening and logging in out of what a test
    // counts. If the window isn't found, feed stays null, which each test checks first.
    GuildFeedTest()
    {
        engine::Time::SetUtcClock([] { return Now; });
        Open(M::Call_UI_Set, UIGuild_Window::WindowName);
        Answer(std::make_shared<Network::GuildPacket_LogIn>(), GuildJson("g", {Me, "b"}));
        window = Find<UIGuild_Window>();
        feed = window ? window->HistoryList.Get() : nullptr;
        recorder->Clear();
    }
    // The clock is set through a static call and outlasts the fixture, so it is put back for the
    // tests that follow.
    ~GuildFeedTest() override { engine::Time::ResetWallClocks(); }

    // Wraps the entries in the type OnMessage asks for and runs two frames before the caller reads
    // the rows.
    void Push(std::vector<Network::GuildHistoryInfo> entries)
    {
        recorder->SendMessage(M::Event_Net_UpdateGuildHistories,
                              std::make_shared<std::vector<Network::GuildHistoryInfo>>(std::move(entries)));
        RunFrames(2);
    }
    static int ShownBubbles(UIGuild_List_ItemHistory& row)
    {
        int shown = 0;
        for (const auto* holder : {&row.Positive, &row.Negative, &row.Player, &row.Friend})
            shown += (*holder)->ActiveSelf() ? 1 : 0;
        return shown;
    }

    UIGuild_Window* window = nullptr;
    // A plain pointer, good only while this window lives; a test that closes the window finds it
    // again and holds the feed by Ref.
    UIGuild_ListHistory* feed = nullptr;
};

TEST_F(GuildFeedTest, AgesComeFromTheIdsHexSecondsAndABadIdLeavesTheAgeEmpty)
{
    ASSERT_NE(feed, nullptr);
    struct Case
    {
        std::string id;
        std::string age;
    };
    // Units round down: 90 seconds is 1 minute and 49 hours is 2 days. The last three ids fail in
    // different ways: four digits where eight are needed, letters outside hex, and nothing at all.
    const Case cases[] = {
        {IdAt(Now - seconds(90)), "1ui_ago_minute"}, {IdAt(Now - hours(3)), "3ui_ago_hour"},
        {IdAt(Now - hours(49)), "2ui_ago_day"},      {"5f3a", ""},
        {"zz3a1b2c0000", ""},                        {"", ""},
    };
    std::vector<Network::GuildHistoryInfo> entries;
    for (const Case& c : cases)
        entries.push_back(Entry("join", "a", "", c.id));
    Push(entries);
    const auto rows = feed->Rows();
    // Entries with unreadable ids still get a row, and the loop pairs rows with cases by position.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->HistoryInfos[static_cast<size_t>(Type::Positive)]->TMP_LastTime->GetText(), cases[i].age)
            << cases[i].id;
}

TEST_F(GuildFeedTest, EachActionHasItsBubbleAndText)
{
    ASSERT_NE(feed, nullptr);
    struct Case
    {
        Network::GuildHistoryInfo entry;
        std::optional<Type> bubble;
        std::string text;
    };
    // Line breaks in a chat line and the spaces in its sender's name turn into no-break spaces,
    // while an ordinary space within the message stays. An unknown action takes the positive
    // bubble with empty text; the raid buff shows no bubble.
    const Case cases[] = {
        {Entry("chat", Me, "one\ntwo\nthree"), Type::ChatPlayer, "name-me\u00A0:\u00A0one\u00A0two\u00A0three"},
        {Entry("chat", "b", "<color=#FF0000>x"), Type::ChatFriend, "name-b\u00A0:\u00A0<color=#FF0000>x"},
        // A name of two words never breaks between them: the bubble's first line holds it whole.
        {Entry("chat", "c d", "hello there"), Type::ChatFriend, "name-c\u00A0d\u00A0:\u00A0hello there"},
        {Entry("donation", "b", "1"), Type::Positive, "name-bui_guild_pos1ui_history_donation1"},
        {Entry("promote", "a"), Type::Positive, "name-aui_guild_pos1 name-tui_history_subowner"},
        {Entry("kick", "a"), Type::Negative, "name-tui_history_kick"},
        {Entry("level", "", "3"), Type::Negative, "ui_history_levelup"},
        {Entry("guild-raid-buff", "a", "1"), std::nullopt, ""},
        {Entry("something-new", "a"), Type::Positive, ""},
    };
    std::vector<Network::GuildHistoryInfo> entries;
    for (const Case& c : cases)
        entries.push_back(c.entry);
    Push(entries);
    const auto rows = feed->Rows();
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Case& c = cases[i];
        UIGuild_List_ItemHistory& row = *rows[i];
        EXPECT_EQ(ShownBubbles(row), c.bubble ? 1 : 0) << c.entry.action;
        if (c.bubble)
        {
            // Indexed by the enum's value, so the order must follow HistoryType, not the list in
            // ShownBubbles.
            const engine::Ref<engine::GameObject>* holders[] = {&row.Friend, &row.Player, &row.Negative, &row.Positive};
            EXPECT_TRUE((*holders[static_cast<int>(*c.bubble)])->ActiveSelf()) << c.entry.action;
        }
        // The text is read from the positive slot for each action, whichever bubble shows, so a
        // row has to fill that slot in every case.
        const auto& text = row.HistoryInfos[static_cast<size_t>(Type::Positive)]->Text_History;
        EXPECT_EQ(text->GetText(), c.text) << c.entry.action;
        EXPECT_FALSE(text->SupportRichText()) << "players' names and lines are drawn as typed";
    }
    // The row takes the height of the bubble its action selects, even with none shown.
    UIGuild_List_ItemHistory& buff = *rows[6];
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(buff.GameObject()).Size().y,
                    buff.HistoryInfos[static_cast<size_t>(Type::Positive)]->GetSizeOfFilter());
}

TEST_F(GuildFeedTest, AFullHistoryReplacesAnEntryAppendsAndALeaveOrAKickEmptiesTheFeed)
{
    ASSERT_NE(feed, nullptr);
    Push({Entry("join", "a"), Entry("join", "b")});
    EXPECT_EQ(feed->Rows().size(), 2u);
    Push({Entry("join", "c")});
    EXPECT_EQ(feed->Rows().size(), 1u);
    recorder->SendMessage(M::Event_Net_UpdateGuildHistory,
                          std::make_shared<Network::GuildHistoryInfo>(Entry("chat", "b", "hello")));
    RunFrames(2);
    ASSERT_EQ(feed->Rows().size(), 2u);
    EXPECT_EQ(feed->Entries().back()->HistoryInfo.message, "hello");

    auto leave = std::make_shared<Network::GuildPacket_Leave>();
    Answer(leave, 0);
    EXPECT_TRUE(feed->Rows().empty());
    EXPECT_TRUE(feed->Entries().empty());

    // A kick: the guild push without the player closes the screen and empties the feed.
    Open(M::Call_UI_Set, UIGuild_Window::WindowName);
    Answer(std::make_shared<Network::GuildPacket_LogIn>(), GuildJson("g", {Me, "b"}));
    window = Find<UIGuild_Window>();
    ASSERT_NE(window, nullptr);
    // Held by Ref because the kick closes the screen and may destroy the feed with it; the check
    // below runs only if it is still there.
    engine::Ref<UIGuild_ListHistory> kept = window->HistoryList;
    Push({Entry("join", "a")});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Rows().size(), 1u);
    recorder->SendMessage(M::Event_Net_UpdateGuildData, MakeGuild(GuildJson("g", {"b"})));
    RunFrames(1);
    if (kept)
        EXPECT_TRUE(kept->Entries().empty());
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_alarm_kick_guild"});
}

TEST_F(GuildFeedTest, SendingChecksTheLineAndClearsTheInput)
{
    ASSERT_NE(feed, nullptr);
    EXPECT_EQ(feed->Input_Chat->CharacterLimit(), 60);
    struct Case
    {
        std::string line;
        const char* toast;
        bool sent;
    };
    const Case cases[] = {
        {"", "ui_empty_chat", false},
        {"a bad word", "ui_contain_slang", false},
        {"See you at nine", nullptr, true},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        feed->Input_Chat->SetText(c.line);
        // Goes through the button, so the listener set in AwakeImpl is tested along with the
        // checks.
        feed->Button_Send->OnClick().Invoke();
        RunFrames(1);
        EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.line;
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.line;
        if (c.sent)
        {
            EXPECT_EQ(sent[0]->Path, "guild/chat");
            EXPECT_EQ(Arguments(*sent[0]), json::array({c.line}).dump());
        }
        // Holds for all three: the first was empty already, the second is wiped as slang and the
        // third is cleared on sending.
        EXPECT_EQ(feed->Input_Chat->GetText(), "") << c.line;
    }
}

} // namespace
