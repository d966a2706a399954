/*
 * A click announces the end of the breakdown first and pops the popup second, without naming it.
 */
#include "battle/view/detail/UIBattleDetailInfo_Character_StatPopup_ExitButton.h"

#include "battle/BattleCharacter.h"
#include "game/GameUtil.h"
#include "engine/ui/Text.h"
#include "model/Data_Character.h"

void UIBattleDetailInfo_Character_StatPopup_ExitButton::OnClickImpl()
{
    SendMessage(MessageID::Call_BattleDetail_StatExit);
    SendMessage(MessageID::Call_UI_Pop);
}
