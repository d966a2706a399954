#pragma once
// The part of a phase driver the team needs, until the phase driver exists.

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;

/// Closes every unit turn as soon as its checks begin: on `Event_Battle_EndTurnCheckBegin`
/// after a skill's `Event_Battle_EndTurnReady` it posts `Event_Battle_EndTurn` with the unit,
/// which brings its team to the next card.
class ScriptedTurnDriver : public MessageListener
{
public:
    int32_t EndTurnCount = 0;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    engine::Ref<BattleCharacter> _unit;
};
