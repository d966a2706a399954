#include "lobby/UILobby_Button_Promotion.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"

void UILobby_Button_Promotion::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, "UILobbyPromotion");
}
