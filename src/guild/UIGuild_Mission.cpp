/*
 * Draws the guild's daily activities from the player's Data_User and the mission table, and sends
 * the claims for their rewards. Setting user data or a table row redraws the affected part, and a
 * claim click goes through Post as a packet request. Replies come back through OnMessage, which
 * opens the reward dialog; the claimed state itself is read from the user data, not from the
 * reply. The list hands its user data to its rows and, after midnight, gives them their table rows
 * again.
 */
#include "guild/UIGuild_Mission.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/Type_Achievement.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "net/Packet_GuildAttendance.h"
#include "net/Packet_GuildDailyMission.h"
#include "net/Packet_GuildMissionReward.h"
#include "tables/Table_Guild_mission.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Rewards.h"

namespace
{

// Looks the id up in daily_guild_complete_missions; without activity data nothing counts as
// claimed.
bool Claimed(const Data_User& user, int32_t missionId)
{
    const auto& activity = user.ActivityInfo();
    if (!activity)
        return false;
    const auto& done = activity->daily_guild_complete_missions;
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

// Both messages go out in the name of from, the sound first. The packet is moved into the second,
// so a caller that needs it later must keep its own pointer, as OnClickReward does.
void Post(MessageListener& from, std::shared_ptr<Network::Packet_Base> packet)
{
    from.SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    from.SendMessage(MessageID::Request_Net_Packet, std::move(packet));
}

/// The reward dialog of a claim's rewards.
std::shared_ptr<Msg_Popup_Reward> RewardDialog(const std::vector<Network::RewardInfo>& rewards)
{
    auto popup = std::make_shared<Msg_Popup_Reward>();
    kit::AddRewards(*popup, rewards);
    return popup;
}

} // namespace

// Attendance and completion -------------------------------------------------------------------

void UIGuild_PublicMission::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIGuild_PublicMission::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The button callbacks hold a Ref rather than this and test it on each click, so a click after
    // the panel is gone does nothing.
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
    // The base goes first because SetMissionInfo reads _userData, not the argument.
    UIBase::UpdateUserData(userData);
    SetMissionInfo();
}

// Redraws everything from _userData and the table, so it can be called repeatedly; without user
// data the panel stays as it was.
void UIGuild_PublicMission::SetMissionInfo()
{
    if (!_userData)
        return;
    const auto& activity = _userData->ActivityInfo();
    kit::Show(ProgressAttendance, false);
    const bool attended = activity && activity->guild_attendance_reward;
    kit::Show(RewardAttendance, !attended);
    kit::Show(CompleteAttendance, attended);

    // Progress is weighted by exp, not by the number of missions: with rows of 10, 20 and 70 exp
    // and only the last claimed, done is 70, total is 100 and the ratio 0.7.
    int32_t total = 0;
    int32_t done = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Guild_mission>())
    {
        total += row->exp;
        if (Claimed(*_userData, row->id))
            done += row->exp;
    }
    // A table whose exp sums to 0 has nothing to complete: an empty bar and "0/0".
    _ratio = total > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(total)) : 0.0f;
    // The right anchor moves with the ratio: 0.7 stretches the fill over the left 70 percent of
    // its parent.
    if (ProgressPrivate)
        ProgressPrivate->SetAnchors({0, 0}, {_ratio, 1});
    if (TMP_RatioPrivate)
        TMP_RatioPrivate->SetText(_ratio >= 1.0f ? std::to_string(total) + "/" + std::to_string(total)
                                                 : std::to_string(done) + "/" + std::to_string(total));
    // Compared in whole exp, and the test on total keeps an empty table from counting as complete.
    const bool complete = total > 0 && done >= total;
    // It is the fill's parent that is switched off, so whatever else lies under that parent
    // disappears with the fill on completion.
    engine::GameObject* bar = ProgressPrivate ? &ProgressPrivate->GameObject() : nullptr;
    if (bar && bar->Parent())
        bar->Parent()->SetActive(!complete);
    const bool rewarded = activity && activity->guild_mission_reward;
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
    // A failed cast gives null, so replies to other packets fall through both branches. Unlike a
    // mission row, this panel does not compare the reply with a claim it sent: an attendance or
    // completion reply that carries response data opens the dialog.
    if (auto attendance = std::dynamic_pointer_cast<Network::Packet_GuildAttendance>(packet);
        attendance && attendance->ResponseData())
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward,
                             engine::Payload(RewardDialog(attendance->ResponseData()->rewards)));
    else if (auto complete = std::dynamic_pointer_cast<Network::Packet_GuildMissionReward>(packet);
             complete && complete->ResponseData())
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward,
                             engine::Payload(RewardDialog(complete->ResponseData()->rewards)));
}

