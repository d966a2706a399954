#include "team/UITeam_Button_SlotMenu.h"

#include "ui/kit/Helpers.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "ui/UICommonTeamInfo.h"

// The slot-menu buttons -----------------------------------------------------------------------

void UITeam_Button_SlotMenu::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Team_Click_ReadyCharacterEdit);
    AddListener(MessageID::Event_Team_Click_EndCharacterEdit);
}

void UITeam_Button_SlotMenu::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Team_Click_ReadyCharacterEdit)
        _slot = data.As<SlotInfo>();
    else if (msgID == MessageID::Event_Team_Click_EndCharacterEdit)
        _slot.reset();
}

void UITeam_Button_SlotMenu::OnClickImpl()
{
    const auto slot = _slot;
    if (!slot)
        return;
    SendMessage(MessageID::Event_Team_Click_EndCharacterEdit);
    OnClickSlot(slot);
}
