#include "game/SlangChecker.h"

#include <gtest/gtest.h>

#include "game/testing/GameTestSupport.h"

namespace
{

TEST(SlangChecker, FindsBannedWordsIgnoringCase)
{
    game_testing::TempResources resources("slang");
    ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(std::map<std::string, std::string, std::less<>>{
        {"Slang_TW", "index\tword\r\n0\theader\r\n1\tBadWord\r\n2\t\r\n3\n4\t坏话\textra\n5\tＸ９\n"}}));

    struct Case
    {
        const char* text;
        bool banned;
    };
    const Case cases[] = {
        {"a badword here", true}, // other letter case
        {"BADWORDS", true},       // as a substring
        {"说坏话了", true},        // CJK words
        {"header", false},        // the two header lines are no words
        {"clean", false},
        // full-width Latin letters and digits read as their ASCII forms, in either list
        {"ａ ＢＡＤＷＯＲＤ", true},
        {"ｂａｄｗｏｒｄ", true},
        {"ba\xef\xbd\x84word", true}, // one full-width letter among ASCII ones
        {"x9", true},
        {"Ｘ９!", true},
        {"ｘ8", false},
        {"\xef\xbc", false}, // a sequence cut short stays as it is
        {"ＢＡＤ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlangChecker(c.text).CheckSlang(), c.banned) << c.text;

    // An empty argument checks the remembered text again; another one is remembered.
    SlangChecker checker("clean");
    EXPECT_FALSE(checker.CheckSlang(""));
    EXPECT_TRUE(checker.CheckSlang("xBadWordx"));
    EXPECT_TRUE(checker.CheckSlang());
}

TEST(SlangChecker, WithoutAListEveryTextPasses)
{
    game_testing::TempResources resources("slang_none");
    EXPECT_FALSE(SlangChecker("badword").CheckSlang());
}

TEST(SlangChecker, ParseListSkipsHeaderAndEmptyWords)
{
    EXPECT_EQ(SlangChecker::ParseList("h1\tx\nh2\ty\n1\tA\n2\t\n3\nlast\tB"),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SlangChecker::ParseList("only\theader\n").empty());
}

} // namespace
