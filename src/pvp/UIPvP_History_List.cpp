/*
 * Requests the arena history, single or group, when told to, and rebuilds its rows from the reply.
 * Both kinds of reply go through one path, and each entry becomes a row record through
 * FromHistory. The list keeps no note of which kind it asked for: the packet's own type decides.
 */
#include "pvp/UIPvP_History_List.h"

#include <memory>
#include <vector>

#include "net/Packet_ArenaHistories.h"
#include "net/Packet_GroupArenaHistories.h"
#include "pvp/UIPvP_History_ListItem.h"

namespace
{

// The packet is wrapped as a Packet_Base pointer, the same type HistoriesOf reads back from a
// payload before it casts down.
template <class P> void Post(MessageListener& sender)
{
    sender.SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<P>())));
}

// Null means another packet type or no response data. Otherwise the pointer reaches into the
// packet, so it must not be kept after the message is handled.
template <class P> const std::vector<Network::PVPHistoryInfo>* HistoriesOf(const engine::Payload& data)
{
    const auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>());
    return packet && packet->ResponseData() ? &packet->ResponseData()->pvp_histories : nullptr;
}

} // namespace

void UIPvP_History_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_PvP_SetHistory);
    AddListener(MessageID::Event_PvP3vs3_SetHistory);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIPvP_History_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_PvP_SetHistory:
        Post<Network::Packet_ArenaHistories>(*this);
        break;
    case MessageID::Event_PvP3vs3_SetHistory:
        Post<Network::Packet_GroupArenaHistories>(*this);
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        // A language change redraws the rows from the records they have, without a new request.
        UpdateInfos();
        break;
    case MessageID::Response_Net_Packet: {
        const auto* single = HistoriesOf<Network::Packet_ArenaHistories>(data);
        const auto* group = single ? nullptr : HistoriesOf<Network::Packet_GroupArenaHistories>(data);
        // Replies to other requests arrive here too and must leave the rows alone.
        if (single == nullptr && group == nullptr)
            break;
        DataList rows;
        // An empty history gives no rows but still reaches the Reset below, so old rows do not
        // linger.
        for (const auto& history : single ? *single : *group)
            rows.emplace_back(UIPvP_History_ListItem::FromHistory(history, group != nullptr));
        Reset();
        Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(rows));
        break;
    }
    default:
        break;
    }
}
