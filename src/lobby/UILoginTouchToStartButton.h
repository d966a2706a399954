#pragma once
// Hidden when it starts; a click, or the end of the login chain, loads the lobby scene.

#include "core/MessageListener.h"

/// Hidden when it starts; a click, or the end of the login chain, loads the lobby scene.
class UILoginTouchToStartButton : public MessageListener
{
public:
    void OnClick();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
};
