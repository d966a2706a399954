/*
 * Runs the scene switcher in a live engine, frame by frame, against a curtain that answers at
 * once. The fixture registers the scenes and loads the first one, whose factory puts the bus
 * runner, controller, curtain and recorder on one persistent root. Tests send requests straight
 * onto the bus, let the queued hand-shake play out over a few frames, then compare the recorded
 * messages and the scenes left loaded. A reset runs that factory again, which points the fixture's
 * controller and recorder at the new objects.
 */
#include "boot/SceneController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boot/SceneFactories.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "model/UIStateInfoManager.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

/// The scene curtain reduced to its hand-shake: it closes for a load and on
/// Event_SceneChange_Start_ActionBegin, and opens on Event_SceneChange_End, each in one frame.
class InstantCurtain : public MessageListener
{
public:
    // The else branch covers both a load request and Event_SceneChange_Start_ActionBegin, so a
    // further id subscribed below would also be answered as a closed curtain. It answers a load
    // request even when the controller drops it, since the curtain knows nothing of `_loading`.
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Event_SceneChange_End)
            SendMessage(MessageID::Event_SceneChange_End_ActionEnd);
        else
            SendMessage(MessageID::Event_SceneChange_Start_ActionEnd);
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        // Push and back are left out on purpose: a change of that kind completes here only if the
        // controller itself sends Event_SceneChange_Start_ActionBegin.
        AddListener(MessageID::Call_Scene_Load);
        AddListener(MessageID::Event_SceneChange_Start_ActionBegin);
        AddListener(MessageID::Event_SceneChange_End);
    }
};

// The timeline tests compare the recorder's whole list, and one reads a message by its index, so
// adding an id here can change what they must expect.
const std::vector<MessageID> Watched = {
    MessageID::Call_InputEvent_Lock,       MessageID::Call_InputEvent_Unlock,
    MessageID::Event_SceneChange_Start,    MessageID::Event_SceneChange_End,
    MessageID::Event_Scene_PopEnd,         MessageID::Event_SceneChange_End_ActionEnd,
    MessageID::Call_UI_Set,                MessageID::Call_Battle_LoadingStart};

class SceneControllerTest : public engine::testing::EngineTest
{
protected:
    // The null pointer becomes an empty function, which the other constructor tests for and skips.
    SceneControllerTest() : SceneControllerTest(nullptr) {}
    /// `registerOwn` registers the test's own scenes, before the placeholders take the rest.
    explicit SceneControllerTest(const std::function<void(engine::Engine&)>& registerOwn)
    {
        if (registerOwn)
            registerOwn(*engine);
        // This must run before the load below, because it is what sets FirstSceneName(). The
        // factory captures the fixture, which therefore has to outlive every load of the first
        // scene, the one in a reset included.
        SceneFactories::Register(*engine, [this](engine::Scene&) { BuildFirstScene(); });
        engine->LoadScene(SceneController::FirstSceneName(), false);
        RunFrames(1);
    }

    // The first scene of the tests: the bus runner, the controller, the curtain and a recorder
    // on one persistent root, as the client's first scene has them.
    void BuildFirstScene()
    {
        // Counts the builds, so the reset test can tell a real reload (2) from a first scene that
        // merely survived (1).
        ++firstSceneBuilds;
        engine::GameObject* root = engine::GameObject::Create(SceneController::FirstSceneName());
        root->AddComponent<MessageController>();
        controller = root->AddComponent<SceneController>();
        root->AddComponent<InstantCurtain>();
        recorder = root->AddComponent<BusRecorder>(Watched);
        // Moves the root to the persistent scene, so later loads leave it alone and
        // LoadedSceneNames() does not list it.
        engine->DontDestroyOnLoad(root);
    }

