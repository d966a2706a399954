#include "team/UITeam_Button_FormationDetail.h"

#include "ui/kit/Helpers.h"

#include <algorithm>
#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Charge.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTrade.h"
#include "model/Data_User.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Formation_Info.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"

namespace
{

using TeamInfo = UITeamWindowRecords::TeamInfo;

} // namespace

// The detail button and popup -----------------------------------------------------------------

void UITeam_Button_FormationDetail::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_UpdateTeamInfo);
}

void UITeam_Button_FormationDetail::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
        if (auto team = data.As<UITeamWindowRecords::TeamInfo>())
            _teamInfo = team;
}

void UITeam_Button_FormationDetail::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_TeamFormation_TeamInfo, engine::Payload(_teamInfo)));
}
