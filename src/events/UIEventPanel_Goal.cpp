/*
 * Runs the goal event panel: it lists the missions of the selected day, draws the points and the
 * threshold rewards, and sends the claims for missions. The state is `_goal`, set by SetEventData
 * and replaced when an event list answer arrives; Redraw builds the whole view from it and
 * `_selectedDay`. A change of the player model does not draw at once but requests the event list,
 * and the answer triggers the redraw. IsReached decides both the sorting of the missions and the
 * button an item shows, so the two agree.
 */
#include "events/UIEventPanel_Goal.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "core/EnumName.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_EventBase.h"
#include "model/Data_User.h"
#include "net/AchievementInfo.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_GoalPoint.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Goal_event.h"
#include "tables/Table_Goal_event_reward.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

#include <fmt/format.h>

namespace
{

using event_detail::Toggle;

bool Contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The navigation target a goal row names, when its text is a whole number navigation knows.
std::optional<int32_t> NavigationTarget(const std::string& text)
{
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: "12" passes, while "12a" stops at the letter and is
    // refused. A number too large for `int32_t` is reported through `error`.
    if (text.empty() || error != std::errc() || at != end)
        return std::nullopt;
    // A number without an enum name is dropped here, so the cast in OnClickNavigation carries a
    // known target.
    if (EnumToString(static_cast<Type_Navigation>(value)).empty())
        return std::nullopt;
    return value;
}

} // namespace

// Mission item --------------------------------------------------------------------------------

bool UIEventPanel_Goal_List_ItemMission::IsReached(const MissionInfo& info)
{
    if (!info.MissionTable)
        return false;
    const Table_Goal_event& row = *info.MissionTable;
    if (row.achievement_type == Visit)
        return true;
    // Below its level the goal is not refused yet; it falls through to the count test like any
    // other type.
    if (row.achievement_type == AccountLevel && info.Level >= row.achievement_value)
        return true;
    return info.AchieveMentTypeCount >= row.achievement_value;
}

void UIEventPanel_Goal_List_ItemMission::UpdateInfo()
{
    _info = _data.As<MissionInfo>();
    if (!_info || !_info->MissionTable)
        return;
    const Table_Goal_event& row = *_info->MissionTable;
    if (TMP_Points)
        TMP_Points->SetText(std::to_string(row.point) + "P");
    if (TMP_Name)
        TMP_Name->SetText(TextManager::Instance().GetText(row.achievement_explain));
    if (RewardSlot)
        RewardSlot->Set(row.reward_type, row.reward_id, row.reward_count, false, false);
    const int32_t count = _info->AchieveMentTypeCount;
    const int32_t target = row.achievement_value;
    // A visit, and an account level goal at its level, read as done whatever the count says.
    const bool byKind = row.achievement_type == Visit ||
                        (row.achievement_type == AccountLevel && _info->Level >= target);
    const bool reached = IsReached(*_info);
    // The count is capped for display, so 12 of 10 reads "10/10". A goal done by kind shows its
    // target on both sides, even with a count of 0.
    const int32_t shown = byKind ? target : std::min(count, target);
    float fill = 1.0f;
    // The bar starts full, so a target of 0 or less skips the division and stays full. Otherwise 3
    // of 4 gives 0.75, and 9 of 4 is cut to 1.
    if (!byKind && target > 0)
        fill = std::min(static_cast<float>(count) / static_cast<float>(target), 1.0f);
    if (TMP_ClearCount)
        TMP_ClearCount->SetText(std::to_string(shown) + "/" + std::to_string(target));
    if (ProgressBar)
        ProgressBar->SetValue(fill);
    // Both buttons are switched off first because the item may have shown another state before.
    // One of the three is then on: `Complete` for a taken reward, `Reward` for a reached goal,
    // `Navigation` for the rest.
    Toggle(Reward, false);
    Toggle(Navigation, false);
    Toggle(Complete, _info->IsClear);
    if (!_info->IsClear)
        Toggle(reached ? Reward : Navigation, true);
}