    // Delivery happens inside the call, so what the controller sends immediately in answer is
    // recorded in the frame of the request.
    void Send(MessageID id, const engine::Payload& data = {}) { MessageManager::SendMessageImmediate(id, data); }
    void Load(SceneName scene) { Send(MessageID::Call_Scene_Load, scene); }
    /// Frames enough for any change to end.
    void Settle() { RunFrames(12); }
    // Gives an empty string when no scene is current, as after a pop, so tests can compare names
    // without a null check.
    std::string Current() const
    {
        engine::GameObject* root = controller->CurrentScene();
        return root != nullptr ? root->Name() : std::string();
    }
    // Scenes without root objects are skipped, which leaves out the first scene once its only root
    // has become persistent.
    std::vector<std::string> LoadedSceneNames() const
    {
        std::vector<std::string> names;
        for (engine::Scene* scene : engine->LoadedScenes())
            if (scene->RootCount() > 0 && scene != &engine->PersistentScene())
                names.push_back(scene->Name());
        return names;
    }

    ui_testing::GameLogRecorder gameLog;
    int firstSceneBuilds = 0;
    SceneController* controller = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(SceneControllerTest, AFirstLoadRunsFrameByFrameAndDeliversItsQueueBeforeTheEnd)
{
    // Both deliveries are queued before any load is asked for; they must come out in this order,
    // and not before the new root is current.
    Send(MessageID::Call_Scene_MesssageAfterLoad,
         std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_Set, engine::Payload("UILogo")));
    Send(MessageID::Call_Scene_MesssageAfterLoad,
         std::make_shared<Msg_DeliveryData>(MessageID::Call_Battle_LoadingStart, engine::Payload()));
    // A payload of the wrong type must add nothing to the queue; the exact timeline below would
    // show any extra message.
    Send(MessageID::Call_Scene_MesssageAfterLoad, engine::Payload("not a delivery"));
    std::vector<std::string> rootAtDelivery;
    // Current() is read at the moment of each delivery, because after Settle() it would no longer
    // show whether the root was set in time.
    recorder->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received& m)
        {
            if (m.id == MessageID::Call_UI_Set || m.id == MessageID::Call_Battle_LoadingStart)
                rootAtDelivery.push_back(Current());
        });
    // Taken just before the request, so the frames in the timeline are relative: a message in
    // frame start + 4 is listed as 4.
    const int64_t start = engine::Time::FrameCount();
    Load(SceneName::LogoScene);
    Settle();

    // Which message arrived in which frame after the request (0: during the request).
    std::vector<std::pair<MessageID, int64_t>> timeline;
    for (const auto& m : recorder->Messages())
        timeline.emplace_back(m.id, m.frame - start);
    const std::vector<std::pair<MessageID, int64_t>> expected = {
        {MessageID::Call_InputEvent_Lock, 0},
        {MessageID::Event_SceneChange_Start, 0},
        // curtain closed at 1; the routine waits a frame, loads at 2, finds the root at 3
        {MessageID::Call_UI_Set, 4},
        {MessageID::Call_Battle_LoadingStart, 4},
        {MessageID::Event_SceneChange_End, 5},
        {MessageID::Event_SceneChange_End_ActionEnd, 6},
        {MessageID::Call_InputEvent_Unlock, 6},
    };
    EXPECT_EQ(timeline, expected);
    EXPECT_EQ(rootAtDelivery, (std::vector<std::string>{"LogoScene", "LogoScene"}));
    // Index 4 is Event_SceneChange_End, after the lock, the start and the two deliveries; its
    // payload is the name of the scene that arrived.
    EXPECT_EQ(recorder->Messages()[4].data.ValueOr<std::string>({}), "LogoScene");
    EXPECT_EQ(recorder->Messages()[4].senderAtDelivery, controller);
    EXPECT_EQ(Current(), "LogoScene");
    EXPECT_EQ(engine->ActiveScene()->Name(), "LogoScene");
    EXPECT_FALSE(controller->IsLoading());
