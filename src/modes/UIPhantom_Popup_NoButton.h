#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIButtonBase.h"

/// The popup's cancel button, for the tower of its popup.
class UIPhantom_Popup_NoButton : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int32_t _towerInfoDataID = 0;
};
