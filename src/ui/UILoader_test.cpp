/*
 * Drives a UILoader through the message bus and checks what it sends in each frame, which windows
 * it keeps and what the screens inside them hear. A test posts a request, runs frames one at a
 * time and compares the recorded messages with an exact list, so both the order and the frame of a
 * message are pinned. Window contents are probes that write to one shared journal, because the
 * screens are built from templates and the tests hold no pointer to them. Instance names end in
 * the loader's creation counter, so the expected numbers depend on how many windows a test has
 * opened before.
 */
#include "ui/UILoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "ui/UIBase.h"
#include "ui/UIGlobalCanvas.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

// What the screens of the test windows heard, in order, as "<window>: <what>".
std::vector<std::string>& Journal()
{
    // One journal serves every probe and outlives a single test, so the fixture's constructor has
    // to empty it.
    static std::vector<std::string> journal;
    return journal;
}

// A screen that writes its model, its initialisation and two kinds of delivered messages
// into the journal under its window's name.
class ProbeScreen : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        UIBase::OnMessage(msgID, sender, data);
        // Only the two message kinds subscribed below are written. The number comes from an
        // int32_t payload, and a payload of another type is written as 0, so a lost value shows up
        // as a wrong line instead of a missing one.
        if (msgID == MessageID::Event_StageLobby_Enter || msgID == MessageID::Event_Lobby_TradePopUp_Enter)
            Write(std::string(EnumToString(msgID)) + " " + std::to_string(data.ValueOr<int32_t>(0)));
    }
    void Init() override
    {
        UIBase::Init();
        // Written when the window is first activated, not when it is built. This lets the tests
        // see that the model and the queued messages arrive before the window is shown: "model"
        // comes in frame 1 of a push, "init" in frame 2.
        Write("init");
    }
    void SetUserData(std::shared_ptr<Data_User> userData) override
    {
        UIBase::SetUserData(userData);
        // A null model gets its own text, so a test that expects "model" fails if the screen is
        // called without one.
        Write(userData ? "model" : "no model");
    }

protected:
    void AddMessageListener() override
    {
        UIBase::AddMessageListener();
        AddListener(MessageID::Event_StageLobby_Enter);
        AddListener(MessageID::Event_Lobby_TradePopUp_Enter);
    }

private:
    // The instance name is read at the time of writing. CreateWindow names the object before it
    // sends the model, so even the first line carries the full name, as in "UIShop_01_2: model".
    void Write(const std::string& what) { Journal().push_back(GameObject().Name() + ": " + what); }
};

// A screen that, given its model, opens the mail as a popup and queues a message for it, as a
// lobby does with a settlement due.
class PopupOpeningScreen : public ProbeScreen
{
public:
    void SetUserData(std::shared_ptr<Data_User> userData) override
    {
        ProbeScreen::SetUserData(userData);
        // Both messages are sent immediately, so they run inside CreateWindow of this screen's own
        // window. That call has already taken its deliveries off the queue; the popup request
        // raises the push count from 1 to 2 and the message is queued with number 2, so it waits
        // for the mail window.
        SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string("UIMail"));
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, 7));
    }
};

// Some base names contain an underscore themselves, so the instance "UIShop_01_2" must lose only
// its last part to give "UIShop_01". Every name here gets a probe screen; a name a test opens must
// be registered first, or the loader refuses it.
const std::vector<std::string> WindowNames = {"UIWorld",
                                              "UIShop_01",
                                              "UIMail",
                                              "UIAchievement",
                                              "UIStage",
                                              "UILobby_01",
                                              "UICharacterInfo_01",
                                              "UICharacterManagement",
                                              "UISearchRewardLobby",
                                              "UIFastMission",
                                              "UIPhantomTower",
                                              "UIAbnormal state"};

