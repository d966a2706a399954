/*
 * Pins down what each rewrite does to a sample record, which names select it, and how queued
 * rewrites are used up. The first two tests call Rewrite and RewriteKindOf directly; the last goes
 * through Add and Apply.
 */
#include "ReplyRewrite.h"

#include <gtest/gtest.h>

namespace standin
{
namespace
{

using nlohmann::json;

TEST(ReplyRewriteTest, EachKindSpoilsTheRecordAsItSays)
{
    // Holds one member of each type the rewrites treat differently, a list of plain ids, and a
    // nested record with an "id". The lists have two entries and one, so the longest is
    // unambiguous.
    const json record = {{"gacha_hero_ids", {1001, 1002}},
                         {"cash", 300},
                         {"name", "Ari"},
                         {"done", true},
                         {"rewards", {{{"type", 2}, {"id", 0}, {"amount", 5}}}}};
    struct Case
    {
        RewriteKind kind;
        json expected;
    };
    // ErrStatus expects the record unchanged, because Apply and not Rewrite sets the status.
    // UnknownIds must reach the nested "id" yet leave "type", "amount" and "cash" alone.
    const Case cases[] = {
        {RewriteKind::WrongType,
         {{"gacha_hero_ids", {{"x", 1}}}, {"cash", "text"}, {"name", 12345}, {"done", "yes"}, {"rewards", {{"x", 1}}}}},
        {RewriteKind::Missing, json::object()},
        {RewriteKind::Nulls, {{"gacha_hero_ids", nullptr}, {"cash", nullptr}, {"name", nullptr}, {"done", nullptr}, {"rewards", nullptr}}},
        {RewriteKind::Negative,
         {{"gacha_hero_ids", {-999999, -999999}}, {"cash", -999999}, {"name", "Ari"}, {"done", true},
          {"rewards", {{{"type", -999999}, {"id", -999999}, {"amount", -999999}}}}}},
        {RewriteKind::Huge,
         {{"gacha_hero_ids", {2147483647, 2147483647}}, {"cash", 2147483647}, {"name", "Ari"}, {"done", true},
          {"rewards", {{{"type", 2147483647}, {"id", 2147483647}, {"amount", 2147483647}}}}}},
        {RewriteKind::UnknownIds,
         {{"gacha_hero_ids", {99999999, 99999999}}, {"cash", 300}, {"name", "Ari"}, {"done", true},
          {"rewards", {{{"type", 2}, {"id", 99999999}, {"amount", 5}}}}}},
        {RewriteKind::ErrStatus, record},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReplyRewrites::Rewrite(record, c.kind), c.expected) << static_cast<int>(c.kind);

    // Checked apart from the table, by size and one entry, as its result is too long to spell out.
    const json huge = ReplyRewrites::Rewrite(record, RewriteKind::HugeArray);
    ASSERT_EQ(huge["gacha_hero_ids"].size(), ReplyRewrites::HugeArrayLength) << "the longest list";
    // The entries alternate 1001, 1002, so the odd index 99999 (99999 % 2 = 1) holds the second.
    EXPECT_EQ(huge["gacha_hero_ids"][99999], 1002);
    EXPECT_EQ(huge["rewards"].size(), 1u);
}

TEST(ReplyRewriteTest, KindsAreNamedAsTheControlTakesThem)
{
    for (const char* name : {"wrongtype", "missing", "nulls", "negative", "huge", "hugearray", "unknownids", "errstatus"})
        EXPECT_TRUE(RewriteKindOf(name)) << name;
    // Names are matched exactly, capitals included.
    EXPECT_FALSE(RewriteKindOf("Nulls"));
    EXPECT_FALSE(RewriteKindOf(""));
}

TEST(ReplyRewriteTest, ARefusalIsNotSpoiledButUsesUpItsTurn)
{
    ReplyRewrites rewrites;
    std::string error;
    ASSERT_TRUE(rewrites.Add("POST /gacha/{}", RewriteKind::Missing, 1, error)) << error;
    StandinReply other{0, json{{"a", 1}}};
    // "/gachas" shares a prefix with the pattern but has no second segment, so the rewrite must
    // stay queued.
    rewrites.Apply("POST", "/gachas", other);
    EXPECT_EQ(other.record, (json{{"a", 1}})) << "another route";
    // A nonzero status is a refusal: Missing would have turned the record into {}, yet it stays,
    // and the single turn is spent.
    StandinReply refused{-103, json{{"a", 1}}};
    rewrites.Apply("POST", "/gacha/7", refused);
    EXPECT_EQ(refused.record, (json{{"a", 1}}));
    EXPECT_EQ(rewrites.Size(), 0u);
}

} // namespace
} // namespace standin
