/*
 * Plays both curtains on simulated frames and compares, window by window, the exact list of
 * messages each one causes. The fixture builds a curtain with its figure, and After clears the
 * recorder, lets real time pass and returns what was heard. Because each window starts from an
 * empty list, the tests depend on the order and length of the windows before them. The last test
 * covers the input switch that the lock and unlock messages work on.
 */
#include "ui/UIChangeAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "ui/InputEventController.h"
#include "ui/UISceneChangeAction.h"
#include "ui/testing/CurtainFixture.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using Lines = std::vector<std::string>;

class CurtainTest : public ui_testing::UIFrameworkTest
{
protected:
    CurtainTest()
    {
        // The recorder hears only these messages, so the expected lists leave out others, such as
        // the show and hide requests.
        rec = Record({MessageID::Call_InputEvent_Lock, MessageID::Call_InputEvent_Unlock,
                      MessageID::Event_ChangeAction_Showed, MessageID::Event_ChangeAction_Hidden,
                      MessageID::Event_SceneChange_Start, MessageID::Event_SceneChange_Start_ActionEnd,
                      MessageID::Event_SceneChange_End, MessageID::Event_SceneChange_End_ActionEnd,
                      MessageID::Event_StageLobby_Enter});
    }

    UIChangeAction* ScreenCurtain()
    {
        figure = ui_testing::MakeCurtainFigure(canvasObject, "ScreenFx");
        engine->BeginBuild();
        auto* curtain =
            engine::GameObject::Create("UIChangeAction", canvasObject)->AddComponent<UIChangeAction>();
        // Assigned before the build ends, because the curtain's AwakeImpl reads the graphic.
        curtain->ScreenFx1 = figure;
        engine->EndBuild();
        return curtain;
    }
    UISceneChangeAction* SceneCurtain()
    {
        figure = ui_testing::MakeCurtainFigure(canvasObject, "SceneFx");
        engine->BeginBuild();
        auto* curtain = engine::GameObject::Create("UISceneChangeAction", canvasObject)
                            ->AddComponent<UISceneChangeAction>();
        curtain->ScreenFx = figure;
        engine->EndBuild();
        return curtain;
    }

    // The messages received while `seconds` of real time pass in steps of 0.05 s.
    Lines After(double seconds)
    {
        rec->Clear();
        // Adding 0.5 rounds to the nearest frame: 0.35 / 0.05 may come out just below 7, and
        // cutting that off would run 6 frames.
        RunFrames(static_cast<int>(seconds / 0.05 + 0.5), 0.05);
        Lines out;
        for (const auto& m : rec->Messages())
            out.emplace_back(EnumToString(m.id));
        return out;
    }
    std::string Playing() const
    {
        // Track 0 has no entry once the tracks are cleared, and an empty name stands for that.
        auto entry = figure->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : std::string();
    }

    engine::skeleton::SkeletonGraphic* figure = nullptr;
    BusRecorder* rec = nullptr;
};

TEST_F(CurtainTest, TheScreenCurtainClosesAndOpensInRealTimeAndAnswersAtOnceWhenAlreadyThere)
{
    ScreenCurtain();
    // Game time stands still for the whole test, so every step of the curtain below has to come
    // from real time.
    engine::Time::SetTimeScale(0.0f);

    // Windows of real time: a message posted in one frame is heard in the next.
    MessageManager::SendMessage(MessageID::Call_ChangeAction_Hide);
    EXPECT_EQ(After(0.1), Lines{"Event_ChangeAction_Hidden"}) << "already open";

    MessageManager::SendMessage(MessageID::Call_ChangeAction_Show);
    EXPECT_EQ(After(0.1), Lines{"Call_InputEvent_Lock"});
    EXPECT_TRUE(figure->GameObject().ActiveSelf());
    EXPECT_EQ(Playing(), "in");
    // The first window ended with "in" still playing; this one reaches its end, which gives the
    // unlock before the report.
    EXPECT_EQ(After(0.5), (Lines{"Call_InputEvent_Unlock", "Event_ChangeAction_Showed"}));

    MessageManager::SendMessage(MessageID::Call_ChangeAction_NewYearShow);
    // The other show message takes the same path, and as no animation starts there is no lock in
    // the list.
    EXPECT_EQ(After(0.1), Lines{"Event_ChangeAction_Showed"}) << "already closed: no second \"in\"";

    MessageManager::SendMessage(MessageID::Call_ChangeAction_Hide);
    // The lock comes with the request, well before the opening animation starts.
    EXPECT_EQ(After(0.1), Lines{"Call_InputEvent_Lock"});
    After(0.35); // 0.45 s after the request arrived
    EXPECT_EQ(Playing(), "in") << "\"out\" waits half a real second";
    // These two frames carry the wait past 0.5 s, so "out" has replaced "in".
    After(0.1);
    EXPECT_EQ(Playing(), "out");
    EXPECT_EQ(After(0.55), (Lines{"Call_InputEvent_Unlock", "Event_ChangeAction_Hidden"}));
    EXPECT_FALSE(figure->GameObject().ActiveSelf());
    // The end of "out" clears the tracks as well as hiding the graphic.
    EXPECT_EQ(Playing(), "");
}

