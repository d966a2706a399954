/*
 * Fills the daily step panels from the reward table once, on waking, and handles the claims raised
 * by their buttons. A claim event carries the step's index, which is checked for order against the
 * arena state before a request goes out; _claiming then marks the wait until the reply shows the
 * rewards. The count text follows user data, user state replies and finished claims.
 */
#include "pvp/UIPvP3vs3InfoDailyReward.h"

#include <algorithm>
#include <cstdint>

#include "model/Data_User.h"
#include "net/Packet_GroupArenaDailyReward.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3InfoDailyRewardSlot.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "pvp/UIPvP3vs3Rewards.h"
#include "pvp/UIPvP3vs3RewardsParts.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using pvp3_rewards_parts::Rows;
using pvp3_rewards_parts::SetReward;
using pvp3_lobby_parts::PvPOf;
using pvp3_rewards_parts::Indices;
using pvp3_rewards_parts::ToastOutOfOrder;
using pvp3_rewards_parts::ShowClaimed;

namespace
{

using Packet = Network::PacketID;

// Highest match count of the table's steps, whatever their order, or 0 for an empty table. Steps
// at 1, 3 and 5 matches give 5.
int32_t MaxPlayCount()
{
    int32_t max = 0;
    for (const auto& row : Rows<Table_Pvp_TtT_reward_daily>())
        max = std::max(max, row->pvp_play_count);
    return max;
}

} // namespace

void UIPvP3vs3InfoDailyReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    const auto rows = Rows<Table_Pvp_TtT_reward_daily>();
    // Panels and rows are paired by position and the shorter list ends the loop, so surplus panels
    // are left untouched.
    for (size_t i = 0; i < RewardSlots.size() && i < rows.size(); ++i)
    {
        UIPvP3vs3InfoDailyRewardSlot* panel = RewardSlots[i].Get();
        if (panel == nullptr)
            continue;
        const Table_Pvp_TtT_reward_daily& row = *rows[i];
        // Taken from the row and not from i, because the claim button finds its table row by this
        // value and sends it with the click.
        panel->Index = row.index;
        kit::SetText(panel->ChallengeNumber, std::to_string(row.pvp_play_count));
        const int32_t rewards[3][3] = {{row.daily_reward_type1, row.daily_reward_id_1, row.daily_reward_count1},
                                       {row.daily_reward_type2, row.daily_reward_id_2, row.daily_reward_count2},
                                       {row.daily_reward_type3, row.daily_reward_id_3, row.daily_reward_count3}};
        for (size_t k = 0; k < panel->ItemSlots.size() && k < 3; ++k)
            SetReward(panel->ItemSlots[k], rewards[k][0], rewards[k][1], rewards[k][2]);
    }
}

void UIPvP3vs3InfoDailyReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_PvP3vs3_Click_DailyRewardAcquire);
}

void UIPvP3vs3InfoDailyReward::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    ShowCount();
}

void UIPvP3vs3InfoDailyReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP3vs3_Click_DailyRewardAcquire)
    {
        const auto pvp = PvPOf(_userData);
        const int32_t index = data.ValueOr<int32_t>(0);
        if (!pvp)
            return;
        // The step asked for is compared with the last one claimed. A refusal returns before
        // _claiming is set, so nothing is sent and no reply is awaited.
        if (!pvp3vs3_rules::InOrder(Indices<Table_Pvp_TtT_reward_daily>(), index, pvp->PvPDailyPlayReward))
        {
            ToastOutOfOrder(*this);
            return;
        }
        // Set before sending, so that the reply is recognised as this widget's own. The packet is
        // built without the index, which serves only the order check here.
        _claiming = true;
        SendMessage(MessageID::Request_Net_Packet,
                    engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_GroupArenaDailyReward>())));
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const Packet id = pvp_ui::PacketIdOf(data);
    // Without the flag, a reply to a claim not sent from here would show its rewards too. It is
    // cleared first, so one claim shows one result.
    if (id == Packet::GroupArenaDailyReward && _claiming)
    {
        _claiming = false;
        ShowClaimed<Network::Packet_GroupArenaDailyReward>(*this, data);
        ShowCount();
    }
    else if (id == Packet::GroupArenaUser)
        ShowCount();
}

void UIPvP3vs3InfoDailyReward::ShowCount()
{
    const auto pvp = PvPOf(_userData);
    if (!pvp)
        return;
    const int32_t max = MaxPlayCount();
    // The count is capped at the last step: with a maximum of 5, 3 matches read "3/5" and 7 read
    // "5/5".
    kit::SetText(CheckCount, std::to_string(std::min(pvp->PvPDailyPlayCount, max)) + "/" + std::to_string(max));
}
