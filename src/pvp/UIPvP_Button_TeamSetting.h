#pragma once

#include "ui/UIButtonBase.h"

/// Team setting: hands the arena model to the team editor and opens it.
class UIPvP_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
