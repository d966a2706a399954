// The back key: what a press closes or opens, what blocks it, the quit question and the
// back key's stack of names.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_Popup.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "net/ErrorCode.h"
#include "net/Packet_Base.h"
#include "net/Packet_UserLogout.h"
#include "ui/BackKeyController.h"
#include "ui/PopupDialog_Normal.h"
#include "ui/UILoader.h"
#include "ui/testing/DialogServiceTest.h"

namespace
{

using Key = UIStateInfoManager::Key;

// Drives a BackKeyController with bus messages and simulated Escape presses, on top of the dialog
// fixture's popups, server and clock, and checks what it sends, its stack of names, the pause and
// the quit request. A typical case registers names, shows a window, lets a frame pass, clears the
// recorder and presses; the recorder then holds just what the press caused. Pauses, the time
// scale, the UI state store and the quit request outlive a single test, so the destructor puts
// them back.
class BackKeyTest : public ui_testing::DialogServiceTest
{
public:
    // For the arrangements of the case tables.
    using DialogServiceTest::Send;
    using DialogServiceTest::server;
    using UIFrameworkTest::tutorial;

    BackKeyTest()
    {
        // The quit question's test compares the dialog's labels with these entries, so a change of
        // ui_ok or ui_quit has to be made there too.
        UseTexts({{"KO", "ui_ok\tOK\nui_cancel\tCancel\nui_quit\tQuit the game?\n"}});
        backKey = controllers->AddComponent<BackKeyController>();
        // Only these ids are recorded. An empty result of Sent() therefore means that none of them
        // was sent, and adding an id here can lengthen the exact lists which the tests compare.
        bus = Record({MessageID::Call_BackKey_Back, MessageID::Event_BackKey_Back, MessageID::Call_UI_Pop,
                      MessageID::Show_Battle_Pause, MessageID::Call_MegaMenu_Hide,
                      MessageID::Call_Popup_ShowDialog_YesNo, MessageID::Call_Audio_PlayFX});
    }
    ~BackKeyTest() override
    {
        // Pauses add up and one Resume takes back one of them, so a single call could leave the
        // next test paused.
        while (TimeManager::IsPause())
            TimeManager::Resume();
        engine::Time::SetTimeScale(1.0f);
        UIStateInfoManager::Instance().Clear();
        engine::Application::ResetQuit();
    }

    // The window stack's show of `window` and its unlock one frame later.
    void ShowWindow(const std::string& window)
    {
        // The show locks the key until the unlock message arrives; without that message a
        // following press would be dropped. The name given here is the window's own, while
        // registrations carry an instance name such as UIShop_01_2.
        Send(MessageID::Event_UI_Show, window);
        backKey->SendMessage(MessageID::Call_InputEvent_Unlock);
        RunFrames(1);
    }

    void Press()
    {
        // The key stays down for one frame so that an update sees it. The 0.15 s afterwards
        // outlast the controller's 0.1 s delay, so the press has taken effect when this returns.
        engine::Input::PushKeyDown(engine::Key::Escape);
        RunFrames(1);
        engine::Input::PushKeyUp(engine::Key::Escape);
        RunSeconds(0.15f);
    }

    void OpenDialog(std::vector<bool>* answers = nullptr)
    {
        // The callback keeps the bare pointer `answers`, so the vector has to outlive the dialog,
        // which also answers when something else closes it.
        auto request = std::make_shared<Msg_Popup>();
        request->Text = "Dialog";
        if (answers != nullptr)
            request->CallBack = [answers](bool yes, int32_t) { answers->push_back(yes); };
        Send(MessageID::Call_Popup_ShowDialog_YesNo, request);
        RunFrames(1);
    }

    std::vector<MessageID> Sent() const
    {
        std::vector<MessageID> out;
        // The order of sending is kept, so a comparison with a list checks the order as well as
        // the ids.
        for (MessageID id : bus->Ids())
            if (id != MessageID::Call_Audio_PlayFX)
                out.push_back(id);
        return out;
    }

    std::string LastBackName() const
    {
        // Searches from the newest message back. The result is empty when neither back message was
        // sent or when the newest one carries no string.
        for (auto it = bus->Messages().rbegin(); it != bus->Messages().rend(); ++it)
            if (it->id == MessageID::Call_BackKey_Back || it->id == MessageID::Event_BackKey_Back)
                return it->data.ValueOr<std::string>({});
        return {};
    }

