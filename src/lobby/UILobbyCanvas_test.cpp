// The lobby canvas lends the screens' canvas to the bingo board's effects.

#include <gtest/gtest.h>

#include <memory>

#include "core/Msg_Canvas_Bingo.h"
#include "engine/ui/Canvas.h"
#include "lobby/UILobbyCanvas.h"
#include "ui/UICanvas.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

class LobbyCanvasTest : public ui_testing::UIFrameworkTest
{
};

// Sends one readable request and one with a foreign payload and expects a single answer, so the
// copied fields and the filter on the payload type are checked in one run.
TEST_F(LobbyCanvasTest, AnswersABingoRequestWithTheScreensCanvas)
{
    // Marked before UILobbyCanvas is added, because that component looks for the UICanvas when it
    // wakes.
    canvasObject->AddComponent<UICanvas>();
    engine::GameObject::Create("LobbyScene")->AddComponent<UILobbyCanvas>();
    BusRecorder* answers = Record({M::Response_Get_Canvas});
    auto request = std::make_shared<Msg_Canvas_Bingo>();
    request->SelectIndex = 17;
    request->effect_Type = Msg_Canvas_Bingo::Effect_Type::BOMB;
    MessageManager::Instance().SendImmediate(M::Request_Get_Canvas, nullptr, engine::Payload(request));
    // Another payload is ignored.
    MessageManager::Instance().SendImmediate(M::Request_Get_Canvas, nullptr, engine::Payload(int32_t(3)));
    // The requests are sent at once, but frames run before the count so that an answer delivered
    // later is recorded too.
    RunFrames(2, 0.02);
    ASSERT_EQ(answers->Count(M::Response_Get_Canvas), 1u);
    const auto answer = answers->Messages().front().data.As<Msg_Canvas_Bingo>();
    ASSERT_TRUE(answer);
    EXPECT_NE(answer.get(), request.get()) << "a record of its own";
    EXPECT_EQ(answer->canvas.Get(), canvasObject->GetComponent<engine::ui::Canvas>());
    EXPECT_EQ(answer->SelectIndex, 17);
    EXPECT_EQ(answer->effect_Type, Msg_Canvas_Bingo::Effect_Type::BOMB);
}

} // namespace
