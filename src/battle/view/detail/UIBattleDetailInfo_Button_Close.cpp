/*
 * A click asks the UI to pop the current screen; neither a window name nor a unit is sent.
 */
#include "battle/view/detail/UIBattleDetailInfo_Button_Close.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/CharacterGroupID.h"
#include "battle/view/detail/DetailParts.h"
#include "engine/GameObject.h"

using detail_parts::Show;

void UIBattleDetailInfo_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
