/*
 * Pushes UIRankBoard, then sends the achievements request wrapped in a delivery message, to be
 * passed on after the push instead of going out directly.
 */
#include "missions/UIUserInfo_Button_RewardPower.h"

#include "core/Msg_DeliveryData.h"
#include "net/Packet_Achievements.h"

void UIUserInfo_Button_RewardPower::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIRankBoard"));
    auto request = engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Achievements>()));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Request_Net_Packet, std::move(request))));
}
