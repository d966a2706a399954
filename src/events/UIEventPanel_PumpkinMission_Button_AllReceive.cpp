/*
 * Sends the claim for all mission rewards and keeps a cover over the button while there is nothing
 * to take. A mission message makes it ask for a reward check, and the check's answer switches the
 * cover. The cover's active state is also what a click tests, so no separate flag is kept.
 */
#include "events/UIEventPanel_PumpkinMission_Button_AllReceive.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "net/Packet_EventMission.h"
#include "net/Packet_EventMissionAllReceive.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

// Receive-all button --------------------------------------------------------------------------

void UIEventPanel_PumpkinMission_Button_AllReceive::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Uncovered until the first check is answered.
    kit::Show(Disable, false);
}

void UIEventPanel_PumpkinMission_Button_AllReceive::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_EventMission_Infos);
    AddListener(MessageID::Event_EventMission_Infos);
    AddListener(MessageID::Response_EventMission_RewardEnableCheck);
}

void UIEventPanel_PumpkinMission_Button_AllReceive::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_EventMission_Infos:
    case MessageID::Event_EventMission_Infos:
        // The mission payload is not read here: it only triggers the check, whose answer comes
        // back as the message handled below.
        SendMessageImmediate(MessageID::Request_EventMission_RewardEnableCheck);
        break;
    case MessageID::Response_EventMission_RewardEnableCheck:
        // An answer that holds no bool leaves the cover as it was.
        if (const auto* enable = data.As<bool>())
            kit::Show(Disable, !*enable);
        break;
    default: break;
    }
}

void UIEventPanel_PumpkinMission_Button_AllReceive::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    // A button with no `Disable` object assigned is never blocked and sends on each click.
    if (Disable && Disable->ActiveSelf())
        return;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_EventMissionAllReceive>())));
}