TEST_F(CurtainTest, AScreenCurtainWithoutItsAnimationEndsAtOnce)
{
    ScreenCurtain();
    // The new skeleton has a root bone and no animations, so "in" cannot be found. The run must
    // still end, or input would stay locked.
    figure->Initialize(engine::skeleton::SkeletonData::Parse("empty", R"({"bones": [{"name": "root"}]})"));
    MessageManager::SendMessage(MessageID::Call_ChangeAction_Show);
    EXPECT_EQ(After(0.1),
              (Lines{"Call_InputEvent_Lock", "Call_InputEvent_Unlock", "Event_ChangeAction_Showed"}));
}

TEST_F(CurtainTest, AScreenCurtainWithoutItsGraphicAnswersAtOnce)
{
    ui_testing::GameLogRecorder log;
    engine->BeginBuild();
    engine::GameObject::Create("UIChangeAction", canvasObject)->AddComponent<UIChangeAction>();
    engine->EndBuild();
    MessageManager::SendMessage(MessageID::Call_ChangeAction_Show);
    // There is no lock in the list, because Show gives up on a missing graphic before it locks
    // input.
    EXPECT_EQ(After(0.1), (Lines{"Event_ChangeAction_Showed"})) << "a move waiting for it goes on";
    EXPECT_EQ(log.Count("UIChangeAction: no curtain graphic"), 1u);
}

TEST_F(CurtainTest, TheSceneCurtainWalksTheLoadWithTheSwitcherAndNeverUnlocks)
{
    SceneCurtain();
    bool built = false;
    // The scene's builder sets a flag, so the test can tell that the scene is built only after the
    // curtain has closed.
    engine->RegisterScene("LobbyScene",
                          [&built](engine::Scene&)
                          {
                              built = true;
                              engine::GameObject::Create("LobbyRoot");
                          });
    // Handed over before the load is requested; the wrapped message is expected only when the new
    // scene stands, ahead of Event_SceneChange_End.
    MessageManager::SendMessage(MessageID::Call_Scene_MesssageAfterLoad,
                                std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, 7));
    MessageManager::SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);

    EXPECT_EQ(After(0.1), (Lines{"Call_InputEvent_Lock", "Event_SceneChange_Start"}));
    EXPECT_TRUE(scenes->Loading);
    EXPECT_EQ(After(0.5), Lines{"Event_SceneChange_Start_ActionEnd"});
    EXPECT_TRUE(built);
    // The second lock belongs to the opening, which starts as soon as the end of the change is
    // announced.
    EXPECT_EQ(After(0.1), (Lines{"Event_StageLobby_Enter", "Event_SceneChange_End", "Call_InputEvent_Lock"}));
    EXPECT_EQ(Playing(), "out");
    EXPECT_EQ(After(0.5), Lines{"Event_SceneChange_End_ActionEnd"});
    EXPECT_FALSE(figure->GameObject().ActiveSelf());
    // The end of the opening was posted in the last window; one more frame lets the switcher hear
    // it and finish loading.
    RunFrames(1);
    EXPECT_FALSE(scenes->Loading);
    EXPECT_EQ(scenes->CurrentScene, "LobbyScene");
    // After clears the recorder, so this count covers the last window and the extra frame. The
    // exact lists above already rule out an unlock in the earlier windows.
    EXPECT_EQ(rec->Count(MessageID::Call_InputEvent_Unlock), 0u);

    // A reset's curtain closes the same way and waits for the switcher.
    MessageManager::SendMessage(MessageID::Event_SceneChange_Start_ActionBegin);
    EXPECT_EQ(After(0.6), (Lines{"Call_InputEvent_Lock", "Event_SceneChange_Start_ActionEnd"}));
}

TEST_F(CurtainTest, TheInputSwitchIsNotACounter)
{
    controllers->AddComponent<InputEventController>();
    struct Case
    {
        std::vector<MessageID> sent;
        bool locked;
    };
    // The last message decides. Two locks and one unlock leave input free, where a counter would
    // still stand at 1.
    const std::vector<Case> cases = {
        {{MessageID::Call_InputEvent_Lock}, true},
        {{MessageID::Call_InputEvent_Lock, MessageID::Call_InputEvent_Lock,
          MessageID::Call_InputEvent_Unlock},
         false},
        {{MessageID::Call_InputEvent_Unlock, MessageID::Call_InputEvent_Lock}, true},
        {{MessageID::Call_InputEvent_Unlock, MessageID::Call_InputEvent_Unlock}, false},
    };
    // One controller serves all cases and keeps its state between them, which does no harm as each
    // case ends in a state set by its own last message.
    for (const Case& c : cases)
    {
        for (MessageID id : c.sent)
            MessageManager::SendMessage(id);
        RunFrames(1);
        EXPECT_EQ(engine->InputData().locked, c.locked) << c.sent.size();
    }
}

} // namespace