    BackKeyController* backKey = nullptr;
    BusRecorder* bus = nullptr;
};

TEST_F(BackKeyTest, APressActsOnWhatIsShownAndRegistered)
{
    using Ids = std::vector<MessageID>;
    struct Case
    {
        const char* what;
        std::function<void(BackKeyTest&)> arrange;
        // What the press sends (the back sound left out) and the back name it carries.
        Ids sent;
        // Empty for the cases in which the press sends no back message at all.
        const char* name;
    };
    // An entry in the stack changes the outcome for the same window: UIShop_01 gets
    // Call_BackKey_Back while its instance name is registered, and Call_UI_Pop while nothing is.
    const std::vector<Case> cases = {
        {"a window over the bottom one closes",
         [](BackKeyTest& t)
         {
             t.Send(MessageID::Call_BackKey_Register, std::string("UIShop_01_2"));
             t.ShowWindow("UIShop_01");
         },
         {MessageID::Call_BackKey_Back}, "UIShop_01_2"},
        {"a dialog over a window closes first",
         [](BackKeyTest& t)
         {
             t.Send(MessageID::Call_BackKey_Register, std::string("UIShop_01_2"));
             t.ShowWindow("UIShop_01");
             t.OpenDialog();
         },
         {MessageID::Call_BackKey_Back}, "Popup"},
        {"a bottom window that is not the lobby pops", [](BackKeyTest& t) { t.ShowWindow("UIShop_01"); },
         {MessageID::Call_UI_Pop}, ""},
        {"the lobby asks to quit", [](BackKeyTest& t) { t.ShowWindow("UILobby_01"); },
         {MessageID::Call_Popup_ShowDialog_YesNo}, ""},
        {"a result window asks to quit",
         [](BackKeyTest& t)
         {
             // Registered just like the shop in the first case, yet the press asks to quit instead
             // of sending the name back.
             t.Send(MessageID::Call_BackKey_Register, std::string("UIBattleResult_Success_3"));
             t.ShowWindow("UIBattleResult_Success");
         },
         {MessageID::Call_Popup_ShowDialog_YesNo}, ""},
        {"no window in a battle pauses it",
         [](BackKeyTest& t) { t.Send(MessageID::Event_SceneChange_End, std::string("BattleStageScene")); },
         {MessageID::Show_Battle_Pause}, ""},
        {"a manual window is told",
         [](BackKeyTest& t)
         {
             t.Send(MessageID::Call_BackKey_Register, std::string("UIManual_5"));
             // The manual mark is kept by instance name, so it has to match the registered one. It
             // turns the Call message into the Event message with the same name.
             t.Send(MessageID::Call_BackKey_SetManual, std::string("UIManual_5"));
             t.ShowWindow("UIManual");
         },
         {MessageID::Event_BackKey_Back}, "UIManual_5"},
        {"the full-screen menu closes alone",
         [](BackKeyTest& t)
         {
             t.Send(MessageID::Call_BackKey_Register, std::string("UIShop_01_2"));
             t.ShowWindow("UIShop_01");
             // The shop below stays registered, so the empty back name shows that one press closes
             // the menu and does not reach the window as well.
             t.Send(MessageID::Call_MegaMenu_Show);
         },
         {MessageID::Call_MegaMenu_Hide}, ""},
        {"the story viewer with nothing registered asks to quit", [](BackKeyTest& t) { t.ShowWindow("UIStoryViewer"); },
         {MessageID::Call_Popup_ShowDialog_YesNo}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starting a load empties the stack and closes the dialogs but also locks the key; the end
        // of the scene change has to follow, or each press below would be swallowed.
        Send(MessageID::Call_Scene_Load, std::string("LobbyScene"));
        Send(MessageID::Event_SceneChange_End, std::string("LobbyScene"));
        // An open menu takes the press before any window does, so it must not carry over from one
        // case to the next.
        Send(MessageID::Call_MegaMenu_Hide);
        RunFrames(1);
        while (TimeManager::IsPause())
            TimeManager::Resume();
        c.arrange(*this);
        RunFrames(1);
        // The arrangement itself can send recorded messages, for instance the dialog request of
        // OpenDialog, and these must not count as results of the press.
        bus->Clear();
        Press();
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(LastBackName(), c.name);
        bus->Clear();
        Send(MessageID::Call_Popup_HideAllPopup);
    }
}

TEST_F(BackKeyTest, SomethingBlocksThePress)
{
    struct Case
    {
        const char* what;
        std::function<void(BackKeyTest&)> block;
    };
    const std::vector<Case> cases = {
        {"a window shown in the frame of the press", [](BackKeyTest&) {}},
        {"a pending request",
         [](BackKeyTest& t)
         {
             // Holding the reply keeps the request pending for the whole wait; an immediate reply
             // would end the block before the key is checked.
             t.server->Hold(Network::PacketID::UserLogout);
             t.backKey->SendMessage(MessageID::Request_Net_Packet,
                                    std::make_shared<Network::Packet_UserLogout>());
         }},
        {"a tutorial step sequence", [](BackKeyTest& t) { t.tutorial.SetPlaying(true); }},
        {"a force lock", [](BackKeyTest& t) { t.Send(MessageID::Call_InputEvent_BackKey_ForceLock); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // With this entry an unblocked press would send Call_BackKey_Back, so an empty list below
        // really shows a block.
        Send(MessageID::Call_BackKey_Register, std::string("UIShop_01_2"));
        ShowWindow("UIShop_01");
        c.block(*this);
        RunFrames(1);
        bus->Clear();
        // The key is pushed by hand instead of through Press(), because the first case has to act
        // between the press and the end of its 0.1 s delay.
        engine::Input::PushKeyDown(engine::Key::Escape);
        RunFrames(1);
        engine::Input::PushKeyUp(engine::Key::Escape);
        // Picks the first case by the start of its label. With another wording the window would
        // not be shown here and nothing would block that press.
        if (std::string(c.what).rfind("a window", 0) == 0)
            Send(MessageID::Event_UI_Show, std::string("UIShop_01"));
        // Three times the key delay, so a press that was merely late would still show up.
        RunSeconds(0.3f);
        EXPECT_TRUE(Sent().empty());

        // Lifts every kind of block after each case, whichever one was set, and empties the stack
        // so that entries do not pile up.
        tutorial.SetPlaying(false);
        Send(MessageID::Call_InputEvent_BackKey_ForceUnlock);
        server->Release();
        Send(MessageID::Call_BackKey_AllUnregister);
        RunFrames(2);
    }
}

TEST_F(BackKeyTest, TheQuitQuestionPausesAndASecondPressAnswersNo)
{
    ShowWindow("UILobby_01");
    Press();
    ASSERT_EQ(popups->PopupCount(), 1);
    auto* dialog = popups->PopList().back()->GetComponent<PopupDialog_Normal>();
    EXPECT_EQ(dialog->Text->GetText(), "Quit the game?");
    EXPECT_EQ(dialog->YesText->GetText(), "OK");
    EXPECT_FALSE(dialog->TitleWindow->ActiveSelf());
    EXPECT_TRUE(backKey->IsShowExitPopup());
    EXPECT_TRUE(TimeManager::IsPause());
    // The question registers as "Popup" like any other dialog. That entry is what the second press
    // closes, which counts as "no".
    EXPECT_EQ(backKey->WindowStack(), std::vector<std::string>{"Popup"});

    Press();
    // Gives the dialog time to finish hiding before the counts and the stack are checked.
    RunSeconds(0.3f);
    EXPECT_EQ(popups->PopupCount(), 0);
    EXPECT_FALSE(backKey->IsShowExitPopup());
    EXPECT_FALSE(TimeManager::IsPause());
    EXPECT_TRUE(backKey->WindowStack().empty());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
}

// "Yes" used to send the logout and quit in the same frame, so the request never left.
TEST_F(BackKeyTest, YesQuitsOnceTheLogoutIsAnswered)
{
    struct Case
    {
        const char* what;
        std::function<void(ui_testing::StandInServer&)> script;
        float quitAfter; // real seconds after the answer by which the quit is asked for
    };
    const std::vector<Case> cases = {
        {"on the reply", [](ui_testing::StandInServer&) {}, 0.05f},
        {"on an error",
         [](ui_testing::StandInServer& s)
         { s.FailWith(Network::PacketID::UserLogout, static_cast<int32_t>(Network::ErrorCode::kUnknownError)); },
         0.05f},
        {"without an answer, after 3 s", [](ui_testing::StandInServer& s) { s.Hold(Network::PacketID::UserLogout); },
         3.05f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The server has to be told how to answer before "yes" sends the logout.
        c.script(*server);
        Send(MessageID::Call_PopupDialog_Exit);
        auto* dialog = popups->PopList().back()->GetComponent<PopupDialog_Normal>();
        dialog->OnClickYes();
        EXPECT_FALSE(engine::Application::IsQuitRequested()) << "not in the frame the logout leaves";
        EXPECT_EQ(server->Count(Network::PacketID::UserLogout), 1u);
        // The question counts as closed as soon as "yes" is clicked, while the quit itself is
        // still waiting for the answer.
        EXPECT_FALSE(backKey->IsShowExitPopup());
        // Only the held reply has a limit above 1 s. It is checked on both sides of the 3 s limit:
        // no quit after 2.5 s, then a quit after 2.5 + 0.55 = 3.05 s.
        if (c.quitAfter > 1.0f)
        {
            RunSeconds(2.5f);
            EXPECT_FALSE(engine::Application::IsQuitRequested());
        }
        RunSeconds(c.quitAfter > 1.0f ? 0.55f : c.quitAfter);
        EXPECT_TRUE(engine::Application::IsQuitRequested());

        engine::Application::ResetQuit();
        // Each case expects exactly one logout, so the requests of the previous one have to go.
        server->Requests.clear();
        server->Release();
        server->ReplyWith(Network::PacketID::UserLogout, "{}");
        // A question answered with "yes" does not resume the game, so its pause is taken back
        // here.
        while (TimeManager::IsPause())
            TimeManager::Resume();
        RunSeconds(0.3f);
    }
}

// Closing every dialog at once used to leave the game paused with the question marked open.
TEST_F(BackKeyTest, TheQuitQuestionClosedWithEveryDialogResumesTheGame)
{
    Send(MessageID::Call_PopupDialog_Exit);
    EXPECT_TRUE(TimeManager::IsPause());
    Send(MessageID::Call_Popup_HideAllPopup);
    EXPECT_FALSE(backKey->IsShowExitPopup());
    EXPECT_FALSE(TimeManager::IsPause());
    // The dialog is still hiding at this point; its end must not resume a second time.
    RunSeconds(0.3f);
    EXPECT_FALSE(TimeManager::IsPause()) << "resumed once only";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // Two questions: each "no" takes back its own pause, every one at once takes back both.
    Send(MessageID::Call_PopupDialog_Exit);
    Send(MessageID::Call_PopupDialog_Exit);
    popups->PopList().back()->GetComponent<PopupDialog_Normal>()->OnClickNo();
    EXPECT_TRUE(TimeManager::IsPause());
    // The front of the list is the older question, whether or not the newer one has already left
    // it.
    popups->PopList().front()->GetComponent<PopupDialog_Normal>()->OnClickNo();
    EXPECT_FALSE(TimeManager::IsPause());
    RunSeconds(0.3f);
    Send(MessageID::Call_PopupDialog_Exit);
    Send(MessageID::Call_PopupDialog_Exit);
    // Two pauses are open here and one message has to take back both; undoing only one would leave
    // the game paused.
    Send(MessageID::Call_Popup_HideAllPopup);
    EXPECT_FALSE(TimeManager::IsPause());
}

TEST_F(BackKeyTest, AQuickArenaWinClosesItsResultAndResetsTheGrades)
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // The quick mark and a previous grade other than 0 are set first, so that their removal and
    // reset can be seen.
    store.SetInfo(Key::PvP_Quick, true);
    store.SetInfo(Key::PvP_Result_PrevGrade, int32_t{4});
    ShowWindow("UIPvPBattleResult_Success");
    Press();
    RunFrames(1);
    EXPECT_EQ(Sent(), std::vector<MessageID>{MessageID::Call_UI_Pop});
    EXPECT_FALSE(store.ContainsKey(Key::PvP_Quick));
    // The fallback of -1 tells a missing entry from a stored 0. The current grade was not set
    // above, so its 0 has to have been written by the press.
    EXPECT_EQ(store.GetInfo(Key::PvP_Result_PrevGrade).ValueOr<int32_t>(-1), 0);
    EXPECT_EQ(store.GetInfo(Key::PvP_Result_CurrentGrade).ValueOr<int32_t>(-1), 0);
}

TEST_F(BackKeyTest, AManualWindowGetsEveryPressUntilItUnregisters)
{
    Send(MessageID::Call_BackKey_Register, std::string("UIManual_5"));
    Send(MessageID::Call_BackKey_SetManual, std::string("UIManual_5"));
    ShowWindow("UIManual");
    // A press only tells a manual window and leaves its entry in place, which is why the second
    // press reaches it again.
    Press();
    Press();
    EXPECT_EQ(bus->Count(MessageID::Event_BackKey_Back), 2u);
    EXPECT_EQ(backKey->WindowStack(), std::vector<std::string>{"UIManual_5"});
    Send(MessageID::Call_BackKey_Unregister, std::string("UIManual_5"));
    EXPECT_TRUE(backKey->WindowStack().empty());
}

// Unregistering used to pop the top entry whatever it was: a window closed by a dialog's
// "yes" took the dialog's entry, and the dialog then took another window's.
TEST_F(BackKeyTest, UnregisteringRemovesTheNewestEntryOfTheName)
{
    for (const char* name : {"UIA_1", "UIB_2", "Popup", "UIB_2"})
        Send(MessageID::Call_BackKey_Register, std::string(name));
    struct Step
    {
        const char* name;
        std::vector<std::string> left;
    };
    // The steps share one stack and each goes on from the one before. The first UIB_2 removed is
    // the one above "Popup", the second the one below it; an unknown name and an empty stack
    // change nothing.
    const Step steps[] = {
        {"UIB_2", {"UIA_1", "UIB_2", "Popup"}},
        {"UIB_2", {"UIA_1", "Popup"}},
        {"UIC_9", {"UIA_1", "Popup"}},
        {"Popup", {"UIA_1"}},
        {"UIA_1", {}},
        {"UIA_1", {}},
    };
    for (const Step& s : steps)
    {
        Send(MessageID::Call_BackKey_Unregister, std::string(s.name));
        EXPECT_EQ(backKey->WindowStack(), s.left) << s.name;
    }
}

TEST_F(BackKeyTest, ASceneLoadClosesTheDialogsAndEmptiesTheStack)
{
    Send(MessageID::Call_BackKey_Register, std::string("UIShop_01_2"));
    ShowWindow("UIShop_01");
    std::vector<bool> answers;
    OpenDialog(&answers);
    OpenDialog(&answers);
    // One entry for the window and one "Popup" for each of the two dialogs: equal names are
    // stacked, not merged.
    ASSERT_EQ(backKey->WindowStack().size(), 3u);
    Send(MessageID::Call_Scene_Load, std::string("BattleStageScene"));
    EXPECT_TRUE(backKey->WindowStack().empty());
    EXPECT_EQ(popups->PopupCount(), 0);
    RunSeconds(0.3f);
    // Each dialog closed by the load still answers, once and with "no", so its caller is not left
    // waiting.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    bus->Clear();
    Press();
    EXPECT_TRUE(Sent().empty()) << "locked until the scene has loaded";
}

// The mail window replacing the achievement window takes the achievement window's back-key
// entry with it: the next press closes the mail, the one after it reaches the window below.
TEST_F(BackKeyTest, MailOverAchievementsLeavesNoBackPressUnanswered)
{
    for (const char* name : {"UIWorld", "UIAchievement", "UIMail"})
        RegisterWindow(name);
    auto* loader = engine::GameObject::Create("UILoader", canvasObject)->AddComponent<UILoader>();
    Send(MessageID::Event_SceneChange_End, std::string(EnumToString(SceneName::BattleStageScene)));
    for (const char* name : {"UIWorld", "UIAchievement", "UIMail"})
    {
        // The four frames after each push let the window open before the next one is asked for.
        backKey->SendMessage(MessageID::Call_UI_Push, std::string(name));
        RunFrames(4);
    }
    // Three pushes leave two windows, because the mail took the place of the achievements.
    ASSERT_EQ(loader->WindowList().size(), 2u);

    Press();
    RunFrames(2);
    ASSERT_EQ(loader->WindowList().size(), 1u) << "the mail closed";
    EXPECT_EQ(UILoader::GetWindowName(loader->CurrentWindow()->Name()), "UIWorld");

    bus->Clear();
    // The stack should be empty now, with UIWorld at the bottom. An entry left over from the
    // achievements would turn this press into Call_BackKey_Back and leave UIWorld open.
    Press();
    RunFrames(2);
    EXPECT_EQ(Sent(), std::vector<MessageID>{MessageID::Call_UI_Pop}) << "the press reached the world window";
    EXPECT_TRUE(loader->WindowList().empty());
}

} // namespace
