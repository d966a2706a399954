/*
 * Ties the back key lock to the popup's lifetime: locked on awake and unlocked on destroy, so the
 * two messages must stay paired.
 */
#include "battle/view/detail/UIBattleDetailInfo_Character_StatPopup.h"

#include "battle/BattleCharacter.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"

void UIBattleDetailInfo_Character_StatPopup::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(MessageID::Call_InputEvent_BackKey_ForceLock);
}

void UIBattleDetailInfo_Character_StatPopup::OnDestroyImpl()
{
    SendMessage(MessageID::Call_InputEvent_BackKey_ForceUnlock);
    UIBase::OnDestroyImpl();
}
