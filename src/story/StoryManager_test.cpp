// The story store over small bundles of its three file kinds.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/testing/GameTestSupport.h"
#include "resources/ResourceLoad.h"
#include "story/StoryManager.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using Files = std::map<std::string, std::string, std::less<>>;

// A scenario row with the given first cells; the rest are filled in.
std::string Row(const std::string& id, const std::string& target = "TextBox", const std::string& kind = "Text",
                const std::string& skip = "False")
{
    // Gives nine cells without a line end, so callers add the "\n" or "\r\n" they want to test.
    // The id also goes into the script key: "2" names "line_2".
    return id + "\t" + target + "\tKey\t" + kind + "\tsmile\tline_" + id + "\tlaugh_1\taster#\t" + skip;
}

// Ten cells in file order. Only the first two languages hold "||", so one line covers texts with
// and without a break.
constexpr const char* ScriptLine = "k1\tportrait_aster\t애스터\tAster\tアスター\t艾絲特\t안녕||하세요\tHel||lo\tこんにちは\t你好";

class StoryManagerTest : public ui_testing::UIFrameworkTest
{
protected:
    // Reset on both sides of each test: the store outlives the fixture, and once it has been read
    // Init does nothing.
    StoryManagerTest() { StoryManager::ResetForTest(); }
    ~StoryManagerTest() override { StoryManager::ResetForTest(); }

    // The bundle must be set before Init reads from it. A second call within one test swaps the
    // bundle, but the store keeps what it read first.
    static StoryManager& Load(Files files)
    {
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(std::move(files)));
        StoryManager::Instance().Init();
        return StoryManager::Instance();
    }

    ui_testing::GameLogRecorder log;
};

