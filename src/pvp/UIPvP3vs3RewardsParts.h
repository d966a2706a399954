#pragma once
// Small helpers the group arena's reward panels share: the table rows and their indices, a
// reward slot filled, the dialog of a claim's reply and the out-of-order notice.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Msg_Popup_Reward.h"
#include "engine/Ref.h"
#include "game/TextManager.h"
#include "net/Packet_Base.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"

namespace pvp3_rewards_parts
{

template <class Row> std::vector<std::shared_ptr<const Row>> Rows()
{
    std::vector<std::shared_ptr<const Row>> rows;
    for (const auto& row : Table_Manager::Instance().template GetDataList<Row>())
        if (row)
            rows.push_back(row);
    return rows;
}

template <class Row> std::vector<int32_t> Indices()
{
    std::vector<int32_t> out;
    for (const auto& row : Rows<Row>())
        out.push_back(row->index);
    return out;
}

inline void SetReward(const engine::Ref<UICommonRewardSlot>& slot, int32_t type, int32_t id, int32_t count)
{
    if (UICommonRewardSlot* s = slot.Get())
    {
        s->Set(type, id, count, false, true);
        s->SetBack(true);
    }
}

/// The reward dialog of a claim's reply.
template <class P> void ShowClaimed(MessageListener& sender, const engine::Payload& data)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    if (const auto packet = std::dynamic_pointer_cast<P>(data.As<Network::Packet_Base>()); packet && packet->ResponseData())
        for (const auto& reward : packet->ResponseData()->rewards)
            popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(popup));
}

inline void ToastOutOfOrder(MessageListener& sender)
{
    sender.SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_reward_check_notice"));
}

} // namespace pvp3_rewards_parts
