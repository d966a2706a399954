/*
 * Runs the reward popup from the record to the claim. One message brings the raid record: the list
 * builds its rows from it and the tab switch shows the current page. A row's click travels as a
 * message carrying its table row back to the list, which checks membership, sends the claim packet
 * and turns the matching reply into a reward dialog. The rows and the list share one raid record,
 * and the rows read it again on each raid update.
 */
#include "guild/UIGuild_RaidReward.h"

#include <string>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "guild/GuildRaidRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "net/Packet_GuildRaidGuildPointRewards.h"
#include "net/Packet_GuildRaidPointRewards.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_reward.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

constexpr const char* ListName = "UIGuild_Reward_userList";

/// One reward slot per column with a count, from `slotTemplate` under `parent`.
void FillSlots(const std::vector<Msg_RewardInfo::Reward>& columns, engine::GameObject* parent,
               const std::string& slotTemplate)
{
    if (parent == nullptr)
        return;
    for (const auto& reward : columns)
    {
        // Reward columns can be empty: counts of 500, 0 and 2 give two slots, with no gap for the
        // middle one.
        if (reward.Count <= 0)
            continue;
        engine::GameObject* made = engine::Templates::Instantiate(slotTemplate, parent);
        auto* slot = made ? made->GetComponent<UICommonRewardSlot>() : nullptr;
        if (slot == nullptr)
            continue;
        slot->Set(reward.Type, reward.ID, reward.Count, false, false);
        slot->SetEnableBack(true);
    }
}

bool IsMember(const Data_GuildRaid& raid)
{
    return raid.IsRaidMember(Data_User::UserId());
}

} // namespace

// The tabs ------------------------------------------------------------------------------------

void UIGuild_RewardInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_GuildCooperative_Call_Rewards);
    AddListener(MessageID::Event_Click_Button_RaidRewardTap);
}

void UIGuild_RewardInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    // Opening posts the current tab instead of calling Show, so it takes the same path as a click
    // on a tab button. The tab chosen last is kept in _curTap.
    if (msgID == MessageID::Event_GuildCooperative_Call_Rewards)
        SendMessage(MessageID::Event_Click_Button_RaidRewardTap, static_cast<int32_t>(_curTap));
    else if (msgID == MessageID::Event_Click_Button_RaidRewardTap)
        if (const int32_t* tap = data.As<int32_t>())
            Show(static_cast<TapButton>(*tap));
}

void UIGuild_RewardInfo::Show(TapButton tap)
{
    _curTap = tap;
    // The two lists are set up separately and may differ in length, so the loop runs to the longer
    // one and each access checks its own bound.
    const size_t count = std::max(TapButton_Obj.size(), Reward_Type.size());
    for (size_t i = 0; i < count; ++i)
    {
        // Tabs count from 1 and the lists from 0: AllGuild, which is 2, shows index 1 and hides
        // index 0.
        const bool shown = static_cast<int32_t>(tap) == static_cast<int32_t>(i) + 1;
        if (i < TapButton_Obj.size())
            kit::Show(TapButton_Obj[i], shown);
        if (i < Reward_Type.size())
            kit::Show(Reward_Type[i], shown);
    }
}

void UIGuild_Raid_RewardTap::OnClickImpl()
{
    // Sent as int32_t because the tab switch reads the payload back as exactly that type.
    SendMessage(MessageID::Event_Click_Button_RaidRewardTap, static_cast<int32_t>(Tap));
}

// The rows --------------------------------------------------------------------------------------

void UIGuild_RaidRewardRow::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_RaidRewardRow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // The update's own payload is not read; each row looks again at the raid record it kept in
    // UpdateInfo.
    if (msgID == MessageID::Event_Net_UpdateGuildRaidData)
        UpdateStatus();
}

void UIGuild_RaidRewardRow::ShowRow(const std::vector<Msg_RewardInfo::Reward>& columns, int32_t target)
{
    // Slots are added to the strip and nothing is cleared first, so this expects a strip that is
    // still empty.
    FillSlots(columns, ContentWindow.Get(), SlotObj);
    kit::SetText(ScoreText, std::to_string(target));
}

