/*
 * Shows one daily mission in one of three states and claims its reward. The table row and the user
 * model arrive through separate setters, and MissionCheck draws the state once both are there. A
 * click posts a claim and keeps its packet, and the replies and errors heard by every row are
 * matched against that packet by pointer.
 */
#include "guild/UIGuild_List_ItemMission.h"

#include <algorithm>

#include "core/Msg_RewardInfo.h"
#include "core/Type_Achievement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildDailyMission.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "guild/UIGuild_MissionParts.h"

using guild_mission::Claimed;
using guild_mission::Post;
using guild_mission::RewardDialog;

void UIGuild_List_ItemMission::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
}

void UIGuild_List_ItemMission::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIGuild_List_ItemMission> self = this;
    if (Button_Reward)
        Button_Reward->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickReward();
            });
}

void UIGuild_List_ItemMission::SetMissionInfo(std::shared_ptr<const Table_Guild_mission> row)
{
    _info = std::move(row);
    if (_info)
    {
        if (MissionName)
            MissionName->SetText(guild_rules::Text(_info->mission_title));
        if (Exp)
            Exp->SetText(std::to_string(_info->exp));
        if (Gold)
            Gold->SetText(std::to_string(_info->reward_count));
    }
    // A null row leaves the old texts and state in place, as MissionCheck then returns at once.
    MissionCheck();
}

void UIGuild_List_ItemMission::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    MissionCheck();
}

void UIGuild_List_ItemMission::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    MissionCheck();
}

// Claimed is tested first, since a claimed mission still has a full count and would otherwise look
// claimable again.
void UIGuild_List_ItemMission::MissionCheck()
{
    if (!_info || !_userData)
        return;
    if (Claimed(*_userData, _info->id))
    {
        kit::Show(Complete, true);
        kit::Show(Count, false);
        kit::Show(Reward, false);
        return;
    }
    // A missing counter reads as 0. With a target of 5, a count of 3 shows "3/5" and hides the
    // reward, while 5 shows the reward and hides the count. A guild visit is claimable at any
    // count.
    const auto counter = _userData->GetAchievementInfo(_info->achievement_type);
    const int32_t count = counter ? counter->daily : 0;
    const bool visit = _info->achievement_type == static_cast<int32_t>(Type_Achievement::GuildVisit);
    const bool claimable = count >= _info->achievement_count || visit;
    kit::Show(Complete, false);
    kit::Show(Count, !claimable);
    kit::Show(Reward, claimable);
    if (!claimable && ClearCount)
        ClearCount->SetText(std::to_string(count) + "/" + std::to_string(_info->achievement_count));
}

void UIGuild_List_ItemMission::OnClickReward()
{
    if (!_info)
        return;
    auto claim = std::make_shared<Network::Packet_GuildDailyMission>(_info->id);
    // Stored before posting, so the claim is already known when its answer comes in. The reply is
    // recognised as this same object, not by its mission id.
    _isRequest = claim;
    Post(*this, claim);
}

void UIGuild_List_ItemMission::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const auto packet = data.As<Network::Packet_Base>();
    if (msgID == MessageID::Response_Net_Error)
    {
        // A refused claim frees its own row only, so a later reply cannot open its dialog.
        if (packet && packet == _isRequest)
            _isRequest = nullptr;
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    auto reply = std::dynamic_pointer_cast<Network::Packet_GuildDailyMission>(packet);
    if (!reply)
        return;
    // The reply answers the claim this row sent, not merely any claim.
    if (_isRequest && reply == _isRequest && reply->ResponseData())
        SendMessage(MessageID::Call_Popup_ShowDialog_Reward,
                    engine::Payload(RewardDialog(reply->ResponseData()->rewards)));
    // Released whether or not the reply carried data, so IsRequest() turns false once the claim is
    // answered.
    if (reply == _isRequest)
        _isRequest = nullptr;
    // Runs for a reply to another row's claim too, so each row redraws from the current user
    // model.
    MissionCheck();
}
