#include "team/UIPvPTeam_Button_GetTeamInfo.h"

#include <algorithm>

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/UIStateInfoManager.h"
#include "ui/UICommonContentNotice.h"
#include "ui/kit/Helpers.h"

void UIPvPTeam_Button_GetTeamInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UITeam_List"));
}
