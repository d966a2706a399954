// The title window, its logo and its touch-to-start direction, on the bus with a hand-stepped clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessageController.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "core/SaveManager.h"
#include "core/Type_Account.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "engine/Templates.h"
#include "lobby/IntroTemplates.h"
#include "lobby/Intro_Title.h"
#include "lobby/UIDirection_Intro.h"
#include "lobby/UIIntro.h"
#include "lobby/UIIntro_Dev.h"
#include "lobby/UIIntro_SignIn_AccountLink.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ModelTables.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Voice.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using engine::GameObject;

// Sets up the bus, a recorder and in-memory storage for the title tests. Each test builds only the
// components it needs, posts messages and steps frames by hand, then reads the recorder.
class IntroTest : public engine::testing::EngineTest
{
protected:
    IntroTest()
    {
        // Saved values stay in memory, so the tests neither read nor change what is stored on the
        // machine.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        // These managers are singletons that outlive a test, so their state is cleared here and
        // again in the destructor.
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().FirstTutorialType = 0;
        GameObject::Create("GameRoot")->AddComponent<MessageController>();
        // The recorder notes only the messages listed here; a test that needs others adds them
        // with Listen, and Count gives 0 for a message that is not listened to.
        recorder = GameObject::Create("Screen")->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Call_Intro_Show, MessageID::Call_UI_Push_Popup, MessageID::Call_Intro_ShowTouchToStart,
            MessageID::Event_Intro_TouchToStart_Ready, MessageID::Call_Option_Save, MessageID::Call_UI_Set,
            MessageID::Call_Tutorial_FirstTutorialStart});
        RunFrames(1);
    }
    ~IntroTest() override
    {
        UIStateInfoManager::Instance().Clear();
        TutorialDataManager::Instance().FirstTutorialType = 0;
    }

    // Makes a child object with an animator whose one state and clip share the child's name;
    // `length` is in seconds at normal speed.
    static engine::skeleton::Animator* Clip(GameObject* parent, const char* name, float length)
    {
        auto* animator = GameObject::Create(name, parent)->AddComponent<engine::skeleton::Animator>();
        animator->AddState(name, engine::skeleton::AnimationClip{name, length, false, {}});
        return animator;
    }
    /// A logo with a one-second start and end clip.
    Intro_Title* MakeTitle()
    {
        GameObject* object = GameObject::Create("Intro_Title");
        startClip = Clip(object, "TitleStart", 1.0f);
        endClip = Clip(object, "TitleEnd", 1.0f);
        auto* title = object->AddComponent<Intro_Title>();
        // The clips are set before the first frame runs, so the title already has both when it
        // starts. Each call also points startClip and endClip at the new title's clips.
        title->TitleStart = startClip;
        title->TitleEnd = endClip;
        RunFrames(1);
        return title;
    }
    // Posts a message and runs one frame so that it is delivered; this frame adds to the times
    // given to RunSeconds.
    void Post(MessageID id, engine::Payload data = {})
    {
        MessageManager::SendMessage(id, std::move(data));
        RunFrames(1);
    }
    // Steps whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 0.4 seconds
    // gives 24 frames even if the float product falls just under 24.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Counts the recorded messages with this id since the last Clear, or since the start of the
    // test.
    int Count(MessageID id) const
    {
        int n = 0;
        for (MessageID posted : recorder->Ids())
            n += posted == id;
        return n;
    }

    // Plain pointers to components that belong to the scene; they must not be used once their
    // objects are destroyed.
    BusRecorder* recorder = nullptr;
    engine::skeleton::Animator* startClip = nullptr;
    engine::skeleton::Animator* endClip = nullptr;
};