// A mission row -------------------------------------------------------------------------------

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
    // Also runs after a null row, where MissionCheck returns at once. SetMissionInfo and
    // SetUserInfo may come in either order; the markers are drawn once both values are present.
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
    const auto counter = _userData->GetAchievementInfo(_info->achievement_type);
    // A missing counter means no progress yet, so a mission that needs 3 shows 0/3.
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
    // Kept before the packet is posted, because OnMessage recognises the reply by pointer
    // identity. A further click replaces it, and then only the newest claim's reply opens the
    // dialog.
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
    // Cleared after the dialog, which needs the match, and also when the reply carries no response
    // data.
    if (reply == _isRequest)
        _isRequest = nullptr;
    // A daily mission reply redraws this row even when it answers another row's claim.
    MissionCheck();
}

// The mission list and its countdown -----------------------------------------------------------

void UIGuild_ListMission::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    for (const auto& item : Items)
        if (item)
            item->SetUserInfo(_userData);
    if (!_userData)
        return;
    _deadLine = _userData->TimeLeftUntilMidnight();
    _lastTick = engine::Time::RealtimeSinceStartup();
    // Update waits for this flag, so its first comparison uses the values read above and not the
    // zeros from construction, which would look like a passed midnight.
    _counting = true;
    ShowDeadLine();
}

void UIGuild_ListMission::SetMissionList()
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_mission>();
    for (size_t i = 0; i < Items.size(); ++i)
    {
        if (!Items[i])
            continue;
        // A row without a mission shows nothing.
        Items[i]->GameObject().SetActive(i < rows.size());
        if (i < rows.size())
            Items[i]->SetMissionInfo(rows[i]);
    }
}

void UIGuild_ListMission::ShowDeadLine()
{
    // The hours are not padded: 19146 seconds give 5, 19 and 06.
    if (TMP_DeadLine)
        // Minutes and seconds in two digits, as a clock reads: "5:19:06", not "5:19:6".
        TMP_DeadLine->SetText(kit::Format("ui_guild_left_time", _deadLine / 3600,
                                                  fmt::format("{:02}", _deadLine % 3600 / 60),
                                                  fmt::format("{:02}", _deadLine % 60)));
}

void UIGuild_ListMission::Update()
{
    UIBase::Update();
    if (!_counting || !_userData)
        return;
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - _lastTick < 1.0)
        return;
    _lastTick = now;
    // The model counts from the server clock: reading it again each second keeps the text
    // right after a pause or a slow frame, where counting ticks would fall behind.
    const int32_t left = _userData->TimeLeftUntilMidnight();
    // Seconds to midnight normally shrink, so a larger value means that a new day has begun: 2
    // followed by 86399 refills the rows. The test must come before _deadLine is overwritten.
    if (left > _deadLine)
        SetMissionList(); // midnight has passed: the day's rows start again
    _deadLine = left;
    ShowDeadLine();
}

// The attendance reward information ------------------------------------------------------------

void UIGuild_Button_AttendanceRewardInfo::OnClickImpl()
{
    auto info = std::make_shared<Msg_RewardInfo>();
    for (const int32_t type : {ID_Currency::Diamond, ID_Currency::Gold, ID_Currency::GuildCoin})
        info->Rewards.push_back({type, 0, 0});
    // The push comes first, and the reward list follows in a second message, wrapped with the
    // event id under which it is to be delivered.
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_RewardInfo_Info, engine::Payload(info)));
}
