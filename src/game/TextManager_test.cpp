#include "game/TextManager.h"

#include <gtest/gtest.h>

#include "game/FontAsset.h"
#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using Language = TextManager::Language;

std::string ManyTags(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "#O[x]";
    return text;
}

std::string ManyOutlines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<material=Font_ko Material_Outline_ingame_Black>x</material>";
    return text;
}

class TextManagerTest : public engine::testing::EngineTest
{
protected:
    TextManagerTest() : resources("texts")
    {
        resources.Write("Data/TableData/String_KO.txt",
                        "gold\t{0} gold\r\n"
                        "red\t#CFF0000[Red] and #S040[big]\n"
                        "outline\t#O[Name]\n"
                        "inner\t#CFF0000[In]\n"
                        "outer\tA @@inner@@ B\n"
                        "outer_missing\tA @@nope@@B\n"
                        "outer_arg\tGet @@gold%7@@!\n"
                        "self\tX @@self@@ Y\n"
                        "ping\tP @@pong@@\n"
                        "pong\tQ @@ping@@\n"
                        "lone\tA @@ B\n"
                        "cut_color\tend #CFF00\n"
                        "cut_size\tend #S0\n"
                        "cut_tag\tend #\n"
                        "no_close\t#O[open\n"
                        "newline\tone\\ntwo\textra field\n"
                        "notab line without a tab\n"
                        "\n"
                        "braces\t{1} and {0}\n"
                        "korean\t#CFFFFFF[골드] 획득\n"
                        "silver\t#CC0C0C0[Silver] and #S040[big]\n"
                        "silver_nested\t#O[@@silver@@] #CC00000[x]\n"
                        "nested_hash\tA @@hash@@ #O[b]\n"
                        "hash\t#\n"
                        "early_close\t] #O[x]\n"
                        "own_bracket\t#S]]][x] y]\n"
                        "skill\tDeal @v1@ damage @v2@\n"
                        "dup\tfirst\n"
                        "dup\tlast\n"
                        "many\t" +
                            ManyTags(102) +
                            "\n"
                            "far\t" +
                            std::string(10000, 'a') + "#O[x]\n"
                            "near\t" +
                            std::string(9998, 'a') + "#O[x]\n");
        resources.Write("Data/TableData/String_EN.txt", "gold\t{0} gold (en)\nonly_en\tEnglish\n");
        resources.Write("Data/TableData/String_ErrorCode_KO.txt", "404\t없음\n500\tServer\n");
        resources.Write("Data/TableData/String_ErrorCode_JA.txt", "404\tnai\n");
    }

    game_testing::TempResources resources;
};

