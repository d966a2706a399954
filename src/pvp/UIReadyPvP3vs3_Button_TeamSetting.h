#pragma once

#include <memory>

#include "ui/UIButtonBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;

/// Opens the team editor on the player's group arena teams, with the opponent beside them.
class UIReadyPvP3vs3_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};
