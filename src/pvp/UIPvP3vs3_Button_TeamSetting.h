#pragma once

#include "ui/UIButtonBase.h"

/// Hands the group arena model to the team editor and opens it in its 3v3 mode; the
/// tutorial's team message also tells the editor there is no opponent.
class UIPvP3vs3_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
