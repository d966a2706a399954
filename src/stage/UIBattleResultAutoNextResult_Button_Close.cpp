/*
 * Posts Call_UI_Pop on a click and touches none of the series' stored keys, which the popup's own
 * Start has already cleared by then.
 */
#include "stage/UIBattleResultAutoNextResult_Button_Close.h"

#include "core/Type_Stage.h"
#include "game/Data_Option.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "platform/Haptics.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

void UIBattleResultAutoNextResult_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