// Puts a loader on its own object under the canvas, with a recorder beside it. Windows become
// children of that object, which is why tests look them up with windows->Find by instance name,
// while the tutorial overlay lands next to it on the canvas.
class UILoaderTest : public ui_testing::UIFrameworkTest
{
protected:
    UILoaderTest()
    {
        Journal().clear();
        for (const std::string& name : WindowNames)
            RegisterWindow(name, [](engine::GameObject& root) { root.AddComponent<ProbeScreen>(); });
        RegisterWindow("UITutorial");
        windows = engine::GameObject::Create("Windows", canvasObject);
        engine::ui::RectTransform::Of(*windows).StretchToParent();
        loader = windows->AddComponent<UILoader>();
        // Only these kinds are recorded, so the exact lists in the tests say nothing about others,
        // such as the Call_UI_ requests themselves. Adding a kind here changes the expected list
        // of each test in which it is sent.
        rec = Record({MessageID::Call_User_CheckNewDay, MessageID::Call_InputEvent_Lock,
                      MessageID::Call_InputEvent_Unlock, MessageID::Call_Info_EventUserData,
                      MessageID::Call_BackKey_Register, MessageID::Call_BackKey_Unregister,
                      MessageID::Call_BackKey_AllUnregister, MessageID::Event_UI_Show,
                      MessageID::Event_UI_Showed, MessageID::Event_UI_Hide, MessageID::Event_UI_Hidden,
                      MessageID::Call_ChangeAction_Show, MessageID::Call_ChangeAction_Hide,
                      MessageID::Event_World_Tab_Change, MessageID::Event_Tutorial_CreatedTutorialUI});
    }

    // The message is queued and reaches the loader in the next frame that runs, so a Post followed
    // by Frame() shows the frame in which the request is handled.
    static void Post(MessageID id, const std::string& name) { MessageManager::SendMessage(id, name); }
    void InScene(SceneName scene)
    {
        // Sent immediately, so the loader knows the scene before the next statement of the test.
        // The text must be the enum's own name, because InLobbyScene compares it with
        // EnumToString.
        MessageManager::SendMessageImmediate(MessageID::Event_SceneChange_End,
                                             std::string(EnumToString(scene)));
    }

    // The messages of one frame, as "<id> <text payload>".
    std::vector<std::string> Frame()
    {
        // Clearing first limits the result to this frame. A message the loader posts, rather than
        // sends immediately, is delivered one frame later and so appears in the next call's list.
        rec->Clear();
        RunFrames(1);
        std::vector<std::string> out;
        for (const auto& m : rec->Messages())
        {
            std::string line(EnumToString(m.id));
            // String and bool payloads are added as text; with any other payload the line is the
            // bare id. An empty string still adds the blank, so it would read differently from no
            // payload.
            if (const std::string* text = m.data.As<std::string>())
                line += " " + *text;
            else if (const bool* flag = m.data.As<bool>())
                line += *flag ? " true" : " false";
            out.push_back(line);
        }
        return out;
    }
    // Runs until every push has settled and forgets what was sent.
    void Settle()
    {
        // Four frames cover one push: request, creation, showing, and the delivery of the posted
        // unlock. A push that is asked for while another window is being created needs a further
        // frame.
        RunFrames(4);
        rec->Clear();
    }
    std::vector<std::string> Stack() const
    {
        std::vector<std::string> out;
        for (engine::GameObject* w : loader->WindowList())
            out.push_back(w->Name());
        return out;
    }
    // Each window settles before the next is asked for, so in a fresh fixture the numbers follow
    // the list: UIWorld and UIShop_01 become UIWorld_1 and UIShop_01_2. The recorder is empty
    // afterwards, but the journal keeps the lines written while opening.
    void Open(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            Post(MessageID::Call_UI_Push, name);
            Settle();
        }
    }

    engine::GameObject* windows = nullptr;
    UILoader* loader = nullptr;
    BusRecorder* rec = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(UILoaderTest, APushTakesTwoFramesAndItsUnlockArrivesInTheThird)
{
    Open({"UIWorld"});
    EXPECT_EQ(Stack(), Lines{"UIWorld_1"});
    Journal().clear();

    Post(MessageID::Call_UI_Push, "UIShop_01");
    EXPECT_EQ(Frame(), (Lines{"Call_User_CheckNewDay", "Call_InputEvent_Lock"}));
    // UIWorld is hidden before the new window is made. The back key is registered under the
    // instance name and only because a window lies below; hide messages carry base names.
    EXPECT_EQ(Frame(), (Lines{"Event_UI_Hide UIWorld", "Event_UI_Hidden UIWorld", "Call_Info_EventUserData",
                              "Call_BackKey_Register UIShop_01_2"}));
    EXPECT_EQ(Journal(), Lines{"UIShop_01_2: model"});
    EXPECT_FALSE(loader->CurrentWindow()->ActiveSelf()) << "created hidden";
    EXPECT_EQ(Frame(), (Lines{"Event_UI_Show UIShop_01"}));
    EXPECT_EQ(Journal(), (Lines{"UIShop_01_2: model", "UIShop_01_2: init"}));
    // Both were posted during the frame that showed the window, so they arrive one frame after
    // Event_UI_Show.
    EXPECT_EQ(Frame(), (Lines{"Event_UI_Showed UIShop_01", "Call_InputEvent_Unlock"}));

    EXPECT_EQ(Stack(), (Lines{"UIWorld_1", "UIShop_01_2"}));
    EXPECT_FALSE(windows->Find("UIWorld_1")->ActiveSelf());
    EXPECT_TRUE(windows->Find("UIShop_01_2")->ActiveSelf());
    EXPECT_EQ(analytics.UIEvents, (Lines{"UIWorld", "UIShop_01"}));
    EXPECT_EQ(user->NewDayChecks, 2u);
}

