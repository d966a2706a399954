#pragma once

#include <memory>

#include "ui/UIButtonBase.h"

class Data_PvP;
class Data_PvPEnemy;

/// Start: a ticket, then the arena's approval under an input lock (its error unlocks), then
/// the curtain and, once it is up, the battle.
class UIReadyPvP_Button_BattleStart : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
    bool _requested = false; // its start request is out
    bool _loading = false;   // its curtain is up
};
