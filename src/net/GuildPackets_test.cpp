// The guild requests of the lobby socket: their events, their argument lists and the
// reading of their replies.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "net/GuildPacket_Approve.h"
#include "net/GuildPacket_Chat.h"
#include "net/GuildPacket_Create.h"
#include "net/GuildPacket_Delete.h"
#include "net/GuildPacket_Depromote.h"
#include "net/GuildPacket_Edit.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_GuildSearch.h"
#include "net/GuildPacket_GuildSearchCondition.h"
#include "net/GuildPacket_GuildSearchWaiting.h"
#include "net/GuildPacket_Join.h"
#include "net/GuildPacket_JoinCancel.h"
#include "net/GuildPacket_Kick.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_LogIn.h"
#include "net/GuildPacket_Ownership.h"
#include "net/GuildPacket_Promote.h"
#include "net/GuildPacket_Refuse.h"

namespace Network
{
namespace
{

using Args = std::vector<GuildRequestObject>;

// Sets the text on the concrete P before the pointer is widened to GuildPacket_Base, so that
// packets of different classes fit into one table. P needs a default constructor and
// SetRequestObject_String.
template <typename P> std::shared_ptr<GuildPacket_Base> WithText(std::string text)
{
    auto p = std::make_shared<P>();
    p->SetRequestObject_String(std::move(text));
    return p;
}

// Pins what goes out for eighteen requests. The three packets whose setters take a struct are
// filled first; the table then states the id, its number, the event name and the argument list of
// each packet.
TEST(GuildPacketsTest, EventsAndArguments)
{
    auto create = std::make_shared<GuildPacket_Create>();
    // `notice` is not set here, yet the expected text carries it as an empty string: a member left
    // at its default is written, not dropped.
    GuildPacket_Create::Request_Create newGuild;
    // The inner quotes check the escaping: in the JSON argument they must appear with a backslash
    // before each.
    newGuild.name = "Night \"Owls\"";
    newGuild.message = "hi";
    newGuild.is_public = true;
    newGuild.user_level = 30;
    create->SetRequestObject_Create(newGuild);
    auto edit = std::make_shared<GuildPacket_Edit>();
    // `is_public` stays at its default, so the expected text starts with "is_public":false, ahead
    // of the three members set here.
    GuildPacket_Edit::Request_Edit rules;
    rules.user_level = 70;
    rules.message = "m";
    rules.notice = "n";
    edit->SetRequestObjedt_Edit(rules);
    // Unlike the two records above, this one is not packed into a single JSON text: isPublic fills
    // the first slot and userLevel the second, giving the list true, 10.
    auto condition = std::make_shared<GuildPacket_GuildSearchCondition>();
    GuildPacket_GuildSearchCondition::Request_SearchCondition wanted;
    wanted.isPublic = true;
    wanted.userLevel = 10;
    condition->SetReuqsetObject_SearchCondition(wanted);

    struct Case
    {
        // The base type is enough because the loop below reads only members reachable through
        // GuildPacket_Base.
        std::shared_ptr<GuildPacket_Base> packet;
        GuildPacketID id;
        // The number is stated beside the enumerator because comparing enumerators alone would
        // still pass if the enum were renumbered.
        int value;
        const char* event;
        Args arguments;
    };
    const Case cases[] = {
        // packet as the screens fill it; id; its value; event; arguments in emission order
        {WithText<GuildPacket_GuildInfo>("g-1"),
         GuildPacketID::GuildInfo,
         0,
         "guild/info",
         {std::string("g-1")}},
        {std::make_shared<GuildPacket_LogIn>(), GuildPacketID::LogIn, 1, "guild/signin", {}},
        // One text holding the record as JSON, not an object.
        {create,
         GuildPacketID::Create,
         2,
         "guild/create",
         {std::string(
             R"({"name":"Night \"Owls\"","message":"hi","notice":"","is_public":true,"user_level":30})")}},
        {edit,
         GuildPacketID::Edit,
         3,
         "guild/edit",
         {std::string(R"({"is_public":false,"user_level":70,"message":"m","notice":"n"})")}},
        {WithText<GuildPacket_Approve>("u-5"),
         GuildPacketID::Approve,
         4,
         "guild/approve",
         {std::string("u-5")}},
        {WithText<GuildPacket_Refuse>("u-5"), GuildPacketID::Refuse, 5, "guild/refuse", {std::string("u-5")}},
        {WithText<GuildPacket_Kick>("u-6"), GuildPacketID::Kick, 6, "guild/kick", {std::string("u-6")}},
        {WithText<GuildPacket_Promote>("u-6"),
         GuildPacketID::Promote,
         7,
         "guild/promote",
         {std::string("u-6")}},
        {WithText<GuildPacket_Depromote>("u-6"),
         GuildPacketID::Depromote,
         8,
         "guild/depromote",
         {std::string("u-6")}},
        {WithText<GuildPacket_GuildSearch>("Night"),
         GuildPacketID::GuildSearch,
         9,
         "guild/search/name",
         {std::string("Night")}},
        // A boolean, then an integer.
        {condition, GuildPacketID::GuildSearchCondition, 10, "guild/search", {true, int32_t{10}}},
        {std::make_shared<GuildPacket_GuildSearchWaiting>(),
         GuildPacketID::GuildSearchWaiting,
         11,
         "guild/search/waiting",
         {}},
        {WithText<GuildPacket_Join>("g-2"), GuildPacketID::Join, 12, "guild/join", {std::string("g-2")}},
        {WithText<GuildPacket_JoinCancel>("g-2"),
         GuildPacketID::JoinCancel,
         13,
         "guild/join/cancel",
         {std::string("g-2")}},
        {std::make_shared<GuildPacket_Leave>(), GuildPacketID::Leave, 14, "guild/leave", {}},
        {std::make_shared<GuildPacket_Delete>(), GuildPacketID::Delete, 15, "guild/delete", {}},
        {WithText<GuildPacket_Ownership>("u-7"),
         GuildPacketID::Ownership,
         16,
         "guild/ownership",
         {std::string("u-7")}},
        {WithText<GuildPacket_Chat>("hello <b>all</b>"),
         GuildPacketID::Chat,
         17,
         "guild/chat",
         {std::string("hello <b>all</b>")}},
    };
    // EXPECT checks let the loop go on after a mismatch, so one run reports each wrong row, marked
    // with its event name by the trace.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(c.packet->PacketID, c.id);
        EXPECT_EQ(static_cast<int>(c.packet->PacketID), c.value);
        EXPECT_EQ(c.packet->Path, c.event);
        // No reply has been read yet, so the code must still hold its starting value, 0.
        EXPECT_EQ(c.packet->ResponseCode, 0);
        // Compares the whole list: a missing, extra or reordered argument fails, not just a wrong
        // text.
        EXPECT_EQ(c.packet->RequestObjects, c.arguments);
    }
}

TEST(GuildPacketsTest, ConstructorsMakeTheFixedArgumentSlots)
{
    // The record requests start with their slots unset; the text requests make theirs when set.
    EXPECT_EQ(GuildPacket_Create().RequestObjects, Args(1));
    EXPECT_EQ(GuildPacket_Edit().RequestObjects, Args(1));
    // Parentheses give a count, so Args(2) is two default elements, one for the flag and one for
    // the level. Args with braces, as used further down, lists the contents instead.
    EXPECT_EQ(GuildPacket_GuildSearchCondition().RequestObjects, Args(2));
    EXPECT_TRUE(GuildPacket_Chat().RequestObjects.empty());

    // The first call makes the slot and the second finds it already there, so after "a" and "b"
    // the list is just "b". Setting the text again on the same packet is therefore allowed.
    GuildPacket_Chat chat;
    chat.SetRequestObject_String("a");
    chat.SetRequestObject_String("b");
    EXPECT_EQ(chat.RequestObjects, Args{std::string("b")}) << "the first argument is replaced, not appended";
}

// A refused reply must leave the guild made by the constructor in place and still empty, so code
// holding the packet finds a record whether or not the read succeeded.
TEST(GuildPacketsTest, GuildReplyReplacesTheGuildOnlyWithJson)
{
    struct Case
    {
        const char* text;
        bool read;
        const char* guildId;
        size_t errorLines;
    };
    // The refused rows fail in different ways: the first is no JSON at all, the second is valid
    // JSON whose guild_id is a number where text is wanted, and the third is an array where an
    // object is wanted.
    const Case cases[] = {
        // reply text                            read ok   guild_id after   error lines
        {"", true, "", 0}, // acknowledged without a reply element
        {R"({"guild_id":"g-1","name":"Owls","members":[{"user_id":"u-1"}]})", true, "g-1", 0},
        {"{not json", false, "", 1},
        {R"({"guild_id":7})", false, "", 1},
        {"[1,2]", false, "", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Made anew for each row and before the read, so the counts below belong to this row's
        // reply alone.
        engine::testing::LogRecorder log;
        GuildPacket_GuildInfo info;
        // An ASSERT failure leaves the whole test, not just this row; it guards the pointers that
        // are dereferenced next.
        ASSERT_TRUE(info.ResponseData());
        ASSERT_TRUE(info.ResponseData()->Guild) << "the constructor creates an empty guild";
        EXPECT_EQ(info.SetResponseJsonText(c.text), c.read);
        // Checked a second time because the read may have replaced the pointer, and the next line
        // goes through it.
        ASSERT_TRUE(info.ResponseData()->Guild);
        EXPECT_EQ(info.ResponseData()->Guild->guild_id, c.guildId);
        // One refused reply gives one error line that names the packet; an accepted or empty reply
        // gives none.
        EXPECT_EQ(log.Count("GuildPacket_GuildInfo reply", engine::LogType::Error), c.errorLines);
        EXPECT_EQ(log.Count("", engine::LogType::Error), c.errorLines);
    }

    // The sign-in and the creation answer with the same record.
    GuildPacket_LogIn login;
    // Only two members are sent, which shows that a partial guild record is accepted.
    ASSERT_TRUE(login.SetResponseJsonText(R"({"guild_id":"g-9","is_public":true})"));
    EXPECT_TRUE(login.ResponseData()->Guild->is_public);
    GuildPacket_Create create;
    ASSERT_TRUE(create.SetResponseJsonText(R"({"guild_id":"g-10"})"));
    EXPECT_EQ(create.ResponseData()->Guild->guild_id, "g-10");
}

// Reading a search reply is all or nothing: one bad entry refuses the whole array, and the good
// entries before it are not kept.
TEST(GuildPacketsTest, SearchReplyFillsGuildsOnlyFromAnArrayOfObjects)
{
    struct Case
    {
        const char* text;
        bool read;
        // Ids in the order of the reply; empty for a refused reply and also for an accepted one
        // without results, so `read` is what tells the two apart.
        std::vector<std::string> guildIds;
    };
    const Case cases[] = {
        // reply text                                           read ok   guilds found
        {"", true, {}},
        {"[]", true, {}},
        {R"([{"guild_id":"a","member_count":3},{"guild_id":"b","owner":{"name":"M"}}])", true, {"a", "b"}},
        {R"({"guild_id":"a"})", false, {}},                        // an object, not an array
        {R"([{"guild_id":"a"},5])", false, {}},                    // not every element an object
        {R"([{"guild_id":"a"},{"member_count":"x"}])", false, {}}, // an entry of the wrong shape
        {"nope", false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        engine::testing::LogRecorder log;
        GuildPacket_GuildSearch search;
        EXPECT_EQ(search.SetResponseJsonText(c.text), c.read);
        std::vector<std::string> ids;
        // Collects just the ids, so that the found guilds can be compared with the row as one
        // list.
        for (const SearchGuildInfo& g : search.ResponseData()->Guilds)
            ids.push_back(g.guild_id);
        EXPECT_EQ(ids, c.guildIds);
        EXPECT_EQ(log.Count("GuildPacket_GuildSearch reply", engine::LogType::Error), c.read ? 0u : 1u);
    }

    // Results are appended in array order; an entry without owner holds none.
    GuildPacket_GuildSearchWaiting waiting;
    // Both replies go to the same packet. The second one does not clear the first, so the list
    // grows to w1, w2 and w2 is found at index 1; a caller that wants only the latest results
    // needs a new packet.
    ASSERT_TRUE(waiting.SetResponseJsonText(R"([{"guild_id":"w1","waiting":true}])"));
    ASSERT_TRUE(waiting.SetResponseJsonText(R"([{"guild_id":"w2"}])"));
    // Must stop the test on a wrong size, since the next lines index into the list.
    ASSERT_EQ(waiting.ResponseData()->Guilds.size(), 2u);
    EXPECT_EQ(waiting.ResponseData()->Guilds[1].guild_id, "w2");
    EXPECT_FALSE(waiting.ResponseData()->Guilds[0].owner);

    GuildPacket_GuildSearchCondition condition;
    ASSERT_TRUE(condition.SetResponseJsonText(R"([{"guild_id":"c"}])"));
    EXPECT_EQ(condition.ResponseData()->Guilds.size(), 1u);
}

// A packet without a reply record reports success for whatever text arrives, so a true result here
// does not mean that the reply was well formed.
TEST(GuildPacketsTest, RequestsWithoutReplyRecordIgnoreTheReply)
{
    engine::testing::LogRecorder log;
    GuildPacket_Leave leave;
    EXPECT_TRUE(leave.SetResponseJsonText(R"({"anything":1})"));
    // The same text would be refused by a packet that has a reply record, as the rows with broken
    // JSON above show.
    EXPECT_TRUE(leave.SetResponseJsonText("not json"));
    GuildPacket_Chat chat;
    EXPECT_TRUE(chat.SetResponseJsonText("[]"));
    EXPECT_EQ(log.Count("", engine::LogType::Error), 0u);
}

} // namespace
} // namespace Network