TEST_F(UILoaderTest, APopupWindowLeavesTheWindowBelowShownAndPoppingItShowsThatWindowAgain)
{
    Open({"UIWorld"});
    Post(MessageID::Call_UI_Push_Popup, "UICharacterInfo_01");
    EXPECT_EQ(Frame(), (Lines{"Call_User_CheckNewDay", "Call_InputEvent_Lock"}));
    // No hide messages here, since a popup leaves the window below active. It is still registered
    // for the back key, because registration depends on there being a window below and not on the
    // popup flag.
    EXPECT_EQ(Frame(), (Lines{"Call_Info_EventUserData", "Call_BackKey_Register UICharacterInfo_01_2"}));
    Settle();
    EXPECT_TRUE(windows->Find("UIWorld_1")->ActiveSelf());

    Post(MessageID::Call_UI_Pop, "");
    // The whole pop fits in one frame. UIWorld gets Event_UI_Show although it was never hidden,
    // because ShowWindow sends it whether or not the window was already active.
    EXPECT_EQ(Frame(), (Lines{"Call_BackKey_Unregister UICharacterInfo_01_2", "Call_InputEvent_Lock",
                              "Event_UI_Hide UICharacterInfo_01", "Event_UI_Hidden UICharacterInfo_01",
                              "Event_UI_Show UIWorld"}));
    EXPECT_EQ(Frame(), (Lines{"Event_UI_Showed UIWorld", "Call_InputEvent_Unlock"}));
    EXPECT_EQ(Stack(), Lines{"UIWorld_1"});
    EXPECT_EQ(windows->Find("UICharacterInfo_01_2"), nullptr) << "destroyed at the end of its frame";
}

TEST_F(UILoaderTest, SetReplacesTheWholeStackAndTheLobbyOpensTheCurtainOnceShown)
{
    Open({"UIWorld", "UIShop_01"});
    Post(MessageID::Call_UI_Set, "UILobby_01");
    // The windows go from the bottom up, and the back-key entries are dropped together after them.
    // The lock comes last because it belongs to the push of the new window.
    EXPECT_EQ(Frame(), (Lines{"Call_User_CheckNewDay", "Event_UI_Hide UIWorld", "Event_UI_Hidden UIWorld",
                              "Event_UI_Hide UIShop_01", "Event_UI_Hidden UIShop_01",
                              "Call_BackKey_AllUnregister", "Call_InputEvent_Lock"}));
    EXPECT_EQ(Frame(), (Lines{"Call_Info_EventUserData"})) << "the new bottom window is not registered";
    EXPECT_EQ(Frame(), (Lines{"Event_UI_Show UILobby_01"}));
    EXPECT_EQ(Frame(),
              (Lines{"Event_UI_Showed UILobby_01", "Call_InputEvent_Unlock", "Call_ChangeAction_Hide"}));
    EXPECT_EQ(Stack(), Lines{"UILobby_01_3"});

    // Set does not restart the creation counter, so after UILobby_01_3 the next window is number
    // 4.
    Post(MessageID::Call_UI_Set, "UIWorld");
    Settle();
    EXPECT_EQ(Stack(), Lines{"UIWorld_4"});
}