#ifdef GC_DEV_TOOLS
    EXPECT_EQ(gameLog.Count("LogoScene"), 1u) << "development builds log one line per completed change";
#else
    EXPECT_EQ(gameLog.Count("LogoScene"), 0u);
#endif

    // Nothing was current before: nothing unloaded, so back has no target.
    EXPECT_EQ(controller->PreLoadedSceneName(), "");
    // Clearing the recorder makes the count below cover the back request alone. With no remembered
    // scene it must be turned down before a start is announced.
    recorder->Clear();
    Send(MessageID::Call_Scene_Back);
    Settle();
    EXPECT_EQ(recorder->Count(MessageID::Event_SceneChange_Start), 0u);
    EXPECT_EQ(Current(), "LogoScene");
}

// A load that replaces a scene takes no frame more than the first one: the old scene's
// objects go at the end of the frame that unloads it, before the frame's wait ends.
TEST_F(SceneControllerTest, ALoadThatReplacesASceneKeepsTheFirstLoadsFrames)
{
    Load(SceneName::LogoScene);
    Settle();
    recorder->Clear();
    const int64_t start = engine::Time::FrameCount();
    bool oldRootGoneAtEnd = false;
    // The loaded scenes are compared while the end message is being delivered; a check after
    // Settle() would also pass if the old root went some frames too late.
    recorder->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received& m)
        {
            if (m.id == MessageID::Event_SceneChange_End)
                oldRootGoneAtEnd = LoadedSceneNames() == std::vector<std::string>{"LobbyScene"};
        });
    Load(SceneName::LobbyScene);
    Settle();
    std::vector<std::pair<MessageID, int64_t>> timeline;
    for (const auto& m : recorder->Messages())
        timeline.emplace_back(m.id, m.frame - start);
    const std::vector<std::pair<MessageID, int64_t>> expected = {
        {MessageID::Call_InputEvent_Lock, 0},
        {MessageID::Event_SceneChange_Start, 0},
        {MessageID::Event_SceneChange_End, 5},
        {MessageID::Event_SceneChange_End_ActionEnd, 6},
        {MessageID::Call_InputEvent_Unlock, 6},
    };
    EXPECT_EQ(timeline, expected);
    EXPECT_TRUE(oldRootGoneAtEnd);
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"LobbyScene"});
    EXPECT_EQ(controller->PreLoadedSceneName(), "LogoScene");
}

TEST_F(SceneControllerTest, ASecondLoadInTheSameFrameIsDroppedAndInputUnlocksOnce)
{
    Load(SceneName::LogoScene);
    Load(SceneName::LobbyScene);
    Settle();
    // The dropped request still sends its lock, so two locks meet one unlock. The curtain answers
    // both requests with Event_SceneChange_Start_ActionEnd, and `_loadRunning` keeps the second
    // answer from starting another load.
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Lock), 2u);
    EXPECT_EQ(recorder->Count(MessageID::Event_SceneChange_Start), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"LogoScene"});

    // The next change replaces the scene and remembers it for back.
    Load(SceneName::LobbyScene);
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"LobbyScene"});
    EXPECT_EQ(controller->PreLoadedSceneName(), "LogoScene");
}

TEST_F(SceneControllerTest, PopThenLoadUnloadsNothingAndBackLeadsBeforeThePoppedScene)
{
    Load(SceneName::LogoScene);
    Settle();
    Load(SceneName::LobbyScene);
    Settle();
    recorder->Clear();

    // At this point LobbyScene is current and LogoScene is remembered. The pop removes LobbyScene
    // without remembering it.
    Send(MessageID::Call_Scene_Pop);
    Settle();
    EXPECT_EQ(recorder->Count(MessageID::Event_Scene_PopEnd), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Event_SceneChange_End), 0u) << "no curtain for a pop";
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{});
    EXPECT_EQ(controller->CurrentScene(), nullptr);

    // With nothing current there is nothing to unload, so the remembered name stays LogoScene. The
    // back request then loads LogoScene and unloads BattlePvPScene, which becomes the remembered
    // one.
    Load(SceneName::BattlePvPScene);
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"BattlePvPScene"});
    EXPECT_EQ(controller->PreLoadedSceneName(), "LogoScene") << "the load after a pop unloaded nothing";

    Send(MessageID::Call_Scene_Back);
    Settle();
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{"LogoScene"});
    EXPECT_EQ(controller->PreLoadedSceneName(), "BattlePvPScene");
}

