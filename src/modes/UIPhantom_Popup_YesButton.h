#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIButtonBase.h"

/// The popup's confirm button, for the tower of its popup; the tutorial presses it.
class UIPhantom_Popup_YesButton : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    int32_t TowerInfoDataID() const { return _towerInfoDataID; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    int32_t _towerInfoDataID = 0;
};
