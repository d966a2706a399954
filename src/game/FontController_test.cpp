/*
 * Drives the controller through the message bus, as other components would, and reads its replies
 * from a recorder. The fixture supplies a Korean font file and a default font but no Chinese one,
 * so the fallback can be tested as well. Options go out immediately, and the tests then run a
 * frame before counting change events.
 */
#include "game/FontController.h"

#include <gtest/gtest.h>

#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using Language = TextManager::Language;

class FontControllerTest : public engine::testing::EngineTest
{
protected:
    FontControllerTest() : resources("fonts")
    {
        resources.Write("Fonts/Font_ko.ttf", "ko");
        game_testing::CreateBusRunner();
        rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_Option_Get, MessageID::Event_Font_ChangedFont, MessageID::Response_Font_FontResource});
        controller = engine::GameObject::Create("font")->AddComponent<FontController>();
        controller->Default_Font = defaultFont;
    }

    // Builds a new record on each call, so sending the same language twice tests the comparison of
    // languages rather than of pointers.
    void SendOptions(Language language)
    {
        auto option = std::make_shared<Data_Option>();
        option->Language = language;
        MessageManager::SendMessageImmediate(MessageID::Event_Option_Data, engine::Payload(option));
    }

    // Clears the recorder first, so change events must be checked before calling this. Null means
    // that no reply came or that the reply carried no font.
    std::shared_ptr<const FontAsset> Answer()
    {
        rec->Clear();
        MessageManager::SendMessageImmediate(MessageID::Request_Font_FontResource);
        EXPECT_EQ(rec->Count(MessageID::Response_Font_FontResource), 1u);
        return rec->Messages().empty() ? nullptr : rec->Messages().back().data.As<FontAsset>();
    }

    game_testing::TempResources resources;
    std::shared_ptr<const FontAsset> defaultFont = std::make_shared<const FontAsset>(FontAsset{"Default", {}});
    BusRecorder* rec = nullptr;
    FontController* controller = nullptr;
};

TEST_F(FontControllerTest, AsksForOptionsWhenItStartsWithoutThem)
{
    RunFrames(2);
    EXPECT_EQ(rec->Count(MessageID::Call_Option_Get), 1u);
}

TEST_F(FontControllerTest, FontFollowsTheLanguage)
{
    struct Case
    {
        Language language;
        const char* font; // expected font name
    };
    // Each language differs from the one before, starting from None, so every row must cause
    // exactly one change event. Japanese stands between the two languages that share Font_ko,
    // which forces the font to be dropped and loaded again.
    const Case cases[] = {
        {Language::KO, "Font_ko"},
        {Language::JA, "Default"}, // Japanese uses the scene's font
        {Language::EN, "Font_ko"},
        {Language::TW, "Default"}, // Font_tw is missing here: the default serves
    };
    for (const Case& c : cases)
    {
        rec->Clear();
        SendOptions(c.language);
        RunFrames(1);
        ASSERT_EQ(rec->Count(MessageID::Event_Font_ChangedFont), 1u) << c.font;
        auto posted = rec->Messages().back().data.As<FontAsset>();
        ASSERT_TRUE(posted);
        EXPECT_EQ(posted->Name, c.font);
        auto answered = Answer();
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->Name, c.font);
    }
}

TEST_F(FontControllerTest, SameLanguageKeepsTheFontAndPostsNothing)
{
    SendOptions(Language::KO);
    RunFrames(1);
    auto first = controller->CurrentFont();
    rec->Clear();
    SendOptions(Language::KO);
    RunFrames(1);
    EXPECT_EQ(rec->Count(MessageID::Event_Font_ChangedFont), 0u);
    EXPECT_EQ(controller->CurrentFont(), first);
}

TEST_F(FontControllerTest, NoFontBeforeOptions)
{
    // The default font is already set here, yet the answer is null because nothing is chosen until
    // options arrive.
    EXPECT_EQ(Answer(), nullptr);
}

} // namespace
