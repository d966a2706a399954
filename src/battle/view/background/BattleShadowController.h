#pragma once
// Puts a ground shadow under every unit.

#include <string>

#include "battle/view/background/BattleShadowPos.h"
#include "core/MessageListener.h"

class BattleCharacter;

/// Gives each new heroine (Event_Battle_CreatedAlly, …CreatedEnemy) and each readied monster
/// (Call_Battle_CreateMonsterInfoMacro, also for one brought back) a copy of the shadow
/// template `ShadowObject`, under the unit's `BattleShadowPos` (or, when its template marks
/// none, its shadow anchor). The shadow darkens with the black screen on a component of its own.
class BattleShadowController : public MessageListener
{
public:
    std::string ShadowObject; // the shadow template's name

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void AddShadow(BattleCharacter& unit);
};
