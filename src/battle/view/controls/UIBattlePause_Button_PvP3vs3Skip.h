#pragma once
// Gives up the rest of a 3v3 arena match (Call_PvP3vs3_BattleSkip) on its first click only.

#include "ui/UIButtonBase.h"

/// Gives up the rest of a 3v3 arena match (Call_PvP3vs3_BattleSkip) on its first click only.
/// Shown exactly when Event_Battle_PvP3vs3Play says that the battle is a 3v3 match.
class UIBattlePause_Button_PvP3vs3Skip : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnFirstClickImpl() override;
};
