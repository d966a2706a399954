#pragma once

#include <memory>

#include "ui/UIButtonBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
namespace Network
{
class Packet_Base;
}

/// Start: a 3v3 ticket, then the server's approval under an input lock (its error unlocks),
/// then the rounds reset, the curtain and, once it is up, the first round.
class UIReadyPvP3vs3_Button_BattleStart : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool Starting() const { return _start; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
    std::shared_ptr<Network::Packet_Base> _request;
    bool _start = false;
    bool _loading = false; // its curtain is up
};