void UIEventPanel_Goal_List_ItemMission::OnClickReward()
{
    // The button's active state, set by UpdateInfo, is the gate: a claim goes out only while the
    // goal is drawn as reached and not taken.
    if (!_info || !_info->MissionTable || !Reward || !Reward->ActiveSelf())
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_EventGoal>(_info->MissionTable->id))));
}

void UIEventPanel_Goal_List_ItemMission::OnClickNavigation()
{
    if (!_info || !_info->MissionTable || !Navigation || !Navigation->ActiveSelf())
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The sound has already played by now; a text that names no target just sends no navigation
    // message.
    if (const auto target = NavigationTarget(_info->MissionTable->navigation))
        SendMessage(MessageID::Call_Navigation_Goto, static_cast<Type_Navigation>(*target));
}

// Panel ---------------------------------------------------------------------------------------

float UIEventPanel_Goal::BarFill(int32_t points,
                                 const std::vector<std::shared_ptr<const Table_Goal_event_reward>>& thresholds)
{
    int32_t reached = 0;
    for (const auto& row : thresholds)
    {
        // Stopping at the first threshold above the points relies on ascending order. With 100
        // points and thresholds of 50, 80 and 120, the count is 2.
        if (row->point > points)
            break;
        ++reached;
    }
    // Single precision, as the bar's artwork is laid out for: seven thresholds fill it.
    const float fill = static_cast<float>(reached) * 0.15f - 0.05f;
    // No threshold reached gives -0.05, which is raised to 0 below; two give 0.25, and eight give
    // 1.15, which is cut to 1.
    if (fill >= 1.0f)
        return 1.0f;
    return fill < 0.0f ? 0.0f : fill;
}

std::vector<std::shared_ptr<UIEventPanel_Goal_List_ItemMission::MissionInfo>>
UIEventPanel_Goal::Missions(int32_t day, const std::vector<std::shared_ptr<const Table_Goal_event>>& rows,
                            const Network::GoalUserInfo& goal, Data_User* user)
{
    using Info = UIEventPanel_Goal_List_ItemMission::MissionInfo;
    // Two lists filled in one pass keep the table order inside each part; sorting by claimable
    // alone would need a stable sort.
    std::vector<std::shared_ptr<Info>> claimable;
    std::vector<std::shared_ptr<Info>> others;
    for (const auto& row : rows)
    {
        if (row->day != day)
            continue;
        auto info = std::make_shared<Info>();
        info->MissionTable = row;
        info->IsClear = Contains(goal.goal_ids, row->id);
        // Without a player model the count and level stay 0, so only visits and rows with a target
        // of 0 or less test as reached.
        if (user != nullptr)
        {
            if (const auto counters = user->GetAchievementInfo(row->achievement_type))
                info->AchieveMentTypeCount = counters->lifetime;
            info->Level = user->Level();
        }
        // Claimable by the item's own test, so visits and reached account levels lead too.
        const bool first = !info->IsClear && UIEventPanel_Goal_List_ItemMission::IsReached(*info);
        (first ? claimable : others).emplace_back(std::move(info));
    }
    claimable.insert(claimable.end(), others.begin(), others.end());
    return claimable;
}

void UIEventPanel_Goal::AwakeImpl()
{
    UIEventPanelBase::AwakeImpl();
    // The rows are gathered once; each redraw filters this list by day.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Goal_event>())
        _rows.emplace_back(row);
}

void UIEventPanel_Goal::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Event_Event_Goal_Tab_Change);
    AddListener(MessageID::Response_Event_List);
    AddListener(MessageID::Response_Net_Packet);
}