// Pins the moment the prompt becomes ready: not yet about 1.75 seconds after the show message, but
// done by about 2.15 seconds.
TEST_F(IntroTest, LogoPlaysOncePerRunAndTheTouchPromptIsReadyAfterItsStart)
{
    Intro_Title* title = MakeTitle();
    EXPECT_FALSE(title->GameObject().ActiveSelf());
    Post(MessageID::Call_Intro_Show);
    RunSeconds(0.25f);
    EXPECT_TRUE(startClip->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(startClip->Speed(), Intro_Title::PlaySpeed);
    RunSeconds(1.5f);
    EXPECT_EQ(Count(MessageID::Event_Intro_TouchToStart_Ready), 0);
    RunSeconds(0.4f);
    EXPECT_EQ(Count(MessageID::Event_Intro_TouchToStart_Ready), 1);

    // A second show in the same run, even from a new title, does not replay the logo.
    Post(MessageID::Call_Intro_Show);
    // From here startClip belongs to the second title, so the last check shows that the new logo
    // did not start either.
    Intro_Title* second = MakeTitle();
    Post(MessageID::Call_Intro_Show);
    RunSeconds(3.0f);
    // The recorder was not cleared, so a count that is still 1 means that neither later show sent
    // the ready message again.
    EXPECT_EQ(Count(MessageID::Event_Intro_TouchToStart_Ready), 1);
    EXPECT_FALSE(startClip->GameObject().ActiveSelf());
    (void)second;
}

// The end clip (1 s at speed 1.5) starts once: a second SyncEnd does not restart it, so the
// logo is gone 0.67 s after the first.
TEST_F(IntroTest, SecondSyncEndPlaysTheEndOnce)
{
    // Held as a Ref, not a pointer, because the object is expected to be destroyed and the Ref
    // then tests false.
    engine::Ref<GameObject> title = &MakeTitle()->GameObject();
    Post(MessageID::Call_Intro_Show);
    RunSeconds(0.5f);
    Post(MessageID::Event_Login_SyncEnd);
    EXPECT_FALSE(startClip->GameObject().ActiveSelf());
    EXPECT_TRUE(endClip->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(endClip->Speed(), Intro_Title::PlaySpeed);
    RunSeconds(0.4f);
    Post(MessageID::Event_Login_SyncEnd);
    // The check falls about 0.8 seconds after the first message but only 0.4 after the second. A
    // clip restarted by the second would still need 0.67 seconds, and the title would still exist.
    RunSeconds(0.4f);
    EXPECT_FALSE(title);
}

// The maintenance message comes half a second into the logo, before the prompt is ready. Both
// clips must be off, so the logo neither stays nor moves on to its end.
TEST_F(IntroTest, MaintenanceHidesTheLogo)
{
    MakeTitle();
    Post(MessageID::Call_Intro_Show);
    RunSeconds(0.5f);
    Post(MessageID::Event_Net_ServiceMaintenance);
    EXPECT_FALSE(startClip->GameObject().ActiveSelf());
    EXPECT_FALSE(endClip->GameObject().ActiveSelf());
}

TEST_F(IntroTest, TitleOpensTermsThenSignInThenThePrompt)
{
    struct Case
    {
        int agreed;
        Type_Account stored;
        MessageID posted;
        const char* popup; // for a pushed popup
        bool atOnce;       // posted on the first frame, else two seconds later
    };
    // The second row shows that a stored account does not replace the agreement. Only the last
    // row, with both values set, goes to the prompt without a popup.
    const Case cases[] = {
        {0, Type_Account::None, MessageID::Call_UI_Push_Popup, "Popup_Terms_of_Service", false},
        {0, Type_Account::Guest, MessageID::Call_UI_Push_Popup, "Popup_Terms_of_Service", false},
        {1, Type_Account::None, MessageID::Call_UI_Push_Popup, "Popup_Sing_In", false},
        {1, Type_Account::Google, MessageID::Call_Intro_ShowTouchToStart, nullptr, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.agreed) + "/" + std::to_string(static_cast<int>(c.stored)));
        // Stored before the window is created, because the title reads both values on its first
        // frame.
        SaveManager::SetInt(SaveManager::Key::ZRAgree, c.agreed);
        SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(c.stored));
        recorder->Clear();
        GameObject* window = GameObject::Create("UIIntro");
        GameObject* touch = GameObject::Create("TouchToStart", window);
        auto* intro = window->AddComponent<UIIntro>();
        intro->TouchToStart = touch;
        // The first frame runs Start, and the second gives the messages sent there time to arrive.
        RunFrames(2);
        if (c.atOnce)
        {
            // The touch prompt shows at once, and no popup opens later.
            EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Call_Intro_Show, c.posted}));
            EXPECT_TRUE(touch->ActiveSelf());
        }
        else
        {
            EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Call_Intro_Show}));
            EXPECT_FALSE(touch->ActiveSelf());
        }
        // 2.1 seconds is 126 frames, just past the popup delay of 120. Comparing the whole list
        // also shows that the prompt row gets no late popup.
        RunSeconds(2.1f);
        // An ASSERT, because the next step reads the last message and needs the list to be as
        // expected.
        ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Call_Intro_Show, c.posted}));
        if (c.popup)
            EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), c.popup);
        else
            EXPECT_TRUE(touch->ActiveSelf());
        Post(MessageID::Event_Login_SyncEnd);
        // The save request is sent while the sync message is being handled, so one more frame is
        // allowed for it to arrive.
        RunFrames(1);
        EXPECT_EQ(Count(MessageID::Call_Option_Save), 1);
        // The window must be gone before the next case, or it would answer that case's messages as
        // well and the counts would double.
        GameObject::Destroy(window);
        RunFrames(1);
    }
}