// One request that does not close the curtain by itself, with the scene that must be current
// afterwards; `name` becomes the suffix of the test's name.
struct RequestCase
{
    const char* name;
    MessageID request;
    std::string expectedScene;
};

class SceneControllerRequestTest : public SceneControllerTest, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(SceneControllerRequestTest, PushAndBackCloseTheCurtainAndComplete)
{
    Load(SceneName::LogoScene);
    Settle();
    Load(SceneName::LobbyScene);
    Settle();
    recorder->Clear();

    // Both requests carry BattleStageScene. Push goes there, while back ignores the payload and
    // returns to LogoScene, the scene unloaded last.
    Send(GetParam().request, SceneName::BattleStageScene);
    Settle();
    EXPECT_EQ(Current(), GetParam().expectedScene);
    EXPECT_EQ(recorder->Count(MessageID::Event_SceneChange_End), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(controller->IsLoading());

    // This load would be dropped if the change before it had left `_loading` set.
    Load(SceneName::BattleMazeScene);
    Settle();
    EXPECT_EQ(Current(), "BattleMazeScene") << "a later change is accepted";
}

INSTANTIATE_TEST_SUITE_P(Requests, SceneControllerRequestTest,
                         ::testing::Values(RequestCase{"Push", MessageID::Call_Scene_Push, "BattleStageScene"},
                                           RequestCase{"Back", MessageID::Call_Scene_Back, "LogoScene"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tutorial battle's scene builds a root under another name than the scene's.
class SceneControllerRootlessTest : public SceneControllerTest
{
protected:
    SceneControllerRootlessTest()
        : SceneControllerTest([](engine::Engine& e) {
              // Registered ahead of the placeholders, so SceneFactories::Register finds the name
              // taken and leaves this factory in place.
              e.RegisterScene("BattleTutorialScene", [](engine::Scene&) { engine::GameObject::Create("Elsewhere"); });
          })
    {
    }
};

// Follows one delivery across two loads: the first finds no root and must keep it queued, the
// second completes and must post it. The recorder is not cleared in between, so the count of
// Call_UI_Set goes from 0 to 1.
TEST_F(SceneControllerRootlessTest, ASceneWithoutItsRootIsLoggedAndTheChangeStillEnds)
{
    Send(MessageID::Call_Scene_MesssageAfterLoad,
         std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_Set, engine::Payload("kept")));
    Load(SceneName::BattleTutorialScene);
    Settle();
    EXPECT_EQ(gameLog.Count("Load Scene : NULL !!! [BattleTutorialScene]"), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(recorder->Count(MessageID::Event_SceneChange_End_ActionEnd), 1u) << "the curtain opened";
    EXPECT_EQ(recorder->Count(MessageID::Call_UI_Set), 0u) << "the queue waits for a completed load";
    EXPECT_FALSE(controller->IsLoading());

    Load(SceneName::LogoScene);
    Settle();
    EXPECT_EQ(Current(), "LogoScene");
    EXPECT_EQ(recorder->Count(MessageID::Call_UI_Set), 1u);
}

TEST_F(SceneControllerTest, AResetReachesEverySubscriberAndReloadsTheFirstSceneAlone)
{
    Load(SceneName::LobbyScene);
    Settle();
    // This entry and the stopped time below are state the reset has to undo; both are checked
    // again once Call_Game_Reset has gone out.
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount, int32_t{3});
    engine::Time::SetTimeScale(0.0f);

    // Two subscribers later in the chain than the controller, which clears the bus: one in the
    // loaded scene, one on the persistent root. The last sends a message a live listener was
    // subscribed to: after the clear, nobody hears it.
    engine::GameObject* lobby = controller->CurrentScene();
    auto* inScene = lobby->AddComponent<BusRecorder>(std::vector<MessageID>{MessageID::Call_Game_Reset});
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<BusRecorder>(
        std::vector<MessageID>{MessageID::Event_InfoUpdate_UserData});
    RunFrames(1);
    auto* onRoot = controller->GameObject().AddComponent<BusRecorder>(std::vector<MessageID>{MessageID::Call_Game_Reset});
    RunFrames(1);
    // The recorders go with the reset; what they heard is kept here.
    int inSceneHeard = 0;
    int onRootHeard = 0;
    // Starts at -1, so the 0 expected later can only come from the reaction having run and counted
    // nothing.
    int lateHeard = -1;
    inScene->SetReaction([&](BusRecorder&, const BusRecorder::Received&) { ++inSceneHeard; });
    onRoot->SetReaction(
        [&](BusRecorder&, const BusRecorder::Received&)
        {
            ++onRootHeard;
            // Sent immediately and counted on the next line, while the listener still exists; a
            // queued message would arrive too late for this check.
            MessageManager::SendMessageImmediate(MessageID::Event_InfoUpdate_UserData);
            lateHeard = static_cast<int>(listener->Count(MessageID::Event_InfoUpdate_UserData));
        });
    // The reset overwrites `controller` with the new object, so the old one is held by a reference
    // that turns null when its object is destroyed.
    const engine::Ref<SceneController> oldController(controller);

    Send(MessageID::Call_Scene_ResetReady);
    // Stops as soon as the last subscriber has heard the reset, so the checks that follow see the
    // state before the reload has replaced the recorders.
    ASSERT_TRUE(RunUntil(10, [&] { return onRootHeard > 0; }));
    EXPECT_EQ(inSceneHeard, 1);
    EXPECT_EQ(onRootHeard, 1);
    EXPECT_EQ(lateHeard, 0) << "the bus was cleared during the delivery";
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(UIStateInfoManager::Key::MaxEventStagePlayCount));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    Settle();
    EXPECT_FALSE(oldController) << "the persistent root went with the reset";
    EXPECT_EQ(firstSceneBuilds, 2);
    EXPECT_EQ(LoadedSceneNames(), std::vector<std::string>{}) << "only the first scene's persistent root";
    // A count of one shows that the old persistent root is gone and the new one is not doubled;
    // the next check shows that it belongs to the new controller.
    ASSERT_EQ(engine->PersistentScene().RootCount(), 1u);
    EXPECT_EQ(engine->PersistentScene().Roots()[0], &controller->GameObject());

    // The new controllers work: a load goes through.
    Load(SceneName::LogoScene);
    Settle();
    EXPECT_EQ(Current(), "LogoScene");
}

TEST_F(SceneControllerTest, EveryNamedSceneHasARootOfItsNameWithALabel)
{
    for (SceneName scene : {SceneName::LogoScene, SceneName::LoginScene, SceneName::LobbyScene,
                            SceneName::BattleStageScene, SceneName::BattlePvPScene, SceneName::BattleTutorialScene,
                            SceneName::BattleMazeScene})
    {
        Load(scene);
        Settle();
        // An assertion rather than an expectation: after a failed load CurrentScene() may be null,
        // and the next line dereferences it.
        ASSERT_EQ(Current(), EnumToString(scene));
        EXPECT_NE(controller->CurrentScene()->Find(SceneFactories::LabelKey(scene)), nullptr) << EnumToString(scene);
    }
    EXPECT_TRUE(engine->HasScene("MainScene"));
    EXPECT_FALSE(engine->HasScene("None"));
}

} // namespace
