#pragma once
// Test support: the scene curtain reduced to its hand-shake with the scene switcher.

#include "core/MessageListener.h"

namespace user_testing
{

/// Closes for a load and on Event_SceneChange_Start_ActionBegin, opens on
/// Event_SceneChange_End, each step answered one frame later.
class ScriptedCurtain : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        SendMessage(msgID == MessageID::Event_SceneChange_End ? MessageID::Event_SceneChange_End_ActionEnd
                                                              : MessageID::Event_SceneChange_Start_ActionEnd);
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Call_Scene_Load);
        AddListener(MessageID::Event_SceneChange_Start_ActionBegin);
        AddListener(MessageID::Event_SceneChange_End);
    }
};

} // namespace user_testing