// Checks where the title leads after the login, and that repeated sync messages do not start the
// step twice. UIDirection_Intro stands alone on the window here, without UIIntro.
TEST_F(IntroTest, AfterTheFirstSyncEndTheLobbyOrTheFirstTutorial)
{
    struct Case
    {
        int32_t firstTutorial;
        MessageID posted;
    };
    // The values 0 and 8 lead to the lobby, while 1 and 5 lead into the first tutorial.
    const Case cases[] = {
        {0, MessageID::Call_UI_Set},
        {1, MessageID::Call_Tutorial_FirstTutorialStart},
        // A first-play tutorial that stopped at group 5 goes on, not to the lobby.
        {5, MessageID::Call_Tutorial_FirstTutorialStart},
        {8, MessageID::Call_UI_Set},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.firstTutorial);
        TutorialDataManager::Instance().FirstTutorialType = c.firstTutorial;
        recorder->Clear();
        GameObject* window = GameObject::Create("UIIntro");
        GameObject* button = GameObject::Create("Button", window);
        auto* label = GameObject::Create("TouchToStart", window)->AddComponent<engine::ui::Text>();
        auto* direction = window->AddComponent<UIDirection_Intro>();
        // Both parts are set before the first frame, in which Start switches the button off and
        // makes the label transparent.
        direction->Button = button;
        direction->TouchToStartLabel = label;
        RunFrames(1);
        EXPECT_FALSE(button->ActiveSelf());
        Post(MessageID::Event_Intro_TouchToStart_Ready);
        EXPECT_TRUE(button->ActiveSelf());
        // The ready message is itself recorded, so it is cleared to let the later check expect an
        // empty list.
        recorder->Clear();
        // Half a second is the length of one fade, which takes the alpha from 0 towards 1, so the
        // label is near its brightest here.
        RunSeconds(0.5f);
        EXPECT_GT(label->GetColor().a, 0.5f);
        Post(MessageID::Event_Intro_OnClick_TouchToStart);
        EXPECT_FALSE(button->ActiveSelf());

        Post(MessageID::Event_Login_SyncEnd);
        RunSeconds(1.0f);
        // A second sync message, one second into the wait. If it restarted the wait, the step
        // would come a second late; if it started another, the step would be sent twice.
        Post(MessageID::Event_Login_SyncEnd);
        RunSeconds(0.9f);
        // About 1.9 seconds after the first sync message the two-second wait is still running, so
        // nothing may have been sent.
        EXPECT_TRUE(recorder->Ids().empty());
        // Runs well past three seconds after the first message, when a routine started by the
        // second would also have finished. Exactly one entry therefore proves that there was one
        // routine.
        RunSeconds(2.5f);
        ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{c.posted}));
        if (c.posted == MessageID::Call_UI_Set)
            EXPECT_EQ(recorder->Messages()[0].data.ValueOr(std::string()), "UILobby_01");
        GameObject::Destroy(window);
        RunFrames(1);
    }
}