void UIEventPanel_Goal::SetEventData(std::shared_ptr<Data_EventBase> data)
{
    UIEventPanelBase::SetEventData(data);
    _goal = data ? data->EventData.As<Network::GoalUserInfo>() : nullptr;
    // Without goal data nothing is sent or drawn, and `_selectedDay` keeps its value.
    if (!_goal)
        return;
    // The event day can run past the last tab: day 9 selects tab 7, while the tabs still receive
    // the real day below.
    _selectedDay = std::min(_goal->day, LastDay);
    // The order matters. The day message resets each tab to dimmed or unlit, and the tab change
    // then lights the selected one; the other way round, the reset would put it out again.
    // `_selectedDay` is set beforehand, so the panel ignores its own tab change and draws once, in
    // the call below.
    SendMessage(MessageID::Event_Event_Goal_Day, _goal->day);
    SendMessage(MessageID::Event_Event_Goal_Tab_Change, _selectedDay);
    Redraw();
}

void UIEventPanel_Goal::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::UpdateUserData(std::move(userData));
    SendMessage(MessageID::Request_Event_List, Data_EventBase::GoalEventID);
}

void UIEventPanel_Goal::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Event_Goal_Tab_Change:
        // A tab change to the day already shown is ignored, which spares rebuilding the list when
        // the selected tab is tapped again.
        if (const auto* day = data.As<int32_t>(); day && *day != _selectedDay)
        {
            _selectedDay = *day;
            Redraw();
        }
        break;
    case MessageID::Response_Event_List:
        // Answers for other events are passed over, and an answer without goal data leaves the
        // current state in place.
        if (const auto tab = data.As<Data_EventBase>(); tab && tab->ID == Data_EventBase::GoalEventID)
            if (auto goal = tab->EventData.As<Network::GoalUserInfo>())
            {
                _goal = std::move(goal);
                Redraw();
            }
        break;
    case MessageID::Response_Net_Packet:
    {
        // Answers to both kinds of claim arrive under this one message, so the payload is tried as
        // a mission claim first and as a point claim second. If neither yields a dialog, none is
        // shown.
        auto popup = event_detail::ClaimDialog<Network::Packet_EventGoal>(data);
        if (!popup)
            popup = event_detail::ClaimDialog<Network::Packet_GoalPoint>(data);
        if (popup)
            SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
        break;
    }
    default: break;
    }
}

void UIEventPanel_Goal::Redraw()
{
    // Messages such as a tab change can arrive before any goal data, and there is nothing to draw
    // then.
    if (!_goal)
        return;
    const auto missions = Missions(_selectedDay, _rows, *_goal, _userData.get());
    if (ListMission)
    {
        ListMission->Reset();
        ListMission->Set(297, -50, 0, 71, 1, UIListBase::DataList(missions.begin(), missions.end()));
    }
    std::vector<std::shared_ptr<const Table_Goal_event_reward>> thresholds;
    // The table order is kept and matters twice: BarFill needs ascending points, and the widget at
    // index i shows the threshold at index i.
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Goal_event_reward>())
        thresholds.emplace_back(row);
    if (PointProgresss)
        PointProgresss->SetValue(BarFill(_goal->point, thresholds));
    if (TMP_Point)
        TMP_Point->SetText(std::to_string(_goal->point) + "P");
    // Redraw runs on every day change and event answer, so the flag limits the warning to once per
    // panel.
    if (!_surplusWarned && thresholds.size() > Rewards.size())
    {
        _surplusWarned = true;
        event_detail::WarnSurplus("UIEventPanel_Goal", thresholds.size(), Rewards.size(), "thresholds",
                                  "reward widgets");
    }
    for (size_t i = 0; i < Rewards.size(); ++i)
    {
        UIEventPanel_Goal_PointReward* widget = Rewards[i].Get();
        if (widget == nullptr)
            continue;
        // Widgets beyond the last threshold are hidden: with 7 widgets and 5 thresholds, the last
        // two go off.
        widget->GameObject().SetActive(i < thresholds.size());
        // `goal_point_ids` is searched for the threshold's point value, not for a row id, and the
        // same value is what the widget sends in its claim.
        if (i < thresholds.size())
            widget->Set({thresholds[i], Contains(_goal->goal_point_ids, thresholds[i]->point), _goal->point});
    }
}
