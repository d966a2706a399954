/*
 * Builds a list of personal and a list of guild rewards from the first usable raid message, then
 * turns clicks on their rows into claim packets. Build must have stored the raid data before a
 * click counts. Claim records the packet it sends, and OnMessage compares replies and failures
 * with that record, so answers to other packets are passed over. _request and _isRequest are set
 * and cleared together.
 */
#include "guild/UIGuild_Reward_userList.h"

#include <string>

#include "core/Msg_Popup_Reward.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "guild/GuildRaidRules.h"
#include "model/Data_GuildRaid.h"
#include "net/Packet_GuildRaidGuildPointRewards.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_reward.h"
#include "guild/UIGuild_Reward_userListItem.h"
#include "guild/UIGuild_GuildReward_userListItem.h"
#include "guild/UIGuild_RaidRewardParts.h"

using guild_raid::IsMember;

namespace
{
constexpr const char* ListName = "UIGuild_Reward_userList";
} // namespace

void UIGuild_Reward_userList::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_GuildCooperative_Call_Rewards, MessageID::Event_Click_GuildRaid_Reward,
                         MessageID::Event_Click_GuildRaid_GuildReward, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error})
        AddListener(id);
}

void UIGuild_Reward_userList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_GuildCooperative_Call_Rewards:
        // Build sets _sendMsg, so a second call leaves the lists as they are. A message without
        // raid data does not set it, and the next one may still build.
        if (!_sendMsg)
            if (auto info = data.As<Msg_Send_GuildRaidInfo>(); info && info->Guild_Raid_Data)
                Build(info);
        break;
    case MessageID::Event_Click_GuildRaid_Reward:
        // Before Build there is no raid data and the click is dropped; a player who is not a
        // member sends nothing either.
        if (auto row = data.As<Table_Guild_raid_reward>(); row && _raidData && IsMember(*_raidData))
            Claim(std::make_shared<Network::Packet_GuildRaidPointRewards>(row->target_pt));
        break;
    case MessageID::Event_Click_GuildRaid_GuildReward:
        if (auto row = data.As<Table_Guild_raid_guild_reward>(); row && _raidData && IsMember(*_raidData))
            Claim(std::make_shared<Network::Packet_GuildRaidGuildPointRewards>(row->target_pt));
        break;
    case MessageID::Response_Net_Packet:
    {
        auto packet = data.As<Network::Packet_Base>();
        // Compares the packet object itself, not its type: a reply to a different packet of the
        // same class does not end the wait.
        if (!_isRequest || !packet || packet != _request)
            break;
        _isRequest = false;
        _request = nullptr;
        // Stays empty when the reply has no response data; the dialog is still requested, with an
        // empty list.
        std::vector<Network::RewardInfo> rewards;
        if (auto personal = std::dynamic_pointer_cast<Network::Packet_GuildRaidPointRewards>(packet))
        {
            if (personal->ResponseData())
                rewards = personal->ResponseData()->rewards;
        }
        else if (auto guild = std::dynamic_pointer_cast<Network::Packet_GuildRaidGuildPointRewards>(packet))
        {
            if (guild->ResponseData())
                rewards = guild->ResponseData()->rewards;
        }
        SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(guild_raid_rules::RewardDialog(rewards)));
        break;
    }
    case MessageID::Response_Net_Error:
        // A failed claim ends its wait too: a later reply of another claim must not show a
        // dialog for it.
        if (auto packet = data.As<Network::Packet_Base>(); packet && packet == _request)
        {
            _isRequest = false;
            _request = nullptr;
        }
        break;
    default:
        break;
    }
}

void UIGuild_Reward_userList::Claim(std::shared_ptr<Network::Packet_Base> packet)
{
    // Recorded before sending, so a reply handled during SendMessage would already find its claim;
    // the move below also leaves the parameter empty.
    _request = packet;
    _isRequest = true;
    SendMessage(MessageID::Request_Net_Packet, std::move(packet));
}

void UIGuild_Reward_userList::Build(const std::shared_ptr<Msg_Send_GuildRaidInfo>& info)
{
    _sendMsg = info;
    _raidData = info->Guild_Raid_Data;
    // A message without user data keeps what was stored earlier.
    if (info->UserData)
        _userData = info->UserData;
    _rewardTable = _raidData->PersonalRewardList();
    _guildRewardTable = _raidData->GuildRewardList();

    const auto rebuild = [](std::vector<engine::Ref<UIListItemBase>>& list) {
        for (const auto& row : list)
            if (UIListItemBase* item = row.Get())
                engine::GameObject::Destroy(&item->GameObject());
        list.clear();
    };
    rebuild(_slotList);
    for (size_t k = 0; k < _rewardTable.size(); ++k)
    {
        UIListItemBase* row = UIListItemBase::Instantiate(SlotObject, ContentWindow.Get(), ListName);
        // A failed instantiation ends this list with the rows made so far; the guild list below is
        // still tried.
        if (row == nullptr)
            break;
        _slotList.emplace_back(row);
        auto listInfo = std::make_shared<UIGuild_Reward_userListItem::Raid_Reward_ListInfo>();
        listInfo->Reward_TableInfo = _rewardTable[k];
        listInfo->SendMsg = info;
        row->Set(static_cast<int>(k), engine::Payload(listInfo));
        row->GameObject().SetName("RewardTypeSlot_" + std::to_string(k));
    }
    rebuild(_subslotList);
    // True when the raid data is of another season than the tables give: season 4 against 5 is
    // true, 5 against 5 false. The guild rows share this one value.
    const bool rewardPeriod = _raidData->GuildRaid_Season != guild_raid_rules::GetSeasonNumToTable();
    for (size_t k = 0; k < _guildRewardTable.size(); ++k)
    {
        UIListItemBase* row = UIListItemBase::Instantiate(SubSlotObject, SubContentWindow.Get(), ListName);
        if (row == nullptr)
            break;
        _subslotList.emplace_back(row);
        auto listInfo = std::make_shared<UIGuild_GuildReward_userListItem::Raid_GuildReward_ListInfo>();
        listInfo->Reward_TableInfo = _guildRewardTable[k];
        listInfo->SendMsg = info;
        listInfo->IsRewardPeriod = rewardPeriod;
        row->Set(static_cast<int>(k), engine::Payload(listInfo));
        // Numbers restart at 0, so both lists have a RewardTypeSlot_0 and the name alone does not
        // tell them apart.
        row->GameObject().SetName("RewardTypeSlot_" + std::to_string(k));
    }
}