TEST_F(TextManagerTest, LookupsExpandNestingMarkupAndArguments)
{
    TextManager texts;
    texts.ChangeLanguage(Language::KO, false);

    struct Case
    {
        const char* key;
        std::string expected;
    };
    const Case cases[] = {
        // argument after "%" fills "{0}"
        {"gold%500", "500 gold"},
        // each markup form
        {"red", "<color=#FF0000>Red</color> and <size=040>big</size>"},
        {"outline", "<material=Font_ko Material_Outline_ingame_Black>Name</material>"},
        {"korean", "<color=#FFFFFF>골드</color> 획득"},
        // colours that begin with "C" are not taken for tags of their own
        {"silver", "<color=#C0C0C0>Silver</color> and <size=040>big</size>"},
        // a nested text's converted tags are not converted again by the outer text
        {"silver_nested", "<material=Font_ko Material_Outline_ingame_Black><color=#C0C0C0>Silver</color> and "
                          "<size=040>big</size></material> <color=#C00000>x</color>"},
        {"nested_hash", "A # <material=Font_ko Material_Outline_ingame_Black>b</material>"},
        // the first free "]" closes, also one before the tag; an opening's own do not
        {"early_close", "</material> <material=Font_ko Material_Outline_ingame_Black>x]"},
        {"own_bracket", "<size=]]]>x</size> y]"},
        // nested text, converted by its own lookup; a missing nested key leaves nothing
        {"outer", "A <color=#FF0000>In</color> B"},
        {"outer_missing", "A B"},
        {"outer_arg", "Get 7 gold!"},
        // a text that holds itself, directly or through another, stays as written there
        {"self", "X @@self@@ Y"},
        {"ping", "P Q @@ping@@"},
        // an "@@" without a partner stays
        {"lone", "A @@ B"},
        // tags cut short by the end of the text, or never closed, stay as written
        {"cut_color", "end #CFF00"},
        {"cut_size", "end #S0"},
        {"cut_tag", "end #"},
        {"no_close", "#O[open"},
        // "\n" written out becomes a line break; fields after the text are ignored
        {"newline", "one\ntwo"},
        // only "{0}" receives the argument
        {"braces%7", "{1} and 7"},
        // a repeated key takes its last text
        {"dup", "last"},
        // 101 tags convert, the 102nd stays
        {"many", ManyOutlines(101) + "#O[x]"},
        // a tag from character 10000 on is not looked for
        {"far", std::string(10000, 'a') + "#O[x]"},
        {"near", std::string(9998, 'a') + "<material=Font_ko Material_Outline_ingame_Black>x</material>"},
        // missing keys, with or without an argument, and a line without a tab
        {"missing", ""},
        {"missing%5", ""},
        {"notab line without a tab", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.GetText(c.key), c.expected) << "key: " << c.key;
}

// Nested texts that name others several times grow as a power of the depth; one lookup's
// work is bounded, and it ends with the text expanded so far and one error line.
TEST_F(TextManagerTest, ExplodingNestedTextsAreCut)
{
    struct Case
    {
        int keys;
        int references; // of the next key in each text
    };
    const Case cases[] = {{16, 3}, {16, 4}, {40, 2}};
    for (const Case& c : cases)
    {
        std::string table;
        for (int i = 0; i < c.keys; ++i)
        {
            table += "k" + std::to_string(i) + "\t";
            for (int r = 0; r < c.references && i + 1 < c.keys; ++r)
                table += "#O[@@k" + std::to_string(i + 1) + "@@]";
            table += "z\n";
        }
        resources.Write("Data/TableData/String_KO.txt", table);
        TextManager texts;
        texts.ChangeLanguage(Language::KO, false);
        log.Clear();
        const std::string text = texts.GetText("k0");
        EXPECT_LE(text.size(), TextManager::MaxTextLength) << c.keys << " x " << c.references;
        EXPECT_GT(text.size(), 1000u);
        EXPECT_EQ(log.Count("expands beyond", engine::LogType::Error), 1u);
        // a nested text deep down, looked up alone, is small and whole
        EXPECT_EQ(texts.GetText("k" + std::to_string(c.keys - 1)), "z");
    }
}

// An argument filled into many "{0}" cannot make the text grow without bound.
TEST_F(TextManagerTest, ArgumentsDoNotGrowTextsWithoutBound)
{
    resources.Write("Data/TableData/String_KO.txt", "many\t" + std::string(60000, ' ') + "{0}{0}{0}{0}{0}{0}\n");
    TextManager texts;
    texts.ChangeLanguage(Language::KO, false);
    const std::string text = texts.GetText("many%" + std::string(10000, 'x'));
    EXPECT_LE(text.size(), TextManager::MaxTextLength);
}

TEST_F(TextManagerTest, RawLookupsAndSplit)
{
    TextManager texts;
    texts.ChangeLanguage(Language::KO, false);
    EXPECT_EQ(texts.GetTextFromDic("outer"), "A @@inner@@ B");
    EXPECT_EQ(texts.GetTextFromDic("missing"), std::nullopt);
    EXPECT_EQ(texts.GetText_EN("only_en"), "English");
    EXPECT_EQ(texts.GetText_EN("outer"), "");

    auto split = texts.GetTextKey2Split("skill");
    EXPECT_EQ(split.originText, "Deal @v1@ damage @v2@");
    EXPECT_EQ(split.parts, (std::vector<std::string>{"Deal ", "@v1@", " damage ", "@v2@"}));
}

TEST_F(TextManagerTest, TracedKeysAreLoggedAndStillLookedUp)
{
    TextManager texts;
    texts.ChangeLanguage(Language::KO, false);
    EXPECT_EQ(texts.GetText("ui_recruit"), "");
    EXPECT_EQ(log.Count("ui_recruit", engine::LogType::Error), 1u);
    EXPECT_EQ(texts.GetText("missing"), "");
    EXPECT_EQ(log.Count("missing"), 0u);
}

TEST_F(TextManagerTest, ErrorTextsFallBackToKoreanWhenTheLanguageHasNone)
{
    TextManager texts;
    texts.ChangeLanguage(Language::EN, false);
    EXPECT_EQ(texts.GetErrorText(404), "없음");
    EXPECT_EQ(texts.GetErrorText(1), std::nullopt);
    texts.ChangeLanguage(Language::JA, false);
    EXPECT_EQ(texts.GetErrorText(404), "nai");
    EXPECT_EQ(texts.GetErrorText(500), std::nullopt);
}

TEST_F(TextManagerTest, LanguageChanges)
{
    game_testing::CreateBusRunner();
    auto* rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Event_TextManager_ChangedLanguage});

    TextManager texts;
    EXPECT_EQ(texts.CurrentLanguage(), Language::None);
    EXPECT_EQ(texts.GetText("gold%1"), ""); // no language yet: every lookup misses

    texts.ChangeLanguage(Language::EN, true);
    EXPECT_EQ(rec->Count(MessageID::Event_TextManager_ChangedLanguage), 0u); // next frame
    RunFrames(1);
    ASSERT_EQ(rec->Count(MessageID::Event_TextManager_ChangedLanguage), 1u);
    EXPECT_EQ(rec->Messages()[0].data.ValueOr(Language::None), Language::EN);
    EXPECT_EQ(texts.GetText("gold%1"), "1 gold (en)");

    // The same language again does nothing and posts nothing.
    texts.ChangeLanguage(Language::EN, true);
    RunFrames(2);
    EXPECT_EQ(rec->Count(MessageID::Event_TextManager_ChangedLanguage), 1u);

    // None keeps the loaded tables and posts nothing.
    texts.ChangeLanguage(Language::None, true);
    RunFrames(2);
    EXPECT_EQ(rec->Count(MessageID::Event_TextManager_ChangedLanguage), 1u);
    EXPECT_EQ(texts.GetText("gold%2"), "2 gold (en)");

    // Without sendMsg the language changes silently.
    texts.ChangeLanguage(Language::KO, false);
    RunFrames(2);
    EXPECT_EQ(rec->Count(MessageID::Event_TextManager_ChangedLanguage), 1u);
    EXPECT_EQ(texts.GetText("gold%3"), "3 gold");
}

