/*
 * Points the inherited bar at the enemy created and dead messages, and turns a permitted reset
 * click into a reset request.
 */
#include "battle/cards/UIBattleCardSlotController_Enemy.h"

#include "game/Audio.h"

UIBattleCardSlotController_Enemy::UIBattleCardSlotController_Enemy()
{
    _playerSide = false;
    _createdMessage = MessageID::Event_Battle_CreatedEnemy;
    _deadMessage = MessageID::Event_Battle_DeadEnemy;
}

void UIBattleCardSlotController_Enemy::UpdateSlotCountImpl()
{
    DropSlotsAboveCount();
}

void UIBattleCardSlotController_Enemy::OnClickReset()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    if (_autoPlay || _turnPlay)
        return;
    // Blocks input before setting _slotAction, which would make this unforced call a no-op.
    SetEnableInputBlock(true, false);
    _slotAction = true;
    SendMessage(MessageID::Call_Battle_SelectionCardReset);
}
