/*
 * Draws the attendance and mission completion state from the user data and sends the two reward
 * claims. SetUserInfo and UpdateUserData both end in SetMissionInfo, which works out the markers
 * and the bar anew from the mission table and the user's activity. The buttons only post packets;
 * their replies come back through OnMessage, which opens the reward dialog.
 */
#include "guild/UIGuild_PublicMission.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildMissionReward.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "guild/UIGuild_MissionParts.h"

using guild_mission::Claimed;
using guild_mission::Post;
using guild_mission::RewardDialog;

void UIGuild_PublicMission::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIGuild_PublicMission::AwakeImpl()
{
    UIBase::AwakeImpl();
    engine::Ref<UIGuild_PublicMission> self = this;
    if (Button_RewardAttendance)
        Button_RewardAttendance->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickAttendance();
            });
    if (Button_RewardPrivate)
        Button_RewardPrivate->OnClick().AddListener(
            [self]
            {
                if (self)
                    self->OnClickComplete();
            });
}

void UIGuild_PublicMission::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetMissionInfo();
}

void UIGuild_PublicMission::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    // The redraw reads the inherited _userData and not the parameter, so the base call has to stay
    // ahead of it.
    SetMissionInfo();
}

void UIGuild_PublicMission::SetMissionInfo()
{
    // Without user data the widgets stay as they were last drawn.
    if (!_userData)
        return;
    const auto& activity = _userData->ActivityInfo();
    kit::Show(ProgressAttendance, false);
    // Missing activity info counts as not attended, so the reward marker shows.
    const bool attended = activity && activity->guild_attendance_reward;
    kit::Show(RewardAttendance, !attended);
    kit::Show(CompleteAttendance, attended);

    int32_t total = 0;
    int32_t done = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_mission>())
    {
        // Progress is weighted by exp and not by the number of missions: with rows of 10, 20 and
        // 30 exp and the first two claimed, done is 30 and total 60, which gives 0.5 and "30/60".
        total += row->exp;
        if (Claimed(*_userData, row->id))
            done += row->exp;
    }
    // A table whose exp sums to 0 has nothing to complete: an empty bar and "0/0".
    _ratio = total > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(total)) : 0.0f;
    if (ProgressPrivate)
        ProgressPrivate->SetAnchors({0, 0}, {_ratio, 1});
    if (TMP_RatioPrivate)
        TMP_RatioPrivate->SetText(_ratio >= 1.0f ? std::to_string(total) + "/" + std::to_string(total)
                                                 : std::to_string(done) + "/" + std::to_string(total));
    // Needs a positive total, since 0 >= 0 would otherwise make an empty table count as complete.
    const bool complete = total > 0 && done >= total;
    engine::GameObject* bar = ProgressPrivate ? &ProgressPrivate->GameObject() : nullptr;
    // Switches the parent of the fill, so the whole bar goes away on completion and not just its
    // filled part.
    if (bar && bar->Parent())
        bar->Parent()->SetActive(!complete);
    const bool rewarded = activity && activity->guild_mission_reward;
    // Incomplete shows neither marker, complete but unrewarded shows RewardPrivete, and complete
    // and rewarded shows CompletePrivate.
    kit::Show(CompletePrivate, complete && rewarded);
    kit::Show(RewardPrivete, complete && !rewarded);
}

void UIGuild_PublicMission::OnClickAttendance()
{
    Post(*this, std::make_shared<Network::Packet_GuildAttendance>());
}

void UIGuild_PublicMission::OnClickComplete()
{
    Post(*this, std::make_shared<Network::Packet_GuildMissionReward>());
}

void UIGuild_PublicMission::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    // The reply is told apart by its packet type. A null packet fails both casts, and a reply
    // without response data opens no dialog.
    if (auto attendance = std::dynamic_pointer_cast<Network::Packet_GuildAttendance>(packet);
        attendance && attendance->ResponseData())
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward,
                             engine::Payload(RewardDialog(attendance->ResponseData()->rewards)));
    else if (auto complete = std::dynamic_pointer_cast<Network::Packet_GuildMissionReward>(packet);
             complete && complete->ResponseData())
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward,
                             engine::Payload(RewardDialog(complete->ResponseData()->rewards)));
}