TEST_F(TextManagerTest, BundleModeReadsTheDownloadedTables)
{
    TextManager texts;
    texts.ChangeLanguage(Language::KO, false);
    ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(std::map<std::string, std::string, std::less<>>{
        {"String_KO", "gold\t{0} new gold\n"}, {"String_EN", "only_en\tNew English\n"}}));
    texts.Init_AssetBundle();
    EXPECT_EQ(texts.GetText("gold%4"), "4 new gold");
    EXPECT_EQ(texts.GetText("outer"), ""); // the bundle is the only source now
    EXPECT_EQ(texts.GetText_EN("only_en"), "New English");
    EXPECT_EQ(texts.GetErrorText(404), std::nullopt);
}

TEST_F(TextManagerTest, FallbackFontFollowsTheLanguage)
{
    resources.Write("TextMesh/Font_ko.ttf", "font");
    FontAsset::FallbackFonts().clear();
    TextManager texts;
    texts.ChangeLanguage(Language::JA, false);
    texts.UpdateFontAsset(true);
    EXPECT_TRUE(FontAsset::FallbackFonts().empty()); // no rich-text font for Japanese

    texts.ChangeLanguage(Language::EN, false);
    texts.UpdateFontAsset(true);
    ASSERT_EQ(FontAsset::FallbackFonts().size(), 1u);
    EXPECT_EQ(FontAsset::FallbackFonts()[0]->Name, "Font_ko");

    // Chinese has no font asset here: the list stays as it was.
    texts.ChangeLanguage(Language::TW, false);
    texts.UpdateFontAsset(true);
    ASSERT_EQ(FontAsset::FallbackFonts().size(), 1u);
    EXPECT_EQ(FontAsset::FallbackFonts()[0]->Name, "Font_ko");
    FontAsset::FallbackFonts().clear();
}

TEST(TextManagerFindTag, EarliestTagWins)
{
    struct Case
    {
        std::string_view text;
        std::optional<TextManager::TextTag> type;
        size_t start;
    };
    const Case cases[] = {
        {"ab #S010[x] #C000000[y]", TextManager::TextTag::Size, 3},
        {"#O[a] #C000000[y]", TextManager::TextTag::Outline, 0},
        {"plain", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case& c : cases)
    {
        auto found = TextManager::FindTag(c.text);
        ASSERT_EQ(found.has_value(), c.type.has_value()) << c.text;
        if (found)
        {
            EXPECT_EQ(found->tagType, *c.type) << c.text;
            EXPECT_EQ(found->startIndex, c.start) << c.text;
        }
    }
}

} // namespace