TEST_F(UILoaderTest, MailAndAchievementNeverStackOnEachOther)
{
    Open({"UIWorld", "UIAchievement"});
    Post(MessageID::Call_UI_Push, "UIMail");
    EXPECT_EQ(Frame(), (Lines{"Call_User_CheckNewDay", "Call_BackKey_Unregister UIAchievement_2", "Call_InputEvent_Lock"}))
        << "no hide messages, but the achievement window's back-key entry goes with it";
    // The achievement window left the stack when the mail was asked for, so UIWorld_1 is the
    // window below. It gets the hide messages again, although it was already inactive, and its
    // presence is why the mail is registered.
    EXPECT_EQ(Frame(), (Lines{"Event_UI_Hide UIWorld", "Event_UI_Hidden UIWorld", "Call_Info_EventUserData",
                              "Call_BackKey_Register UIMail_3"}));
    Settle();
    EXPECT_EQ(Stack(), (Lines{"UIWorld_1", "UIMail_3"}));
    EXPECT_EQ(windows->Find("UIAchievement_2"), nullptr);

    Post(MessageID::Call_UI_Pop, "");
    RunFrames(3);
    EXPECT_EQ(Stack(), Lines{"UIWorld_1"});
    EXPECT_TRUE(windows->Find("UIWorld_1")->ActiveSelf());
}

TEST_F(UILoaderTest, QueuedMessagesReachTheNextWindowAfterItsModelAndBeforeItIsShown)
{
    // The push is handled first and brings the push count to 1, so both messages are queued with
    // number 1 and the window made for push 1 takes them in the order they were sent.
    Post(MessageID::Call_UI_Push, "UIShop_01");
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, 1));
    MessageManager::SendMessage(
        MessageID::Call_UI_MessageAfterPush,
        std::make_shared<Msg_DeliveryData>(MessageID::Event_Lobby_TradePopUp_Enter, 2));
    // The payload is not a Msg_DeliveryData, so the loader drops it and the journal shows no trace
    // of it.
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush, "not a delivery");
    Settle();
    EXPECT_EQ(Journal(), (Lines{"UIShop_01_1: model", "UIShop_01_1: Event_StageLobby_Enter 1",
                                "UIShop_01_1: Event_Lobby_TradePopUp_Enter 2", "UIShop_01_1: init"}));
}

TEST_F(UILoaderTest, AMessageQueuedAsAWindowGetsItsModelReachesThePopupItOpens)
{
    // Registered again under the same name, so that UIStage now opens with the screen that asks
    // for a popup instead of the plain probe.
    RegisterWindow("UIStage", [](engine::GameObject& root) { root.AddComponent<PopupOpeningScreen>(); });
    Post(MessageID::Call_UI_Push, "UIStage");
    // The popup is asked for only in the frame that creates UIStage, so its unlock arrives in the
    // fifth frame, one more than a single Settle runs.
    Settle();
    Settle();
    EXPECT_EQ(Stack(), (Lines{"UIStage_1", "UIMail_2"}));
    // The message waits for the popup it was queued for: the popup has been made and has its
    // model when the message comes.
    const Lines& heard = Journal();
    const auto model = std::find(heard.begin(), heard.end(), "UIMail_2: model");
    const auto message = std::find(heard.begin(), heard.end(), "UIMail_2: Event_StageLobby_Enter 7");
    ASSERT_NE(message, heard.end()) << "the popup never heard the message queued for it";
    // If the model line were absent, its iterator would be end() and could not be less than the
    // message's, so this also fails when the popup got no model.
    EXPECT_LT(model, message);
}

