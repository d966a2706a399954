#pragma once
// Lends the canvas of the screens to what the lobby shows on top of them.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Canvas;
}

/// On Request_Get_Canvas with a Msg_Canvas_Bingo, answers Response_Get_Canvas with a new
/// record carrying `Canvas` and the request's slot and effect; other payloads are ignored.
/// Without a canvas set, it takes the screens' canvas (the one marked UICanvas) when woken.
class UILobbyCanvas : public MessageListener
{
public:
    engine::Ref<engine::ui::Canvas> Canvas;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
};