// The tutorial test panel starts the login as a touch does; once signed in, the chosen group
// starts in the test mode, or the tutorials are reset and the lobby follows.
TEST_F(IntroTest, TutorialTestPanelStartsTheLoginInTestModeOrWithAReset)
{
    // One row per kind of panel button; `resets` is the number of network requests expected after
    // the sign-in.
    struct Case
    {
        int32_t index;
        bool testMode;
        MessageID after; // two seconds after the sign-in
        size_t resets;   // the empty tutorial list sent
    };
    const Case cases[] = {
        {3, true, MessageID::Call_Tutorial_FirstTutorialStart_Manual, 0},
        {UIIntro::ResetTutorialIndex, false, MessageID::Call_UI_Set, 1},
    };
    // These ids are not in the fixture's list, so they are added before any case runs.
    recorder->Listen(MessageID::Call_InputEvent_Lock);
    recorder->Listen(MessageID::Event_Intro_OnClick_TouchToStart);
    recorder->Listen(MessageID::Call_Tutorial_FirstTutorialStart_Manual);
    recorder->Listen(MessageID::Request_Net_Packet);
    // Agreement and a guest account take the title straight to the prompt, so no popup message
    // mixes with the ones checked.
    SaveManager::SetInt(SaveManager::Key::ZRAgree, 1);
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(Type_Account::Guest));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.index);
        // The list starts with two entries, so an empty list afterwards can only come from the
        // reset.
        TutorialDataManager::Instance().SetTutorials({1008, 103});
        GameObject* window = GameObject::Create("UIIntro");
        GameObject* panel = GameObject::Create("TutorialTest", window);
        auto* intro = window->AddComponent<UIIntro>();
        intro->TutorialTest = panel;
        // Both components are needed: UIIntro carries out the reset at the sync end, and
        // UIDirection_Intro sends the next step two seconds later.
        window->AddComponent<UIDirection_Intro>();
        // Lets the title's opening messages go by before the recorder is cleared.
        RunSeconds(2.1f);
        EXPECT_FALSE(panel->ActiveSelf());
        recorder->Clear();

        intro->OnClickTutorial(c.index);
        RunFrames(1);
        // The order matters here as well: the input lock has to go out before the touch message.
        EXPECT_EQ(recorder->Ids(),
                  (std::vector<MessageID>{MessageID::Call_InputEvent_Lock, MessageID::Event_Intro_OnClick_TouchToStart}));
        EXPECT_EQ(recorder->Messages()[1].senderAtDelivery, nullptr) << "posted as a touch is";
        // The mode is already set when the click returns, not at the sign-in; for index 10 it must
        // stay off.
        EXPECT_EQ(TutorialDataManager::Instance().IsTestMode(), c.testMode);
        if (c.testMode)
            EXPECT_EQ(TutorialDataManager::Instance().FirstTutorialType, c.index);
        recorder->Clear();

        Post(MessageID::Event_Login_SyncEnd);
        RunSeconds(2.1f);
        // Group 3 expects no request and index 10 exactly one, although both send the same touch
        // message.
        EXPECT_EQ(Count(MessageID::Request_Net_Packet), static_cast<int>(c.resets));
        EXPECT_EQ(TutorialDataManager::Instance().CheckTutorials().empty(), c.resets > 0);
        EXPECT_EQ(Count(c.after), 1);
        // The normal first-tutorial start must stay out of both cases: test mode uses the manual
        // message, and after the reset no first tutorial is due.
        EXPECT_EQ(Count(MessageID::Call_Tutorial_FirstTutorialStart), 0);
        GameObject::Destroy(window);
        RunFrames(1);
        // The manager outlives the window. Without this the reset case, which runs second, would
        // still be in test mode and would not reach the lobby.
        TutorialDataManager::Instance().EndTestMode();
        TutorialDataManager::Instance().IsTutorialPlay = false;
        TutorialDataManager::Instance().FirstTutorialType = 0;
    }
}