// Two pushes asked for in one frame (a screen opening its own window as a reply opens a popup
// over it): each window is made in the next frame, the first one first, and a message queued
// after the second push waits for the second window; made with the first one, it reached no
// one who wanted it.
TEST_F(UILoaderTest, TwoPushesInOneFrameEachTakeTheMessagesQueuedAfterThem)
{
    // The requests are handled in order: push 1, message numbered 1, push 2, message numbered 2.
    // The first window stops at the entry numbered 2 and leaves it in the queue for the popup.
    Post(MessageID::Call_UI_Push, "UIShop_01");
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, 1));
    Post(MessageID::Call_UI_Push_Popup, "UIMail");
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_Lobby_TradePopUp_Enter, 2));
    Settle();
    ASSERT_EQ(Stack(), (Lines{"UIShop_01_1", "UIMail_2"}));
    const Lines& heard = Journal();
    const auto heardAt = [&](const std::string& line) { return std::find(heard.begin(), heard.end(), line); };
    EXPECT_NE(heardAt("UIShop_01_1: Event_StageLobby_Enter 1"), heard.end());
    EXPECT_EQ(heardAt("UIMail_2: Event_StageLobby_Enter 1"), heard.end()) << "the first window's message came again";
    ASSERT_NE(heardAt("UIMail_2: Event_Lobby_TradePopUp_Enter 2"), heard.end())
        << "the popup never heard the message queued after its push";
    EXPECT_LT(heardAt("UIMail_2: model"), heardAt("UIMail_2: Event_Lobby_TradePopUp_Enter 2"));
}

TEST_F(UILoaderTest, AMessageQueuedWithoutAPushWaitsForTheNextWindow)
{
    // No push has been asked for, so the message is queued with number 0. The first window is made
    // for push 1 and takes it, since 0 is not above 1.
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, 3));
    RunFrames(5);
    EXPECT_TRUE(Journal().empty());
    Open({"UIWorld"});
    EXPECT_EQ(Journal(),
              (Lines{"UIWorld_1: model", "UIWorld_1: Event_StageLobby_Enter 3", "UIWorld_1: init"}));
}

TEST_F(UILoaderTest, TheLastWindowClosedInTheLobbySceneIsReplaced)
{
    struct Case
    {
        const char* last;
        bool popup;
        const char* replacement;
        size_t worldTabs; // Event_World_Tab_Change (false) that follow
    };
    // The popup flag matters as well as the name, because popups and ordinary windows are looked
    // up in different lists. UIShop_01 appears as a popup, which goes to the lobby at once; pushed
    // as an ordinary window it would wait for the curtain.
    const std::vector<Case> cases = {
        {"UIStage", false, "UIWorld", 0},
        {"UIFastMission", false, "UIWorld", 0},
        {"UIPhantomTower", false, "UIWorld", 0},
        {"UISearchRewardLobby", false, "UIWorld", 1},
        {"UIPhantomTower", true, "UIWorld", 0},
        {"UIFastMission", true, "UIWorld", 0},
        {"UICharacterInfo_01", true, "UICharacterManagement", 0},
        {"UIShop_01", true, "UILobby_01", 0},
    };
    for (const Case& c : cases)
    {
        InScene(SceneName::LobbyScene);
        Post(c.popup ? MessageID::Call_UI_Push_Popup : MessageID::Call_UI_Push, c.last);
        Settle();
        Post(MessageID::Call_UI_Pop, "");
        // RunFrames is used instead of Settle because Settle would clear the recorder, whose
        // counts are checked below.
        RunFrames(4);
        ASSERT_EQ(Stack().size(), 1u) << c.last;
        // Base names are compared because the creation counter runs on through the cases: the
        // first one makes UIStage_1 and UIWorld_2, the second starts at 3.
        EXPECT_EQ(UILoader::GetWindowName(Stack()[0]), c.replacement) << c.last;
        EXPECT_EQ(rec->Count(MessageID::Event_World_Tab_Change), c.worldTabs) << c.last;
        EXPECT_EQ(rec->Count(MessageID::Call_ChangeAction_Show), 0u) << c.last;
        // The default of true makes the check fail when the payload is missing, not only when it
        // is true.
        for (const auto& m : rec->Messages())
            if (m.id == MessageID::Event_World_Tab_Change)
                EXPECT_FALSE(m.data.ValueOr(true)) << c.last;

        // Outside the lobby scene the last pop leaves the stack empty for the next case.
        InScene(SceneName::BattleStageScene);
        Post(MessageID::Call_UI_Pop, "");
        Settle();
        ASSERT_TRUE(Stack().empty()) << c.last;
    }
}

