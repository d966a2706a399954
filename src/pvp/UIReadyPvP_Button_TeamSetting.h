#pragma once

#include <memory>

#include "ui/UIButtonBase.h"

class Data_PvP;

/// Opens the team editor on the player's arena teams.
class UIReadyPvP_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP> _pvpData;
};
