// The lobby heroine and her speech balloon: placement, the greeting, the lines of the taps,
// wrapping, the voice and its fades, and what silences her.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyCharacterPlacement.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/UILobbyCharacter.h"
#include "lobby/UILobby_SpeechBalloon.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Character.h"
#include "tables/Table_Voice.h"
#include "ui/UICommonIllustImage.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

// Lines are cut after `limit` characters, and a line feed already in the text takes up one of
// them. With a limit of 3, "abc" is followed by its own line feed, which with "de" fills the next
// line, so a break comes before "fgh".
TEST(LobbySpeechWrap, CutsLinesAtTheLimitAroundExistingLineFeeds)
{
    struct Case
    {
        const char* text;
        int32_t limit;
        const char* wrapped;
    } cases[] = {
        {"abcdefg", 3, "abc\ndef\ng"},
        {"abc\ndefgh", 3, "abc\nde\nfgh"}, // the line feed counts in the line after it
        {"abcd\nefg", 3, "abcd\nef\ng"},   // no break right before a line feed
        {"abcdef", 3, "abc\ndef"},         // no empty last line
        {"abc", 3, "abc"},
        {"", 3, ""},
        {"가나다라마", 2, "가나\n다라\n마"}, // characters, not bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(UILobby_SpeechBalloon::WrapText(c.text, c.limit), c.wrapped) << c.text;
}

// Text with spaces is cut at the last space that fits, and that space gives way to the line feed.
// With a limit of 20, "Welcome back, commander!" would need 24 characters, so the break falls
// after the comma; "commander! The skies" is exactly 20 and stays whole. A word longer than the
// limit is cut inside.
TEST(LobbySpeechWrap, CutsTextWithSpacesAtSpaces)
{
    struct Case
    {
        const char* text;
        int32_t limit;
        const char* wrapped;
    } cases[] = {
        {"Welcome back, commander! The skies are clear today.", 20,
         "Welcome back,\ncommander! The skies\nare clear today."},
        {"one two three", 7, "one two\nthree"},          // the limit falls on a space
        {"ab cdefghij", 4, "ab\ncdef\nghij"},             // a word longer than the line
        {"ab cd\nef", 4, "ab\ncd\nef"},                  // the line feed still counts
        {"ab c\nde", 4, "ab c\nde"},                      // no break right before a line feed
        {"안녕하세요 지휘관님 오늘은", 6, "안녕하세요\n지휘관님\n오늘은"}, // Korean words
        {"가나다라마바사", 3, "가나다\n라마바\n사"},      // no spaces: between characters
    };
    for (const Case& c : cases)
        EXPECT_EQ(UILobby_SpeechBalloon::WrapText(c.text, c.limit), c.wrapped) << c.text;
}

// Saved placement is read strictly: the whole text must be a number, with nothing left over, or
// there is no result. This lets the caller tell a stored 0 from an unreadable text.
TEST(LobbyCharacterPlacementText, ReadsNumbersAndPositionsOrNothing)
{
    using LobbyCharacterPlacement::ParseNumber;
    using LobbyCharacterPlacement::ParsePosition;
    EXPECT_EQ(ParseNumber("1.25"), 1.25f);
    EXPECT_EQ(ParseNumber("-30"), -30.0f);
    // "nan" and "inf" are refused although common parsers accept them, since they would spoil a
    // transform. "1e39" is beyond the range of a float.
    for (const char* bad : {"", "abc", "1.5x", "1,5", "nan", "inf", "+-1", "1e39"})
        EXPECT_FALSE(ParseNumber(bad)) << bad;
    // The brackets may be left out, but not just one of them, and there must be exactly three
    // numbers.
    EXPECT_EQ(ParsePosition("(10.5, -20, 0)"), (engine::Vector3{10.5f, -20.0f, 0.0f}));
    EXPECT_EQ(ParsePosition("1,2,3"), (engine::Vector3{1, 2, 3}));
    for (const char* bad : {"(1,2)", "1,2,3,4", "(a,b,c)", "(1,2,3", "", "()"})
        EXPECT_FALSE(ParsePosition(bad)) << bad;
}

// Opens the lobby screen with two heroines that can speak, one with voice clips and one without.
// The recorder plays the audio controller's part, so the balloon's timing runs without sound.
class LobbyHeroineTest : public ui_testing::UIFrameworkTest
{
protected:
    LobbyHeroineTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        // Both managers outlive a test, so their state is reset here and again in the destructor.
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        std::string texts;
        for (int line = 0; line <= 5; ++line)
        {
            texts += "ui_lobby_aster_lines_" + std::to_string(line) + "\taster " + std::to_string(line) + "\n";
            texts += "ui_lobby_kira_lines_" + std::to_string(line) + "\tkira " + std::to_string(line) + "\n";
        }
        UseTexts({{"KO", texts}});
        tables.Set<Table_Character>("id,image_key\n1,aster\n5,kira\n9,nobody\n");
        // Heroine 1 greets with a clip; heroine 5 has no voice row.
        tables.Set<Table_Voice>("id,ui_login,ui_base\n1,login_a#login_b,base_1#base_2#base_3#base_4#base_5\n");
        tables.Load();
        RegisterLobbyTemplates();
        recorder = Record({M::Call_Audio_Voice_LastOne, M::Call_Audio_Stop_Voice_LastOne,
                           M::Event_LobbyChange_MainCharacterTransform});
        // The audio controller answers at once with the clip's length.
        recorder->SetReaction([this](BusRecorder& self, const BusRecorder::Received& m) {
            if (m.id == M::Call_Audio_Voice_LastOne)
                self.SendMessageImmediate(M::Event_Audio_Voice_LastOne_Length, voiceLength);
        });
    }
    ~LobbyHeroineTest() override
    {
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().IsTutorialPlay = false;
    }

    // Reads the saved placement while building, so a test stores its settings and the tutorial
    // flag before calling this.
    void Open()
    {
        screen = engine::Templates::Instantiate("UI/UILobby_01", canvasObject);
        character = screen->GetComponent<UILobbyCharacter>();
        balloon = screen->Find("SpeechRoot/SpeechBalloon")->GetComponent<UILobby_SpeechBalloon>();
        RunFrames(1);
    }
    // Opening the screen is not enough: the heroine is chosen and greets on the message that the
    // window is shown.
    void ShowLobby()
    {
        MessageManager::SendMessage(M::Event_UI_Showed, std::string("UILobby_01"));
        RunFrames(1);
    }
    /// The clips asked for, and clears the record.
    std::vector<std::string> Voices()
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Audio_Voice_LastOne)
                out.push_back(*m.data.As<std::string>());
        // Clears the other recorded messages too, so read their counts before calling this.
        recorder->Clear();
        return out;
    }
    // The text can be set while the balloon is transparent, so check Alpha() as well to know
    // whether it can be seen.
    std::string Shown() const { return balloon->Speech->GetText(); }
    float Alpha() const { return balloon->GameObject().GetComponent<engine::ui::Image>()->Alpha(); }
    void Tap() const { balloon->SpeechButton->OnClick().Invoke(); }
    // Turns seconds into frames at 60 a second; the half rounds to the nearest, so 0.45 gives 27.
    void Seconds(float s) { RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    model_testing::FixtureTables tables;
    BusRecorder* recorder = nullptr;
    // Seconds reported for a clip. A test may change it before the clip is asked for.
    float voiceLength = 3.0f;
    engine::GameObject* screen = nullptr;
    UILobbyCharacter* character = nullptr;
    UILobby_SpeechBalloon* balloon = nullptr;
};

