/*
 * Answers canvas requests over the message bus. Waking settles which canvas to lend, and each
 * readable request gets a reply that pairs this canvas with the request's own fields.
 */
#include "lobby/UILobbyCanvas.h"

#include <memory>

#include "core/Msg_Canvas_Bingo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/UICanvas.h"

void UILobbyCanvas::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Canvas)
        return;
    // If there is no engine or no UICanvas, Canvas stays empty and replies still go out with the
    // empty reference.
    if (engine::Engine* current = engine::Engine::Current())
        if (UICanvas* screens = current->FindObjectOfType<UICanvas>())
            Canvas = screens->GetComponent<engine::ui::Canvas>();
}

void UILobbyCanvas::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Get_Canvas);
}

void UILobbyCanvas::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Request_Get_Canvas)
        return;
    const auto request = data.As<Msg_Canvas_Bingo>();
    if (!request)
        return;
    // A fresh record leaves the sender's request unchanged.
    auto answer = std::make_shared<Msg_Canvas_Bingo>();
    answer->canvas = Canvas;
    answer->SelectIndex = request->SelectIndex;
    answer->effect_Type = request->effect_Type;
    SendMessage(MessageID::Response_Get_Canvas, answer);
}
