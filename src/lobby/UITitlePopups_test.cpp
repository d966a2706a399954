// The title's terms and sign-in popups and the maintenance screen, on the bus.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "core/Type_Account.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "lobby/UIInspection.h"
#include "lobby/UISingIn.h"
#include "lobby/UISingIn_Button_Apple.h"
#include "lobby/UISingIn_Button_Close.h"
#include "lobby/UISingIn_Button_Facebook.h"
#include "lobby/UISingIn_Button_Google.h"
#include "lobby/UISingIn_Button_Guest.h"
#include "lobby/UITermsOfService.h"
#include "lobby/UITermsOfService_Button_Agree.h"
#include "lobby/UITermsOfService_Button_Close.h"
#include "lobby/UITermsOfService_Button_Terms1.h"
#include "lobby/UITermsOfService_Button_Terms2.h"
#include "net/Packet_AccountApple.h"
#include "net/Packet_AccountFacebook.h"
#include "net/Packet_AccountGoogle.h"
#include "net/Packet_Guest.h"
#include "platform/SecureStorage.h"

namespace
{

// Puts single buttons on a bus with a recorder, without the popups around them, so the tests check
// which messages a click or a reply causes.
class TitlePopupsTest : public engine::testing::EngineTest
{
protected:
    TitlePopupsTest()
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        engine::Application::ResetOpenedUrls();
        engine::Application::ResetQuit();
        engine::GameObject::Create("GameRoot")->AddComponent<MessageController>();
        // Only the messages named here are recorded. Response_Net_Packet is not among them, so the
        // replies the tests send do not show up in Ids().
        recorder = engine::GameObject::Create("Screen")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_UI_Pop, MessageID::Call_UI_Push_Popup, MessageID::Call_Intro_ShowTouchToStart,
            MessageID::Call_PopupDialog_Exit, MessageID::Event_Intro_OnClick_TouchToStart,
            MessageID::Call_GameService_GoogleLogin, MessageID::Call_GameService_AppleLogin,
            MessageID::Call_GameService_FacebookLogin, MessageID::Call_Canvas_MoveToGlobal});
        RunFrames(1);
    }
    // The page addresses, the opened pages and the quit request are static and outlive the
    // fixture; left alone, they would reach the next test.
    ~TitlePopupsTest() override
    {
        UITermsOfService::SetPageUrls({}, {});
        engine::Application::ResetOpenedUrls();
        engine::Application::ResetQuit();
    }

    // The frame lets the new component wake and start before a test clicks it or sends it a reply.
    template <class T>
    T* Make(const char* name)
    {
        T* component = engine::GameObject::Create(name)->AddComponent<T>();
        RunFrames(1);
        return component;
    }
    // Goes through OnClick rather than OnClickImpl, so the base's repeat guard applies; the frames
    // after it let posted messages reach the recorder.
    void Click(UIButtonBase* button)
    {
        button->OnClick();
        RunFrames(2);
    }
    // An otherwise empty packet is enough, since the buttons look at nothing but its PacketID.
    template <class P>
    void Reply()
    {
        MessageManager::SendMessage(MessageID::Response_Net_Packet, std::make_shared<P>());
        RunFrames(2);
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(TitlePopupsTest, AgreeRecordsTheAgreementThenShowsThePromptOrTheSignIn)
{
    // A stored account kind, the messages one click must then post, in order, and whether the last
    // of them pushes the sign-in popup.
    struct Case
    {
        Type_Account stored;
        std::vector<MessageID> posted;
        bool signInPushed;
    };
    // A guest counts as a stored account, just as a platform account does; only None leads to the
    // sign-in.
    const Case cases[] = {
        {Type_Account::None, {MessageID::Call_UI_Pop, MessageID::Call_UI_Push_Popup}, true},
        {Type_Account::Guest, {MessageID::Call_UI_Pop, MessageID::Call_Intro_ShowTouchToStart}, false},
        {Type_Account::Facebook, {MessageID::Call_UI_Pop, MessageID::Call_Intro_ShowTouchToStart}, false},
    };
    auto* agree = Make<UITermsOfService_Button_Agree>("Agree");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.stored));
        // Cleared for each case, so the 1 read below was written by this click and not by the one
        // before.
        SaveManager::DeleteKey(SaveManager::Key::ZRAgree);
        SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(c.stored));
        // One button serves all the cases, so its first-click state is reset and the guard waited
        // out before it is clicked again.
        agree->ResetFirstClick();
        RunFrames(30); // past the repeat guard
        recorder->Clear();
        Click(agree);
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::ZRAgree, 0), 1);
        EXPECT_EQ(recorder->Ids(), c.posted);
        // The push is the last message posted, and its payload is the name of the popup to open.
        if (c.signInPushed)
            EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), "Popup_Sing_In");
    }
}