TEST_F(LobbyHeroineTest, WithoutSettingsHeroineOneGreetsHalfASecondAfterTheChoiceThenTapsCycleHerLines)
{
    // Nothing is saved, so the template's scale stays and heroine 1 is the default.
    Open();
    engine::Transform& root = screen->Find("Character")->Transform();
    EXPECT_EQ(root.LocalScale().x, 1.0f) << "the template's scale";
    EXPECT_FALSE(screen->Find("Character/Image_Illust")->ActiveSelf());
    ShowLobby();
    RunFrames(1); // the heroine is chosen a frame later
    EXPECT_EQ(screen->Find("Character/Image_Illust")->GetComponent<UICommonIllustImage>()->CurKey(), "aster");
    EXPECT_TRUE(Voices().empty());
    Seconds(0.45f);
    EXPECT_TRUE(Voices().empty()) << "not before 0.5 real seconds";
    Seconds(0.1f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"login_a"});
    EXPECT_EQ(Shown(), "aster 0");

    // Taps: lines 2, 3, 4, 5, then 1, each with its own clip.
    std::vector<std::string> lines;
    for (int tap = 0; tap < 5; ++tap)
    {
        Tap();
        RunFrames(2);
        lines.push_back(Shown());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"aster 2", "aster 3", "aster 4", "aster 5", "aster 1"}));
    EXPECT_EQ(Voices(), (std::vector<std::string>{"base_2", "base_3", "base_4", "base_5", "base_1"}));
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::LobbyTavrinFirstSpeech).ValueOr(0), 1);

    // A second showing does not load her again.
    ShowLobby();
    // Twice the greeting's delay, so a second greeting would have been heard by now.
    Seconds(1.0f);
    EXPECT_TRUE(Voices().empty());
}

// A new line replaces one that is still waiting, so two lines never show one after the other from
// a single moment.
TEST_F(LobbyHeroineTest, TwoQuickTapsShowOneLineEach)
{
    Open();
    ShowLobby();
    Seconds(1.0f);
    // Called for its clearing: the first greeting must not be counted below.
    Voices();
    // The greeting still waits when the tap comes: it must not show after the tap's line.
    auto choice = std::make_shared<Msg_LobbyCharacterSelection>();
    choice->ID = 1;
    MessageManager::SendMessage(M::Event_LobbyChange_Click_SelectionValkyrie, choice);
    // Enough frames for the choice to be taken up, but far fewer than the 30 of the greeting's
    // delay.
    RunFrames(3);
    Tap();
    Seconds(1.0f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"base_2"});
    EXPECT_EQ(Shown(), "aster 2");
    // No frame runs between the two taps. Both advance the line, to 3 and then 4, but only the
    // second gets to show.
    Tap();
    Tap();
    Seconds(1.0f);
    EXPECT_EQ(Voices(), std::vector<std::string>{"base_4"}) << "the first tap's line was cut before it showed";
    EXPECT_EQ(Shown(), "aster 4");
}

