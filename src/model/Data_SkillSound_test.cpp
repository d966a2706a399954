/*
 * Checks how one comma-separated line becomes a Data_SkillSound: which column fills which field,
 * how the resource name loses its extension, and what malformed lines leave behind. The tests
 * build their rows through one helper that splits the line at commas and hands the cells to the
 * constructor.
 */
#include "model/Data_SkillSound.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "model/ModelMath.h"

namespace
{

Data_SkillSound Row(std::string_view line)
{
    const auto cells = ModelMath::Split(line, ',');
    return Data_SkillSound(cells);
}

TEST(DataSkillSoundTest, ColumnsIntoFields)
{
    engine::testing::LogRecorder log;
    auto row = Row("aria,3,1,0,1,0,2,150,800,1100,aria_skill1.wav");
    EXPECT_EQ(row.CharKey, "aria");
    EXPECT_EQ(row.Type, 3);
    EXPECT_EQ(row.AudioType, 1);
    EXPECT_EQ(row.AudiotypeOverlap, 1);
    EXPECT_EQ(row.FileOverlap, 0);
    EXPECT_EQ(row.PlayEvent, 2);
    EXPECT_EQ(row.PlayDelay, 150);
    EXPECT_EQ(row.Volume, 800);
    EXPECT_EQ(row.Pitch, 1100);
    EXPECT_EQ(row.Resource, "aria_skill1.wav");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(DataSkillSoundTest, ResourceNamesLoseTheirExtension)
{
    const struct
    {
        const char* resource;
        const char* name;
    } cases[] = {{"aria_skill1.wav", "aria_skill1"}, {"a.b.ogg", "a"}, {"plain", "plain"}, {"", ""}};
    // The name ends at the first dot, not the last, so "a.b.ogg" becomes "a"; a name without a dot
    // stays whole.
    for (const auto& c : cases)
    {
        auto row = Row(std::string("aria,1,1,0,0,0,1,0,1000,1000,") + c.resource);
        row.UpdateResourceName();
        EXPECT_EQ(row.Resource, c.name) << c.resource;
    }
}

TEST(DataSkillSoundTest, MalformedLinesGiveDefaultsAndOneLine)
{
    engine::testing::LogRecorder log;
    auto empty = Row("");
    EXPECT_EQ(empty.CharKey, "");
    EXPECT_TRUE(log.Lines().empty()); // the piece after a final line feed
    auto shortLine = Row("aria,2,1");
    EXPECT_EQ(shortLine.Type, 2);
    EXPECT_EQ(shortLine.Volume, 0);
    EXPECT_EQ(shortLine.Resource, "");
    // One unreadable cell resets only its own field: Type falls to 0 while the cells behind it are
    // still read.
    auto letters = Row("aria,x,1,0,0,0,1,0,1000,1000,a.wav");
    EXPECT_EQ(letters.Type, 0);
    EXPECT_EQ(letters.Resource, "a.wav");
    // The short line and the one with a letter add one error each; the empty line adds none.
    EXPECT_EQ(log.Count("Skill sound line", engine::LogType::Error), 2u);
}

} // namespace
