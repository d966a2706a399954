/*
 * A click sends one push-popup message with the popup's name as a std::string; no state is kept.
 */
#include "stage/UICommonSDReayBattle_TeamForm.h"

#include <string>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "stage/StageWidgets.h"
#include "ui/kit/Helpers.h"

void UICommonSDReayBattle_TeamForm::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UITeam_Main"));
}
