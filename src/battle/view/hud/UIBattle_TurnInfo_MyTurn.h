#pragma once
// Lights up for its side's team turns and dims for the other side's; hidden between phases.

#include <cstdint>

#include "core/MessageListener.h"

/// Lights up for its side's team turns and dims for the other side's; hidden between phases.
/// The my-turn indicator takes its group from the heroines, the enemy-turn indicator from the
/// monsters or the PvP enemies.
class UIBattle_TurnInfo_MyTurn : public MessageListener
{
public:
    static constexpr float OriginAlpha = 1.0f;
    static constexpr float DisableAlpha = 0.5f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    virtual bool IsEnemyIndicator() const { return false; }

private:
    int32_t _checkGroupID = 0;
};