TEST_F(TitlePopupsTest, TermsPagesOpenOnlyHttpsAddresses)
{
    auto* terms = Make<UITermsOfService_Button_Terms1>("Terms1");
    auto* privacy = Make<UITermsOfService_Button_Terms2>("Terms2");
    UITermsOfService::SetPageUrls("https://pages.example/terms", "https://pages.example/privacy");
    Click(terms);
    Click(privacy);
    EXPECT_EQ(engine::Application::OpenedUrls(),
              (std::vector<std::string>{"https://pages.example/terms", "https://pages.example/privacy"}));

    engine::Application::ResetOpenedUrls();
    // One text looks like a command-line option and the other names a local file. Neither has the
    // https prefix, so both are stored as empty strings.
    UITermsOfService::SetPageUrls("--help", "file:///etc/passwd");
    // Both buttons were clicked a moment ago. Without this wait the guard could swallow the new
    // clicks, and the empty list below would prove nothing about the addresses.
    RunFrames(30);
    Click(terms);
    Click(privacy);
    EXPECT_TRUE(engine::Application::OpenedUrls().empty());
}

TEST_F(TitlePopupsTest, AnyPlatformAccountReplyClosesTheSignInPopup)
{
    // None of the three buttons is clicked in this test: the replies alone must close the popup.
    Make<UISingIn_Button_Google>("Google");
    auto* apple = Make<UISingIn_Button_Apple>("Apple");
    Make<UISingIn_Button_Facebook>("Facebook");
    // The Apple button is already hidden here, yet its reply below must still cause a pop.
    EXPECT_FALSE(apple->GameObject().ActiveSelf());

    // No button waits for the guest packet, so it must cause no pop.
    Reply<Network::Packet_Guest>();
    EXPECT_TRUE(recorder->Ids().empty());
    Reply<Network::Packet_AccountGoogle>();
    Reply<Network::Packet_AccountApple>();
    Reply<Network::Packet_AccountFacebook>();
    // Three replies reach three buttons each and give three pops, not nine, because each button
    // answers its own packet id only.
    EXPECT_EQ(recorder->Ids(),
              (std::vector<MessageID>{MessageID::Call_UI_Pop, MessageID::Call_UI_Pop, MessageID::Call_UI_Pop}));
}

TEST_F(TitlePopupsTest, SignInButtons)
{
    struct Case
    {
        const char* name;
        UIButtonBase* button;
        std::vector<MessageID> posted;
    };
    // The buttons are all alive at the same time, so an exact match of the ids also shows that no
    // other button reacts to a click. Each is clicked once, so no wait for the guard is needed.
    const Case cases[] = {
        {"google", Make<UISingIn_Button_Google>("Google"), {MessageID::Call_GameService_GoogleLogin}},
        {"facebook", Make<UISingIn_Button_Facebook>("Facebook"), {MessageID::Call_GameService_FacebookLogin}},
        {"guest", Make<UISingIn_Button_Guest>("Guest"),
         {MessageID::Call_UI_Pop, MessageID::Event_Intro_OnClick_TouchToStart}},
        {"close", Make<UISingIn_Button_Close>("Close"), {MessageID::Call_PopupDialog_Exit}},
        {"terms close", Make<UITermsOfService_Button_Close>("TermsClose"), {MessageID::Call_PopupDialog_Exit}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        Click(c.button);
        EXPECT_EQ(recorder->Ids(), c.posted);
    }
}

// The server's text is shown as it came, markup included, with its "\n" pairs as line breaks.
TEST_F(TitlePopupsTest, MaintenanceTextIsPlainWithLineBreaks)
{
    auto* screen = engine::GameObject::Create("UIInspection");
    auto* text = engine::GameObject::Create("Text_Contents", screen)->AddComponent<engine::ui::Text>();
    auto* inspection = screen->AddComponent<UIInspection>();
    inspection->Text_Contents = text;
    RunFrames(1);
    // In this raw string a backslash and an n are two characters, which the screen turns into one
    // line break. At the end stand two backslashes and an n: the first backslash stays, and the
    // second forms the pair with the n, so the text ends in a backslash and a line break.
    MessageManager::SendMessage(MessageID::Event_Inspection_SetInfo,
                                std::string(R"(<color=red>Closed</color>\nBack at 10:00\\n)"));
    RunFrames(3);
    EXPECT_EQ(text->GetText(), "<color=red>Closed</color>\nBack at 10:00\\\n");
    EXPECT_FALSE(text->SupportRichText());
    // The screen also asks, once, to be moved to the global canvas.
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Call_Canvas_MoveToGlobal}));

    inspection->OnClickHomePage();
    // The click on the home page button must also ask the application to quit.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

} // namespace
