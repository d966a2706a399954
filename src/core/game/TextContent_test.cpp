// The text tables of the content pack are well formed: every language has the keys of the
// Korean table, every markup tag converts and every nested text resolves.

#include <gtest/gtest.h>

#include <set>

#include "core/game/SlangChecker.h"
#include "core/game/TextManager.h"
#include "engine/Resources.h"

namespace
{

using Language = TextManager::Language;

// Reads the real tables from the resource directory set at build time, and resets the root after
// each test so that the path does not leak into others.
class TextContent : public ::testing::Test
{
protected:
    void SetUp() override { engine::Resources::SetRoot(GC_RESOURCE_DIR); }
    void TearDown() override { engine::Resources::SetRoot({}); }

    static std::set<std::string> Keys(std::string_view name)
    {
        auto text = engine::Resources::LoadText("Data/TableData/" + std::string(name));
        std::set<std::string> keys;
        // A table that cannot be loaded gives an empty set, not a failure, so callers have to
        // check for emptiness themselves.
        if (text)
            for (const auto& [key, value] : TextManager::ParseTable(*text))
                keys.insert(key);
        return keys;
    }
};

TEST_F(TextContent, EveryLanguageHasTheKoreanKeysAndCleanMarkup)
{
    const auto korean = Keys("String_KO");
    const auto koreanErrors = Keys("String_ErrorCode_KO");
    // Without these two checks, missing Korean tables would compare equal to other missing ones
    // and the test would pass on nothing.
    ASSERT_FALSE(korean.empty());
    ASSERT_FALSE(koreanErrors.empty());
    for (Language language : {Language::KO, Language::EN, Language::JA, Language::TW})
    {
        const std::string name(EnumToString(language));
        EXPECT_EQ(Keys("String_" + name), korean) << name;
        EXPECT_EQ(Keys("String_ErrorCode_" + name), koreanErrors) << name;

        TextManager texts;
        texts.ChangeLanguage(language, false);
        for (const std::string& key : korean)
        {
            const std::string text = texts.GetText(key);
            EXPECT_FALSE(text.empty()) << name << " " << key;
            // A tag with no "]" left to close it stays in the text as written, so its opening
            // characters are still found here.
            for (std::string_view left : {"#C", "#O", "#S", "@@"})
                EXPECT_EQ(text.find(left), std::string::npos) << name << " " << key << ": " << text;
        }
    }
}

TEST_F(TextContent, BannedWordListParses)
{
    auto text = engine::Resources::LoadText("Data/TableData/Slang_TW");
    ASSERT_TRUE(text);
    // ParseList skips the first two lines and any line without a tab, so a file laid out with
    // spaces would yield no words.
    EXPECT_GE(SlangChecker::ParseList(*text).size(), 5u);
}

} // namespace
