/*
 * A click posts Event_ReadyBattle_NextTeam_Click with no data, so its listener works out which
 * team index comes next.
 */
#include "stage/UICommonSDReadyBattle_NextTeam_Button.h"

#include <string>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"

void UICommonSDReadyBattle_NextTeam_Button::OnClickImpl()
{
    SendMessage(MessageID::Event_ReadyBattle_NextTeam_Click);
}
