#include "lobby/UILobby_Button_AccountRankReward.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_AccountRankReward::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UIUserInfo");
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Call_UI_Push_Popup, "UIRankBoard"));
}
