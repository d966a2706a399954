// The character positions of the authoring tool's back end: the starting file, loading,
// and the text of a line.

#include <gtest/gtest.h>

#include "devtools/AuthoringFixture.h"
#include "devtools/Production_Manager.h"

namespace
{

using namespace authoring_test;

// Keys gives the entries in the store's own order, so a comparison with a vector checks order as
// well as content: after the second load "olin" must come before "kai", which is file order and
// not alphabetical.
class PositionFileTest : public AuthoringTest
{
protected:
    fs::path File() const { return pm().PositionFile(); }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& [key, position] : pm().PosList())
            keys.push_back(key);
        return keys;
    }
};

TEST_F(PositionFileTest, TheStartingFileHasOneZeroLinePerDistinctCharacterOfTheLines)
{
    NamedList<Conversation_Text> lines;
    // Four lines name two characters. The character is the ResourceKey, not the Text_Key: l3
    // repeats "A" and l4 names nobody, so neither adds a line to the file.
    for (const auto& [key, resource] : std::vector<std::pair<std::string, std::string>>{
             {"l1", "A"}, {"l2", "B"}, {"l3", "A"}, {"l4", ""}})
    {
        auto line = std::make_shared<Conversation_Text>();
        line->Text_Key = key;
        line->ResourceKey = resource;
        lines.Add(key, line);
    }
    pm().SetTextList(std::move(lines));
    // Without a file the load writes the starting one first.
    ASSERT_FALSE(fs::exists(File()));
    EXPECT_TRUE(pm().LoadPosition());
    EXPECT_EQ(ReadFile(File()), "A\t0#0\t0#0\nB\t0#0\t0#0\n");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(PositionFileTest, ASecondLoadReadsTheFileAgainInsteadOfFailingOnItsFirstLine)
{
    // One line ends in CR LF and the other in LF; both endings must load.
    WriteFile(File(), "mira\t0#-40\t100#100\r\nolin\t-20.5#3\t0#0\n");
    ASSERT_TRUE(pm().LoadPosition());
    // "olin" is in both files with other numbers. A key met twice within one load is an error, so
    // the second load passes only if the entries of the first are gone by then.
    WriteFile(File(), "olin\t1#2\t3#4\nkai\t0#0\t0#0\n");
    EXPECT_TRUE(pm().LoadPosition());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"olin", "kai"}));
    const auto olin = pm().GetStory_Position("olin");
    ASSERT_NE(olin, nullptr);
    EXPECT_EQ(olin->Posistion.x, 1.0f);
    EXPECT_EQ(olin->Scale.y, 4.0f);
    EXPECT_EQ(pm().GetStory_Position("mira"), nullptr);
}

TEST_F(PositionFileTest, ABadLineStopsTheLoadKeepingWhatWasReadBeforeIt)
{
    const struct
    {
        const char* bad;
    } cases[] = {
        {"kai\t0#0"},           // two fields
        {"mira\t5#5\t0#0"},     // a key read before
        {"kai\t0,5#0\t0#0"},    // a decimal comma
        {"kai\t0#0\t0"},        // a scale without "#"
        {"kai\tnan#0\t0#0"},    // no decimal number
    };
    // The bad line stands third, between two good ones and another good one. "last" is well
    // formed, so its absence from the keys shows that the load stops there rather than skipping
    // one line.
    for (const auto& c : cases)
    {
        WriteFile(File(), std::string("mira\t0#-40\t100#100\nolin\t1#1\t0#0\n") + c.bad + "\nlast\t0#0\t0#0\n");
        EXPECT_FALSE(pm().LoadPosition()) << c.bad;
        EXPECT_EQ(Keys(), (std::vector<std::string>{"mira", "olin"})) << c.bad;
        // For the repeated key this also shows that the first entry stays: y is -40, not the 5 of
        // the later line.
        EXPECT_EQ(pm().GetStory_Position("mira")->Posistion.y, -40.0f);
    }
}

TEST_F(PositionFileTest, ASaveOfAnUnknownKeyOrThatCannotBeWrittenStoresNothing)
{
    WriteFile(File(), "mira\t0#-40\t100#100\n");
    ASSERT_TRUE(pm().LoadPosition());
    int told = 0;
    pm().SetChangeStoryPosCallback([&told](const Story_Position&) { ++told; });
    const Story_Position unknown{"kai", {1, 1, 0}, {0, 0, 0}};
    // Neither a key that was not loaded nor a null entry may add a line or an entry; a save only
    // changes what is already there.
    pm().SaveCharacterPosition(&unknown, unknown);
    pm().SaveCharacterPosition(nullptr, unknown);
    EXPECT_EQ(ReadFile(File()), "mira\t0#-40\t100#100\n");
    EXPECT_EQ(pm().GetStory_Position("kai"), nullptr);

    // A file that cannot be replaced (a folder stands in its place): the entry stays as read.
    fs::remove(File());
    // The inner folder keeps the one in the file's place from being empty, so a plain remove could
    // not clear the way either.
    fs::create_directories(File() / "in-the-way");
    const Story_Position moved{"mira", {5, 5, 0}, {0, 0, 0}};
    // The entry in memory must go on matching the last good file: y would be 5 if the move were
    // kept although its write failed. The callback stays silent for the same reason.
    pm().SaveCharacterPosition(pm().GetStory_Position("mira").get(), moved);
    EXPECT_EQ(pm().GetStory_Position("mira")->Posistion.y, -40.0f);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(PositionFileTest, NumbersAreWrittenInTheShortestTextThatReadsBackTheSame)
{
    // 0.1 has no exact float, yet "0.1" reads back as the same one, so no more digits are written.
    // A third needs eight digits, since 0.3333333 would read as a neighbouring float. 1234567
    // stays free of an exponent.
    const struct
    {
        float x, y, sx, sy;
        const char* line;
    } cases[] = {
        {12.5f, -300.0f, 0.0f, 0.0f, "k\t12.5#-300\t0#0"},
        {0.1f, -0.25f, 100.0f, 1234567.0f, "k\t0.1#-0.25\t100#1234567"},
        {1.0f / 3.0f, 2.0f, -1.5f, 0.0f, "k\t0.33333334#2\t-1.5#0"},
    };
    for (const auto& c : cases)
    {
        // z is 9 in both vectors so that a z carried through the file would show up; it comes back
        // as 0.
        const Story_Position position{"k", {c.x, c.y, 9.0f}, {c.sx, c.sy, 9.0f}};
        const std::string line = Production_Manager::PositionLine(position);
        EXPECT_EQ(line, c.line);
        // The line reads back as the same floats; z is neither written nor read.
        WriteFile(File(), line + "\n");
        ASSERT_TRUE(pm().LoadPosition());
        const auto back = pm().GetStory_Position("k");
        // The comparisons are exact on purpose: a tolerance would hide a digit lost in the text.
        EXPECT_EQ(back->Posistion.x, c.x);
        EXPECT_EQ(back->Posistion.y, c.y);
        EXPECT_EQ(back->Scale.x, c.sx);
        EXPECT_EQ(back->Scale.y, c.sy);
        EXPECT_EQ(back->Posistion.z, 0.0f);
    }
}

} // namespace