// A personal row ------------------------------------------------------------------------------

void UIGuild_Reward_userListItem::UpdateInfo()
{
    _RaidRewardInfo = _data.As<Raid_Reward_ListInfo>();
    // All three are dereferenced below; if one is missing, the row stays as it was.
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !_RaidRewardInfo->SendMsg)
        return;
    RaidData = _RaidRewardInfo->SendMsg->Guild_Raid_Data;
    _userData = _RaidRewardInfo->SendMsg->UserData;
    const Table_Guild_raid_reward& row = *_RaidRewardInfo->Reward_TableInfo;
    ShowRow(guild_raid_rules::Columns(row), row.target_pt);
    UpdateStatus();
}

void UIGuild_Reward_userListItem::UpdateStatus()
{
    // A raid update can reach the row before UpdateInfo has given it a record, so there may be
    // nothing to draw yet.
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !RaidData)
        return;
    const int32_t target = _RaidRewardInfo->Reward_TableInfo->target_pt;
    const std::string point = RaidData->GetPointToUserID(Data_User::UserId());
    // Reaching the target exactly is enough: with a target of 300, 300 points lift the cover and
    // 299 leave it. An empty point string keeps the cover on whatever MyPoints returns.
    _IsActiveButton = IsMember(*RaidData) && !point.empty() && guild_raid_rules::MyPoints(*RaidData) >= target;
    _IsComplete = guild_raid_rules::Claimed(*RaidData, target, false);
    kit::Show(ButtonDisable, !_IsActiveButton);
    kit::Show(ButtonComplete, _IsComplete);
}

void UIGuild_Reward_userListItem::OnClickImpl()
{
    // The click carries the whole table row; the list takes target_pt from it to build the
    // request.
    if (_RaidRewardInfo && _RaidRewardInfo->Reward_TableInfo)
        SendMessage(MessageID::Event_Click_GuildRaid_Reward, _RaidRewardInfo->Reward_TableInfo);
}

// A guild row ---------------------------------------------------------------------------------

void UIGuild_GuildReward_userListItem::UpdateInfo()
{
    _RaidRewardInfo = _data.As<Raid_GuildReward_ListInfo>();
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !_RaidRewardInfo->SendMsg)
        return;
    _RaidData = _RaidRewardInfo->SendMsg->Guild_Raid_Data;
    _userData = _RaidRewardInfo->SendMsg->UserData;
    const Table_Guild_raid_guild_reward& row = *_RaidRewardInfo->Reward_TableInfo;
    ShowRow(guild_raid_rules::Columns(row), row.target_pt);
    UpdateStatus();
}

void UIGuild_GuildReward_userListItem::UpdateStatus()
{
    if (!_RaidRewardInfo || !_RaidRewardInfo->Reward_TableInfo || !_RaidData)
        return;
    // For a player outside the raid the row never counts as complete, and its objects are left as
    // they stand.
    if (!IsMember(*_RaidData))
    {
        _IsComplete = false;
        return;
    }
    const int32_t target = _RaidRewardInfo->Reward_TableInfo->target_pt;
    const int32_t points = _RaidData->GuildRaid_Point;
    _IsActiveButton = points >= target;
    // _IsComplete changes meaning here: claimed in the reward period, merely reached before it.
    // With a target of 1000 and 1200 points, the season shows Complete; the reward period shows
    // ButtonBend without short-cut or cover, and ButtonComplete only after the claim. With 800
    // points, the reward period shows the short-cut and the cover.
    if (_RaidRewardInfo->IsRewardPeriod)
    {
        _IsComplete = guild_raid_rules::Claimed(*_RaidData, target, true);
        kit::Show(ButtonBend, true);
        kit::Show(Complete, false);
        kit::Show(ButtonComplete, _IsComplete);
        kit::Show(ButtonShortCut, points < target);
        kit::Show(AllDimObj, points < target);
    }
    else
    {
        _IsComplete = points >= target;
        kit::Show(ButtonBend, false);
        kit::Show(Complete, _IsComplete);
    }
}

