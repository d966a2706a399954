/*
 * Pushes the statistics popup, then queues a request for the battle's record to go out after the
 * push, so the window exists before an answer comes.
 */
#include "stage/UIBattleStistics_Button.h"

#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "stage/UIBattleStistics.h"

void UIBattleStistics_Button::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIBattleStistics::WindowName));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Request_BattleStaistics_Info, engine::Payload()));
}
