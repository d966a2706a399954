/*
 * Remembers the team from the latest update message and, on a click, pushes the formation popup
 * and then delivers that team to it.
 */
#include "team/UITeam_Button_FormationDetail.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "missions/UICurrencyTrade.h"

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
    // A payload that yields no team leaves the previous one in place.
    if (msgID == MessageID::Event_Team_UpdateTeamInfo)
        if (auto team = data.As<UITeamWindowRecords::TeamInfo>())
            _teamInfo = team;
}

void UITeam_Button_FormationDetail::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(PopupName));
    // The wrapper carries the message ID to deliver along with its payload, and goes out after the
    // push that creates its target.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_TeamFormation_TeamInfo, engine::Payload(_teamInfo)));
}