void UIGuild_GuildReward_userListItem::OnClickImpl()
{
    if (_RaidRewardInfo && _RaidRewardInfo->Reward_TableInfo)
        SendMessage(MessageID::Event_Click_GuildRaid_GuildReward, _RaidRewardInfo->Reward_TableInfo);
}

// The lists -----------------------------------------------------------------------------------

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
        // _sendMsg doubles as the sign that the lists are built, so later messages are ignored. A
        // record without raid data is not accepted either, because Build dereferences it; the next
        // message can still build the lists.
        if (!_sendMsg)
            if (auto info = data.As<Msg_Send_GuildRaidInfo>(); info && info->Guild_Raid_Data)
                Build(info);
        break;
    case MessageID::Event_Click_GuildRaid_Reward:
        // _raidData is null until Build has run, so it is tested before the membership check.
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
        // Replies to other requests arrive here as well. The comparison is by pointer, so only the
        // very packet object that Claim stored gets through.
        if (!_isRequest || !packet || packet != _request)
            break;
        // Settled before the dialog is posted, so the same reply arriving again would be dropped
        // by the check above.
        _isRequest = false;
        _request = nullptr;
        std::vector<Network::RewardInfo> rewards;
        // The two claims keep their rewards in different packet types, so the cast finds the right
        // one. A reply without response data leaves the list empty, and the dialog message is
        // still posted.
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
    // Copied before the move below, which leaves the parameter empty; without this copy no reply
    // could be matched.
    _request = packet;
    _isRequest = true;
    SendMessage(MessageID::Request_Net_Packet, std::move(packet));
}

void UIGuild_Reward_userList::Build(const std::shared_ptr<Msg_Send_GuildRaidInfo>& info)
{
    _sendMsg = info;
    _raidData = info->Guild_Raid_Data;
    // A record without user data leaves the earlier user in place.
    if (info->UserData)
        _userData = info->UserData;
    _rewardTable = _raidData->PersonalRewardList();
    _guildRewardTable = _raidData->GuildRewardList();

    // Despite its name this only destroys the old rows and empties the list; the loops below make
    // the new ones. A reference whose row is already gone yields null and is skipped.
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
        // Every row comes from the same template and parent, so the first failure ends the loop
        // and the rows made so far stay.
        if (row == nullptr)
            break;
        _slotList.emplace_back(row);
        auto listInfo = std::make_shared<UIGuild_Reward_userListItem::Raid_Reward_ListInfo>();
        listInfo->Reward_TableInfo = _rewardTable[k];
        listInfo->SendMsg = info;
        // The payload must be filled in by now and hold this exact struct type, since the row's
        // UpdateInfo reads it back as Raid_Reward_ListInfo.
        row->Set(static_cast<int>(k), engine::Payload(listInfo));
        row->GameObject().SetName("RewardTypeSlot_" + std::to_string(k));
    }
    rebuild(_subslotList);
    // The reward period is on when the record's season is not the one the table gives: record 7
    // against table 8 is true, 7 against 7 is false. It is worked out once per build, so all guild
    // rows agree and a raid update does not change it.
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
        row->GameObject().SetName("RewardTypeSlot_" + std::to_string(k));
    }
}

// The buttons ---------------------------------------------------------------------------------


void UIGuild_Button_PersonalRewardInfo::OnClickImpl()
{
    auto info = std::make_shared<Msg_RewardInfo>();
    // Gold and Heart are told apart by type alone and pass 0 as their ID; the potion is an Item
    // and needs its own, 1001. The preview therefore lists 5000, 30 and 1.
    info->Rewards = {{ID_Currency::Gold, 0, Gold}, {ID_Currency::Heart, 0, Heart}, {ID_Currency::Item, Potion, PotionCount}};
    guild_raid_rules::ShowPreview(*this, std::move(info));
}
