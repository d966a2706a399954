/*
 * Checks the JSON reader and writer of the records against small records declared here with the
 * record macros. Typically a case gives reply text to ReadRecordText, which parses it, fills a
 * newly made record and returns null on failure, then looks at values, presence marks and the log.
 * One case reads twice into the same record through ReadRecordJson, so that values and marks of an
 * earlier reply can remain. Two tables of replies drive the parameterized tests, one for presence
 * and one for failures. The cases near the end compare written text exactly and check what
 * ReadReplyText does to a record already held.
 */
#include "net/RecordJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/EngineFixture.h"

namespace Network
{
namespace
{

using engine::LogType;
using engine::testing::LogRecorder;

// clang-format off
#define GC_MEMBERS_Inner(X) \
    X(int32_t, a, 0) \
    X(std::vector<int32_t>, ids, {})

// The initial values 7 and "start" differ from 0 and empty text, so a kept initial value can be
// told from a cleared one. The two pointers start in opposite states: a reply can clear `inner`
// and create `none`.
#define GC_MEMBERS_Sample(X) \
    X(int32_t, number, 7) \
    X(int64_t, big, 0) \
    X(bool, flag, false) \
    X(std::string, text, "start") \
    X(std::optional<int32_t>, maybe, std::nullopt) \
    X(std::optional<bool>, maybe_flag, std::nullopt) \
    X(std::vector<int32_t>, ids, {}) \
    X(std::vector<std::string>, names, {}) \
    X(std::vector<Inner>, inners, {}) \
    X(std::shared_ptr<Inner>, inner, New<Inner>()) \
    X(std::shared_ptr<Inner>, none, nullptr)
// clang-format on

struct Inner
{
    GC_RECORD(Inner, GC_MEMBERS_Inner);
};

struct Sample
{
    GC_RECORD(Sample, GC_MEMBERS_Sample);
};

// clang-format off
#define GC_MEMBERS_Extended(X) \
    X(int32_t, own, 0)
// clang-format on

struct Extended : Inner
{
    // The base members take the first positions: a is 0, ids is 1 and own is 2. Presence marks and
    // the written order both follow these positions.
    GC_RECORD_EXTENDS(Extended, Inner, GC_MEMBERS_Extended);
};

TEST(RecordJsonTest, AbsentMembersKeepTheirInitialValues)
{
    auto s = ReadRecordText<Sample>("{}");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->number, 7);
    EXPECT_EQ(s->text, "start");
    EXPECT_FALSE(s->maybe.has_value());
    EXPECT_FALSE(s->maybe_flag.has_value());
    EXPECT_TRUE(s->ids.empty());
    ASSERT_TRUE(s->inner) << "a record member starts as a new record";
    EXPECT_EQ(s->inner->a, 0);
    EXPECT_FALSE(s->none) << "a record member whose initial value is none stays none";
}

TEST(RecordJsonTest, NullLeavesMembersHoldingNothing)
{
    // The members number, big and flag are left out on purpose: null for a plain integer or
    // boolean fails the whole read, and there would be no record to check.
    auto s = ReadRecordText<Sample>(
        R"({"text":null,"maybe":null,"maybe_flag":null,"ids":null,"names":null,"inners":null,"inner":null,"none":{"a":4}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text, "") << "text cannot hold nothing here; null reads as empty";
    EXPECT_FALSE(s->maybe.has_value());
    EXPECT_FALSE(s->maybe_flag.has_value());
    EXPECT_TRUE(s->ids.empty());
    EXPECT_TRUE(s->inners.empty());
    EXPECT_FALSE(s->inner) << "null for a record member leaves it holding nothing";
    ASSERT_TRUE(s->none);
    EXPECT_EQ(s->none->a, 4);
}

// The presence rule: a member is present when the reply held it with a value. Each row reads
// one reply and lists the members of Sample that must then be present; all others are absent.
struct PresenceCase
{
    const char* reply;
    std::vector<std::string> present;
};

class RecordPresenceTest : public ::testing::TestWithParam<PresenceCase>
{
};

TEST_P(RecordPresenceTest, TheReadMarksTheMembersTheReplyHeld)
{
    auto s = ReadRecordText<Sample>(GetParam().reply);
    ASSERT_TRUE(s);
    // Lists all of Sample's members; one added to the macro needs an entry here too, or its mark
    // goes unchecked.
    const std::vector<std::pair<std::string, bool>> seen = {
        {"number", s->Has(&Sample::number)},   {"big", s->Has(&Sample::big)},
        {"flag", s->Has(&Sample::flag)},       {"text", s->Has(&Sample::text)},
        {"maybe", s->Has(&Sample::maybe)},     {"maybe_flag", s->Has(&Sample::maybe_flag)},
        {"ids", s->Has(&Sample::ids)},         {"names", s->Has(&Sample::names)},
        {"inners", s->Has(&Sample::inners)},   {"inner", s->Has(&Sample::inner)},
        {"none", s->Has(&Sample::none)},
    };
    for (const auto& [name, has] : seen)
    {
        const bool expected =
            std::find(GetParam().present.begin(), GetParam().present.end(), name) != GetParam().present.end();
        EXPECT_EQ(has, expected) << name;
    }
}

// In the second row maybe is found as 0, which is not null, so its position 4 is marked; names is
// found as null, so position 7 is cleared. The unknown zzz in the third row has no position: the
// reader looks up declared names and does not walk the reply's own.
INSTANTIATE_TEST_SUITE_P(
    Replies, RecordPresenceTest,
    ::testing::Values(
        // nothing sent: nothing present, though plain members hold initial values
        PresenceCase{"{}", {}},
        // an empty list and 0 are values; null is not
        PresenceCase{R"({"ids":[],"maybe":0,"names":null,"inner":null,"text":null})", {"ids", "maybe"}},
        PresenceCase{R"({"number":3,"flag":false,"inners":[{"a":1}],"none":{"a":4},"zzz":1})",
                     {"number", "flag", "inners", "none"}},
        PresenceCase{R"({"big":1,"maybe_flag":true,"names":["x"],"inner":{}})",
                     {"big", "maybe_flag", "names", "inner"}}));

TEST(RecordJsonTest, NestedRecordsKeepTheirOwnPresence)
{
    // Each nested record keeps its own set.
    auto s = ReadRecordText<Sample>(R"({"inners":[{"ids":[]},{"a":2}],"inner":{"a":1}})");
    ASSERT_TRUE(s);
    ASSERT_EQ(s->inners.size(), 2u);
    EXPECT_TRUE(s->inners[0].Has(&Inner::ids));
    EXPECT_FALSE(s->inners[0].Has(&Inner::a));
    EXPECT_TRUE(s->inners[1].Has(&Inner::a));
    EXPECT_TRUE(s->inner->Has(&Inner::a));
    EXPECT_FALSE(s->inner->Has(&Inner::ids));
}

TEST(RecordJsonTest, ReadingAgainMarksWhatTheNewReplyHeld)
{
    // Reading into a record that was read before: a member the second reply lacks keeps its
    // value and its mark; one it sends as null loses both.
    Sample s;
    EXPECT_FALSE(s.Has(&Sample::maybe)) << "a record built in code holds no members";
    // Marks maybe and ids. The next read finds just ids, as null, which empties the list and
    // clears its mark; for maybe the lookup fails and ReadMember returns before it touches mark or
    // value.
    ASSERT_TRUE(ReadRecordJson(nlohmann::json::parse(R"({"maybe":1,"ids":[1]})"), s));
    ASSERT_TRUE(ReadRecordJson(nlohmann::json::parse(R"({"ids":null})"), s));
    EXPECT_TRUE(s.Has(&Sample::maybe));
    EXPECT_EQ(s.maybe, 1);
    EXPECT_FALSE(s.Has(&Sample::ids));

    // An extending record shares its base's positions, so code that takes the base reads the
    // same answer.
    auto e = ReadRecordText<Extended>(R"({"ids":[5],"own":3})");
    ASSERT_TRUE(e);
    const Inner& base = *e;
    EXPECT_TRUE(base.Has(&Inner::ids));
    EXPECT_FALSE(base.Has(&Inner::a));
    EXPECT_TRUE(e->Has(&Extended::own));
    EXPECT_TRUE(e->Has(&Inner::ids));
}

TEST(RecordJsonTest, UnknownMembersOfAnyShapeAreSkipped)
{
    LogRecorder log;
    // "Number" holds a text, so a lookup that ignored case could fail the read on it as a wrong
    // shape for number. The unknown b and c inside inner show that nested records skip by the same
    // rule.
    auto s = ReadRecordText<Sample>(
        R"({"zzz":{"deep":[1,{"x":null}]},"number":3,"Number":"no","inner":{"a":2,"b":"x","c":[{}]},"maybe":0})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->number, 3) << "names match exactly, case included";
    EXPECT_EQ(s->inner->a, 2);
    ASSERT_TRUE(s->maybe.has_value());
    EXPECT_EQ(*s->maybe, 0) << "an optional sent as 0 holds 0, not nothing";
    EXPECT_EQ(log.Count("", LogType::Error), 0u);
}

TEST(RecordJsonTest, IntegersAtTheEdgesOfTheirRange)
{
    // Each branch of ReadInteger is used: -2147483648 is parsed as signed, 9223372036854775807 as
    // unsigned, and 3.0, 1e3 and -0.0 as floating point. The last three pass because truncating
    // leaves them unchanged, and -0.0 converts to plain 0.
    auto s = ReadRecordText<Sample>(R"({"number":-2147483648,"big":9223372036854775807,"ids":[2147483647,3.0,1e3,-0.0]})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->number, INT32_MIN);
    EXPECT_EQ(s->big, INT64_MAX);
    EXPECT_EQ(s->ids, (std::vector<int32_t>{INT32_MAX, 3, 1000, 0}));
}

// Replies of the wrong shape: each must fail cleanly with exactly one error line that names
// the record and the member's path.
struct BadReply
{
    const char* text;
    const char* where; // expected in the error line
};

class RecordJsonBadReplyTest : public ::testing::TestWithParam<BadReply>
{
};

TEST_P(RecordJsonBadReplyTest, FailsWithOneErrorLine)
{
    LogRecorder log;
    auto s = ReadRecordText<Sample>(GetParam().text, "Sample reply");
    EXPECT_FALSE(s);
    const auto lines = log.Lines();
    // One line however deep the fault lies: nested readers just fill the RecordReadError, and
    // ReadRecordJson logs it once at the top. Text that does not parse is logged by ParseText, and
    // ReadRecordText returns before any member is read.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, LogType::Error);
    EXPECT_NE(lines[0].message.find("Sample reply"), std::string::npos) << lines[0].message;
    EXPECT_NE(lines[0].message.find(GetParam().where), std::string::npos) << lines[0].message;
}

// 2147483648 is one above the 32-bit maximum and fails in the unsigned branch.
// 18446744073709551616 is too large even for uint64_t, so the parser yields a double and the
// floating-point bounds reject it. 1e999 does not fit a double either and fails while parsing. For
// inners[1].ids[0] the path is collected from the inside out as [0], ids, [1], inners, and the
// line shows it reversed.
INSTANTIATE_TEST_SUITE_P(
    WrongShapes, RecordJsonBadReplyTest,
    ::testing::Values(
        //      reply text                                         expected in the line
        BadReply{R"({"number":"3"})", "number: expected an integer, got a text"},
        BadReply{R"({"number":2147483648})", "number: expected a 32-bit integer, got 2147483648"},
        BadReply{R"({"number":-2147483649})", "number: expected a 32-bit integer"},
        BadReply{R"({"number":18446744073709551616})", "number: expected a 32-bit integer"},
        BadReply{R"({"number":1e300})", "number: expected a 32-bit integer"},
        BadReply{R"({"number":2.5})", "number: expected a 32-bit integer"},
        BadReply{R"({"number":null})", "number: expected an integer, got null"},
        BadReply{R"({"number":true})", "number: expected an integer, got a boolean"},
        BadReply{R"({"big":9223372036854775808})", "big: expected a 64-bit integer"},
        BadReply{R"({"flag":1})", "flag: expected a boolean, got a number"},
        BadReply{R"({"text":5})", "text: expected a text, got a number"},
        BadReply{R"({"maybe":"1"})", "maybe: expected an integer, got a text"},
        BadReply{R"({"maybe_flag":0})", "maybe_flag: expected a boolean"},
        BadReply{R"({"ids":{}})", "ids: expected a list, got an object"},
        BadReply{R"({"ids":[1,"2"]})", "ids[1]: expected an integer, got a text"},
        BadReply{R"({"ids":[null]})", "ids[0]: expected an integer, got null"},
        BadReply{R"({"names":[[]]})", "names[0]: expected a text, got a list"},
        BadReply{R"({"inners":[{"a":1},{"ids":[true]}]})", "inners[1].ids[0]: expected an integer"},
        BadReply{R"({"inners":[null]})", "inners[0]: expected an object, got null"},
        BadReply{R"({"inner":[]})", "inner: expected an object, got a list"},
        BadReply{R"({"inner":{"a":null}})", "inner.a: expected an integer, got null"},
        BadReply{R"({"none":{"ids":{"0":1}}})", "none.ids: expected a list"},
        BadReply{R"([])", "expected an object, got a list"},
        BadReply{R"(null)", "expected an object, got null"},
        BadReply{R"("text")", "expected an object, got a text"},
        BadReply{R"()", "not JSON"},
        BadReply{R"({"number":)", "not JSON"},
        BadReply{R"({"number":1e999})", "not readable JSON"},
        BadReply{"{\"text\":\"\xff\"}", "not JSON"}));

TEST(RecordJsonTest, DeeplyNestedUnknownMembersNeitherCrashNorFail)
{
    // The depth is a load on parsing and freeing the JSON tree; the record reader does not descend
    // into junk, as Sample declares no such member.
    std::string deep(20000, '[');
    deep += std::string(20000, ']');
    auto s = ReadRecordText<Sample>(R"({"number":1,"junk":)" + deep + "}");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->number, 1);
}

TEST(RecordJsonTest, WritesEveryMemberInDeclarationOrder)
{
    // Built in code, so no member is marked present, yet all are written: WriteValue does not
    // consult the presence set. Members not set below appear with their initial values, such as 7
    // and "start".
    Sample s;
    s.maybe_flag = true;
    s.ids = {1, 2};
    s.inners.push_back(Inner{.a = 5, .ids = {}});
    s.names = {"\xea\xb0\x80", "q\"uote"};
    EXPECT_EQ(WriteRecordText(s),
              R"({"number":7,"big":0,"flag":false,"text":"start","maybe":null,"maybe_flag":true,"ids":[1,2],)"
              R"("names":["가","q\"uote"],"inners":[{"a":5,"ids":[]}],"inner":{"a":0,"ids":[]},"none":null})");
}

TEST(RecordJsonTest, ExtendedRecordsReadAndWriteTheirBaseMembersFirst)
{
    // The reply sends own first; the written text still starts with a, since its order comes from
    // Members() and not from the reply.
    auto e = ReadRecordText<Extended>(R"({"own":2,"a":1,"ids":[3]})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->a, 1);
    EXPECT_EQ(e->ids, std::vector<int32_t>{3});
    EXPECT_EQ(e->own, 2);
    EXPECT_EQ(WriteRecordText(*e), R"({"a":1,"ids":[3],"own":2})");
}

TEST(RecordJsonTest, ReplyTextReplacesTheRecordAndEmptyTextYieldsNone)
{
    // Starts with a record held, so the null after the empty text shows that the old one was
    // dropped and not just left unset.
    std::shared_ptr<Sample> reply = std::make_shared<Sample>();
    EXPECT_TRUE(ReadReplyText("", reply, "Sample reply"));
    EXPECT_FALSE(reply);
    EXPECT_TRUE(ReadReplyText(R"({"number":1})", reply, "Sample reply"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->number, 1);
    LogRecorder log;
    // The record with number 1 from the read before is released before parsing starts, so a
    // failure cannot leave the older reply in place to be taken for the new one.
    EXPECT_FALSE(ReadReplyText(R"({"number":"1"})", reply, "Sample reply"));
    EXPECT_FALSE(reply) << "a failed read leaves no half-read record behind";
}

} // namespace
} // namespace Network
