/*
 * Remembers the unit from the ready message until the check message arrives, then posts the end of
 * turn with it and forgets it.
 */
#include "battle/testing/ScriptedTurnDriver.h"

#include "battle/BattleCharacter.h"

void ScriptedTurnDriver::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_EndTurnReady);
    AddListener(MessageID::Event_Battle_EndTurnCheckBegin);
}

void ScriptedTurnDriver::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Battle_EndTurnReady)
    {
        _unit = BattleCharacter::FromPayload(data);
    }
    else if (msgID == MessageID::Event_Battle_EndTurnCheckBegin)
    {
        // Counts and posts even when no ready message preceded this check; the payload is then
        // built from a null unit.
        ++EndTurnCount;
        SendMessage(MessageID::Event_Battle_EndTurn, BattleCharacter::ToPayload(_unit.Get()));
        _unit = nullptr;
    }
}