// The first frame: tap effects, the title music a second later, a heroine's title voice drawn
// from the voice rows, then the logo; the version label names the run's environment.
TEST_F(IntroTest, TheFirstFrameStartsTheSoundsAndTheLabelNamesTheEnvironment)
{
    model_testing::FixtureTables tables;
    // Three rows with different names, so the drawn voice can be checked against a known set.
    tables.Set<Table_Voice>("id,etc_name\n1,voice_a_name\n2,voice_b_name\n3,voice_c_name\n");
    tables.Load();
    // With both values stored the title goes straight to the prompt, so all its first-frame
    // messages can be compared as one list.
    SaveManager::SetInt(SaveManager::Key::ZRAgree, 1);
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(Type_Account::Guest));
    // Added to the fixture's list, so the sound and touch-effect messages take their place in the
    // recorded order.
    for (MessageID id : {MessageID::Call_TouchFx_Enable, MessageID::Call_Audio_PlayBGM_Intro,
                         MessageID::Call_Audio_Voice_Force})
        recorder->Listen(id);
    struct Case
    {
        int32_t serverType;
        const char* label;
    };
    // Types 1 and 10 each have their own ending on the label, while 5 gets the same plain label as
    // 0.
    for (const Case c : {Case{0, "v1.23.0 kqm"}, Case{1, "v1.23.0 kqmB"}, Case{10, "v1.23.0 kqmA"}, Case{5, "v1.23.0 kqm"}})
    {
        SCOPED_TRACE(c.serverType);
        // Set before the window is created, because Start reads the type once for the label.
        GameDefine::Instance().ServerType = c.serverType;
        recorder->Clear();
        GameObject* window = GameObject::Create("UIIntro");
        auto* version = GameObject::Create("Version", window)->AddComponent<engine::ui::Text>();
        window->AddComponent<UIIntro>()->Version = version;
        RunFrames(2);
        EXPECT_EQ(version->GetText(), c.label);
        // The music is missing from this list on purpose: it is posted with a delay of one second
        // and must not arrive in the first two frames.
        ASSERT_EQ(recorder->Ids(),
                  (std::vector<MessageID>{MessageID::Call_TouchFx_Enable, MessageID::Call_Audio_Voice_Force,
                                          MessageID::Call_Intro_Show, MessageID::Call_Intro_ShowTouchToStart}));
        const std::string voice = recorder->Messages()[1].data.ValueOr(std::string());
        // The row is drawn at random, so any of the three names passes, but an empty one does not.
        EXPECT_TRUE(voice == "voice_a_name" || voice == "voice_b_name" || voice == "voice_c_name") << voice;
        // With the two frames already run this makes 62, just past the 60 of the music delay.
        RunSeconds(1.0f);
        ASSERT_EQ(Count(MessageID::Call_Audio_PlayBGM_Intro), 1);
        EXPECT_EQ(recorder->Messages().back().data.ValueOr(Audio::None), Audio::bgm_ui_intro);
        GameObject::Destroy(window);
        RunFrames(1);
    }
    // Puts the shared setting back, so later tests do not see the last case's type.
    GameDefine::Instance().ServerType = 0;
}

// The developer parts of the title exist only in development builds: the tutorial test panel
// with its reset button, and the developer account panel.
class IntroTemplateTest : public ui_testing::UIFrameworkTest
{
protected:
    // The templates read the stored sign-in kind, so in-memory storage is set up before any of
    // them is built.
    IntroTemplateTest() { SaveManager::SetSecureStorage(platform::SecureStorage::InMemory()); }
};

