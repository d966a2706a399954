#pragma once
// The opposing team of heroines in a PvP battle.

#include "battle/BattleCharacterTeam.h"

/// The opposing heroines of a PvP battle (group 4).
class BattleCharacterTeam_Enemy : public BattleCharacterTeam
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
