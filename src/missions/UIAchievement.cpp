#include "missions/UIAchievement.h"

#include <memory>

#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_StageMission.h"
#include "net/Packet_StageMissions.h"
#include "net/Packet_UserAchievement.h"
#include "net/Packet_UserAchievements.h"
#include "net/Packet_UserDailyMission.h"
#include "net/Packet_UserDailyMissions.h"
#include "net/Packet_UserWeeklyMission.h"
#include "net/Packet_UserWeeklyMissions.h"
#include "ui/ResultlessReply.h"

namespace
{

using Network::PacketID;

/// Adds the rewards of `packet`, when it is a `P` with a reply, to `popup` in reply order.
template <class P> bool AddRewards(Msg_Popup_Reward& popup, const std::shared_ptr<Network::Packet_Base>& packet)
{
    const auto typed = std::dynamic_pointer_cast<P>(packet);
    if (!typed)
        return false;
    if (const auto reply = typed->ResponseData())
        for (const auto& reward : reply->rewards)
            popup.AddRewardInfo(reward.type, reward.id, reward.amount, false);
    return true;
}

/// The reward dialog of a claim reply of this window, or none for any other packet.
std::shared_ptr<Msg_Popup_Reward> ClaimDialog(const std::shared_ptr<Network::Packet_Base>& packet)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    const bool claim = AddRewards<Network::Packet_UserAchievements>(*popup, packet) ||
                       AddRewards<Network::Packet_UserAchievement>(*popup, packet) ||
                       AddRewards<Network::Packet_UserDailyMissions>(*popup, packet) ||
                       AddRewards<Network::Packet_UserDailyMission>(*popup, packet) ||
                       AddRewards<Network::Packet_UserWeeklyMissions>(*popup, packet) ||
                       AddRewards<Network::Packet_UserWeeklyMission>(*popup, packet) ||
                       AddRewards<Network::Packet_StageMissions>(*popup, packet) ||
                       AddRewards<Network::Packet_StageMission>(*popup, packet);
    return claim ? popup : nullptr;
}

} // namespace

void UIAchievement::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SendMessage(MessageID::Event_Achievement_Click_Tap, Tap::Tap1_Mission);
}

void UIAchievement::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void UIAchievement::Start()
{
    if (Window)
        Window->SetActive(false);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Achievements>())));
}

void UIAchievement::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet)
        return;
    if (packet->PacketID == PacketID::Achievements)
    {
        // A failed counters request shows the content too, with the counters the model
        // already holds: left hidden, the window could only be closed.
        if (Window && (msgID == MessageID::Response_Net_Packet || msgID == MessageID::Response_Net_Error))
            Window->SetActive(true);
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    auto popup = ClaimDialog(packet);
    if (!popup)
        return;
    if (popup->Rewards.empty())
    {
        // A claim that grants nothing: the player is told and the counters come again.
        ui::ReportResultlessReply(*this, "UIAchievement claim",
                                  {std::make_shared<Network::Packet_Achievements>()});
        return;
    }
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}
