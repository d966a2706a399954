// The result line's pieces: its layout, the digest of the log lines without their time stamps.

#include <gtest/gtest.h>

#include <string>

#include "battle/entry/BattleResultLine.h"

namespace
{

TEST(BattleResultLine, NamesTheBattleSeedResultTurnsFramesDigestAndUnits)
{
    struct Case
    {
        BattleResultFacts facts;
        std::string line;
    };
    // The rounds and units strings bring their own leading space and an empty one adds nothing, so
    // "win" is followed directly by " turns" in the first case and the line ends at "units" in the
    // second. That second seed is the largest uint64_t and would print as -1 if it passed through
    // a signed type.
    const Case cases[] = {
        {{"stage:106", 7, "win", "", 12, 3400, "ab12", " 1001:0 2001:35"},
         "stage:106 seed 7 result win turns 12 frames 3400 sha256 ab12 units 1001:0 2001:35"},
        {{"maze", 18446744073709551615ull, "loss", " revivals 1 buffs 3,9", 4, 10, "ff", ""},
         "maze seed 18446744073709551615 result loss revivals 1 buffs 3,9 turns 4 frames 10 sha256 ff units"},
        {{"pvp3v3", 0, "win", " rounds wlw", 30, 1, "00", " 5:1"},
         "pvp3v3 seed 0 result win rounds wlw turns 30 frames 1 sha256 00 units 5:1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleResultLine(c.facts), c.line);
}

TEST(BattleResultLine, TheDigestSkipsEachLinesTimeStampAndStartsOverAfterItIsRead)
{
    LineDigest empty;
    // A digest fed no lines still gives a full hash, not an empty string.
    EXPECT_EQ(empty.Hex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

    // SHA-256 of "abc": the text after the first tab only.
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    LineDigest stamped;
    stamped.AddLogLine("2026-01-01 00:00:00\tab");
    // The two lines add "ab" and "c" with nothing between them, and their different stamps leave
    // no trace.
    stamped.AddLogLine("2026-01-01 00:00:09\tc");
    EXPECT_EQ(stamped.Hex(), abc);
    LineDigest bare;
    // Without a tab there is no stamp to cut, so the whole line counts.
    bare.AddLogLine("abc");
    EXPECT_EQ(bare.Hex(), abc);

    // The same object is used again after Hex: had it kept its state, this would be the hash of
    // "abcabc".
    bare.AddLogLine("x\tabc");
    EXPECT_EQ(bare.Hex(), abc);
}

} // namespace
