/*
 * On a press, dims this button and locks input before it requests the packet, so that a second
 * press cannot start another pick, then dims the select and reset buttons too.
 */
#include "events/UIEventPanel_Bingo_Button_Random.h"

#include "net/Packet_BingoSelectCom.h"
#include "ui/UIButtonBase.h"

void UIEventPanel_Bingo_Button_Random::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    Dim(true);
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_BingoSelectCom>())));
    SendMessage(MessageID::Event_Bingo_Dim_SelectButton, true);
    SendMessage(MessageID::Event_Bingo_Dim_ResetToDia, true);
}
