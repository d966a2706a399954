#pragma once

#include "modes/UISeasonFlowText.h"

/// The tower screens' ticker, from a number of minutes.
class UIPhantomTower_FlowText : public UISeasonFlowText
{
public:
    UIPhantomTower_FlowText() : UISeasonFlowText(150.0f, -60.0f) {}

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
