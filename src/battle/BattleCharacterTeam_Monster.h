#pragma once
// The monsters' team in battle.

#include "battle/BattleCharacterTeam.h"

/// The monsters (group 8).
class BattleCharacterTeam_Monster : public BattleCharacterTeam
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};