TEST_F(LobbyHeroineTest, AVoiceOfThreeSecondsFadesTheBalloonInAndOutAroundIt)
{
    Open();
    ShowLobby();
    // The greeting starts after about 0.5 s, so the clip has just been asked for and the fade-in
    // has begun.
    Seconds(0.6f);
    ASSERT_EQ(Voices().size(), 1u);
    Seconds(0.1f);
    EXPECT_GT(Alpha(), 0.2f);
    EXPECT_LT(Alpha(), 1.0f) << "fading in over 0.2 s";
    Seconds(0.2f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(balloon->Speech->Alpha(), 1.0f);
    Seconds(2.6f); // 2.9 s into the voice
    EXPECT_EQ(Alpha(), 1.0f);
    Seconds(0.4f);
    EXPECT_EQ(Alpha(), 0.0f) << "faded out once the voice ended";

    // Without a voice row the line stays 5 s.
    auto choice = std::make_shared<Msg_LobbyCharacterSelection>();
    // Without a clip no length is ever reported, so the balloon falls back to its fixed time.
    choice->ID = 5;
    MessageManager::SendMessage(M::Event_LobbyChange_Click_SelectionValkyrie, choice);
    Seconds(1.0f);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(Shown(), "kira 0");
    // Five seconds after the choice but only about four and a half after the line appeared,
    // because the greeting waits first. The next second passes the end.
    Seconds(4.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    Seconds(1.0f);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(LobbyHeroineTest, OtherWindowsStopTheVoiceAndLeavingTheLobbyClearsTheBalloon)
{
    Open();
    ShowLobby();
    Seconds(1.0f);
    recorder->Clear();
    // Events, popups and the lobby itself leave her speaking, as they do not replace the lobby on
    // screen.
    for (const char* keeps : {"UIEvent", "UINotice_Popup", "UIShop_popup", "UILobby_01"})
        MessageManager::SendMessage(M::Event_UI_Show, std::string(keeps));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Audio_Stop_Voice_LastOne), 0u);
    MessageManager::SendMessage(M::Event_UI_Show, std::string("UIShop_01"));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Audio_Stop_Voice_LastOne), 1u);
    EXPECT_EQ(Alpha(), 1.0f) << "the balloon keeps its fades";
    // Hiding the lobby stops the voice a second time and also clears the balloon at once, without
    // waiting for its fade.
    MessageManager::SendMessage(M::Event_UI_Hide, std::string("UILobby_01"));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Audio_Stop_Voice_LastOne), 2u);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(LobbyHeroineTest, SheIsSilentDuringATutorial)
{
    // Set before the screen is built, so that the greeting is already held back when the lobby
    // shows.
    TutorialDataManager::Instance().IsTutorialPlay = true;
    Open();
    ShowLobby();
    // Longer than the greeting's delay and the five seconds of a line without a voice together, so
    // a late line would have been noticed.
    Seconds(6.0f);
    EXPECT_TRUE(Voices().empty());
    // The greeting's text is still put in place; only the voice and the fade-in are left out.
    EXPECT_EQ(Shown(), "aster 0");
    EXPECT_EQ(Alpha(), 0.0f) << "transparent";
}

TEST_F(LobbyHeroineTest, TheStoredPlacementAppliesAndAnUnreadableTextKeepsTheTemplateValue)
{
    // Must listen before Open, because the warning is written while the placement is read.
    engine::testing::LogRecorder log;
    SaveManager::SetString(SaveManager::Key::MainCharacterSize, "1.5");
    SaveManager::SetString(SaveManager::Key::MainCharacterPos, "(12,-34,0)");
    // Each setting is read on its own: this one cannot be parsed, yet the size and position above
    // still apply.
    SaveManager::SetString(SaveManager::Key::MainCharacterRot, "ten");
    Open();
    engine::Transform& root = screen->Find("Character")->Transform();
    // The single saved number scales all three axes.
    EXPECT_EQ(root.LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(root.LocalPosition(), (engine::Vector3{12, -34, 0}));
    EXPECT_EQ(log.Count("MainCharacterRot", engine::LogType::Warning), 1u);

    // The customisation screen gets the heroine's root; the balloon follows her anchor.
    MessageManager::SendMessage(M::Event_UI_Showed, std::string("UILobby_Change_01"));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_LobbyChange_MainCharacterTransform), 1u);
    // The balloon is outside the heroine's object and is moved to her anchor as frames run, so it
    // needs one before the positions are compared.
    RunFrames(1);
    const engine::Vector3 anchor = screen->Find("Character/SpeechCharacterPos")->Transform().Position();
    const engine::Vector3 speech = screen->Find("SpeechRoot")->Transform().Position();
    EXPECT_NEAR(speech.x, anchor.x, 0.01f);
    EXPECT_NEAR(speech.y, anchor.y, 0.01f);
}

} // namespace
