/*
 * A button that listens for messages as well as handling its own click.
 */
#pragma once

#include "ui/UIButtonBase.h"

class UIPvP3vs3_Button_Ranking : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};