TEST_F(UILoaderTest, AnyOtherLastWindowInTheLobbyGoesBackToTheLobbyBehindTheCurtain)
{
    InScene(SceneName::LobbyScene);
    Open({"UIShop_01"});
    Post(MessageID::Call_UI_Pop, "");
    // No hide messages yet: the pop takes the window off the stack but leaves the object alive and
    // current. That is why the stack is empty below while the window is still active.
    EXPECT_EQ(Frame(), (Lines{"Call_BackKey_Unregister UIShop_01_1", "Call_InputEvent_Lock"}));
    EXPECT_EQ(Frame(), Lines{"Call_ChangeAction_Show"});
    RunFrames(3);
    EXPECT_TRUE(windows->Find("UIShop_01_1")->ActiveSelf()) << "stays until the curtain has closed";
    EXPECT_TRUE(Stack().empty());

    MessageManager::SendMessage(MessageID::Event_ChangeAction_Showed);
    // The shown curtain destroys the old window and asks for the lobby in the same frame. The
    // lobby is pushed with the curtain flag, so the curtain is told to open only once the lobby
    // has been shown.
    EXPECT_EQ(Frame(),
              (Lines{"Event_UI_Hide UIShop_01", "Event_UI_Hidden UIShop_01", "Call_InputEvent_Lock"}));
    RunFrames(4);
    EXPECT_EQ(Stack(), Lines{"UILobby_01_2"});
    EXPECT_EQ(rec->Count(MessageID::Call_ChangeAction_Hide), 1u) << "the curtain opens over the lobby";

    MessageManager::SendMessage(MessageID::Event_ChangeAction_Showed); // nothing waits for it now
    Settle();
    EXPECT_EQ(Stack(), Lines{"UILobby_01_2"});
}

TEST_F(UILoaderTest, TheLastPopInABattleSceneLeavesNoWindowAndUnlocks)
{
    InScene(SceneName::BattleStageScene);
    Open({"UIShop_01"});
    Post(MessageID::Call_UI_Pop, "");
    // With no window to follow, the unlock is sent immediately, so lock and unlock fall in the
    // same frame.
    EXPECT_EQ(Frame(),
              (Lines{"Call_BackKey_Unregister UIShop_01_1", "Call_InputEvent_Lock", "Event_UI_Hide UIShop_01",
                     "Event_UI_Hidden UIShop_01", "Call_InputEvent_Unlock"}));
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(loader->CurrentWindow(), nullptr);
    Post(MessageID::Call_UI_Pop, "");
    EXPECT_TRUE(Frame().empty()) << "a pop without a window does nothing";
}

// The battle's pause is such a popup: two pops in its frame (a button and the back key) must
// leave input as the first one left it, and the second pop must not take another window's
// back-key entry.
TEST_F(UILoaderTest, TwoPopsInOneFrameOfTheLastPopupOutsideTheLobbyLeaveInputUnlocked)
{
    InScene(SceneName::BattleStageScene);
    Post(MessageID::Call_UI_Push_Popup, "UIShop_01");
    Settle();
    // The first pop clears the current window at once, although the destroyed object lives until
    // the frame ends. The second therefore finds nothing and returns before sending a lock or an
    // unregister.
    Post(MessageID::Call_UI_Pop, "");
    Post(MessageID::Call_UI_Pop, "");
    const Lines frame = Frame();
    Lines locks;
    for (const std::string& line : frame)
        if (line.starts_with("Call_InputEvent_"))
            locks.push_back(line);
    ASSERT_FALSE(locks.empty());
    EXPECT_EQ(locks.back(), "Call_InputEvent_Unlock") << ::testing::PrintToString(frame);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Call_BackKey_Unregister UIShop_01_1"), 1)
        << ::testing::PrintToString(frame);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(loader->CurrentWindow(), nullptr);
}