TEST_F(StoryManagerTest, ReadsTheThreeFormats)
{
    StoryManager& store = Load({
        // CRLF lines, a CR inside a cell, blank lines between the rows and at the end.
        {"scenariodata/story_a.csv", Row("1", "Background", "Color") + "\r\n\r\n" + Row("2") + "\r\n" +
                                         "3\t5\tIn\t2\tno\rne\t\t\taster\tTRUE\n\n"},
        {"ScriptData/Script.csv", std::string(ScriptLine) + "\r\n" + "k2\t\t\t\t\t\t한국어\t\t日本語\t中文\n"},
        {"CharacterPosition/CharacterPosition.csv", "aster\t-40#25\t200#200\nolin\t0#0\t0#0\r\n"},
    });

    const auto scenario = store.GetScenario("story_a");
    ASSERT_NE(scenario, nullptr);
    // The text has five lines, two of them blank, and so gives three rows.
    ASSERT_EQ(scenario->ListSequence.size(), 3u);
    const Conversation_Sequence& first = scenario->ListSequence[0];
    EXPECT_EQ(first.TargetObjectTag, TargetTag::Background);
    EXPECT_EQ(first.ProdTag, ProductionTag::Color);
    EXPECT_EQ(first.ResourceKey, "aster#");
    EXPECT_FALSE(first.IsSkipPoint);
    // Tags by number, the skip cell in any case, and the CR gone from inside a cell.
    const Conversation_Sequence& third = scenario->ListSequence[2];
    EXPECT_EQ(third.SeqId, 3);
    // The cells "5" and "2" of the third row are tag values, found in the enum after the lookup by
    // name has failed.
    EXPECT_EQ(third.TargetObjectTag, TargetTag::TextBox);
    EXPECT_EQ(third.ProdTag, ProductionTag::Fade);
    EXPECT_EQ(third.Emotion, "none");
    EXPECT_TRUE(third.IsSkipPoint);
    EXPECT_EQ(store.GetScenario("Story_A"), nullptr); // lookups are exact

    const auto line = store.GetScriptText("k1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ResourceKey, "portrait_aster");
    EXPECT_EQ(line->ListTalk[0], "안녕\n하세요");
    EXPECT_EQ(line->ListTalk[1], "Hel\nlo");
    EXPECT_EQ(line->ListTalker[3], "艾絲特");
    const auto empty = store.GetScriptText("k2");
    ASSERT_NE(empty, nullptr);
    // A missing translation is stored as an empty text; it doesn't make the line malformed.
    EXPECT_EQ(empty->ListTalk[1], "");
    EXPECT_EQ(empty->ListTalker[1], "");
    EXPECT_EQ(empty->ListTalk[3], "中文");

    const auto aster = store.GetStory_Position("aster");
    ASSERT_NE(aster, nullptr);
    // "-40#25" becomes x -40 and y 25, with z set to 0.
    EXPECT_EQ(aster->Posistion, (engine::Vector3{-40, 25, 0}));
    EXPECT_EQ(aster->Scale, (engine::Vector3{200, 200, 0}));
    EXPECT_EQ(store.GetStory_Position("nobody"), nullptr);
    // The row of "olin" ends in CRLF. With the CR left in, its last cell would end in "0\r" and be
    // refused as a number.
    EXPECT_EQ(StoryManager::PositionLookup()("olin")->Scale, (engine::Vector3{0, 0, 0}));
}

// Each malformed kind and each repeated key: one line naming the file and the line, and the
// rest of the file loads.
TEST_F(StoryManagerTest, SkipsMalformedLinesAndRepeatedKeysWithOneLineEach)
{
    struct Case
    {
        const char* file;    // the bundle path
        std::string text;    // a good line, the bad one, a good line
        const char* logged;  // what the one error line holds
    };
    const Case cases[] = {
        {"scenariodata/s.csv", Row("1") + "\n1\tTextBox\tKey\tText\n" + Row("3"), "s line 2: fewer than 9 cells"},
        {"scenariodata/s.csv", Row("1") + "\n" + Row("x2") + "\n" + Row("3"), "s line 2: the row number \"x2\""},
        {"scenariodata/s.csv", Row("1") + "\n" + Row("2", "Top") + "\n" + Row("3"), "s line 2: unknown target \"Top\""},
        {"scenariodata/s.csv", Row("1") + "\n" + Row("2", "TextBox", "text") + "\n" + Row("3"),
         "s line 2: unknown step kind \"text\""},
        {"scenariodata/s.csv", Row("1") + "\n" + Row("2", "99") + "\n" + Row("3"), "s line 2: unknown target \"99\""},
        {"scenariodata/s.csv", Row("1") + "\n" + Row("2", "TextBox", "Text", "yes") + "\n" + Row("3"),
         "s line 2: the skip cell \"yes\""},
        {"ScriptData/Script.csv", std::string("a\t\t\t\t\t\t\t\t\t\nb\tonly\n") + "c\t\t\t\t\t\t\t\t\t",
         "Script line 2: fewer than 10 cells"},
        {"ScriptData/Script.csv", std::string("a\t\t\t\t\t\t\t\t\t\na\t\t\t\t\t\tsecond\t\t\t\nc\t\t\t\t\t\t\t\t\t"),
         "Script line 2: the key \"a\" is repeated, the first kept"},
        {"CharacterPosition/CharacterPosition.csv", "a\t1#2\t3#4\nb\t1,5#2\t3#4\nc\t0#0\t0#0",
         "CharacterPosition line 2: a position or scale"},
        {"CharacterPosition/CharacterPosition.csv", "a\t1#2\t3#4\nb\t1\t3#4\nc\t0#0\t0#0",
         "CharacterPosition line 2: a position or scale"},
        {"CharacterPosition/CharacterPosition.csv", "a\t1#2\t3#4\na\t5#5\t5#5\nc\t0#0\t0#0",
         "CharacterPosition line 2: the key \"a\" is repeated"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.logged);
        // Needed for each case, not only for each test: without it the second case would find the
        // store already read and load nothing.
        StoryManager::ResetForTest();
        // A recorder of its own per case starts at zero, whereas the fixture's `log` lives through
        // all the cases.
        ui_testing::GameLogRecorder lines;
        StoryManager& store = Load({{c.file, c.text}});
        // The first count shows that nothing else was logged, the second that the one line is the
        // expected one.
        EXPECT_EQ(lines.Count("StoryManager: "), 1u);
        EXPECT_EQ(lines.Count(c.logged), 1u);
        // Each case loads one kind of file, so what the store holds tells which checks apply: the
        // scenario "s", then dialogue, then positions.
        if (const auto s = store.GetScenario("s"))
        {
            ASSERT_EQ(s->ListSequence.size(), 2u);
            // Finding the row with id 3 shows that the reading went on after the bad line.
            EXPECT_EQ(s->ListSequence[1].SeqId, 3);
        }
        else if (store.ScriptCount() > 0)
        {
            EXPECT_EQ(store.ScriptCount(), 2u);
            // The first "a" has empty texts and its repeat says "second", so an empty text here
            // proves that the first was kept.
            EXPECT_EQ(store.GetScriptText("a")->ListTalk[0], "");
        }
        else
        {
            EXPECT_EQ(store.PositionCount(), 2u);
            // The repeated "a" has 5#5, so 1 and 2 can only come from the first line.
            EXPECT_EQ(store.GetStory_Position("a")->Posistion, (engine::Vector3{1, 2, 0}));
        }
    }
}

TEST_F(StoryManagerTest, SkipsAFileThatIsNotUtf8)
{
    // The bytes ff and fe never occur in UTF-8, and c3 must be followed by a continuation byte,
    // which 28 is not. The good row before the bad bytes in "bad" is lost with them, as the check
    // covers the whole file before any line is read.
    StoryManager& store = Load({
        {"scenariodata/bad.csv", Row("1") + "\n\xff\xfe" + Row("2")},
        {"scenariodata/good.csv", Row("1")},
        {"ScriptData/Script.csv", std::string("k\t\t\t\t\t\t\xc3\x28\t\t\t")},
    });
    EXPECT_EQ(store.GetScenario("bad"), nullptr);
    EXPECT_NE(store.GetScenario("good"), nullptr);
    EXPECT_EQ(store.ScriptCount(), 0u);
    EXPECT_EQ(log.Count("StoryManager: bad is not UTF-8 text, skipped"), 1u);
    EXPECT_EQ(log.Count("StoryManager: Script is not UTF-8 text, skipped"), 1u);
}

TEST_F(StoryManagerTest, ReadsOncePerRun)
{
    StoryManager& store = Load({{"scenariodata/first.csv", Row("1")}, {"ScriptData/Script.csv", ScriptLine}});
    // The bundle is replaced: the second call reads nothing.
    Load({{"scenariodata/second.csv", Row("1")}});
    // `store` still refers to the same object, since both calls of Load return the one instance.
    EXPECT_NE(store.GetScenario("first"), nullptr);
    EXPECT_EQ(store.GetScenario("second"), nullptr);
    EXPECT_NE(store.GetScriptText("k1"), nullptr);
}

TEST_F(StoryManagerTest, MissingFilesReadAsEmptyAndLogTheirPath)
{
    // Two recorders take part: this one holds the resource layer's messages, the fixture's `log`
    // those of the story store.
    engine::testing::LogRecorder resources;
    StoryManager& store = Load({{"scenariodata/only.csv", Row("1")}});
    // A missing file arrives as an empty text, which has no lines and so leaves an empty map
    // without a "StoryManager: " error.
    EXPECT_EQ(store.ScriptCount(), 0u);
    EXPECT_EQ(store.PositionCount(), 0u);
#if GC_DEV_TOOLS
    // The resource layer reports misses in development builds.
    EXPECT_EQ(resources.Count("[ResourceNotFound] Data/StoryData/ScriptData/Script"), 1u);
    EXPECT_EQ(resources.Count("[ResourceNotFound] Data/StoryData/CharacterPosition/CharacterPosition"), 1u);
#endif
    EXPECT_EQ(store.GetScriptText("k1"), nullptr);
    EXPECT_EQ(log.Count("Stript Text k1 Is Not Exist"), 1u);
}

TEST_F(StoryManagerTest, PositionsCanBeReplaced)
{
    StoryManager& store = Load({{"CharacterPosition/CharacterPosition.csv", "a\t1#2\t3#4\n"}});
    store.InitPosition({{"b", Story_Position{"b", {5, 6, 0}, {0, 0, 0}}}});
    // "a" is gone because the given list replaces the positions and is not merged into them.
    EXPECT_EQ(store.GetStory_Position("a"), nullptr);
    EXPECT_EQ(store.GetStory_Position("b")->Posistion, (engine::Vector3{5, 6, 0}));
}

} // namespace