// Builds the real title template and looks for the panels by name and component. The account link
// must be there in both kinds of build.
TEST_F(IntroTemplateTest, OnlyDevelopmentBuildsCarryTheDeveloperPanels)
{
    RegisterIntroTemplates();
    engine->BeginBuild();
    GameObject* title = engine::Templates::Instantiate("UI/UIIntro", canvasObject);
    engine->EndBuild();
    ASSERT_NE(title, nullptr);
    auto* intro = title->GetComponent<UIIntro>();
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(title->FindInChildren("AccountLink"), nullptr);
    EXPECT_NE(title->FindInChildren("AccountLink")->GetComponent<UIIntro_SignIn_AccountLink>(), nullptr);
#ifdef GC_DEV_TOOLS
    // An ASSERT, as the next line reaches through this reference.
    ASSERT_TRUE(intro->TutorialTest);
    // The number in the name matches UIIntro::ResetTutorialIndex, which is 10.
    EXPECT_NE(intro->TutorialTest->Find("Tutorial10"), nullptr) << "the reset button";
    EXPECT_EQ(title->GetComponentsInChildren<UIIntro_Dev>(true).size(), 1u);
#else
    // In other builds the parts must not exist at all; being switched off is not enough, so the
    // search by name has to find nothing.
    EXPECT_FALSE(intro->TutorialTest);
    EXPECT_EQ(title->FindInChildren("TutorialTest"), nullptr);
    EXPECT_EQ(title->FindInChildren("Tutorial10"), nullptr);
    EXPECT_EQ(title->FindInChildren("UIIntro_Dev"), nullptr);
#endif
}

// The account link button follows the stored sign-in kind.
TEST_F(IntroTemplateTest, TheAccountLinkFollowsTheSignInKind)
{
    RegisterIntroTemplates();
    struct Case
    {
        Type_Account stored;
        bool shown;
        bool guestImage;
    };
    // Facebook is the row where the button keeps the template's own state: it stays on, but
    // without the guest image.
    const Case cases[] = {
        {Type_Account::None, false, false},  {Type_Account::Guest, true, true},
        {Type_Account::Google, false, false}, {Type_Account::Facebook, true, false},
    };
    auto* recorder = Record({MessageID::Call_UI_Push_Popup});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.stored));
        // Must come before the template is built, since the button takes its state during the
        // build and not only on its first frame.
        SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(c.stored));
        engine->BeginBuild();
        GameObject* title = engine::Templates::Instantiate("UI/UIIntro", canvasObject);
        engine->EndBuild();
        GameObject* link = title->FindInChildren("AccountLink");
        ASSERT_NE(link, nullptr);
        // The frame the title is built on is drawn as it is: the button already as it stays,
        // and neither the touch prompt nor the sign-in line, which share a place.
        EXPECT_EQ(link->ActiveSelf(), c.shown) << "on the first frame";
        // Checked before any frame has run, so this covers the template's own call and not the one
        // made in Start.
        EXPECT_EQ(link->FindInChildren("Account_Guest")->ActiveSelf(), c.guestImage) << "on the first frame";
        EXPECT_FALSE(title->FindInChildren("TouchToStart")->ActiveSelf());
        EXPECT_FALSE(title->FindInChildren("Loading")->ActiveSelf());
        // This frame runs the button's Start, which applies the kind a second time; the same
        // checks show that nothing changes.
        RunFrames(1);
        EXPECT_EQ(link->ActiveSelf(), c.shown);
        EXPECT_EQ(link->FindInChildren("Account_Guest")->ActiveSelf(), c.guestImage);
        GameObject::Destroy(title);
        RunFrames(1);
    }
    // The click test needs a visible button, and the guest kind is one that shows it.
    SaveManager::SetInt(SaveManager::Key::ZRLoginType, static_cast<int32_t>(Type_Account::Guest));
    engine->BeginBuild();
    GameObject* title = engine::Templates::Instantiate("UI/UIIntro", canvasObject);
    engine->EndBuild();
    RunFrames(1);
    title->FindInChildren("AccountLink")->GetComponent<UIIntro_SignIn_AccountLink>()->OnClick();
    RunFrames(2);
    // The loop above sends no popup request: its titles are destroyed after one frame, long before
    // the two-second popup delay ends. The single request therefore comes from the click.
    ASSERT_EQ(recorder->Count(MessageID::Call_UI_Push_Popup), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), "Popup_AccountLinkage");
    // Removes the stored kind, so it does not remain for whatever reads the storage next.
    SaveManager::DeleteKey(SaveManager::Key::ZRLoginType);
}

} // namespace