// A window pushed while the curtain closes for the return to the lobby: the window whose pop
// started the return goes, the new one stands as the bottom window and the curtain opens.
TEST_F(UILoaderTest, APushDuringTheReturnToTheLobbyKeepsTheNewWindow)
{
    InScene(SceneName::LobbyScene);
    Open({"UIShop_01"});
    Post(MessageID::Call_UI_Pop, "");
    RunFrames(2); // the curtain is asked to close
    // The closing window is still current here, but the push does not count it as the window
    // below. UIShop_01_1 therefore stays shown, and UIWorld_2 becomes the bottom window.
    Post(MessageID::Call_UI_Push, "UIWorld");
    Settle();
    rec->Clear();

    MessageManager::SendMessage(MessageID::Event_ChangeAction_Showed);
    RunFrames(4);
    EXPECT_EQ(windows->Find("UIShop_01_1"), nullptr) << "the closing window is gone";
    ASSERT_NE(windows->Find("UIWorld_2"), nullptr) << "the new window stands";
    EXPECT_EQ(Stack(), Lines{"UIWorld_2"});
    EXPECT_EQ(loader->CurrentWindow(), windows->Find("UIWorld_2"));
    EXPECT_TRUE(windows->Find("UIWorld_2")->ActiveSelf());
    EXPECT_EQ(rec->Count(MessageID::Call_ChangeAction_Hide), 1u) << "the curtain opens over it";
    EXPECT_EQ(rec->Count(MessageID::Call_BackKey_Register), 0u);
}

// Every window, the tutorial overlay and the messages queued for the next window belong to the
// scene: when the curtain has closed for a scene change they go, and the next scene's first
// window is the bottom one.
TEST_F(UILoaderTest, ASceneChangeEmptiesTheStack)
{
    InScene(SceneName::LobbyScene);
    Open({"UIWorld", "UIStage"});
    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    // Two pushes were asked for, so this message would go to the third window. The scene change
    // has to empty the queue, or UIShop_01_3 would hear it further down.
    MessageManager::SendMessage(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, 5));
    Settle();
    ASSERT_NE(loader->Tutorial(), nullptr);

    MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionEnd);
    RunFrames(2);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(loader->CurrentWindow(), nullptr);
    EXPECT_EQ(windows->Find("UIWorld_1"), nullptr);
    EXPECT_EQ(windows->Find("UIStage_2"), nullptr);
    EXPECT_EQ(loader->Tutorial(), nullptr);
    EXPECT_EQ(rec->Count(MessageID::Call_BackKey_AllUnregister), 1u);

    InScene(SceneName::BattleStageScene);
    Journal().clear();
    rec->Clear();
    Post(MessageID::Call_UI_Push, "UIShop_01");
    Settle();
    EXPECT_EQ(Stack(), Lines{"UIShop_01_3"});
    EXPECT_EQ(Journal(), (Lines{"UIShop_01_3: model", "UIShop_01_3: init"})) << "nothing queued reached it";
    EXPECT_EQ(rec->Count(MessageID::Call_BackKey_Register), 0u) << "the bottom window";
}

// A window lifted onto the global canvas (as the arena's loading curtain lifts itself) is no
// longer the scene's: the scene change takes the others and leaves it standing there.
TEST_F(UILoaderTest, AWindowLiftedOntoTheGlobalCanvasOutlivesASceneChange)
{
    engine::GameObject* global = engine::GameObject::Create("UIGlobalCanvas", canvasObject);
    engine::GameObject* top = engine::GameObject::Create("TopUIPlace", global);
    global->AddComponent<UIGlobalCanvas>()->TopUIPlace = top;
    InScene(SceneName::LobbyScene);
    Open({"UIWorld", "UIStage"});
    // Held as a Ref and not a raw pointer, so that it turns empty if the window is destroyed and
    // can be tested after the scene change.
    const engine::Ref<engine::GameObject> lifted = windows->Find("UIStage_2");
    ASSERT_TRUE(lifted);
    MessageManager::SendMessageImmediate(MessageID::Call_Canvas_MoveToGlobal,
                                         std::make_shared<engine::Ref<engine::GameObject>>(lifted));
    // The scene change destroys only windows whose parent is the loader's own object, so the move
    // must have happened before the rest of the test means anything.
    ASSERT_EQ(lifted->Parent(), top);

    MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionEnd);
    RunFrames(2);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(windows->Find("UIWorld_1"), nullptr);
    ASSERT_TRUE(lifted) << "the lifted window was destroyed with the scene's";
    EXPECT_EQ(lifted->Parent(), top);
}

TEST_F(UILoaderTest, BackClosesOnlyTheCurrentInstance)
{
    Open({"UIWorld", "UIShop_01"});
    struct Case
    {
        const char* name;
        Lines frame;
        Lines stack;
    };
    // The order matters: the first two names are refused and leave the stack alone, while the last
    // really closes the window. "UIShop_01" is refused because the comparison uses the full
    // instance name. No unregister appears, since this message goes straight to PopWindow.
    const std::vector<Case> cases = {
        {"UIWorld_1", {"Call_InputEvent_Lock", "Call_InputEvent_Unlock"}, {"UIWorld_1", "UIShop_01_2"}},
        {"UIShop_01", {"Call_InputEvent_Lock", "Call_InputEvent_Unlock"}, {"UIWorld_1", "UIShop_01_2"}},
        {"UIShop_01_2",
         {"Call_InputEvent_Lock", "Event_UI_Hide UIShop_01", "Event_UI_Hidden UIShop_01",
          "Event_UI_Show UIWorld"},
         {"UIWorld_1"}},
    };
    for (const Case& c : cases)
    {
        Post(MessageID::Call_BackKey_Back, c.name);
        EXPECT_EQ(Frame(), c.frame) << c.name;
        EXPECT_EQ(Stack(), c.stack) << c.name;
        Settle();
    }
    EXPECT_TRUE(windows->Find("UIWorld_1")->ActiveSelf());
}

TEST_F(UILoaderTest, TheTutorialOverlayIsMadeOnceBesideTheStack)
{
    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    EXPECT_EQ(Frame(), Lines{"Call_InputEvent_Lock"});
    EXPECT_EQ(Frame(), Lines{"Event_Tutorial_CreatedTutorialUI"}) << "input stays locked";
    engine::GameObject* overlay = loader->Tutorial();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Name(), "UITutorial");
    EXPECT_EQ(overlay->Parent(), canvasObject);
    EXPECT_EQ(overlay->SiblingIndex(), static_cast<int>(canvasObject->ChildCount()) - 1);
    // The list still holds the one message of the last Frame() call, so this must be read before
    // another frame is run.
    auto carried = rec->Messages().back().data.As<engine::Ref<engine::GameObject>>();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->Get(), overlay);

    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    EXPECT_TRUE(Frame().empty()) << "a second push does nothing";

    MessageManager::SendMessage(MessageID::Call_UI_Pop_Tutorial);
    // The overlay is gone once the frame has ended, which empties the loader's reference and lets
    // the next request build a new one.
    RunFrames(1);
    EXPECT_EQ(loader->Tutorial(), nullptr);
    MessageManager::SendMessage(MessageID::Call_UI_Push_Tutorial);
    RunFrames(1);
    EXPECT_NE(loader->Tutorial(), nullptr);
}

TEST_F(UILoaderTest, ANameWithoutATemplateChangesNothingAndUnlocks)
{
    struct Case
    {
        MessageID message;
        const char* name;
    };
    const std::vector<Case> cases = {
        {MessageID::Call_UI_Push, "UINoSuchWindow"},
        {MessageID::Call_UI_Push_Popup, "UINoSuchWindow"},
        {MessageID::Call_UI_Set, "UINoSuchWindow"},
        {MessageID::Call_UI_Set, ""},
        {MessageID::Call_UI_Push, ""},
        {MessageID::Call_UI_Push, "../UIWorld"},
        {MessageID::Call_UI_Push, "UIWorld/UIShop_01"},
        {MessageID::Call_UI_Set, "..\\UIWorld"},
    };
    Open({"UIWorld", "UIShop_01"});
    for (const Case& c : cases)
    {
        log.Clear();
        Post(c.message, c.name);
        // The new-day check comes before the template lookup, so it is sent even for a bad name.
        // The refusal happens before the lock is taken and before any window is hidden, so the
        // unlock is the only other message.
        EXPECT_EQ(Frame(), (Lines{"Call_User_CheckNewDay", "Call_InputEvent_Unlock"})) << c.name;
        Settle();
        EXPECT_EQ(Stack(), (Lines{"UIWorld_1", "UIShop_01_2"})) << c.name;
        EXPECT_TRUE(windows->Find("UIShop_01_2")->ActiveSelf()) << c.name;
        // The log is cleared for each case, so this counts the error lines of one request,
        // including the frames run by Settle.
        EXPECT_EQ(log.Count("ResourceLoad:", engine::LogType::Error), 1u) << c.name;
    }
    Open({"UIAbnormal state"});
    EXPECT_EQ(UILoader::GetWindowName(Stack().back()), "UIAbnormal state") << "a blank is a letter of names";
}

} // namespace
