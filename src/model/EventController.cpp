/*
 * Runs the event window's data: it listens for packets and requests, keeps the current game
 * events, the bingo coin period and the window's tabs, and answers other listeners from them. An
 * attendance reply drives the main flow: `OnAttendance` creates, refreshes or removes fixed tabs,
 * has `AddTableTabs` merge in the table's events, and then opens the window if
 * `Call_Event_Show_Net` was waiting for it. Later claim replies change existing tabs in place and
 * broadcast the map. The event list and tab map are each made once and shared by pointer.
 */
#include "model/EventController.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/Msg_WebImage.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "model/Data_AttendanceEvent.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/ModelTime.h"
#include "net/PacketID.h"
#include "net/Packet_EventGoal.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_GoalPoint.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesDefault.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"
#include "tables/Table_Event_info.h"
#include "tables/Table_Manager.h"

namespace
{

using Network::PacketID;

constexpr const char* EventWindow = "UIEvent";

/// Whole seconds from `now` to `until`, truncated toward zero and kept inside the int range.
int32_t SecondsUntil(ModelTime::DateTime until, ModelTime::DateTime now)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(until - now).count();
    // An end 100 years away is about 3.16 billion seconds, more than an int32 holds; without the
    // clamp the cast could turn it negative and the event would look over.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string Text(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

/// A fixed tab of type T with its template, name text key (empty: `name` as it stands), icon
/// and notice kind.
template <class T>
std::shared_ptr<T> FixedTab(int32_t id, const char* prefab, std::string_view nameKey, const char* icon,
                            Type_ContentNotice notice, std::string name = {})
{
    auto tab = std::make_shared<T>();
    tab->SetEventID(id);
    tab->SetPrefebName(prefab);
    tab->SetNameKey(std::string(nameKey));
    // The text is looked up once, when the tab is made; `name` is used only without a key.
    tab->SetName(nameKey.empty() ? std::move(name) : Text(nameKey));
    tab->SetTabImage(icon);
    tab->SetContentType(notice);
    return tab;
}

std::shared_ptr<Data_AttendanceEvent> AttendanceTab(const EventController::TabMap& tabs, int32_t id)
{
    // Null both for a missing tab and for one of another type, so callers treat the two alike.
    return std::dynamic_pointer_cast<Data_AttendanceEvent>(tabs.Find(id));
}

/// The date text of a table tab: "ui_date" with the end's year, month and day.
std::string DateText(GameDefine::DateTime end)
{
    // Rounds down to the day, so an end at 18:30 on 6 May gives month 5 and day 6.
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(end)};
    const std::string format = Text("ui_date");
    try
    {
        // The format comes from the text table and can only be checked at run time. A malformed
        // one throws, and the tab then shows the raw text instead of the reply's handling being
        // cut short.
        return fmt::format(fmt::runtime(format), static_cast<int>(day.year()),
                           static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    }
    catch (const std::exception&)
    {
        engine::Log::Error("EventController: the text ui_date does not take a date: " + format);
        return format;
    }
}

/// The reply of `packet` when it is a P, else null.
template <class P> auto ReplyOf(const std::shared_ptr<Network::Packet_Base>& packet)
{
    const auto typed = std::dynamic_pointer_cast<P>(packet);
    // Null also when the packet has the right type but carries no response data, so one test at
    // the caller covers both.
    return typed ? typed->ResponseData() : nullptr;
}

} // namespace

// Game events ---------------------------------------------------------------------------------

bool EventController::GameEventInfo::IsActive() const
{
    // Both must hold: the rules accept the event and time is left. The result can therefore change
    // between two calls without a new reply.
    return GameUtil_Rules::GameEventActiveCheck(EventInfo) && LeftTime() > 0;
}

int32_t EventController::GameEventInfo::LeftTime() const
{
    // A set countdown takes precedence. Without one, the end text is parsed again on each call,
    // and an unreadable or past end gives 0.
    if (_leftTimeSet)
        return _leftTime.RemainingTime();
    const auto until = ModelTime::ParseToDeviceLocal(EventInfo.until, ModelTime::Zoneless::Universal);
    return until ? std::max(0, SecondsUntil(*until, engine::Time::LocalNow())) : 0;
}

void EventController::GameEventInfo::SetLeftTime(int32_t seconds)
{
    _leftTime.SetRemainingTime(seconds);
    // From here on `LeftTime` no longer looks at the event's end text.
    _leftTimeSet = true;
}

const EventController::GameEventInfo* EventController::FirstActive(const std::vector<GameEventInfo>& events,
                                                                   Type_GameEvent type)
{
    // Inactive events of the type are skipped, so a later active one can still be found. The
    // pointer refers into `events` and lasts only as long as that vector is left unchanged.
    for (const auto& event : events)
        if (event.EventInfo.type == static_cast<int32_t>(type) && event.IsActive())
            return &event;
    return nullptr;
}

int32_t EventController::FirstEventValue(const std::vector<GameEventInfo>& events, Type_GameEvent type)
{
    // The first event of the type decides alone. If it is inactive with value 10 and a second is
    // active with 20, the result is 0, whereas `FirstActive` would return the second.
    for (const auto& event : events)
        if (event.EventInfo.type == static_cast<int32_t>(type))
            return event.IsActive() ? event.EventInfo.value : 0;
    return 0;
}

// Tab map -------------------------------------------------------------------------------------

std::shared_ptr<Data_EventBase> EventController::TabMap::Find(int32_t id) const
{
    // Entries are searched one by one because the map keeps them in the order they were added, not
    // sorted by id.
    const auto it =
        std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.first == id; });
    return it == _entries.end() ? nullptr : it->second;
}

void EventController::TabMap::Set(int32_t id, std::shared_ptr<Data_EventBase> tab)
{
    const auto it =
        std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.first == id; });
    // Replacing a tab keeps its place in the order; only a new id goes to the end.
    if (it != _entries.end())
        it->second = std::move(tab);
    else
        _entries.emplace_back(id, std::move(tab));
}

void EventController::TabMap::Remove(int32_t id)
{
    // Does nothing for an unknown id. A tab removed and added again later moves to the end.
    std::erase_if(_entries, [id](const Entry& e) { return e.first == id; });
}

// Hub -----------------------------------------------------------------------------------------

EventController::EventController()
    : _gameEvents(std::make_shared<std::vector<GameEventInfo>>()), _tabs(std::make_shared<TabMap>())
{
}

void EventController::AddMessageListener()
{
    // Each message handled in `OnMessage` needs its registration here; a new case there has to be
    // added in both places.
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
    AddListener(MessageID::Request_GameEvent_List);
    AddListener(MessageID::Request_GameEvent_BingoInfo);
    AddListener(MessageID::Call_Event_Show);
    AddListener(MessageID::Call_Event_Show_Net);
    AddListener(MessageID::Request_Event_List);
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_InfoUpdate_UserData);
}

void EventController::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
    {
        const auto packet = data.As<Network::Packet_Base>();
        if (!packet)
            return;
        // The id selects the handler and the cast then confirms the type, so a packet whose type
        // does not fit its id is ignored.
        switch (packet->PacketID)
        {
        case PacketID::GameEvents:
            if (const auto* events = dynamic_cast<const Network::Packet_GameEvents*>(packet.get()))
                OnGameEvents(*events);
            break;
        case PacketID::GameContens:
            if (const auto* contents = dynamic_cast<const Network::Packet_GameContens*>(packet.get());
                contents && contents->ResponseData())
                _bingoCoin = contents->ResponseData()->bingo_coin;
            break;
        case PacketID::UserAttendances:
            if (const auto* attendance = dynamic_cast<const Network::Packet_UserAttendances*>(packet.get());
                attendance && attendance->ResponseData())
                OnAttendance(*attendance->ResponseData());
            break;
        default:
            // Receives every other packet; `OnClaimReply` returns early for those it does not
            // know.
            OnClaimReply(packet);
            break;
        }
        break;
    }
    case MessageID::Response_Net_Error:
        // A failed attendance request must not leave the event button dead: the next opening
        // asks again. The window itself stays closed.
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == PacketID::UserAttendances)
            _openPending = false;
        break;
    case MessageID::Request_GameEvent_List:
        // Sends the shared pointer itself. A receiver that keeps it sees the list refilled by the
        // next game events reply.
        SendMessageImmediate(MessageID::Response_GameEvent_List, _gameEvents);
        break;
    case MessageID::Request_GameEvent_BingoInfo:
        AnswerBingoInfo();
        break;
    case MessageID::Call_Event_Show:
        // Opens the window with the tabs as they are, without asking the server first.
        SendMessage(MessageID::Call_UI_Push_Popup, EventWindow);
        break;
    case MessageID::Call_Event_Show_Net:
        // While a request is under way further calls are dropped, so quick repeated presses send
        // one request and open one window.
        if (_openPending)
            return;
        // Set before sending, so the flag is already up if the reply or an error arrives during
        // the send.
        _openPending = true;
        // The pointer is converted to the base type, the one under which this controller itself
        // reads packets out of a payload.
        SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                                       std::make_shared<Network::Packet_UserAttendances>())));
        break;
    case MessageID::Request_Event_List:
        // With an id the answer is that single tab, and an unknown id gets no answer at all.
        // Without an id the whole map is sent.
        if (const auto* id = data.As<int32_t>())
        {
            if (auto tab = _tabs->Find(*id))
                SendMessage(MessageID::Response_Event_List, engine::Payload(std::move(tab)));
        }
        else
        {
            SendMessage(MessageID::Response_Event_List, _tabs);
        }
        break;
    case MessageID::Event_Info_UserData:
    // Both messages lead to the same step, which adds the account level tab only once, so their
    // order does not matter.
    case MessageID::Event_InfoUpdate_UserData:
        OnUserData(data.As<Data_User>());
        break;
    default:
        break;
    }
}

void EventController::OnGameEvents(const Network::Packet_GameEvents& packet)
{
    const auto reply = packet.ResponseData();
    // A reply without data leaves the previous events in force.
    if (!reply)
        return;
    // Cleared in place and not replaced, so holders of the shared list stay up to date. Pointers
    // to single events, such as those `FirstActive` returns, become invalid here.
    _gameEvents->clear();
    // Taken once for the whole list, so events with the same end get the same number of seconds.
    const auto now = engine::Time::LocalNow();
    for (const auto& event : reply->game_events)
    {
        GameEventInfo info;
        info.EventInfo = event;
        const auto until = ModelTime::ParseToDeviceLocal(event.until, ModelTime::Zoneless::Universal);
        if (!until)
            engine::Log::Error("EventController: game event of type " + std::to_string(event.type) +
                               " with an unreadable end '" + event.until + "'");
        // An event with an unreadable end stays in the list but is given no time.
        info.SetLeftTime(until ? SecondsUntil(*until, now) : 0);
        _gameEvents->push_back(std::move(info));
    }
}

void EventController::AnswerBingoInfo()
{
    // The asker gets no reply without a bingo record or a start date, nor when the period is
    // unreadable or not running; it must not wait for one.
    if (!_bingoCoin || _bingoCoin->from.empty())
        return;
    const auto from = ModelTime::ParseToDeviceLocal(_bingoCoin->from, ModelTime::Zoneless::Universal);
    const auto until = ModelTime::ParseToDeviceLocal(_bingoCoin->until, ModelTime::Zoneless::Universal);
    if (!from || !until)
    {
        engine::Log::Error("EventController: bingo coin period unreadable: '" + _bingoCoin->from + "' to '" +
                           _bingoCoin->until + "'");
        return;
    }
    const auto now = engine::Time::LocalNow();
    // Both bounds are exclusive: at the exact moment of the start or the end nothing is sent.
    if (*from < now && now < *until)
        SendMessageImmediate(MessageID::Response_GameEvent_BingoInfo, _bingoCoin);
}

void EventController::OnAttendance(const Network::UserAttendanceInfo& reply)
{
    TabMap& tabs = *_tabs;

    // Monthly attendance, unless the server switched it off.
    const bool disabled = GameDefine::Instance().ServerSetting.disable_attendance;
    if (disabled)
    {
        // Also takes away a tab made by an earlier reply, in case the setting was switched on
        // since.
        tabs.Remove(ID_Attendance_Default);
    }
    else
    {
        // An existing tab is reused, so whoever holds it sees the new day and reward flag without
        // fetching it again.
        auto month = AttendanceTab(tabs, ID_Attendance_Default);
        if (!month)
        {
            month = FixedTab<Data_AttendanceEvent>(ID_Attendance_Default, "UIEventPanel_MonthReward",
                                                   "ui_month_reward", "btn_event_check_month_base_1",
                                                   Type_ContentNotice::MonthAttendance);
            tabs.Set(ID_Attendance_Default, month);
        }
        month->SetAttendanceDay(reply.attendance_day);
        month->SetHasReward(reply.attendance_has_reward);
    }

    // Newcomer attendance while it has rewards.
    const auto& newbie = reply.newbie_attendance_info;
    // A missing record and an empty reward list mean the same here: the tab goes, even if an
    // earlier reply had added it.
    if (!newbie || newbie->rewards.empty())
    {
        tabs.Remove(ID_Attendance_Newbie);
    }
    else
    {
        auto tab = AttendanceTab(tabs, ID_Attendance_Newbie);
        if (!tab)
        {
            tab = FixedTab<Data_AttendanceEvent>(
                ID_Attendance_Newbie, "UIEventPanel_NewbieAttandence_En", "ui_newbie_attandence",
                "btn_event_check_week_beginner_1", Type_ContentNotice::Event_NewbieAttendance);
            tabs.Set(ID_Attendance_Newbie, tab);
        }
        // The tab gets this reply's record each time, while its name, icon and place stay as first
        // created.
        tab->SetEventData(newbie);
        tab->SetHasReward(reply.newbie_attendance_has_reward);
        tab->SetAttendanceDay(reply.newbie_attendance_day);
    }

    // The goal event: a fresh record each time, the tab kept for the whole run.
    auto goal = std::make_shared<Network::GoalUserInfo>();
    // This copies the reply's fields into the record that `OnClaimReply` later edits;
    // `goal_reward_ids` becomes `goal_ids`, the name used there as well.
    goal->day = reply.goal_day;
    goal->point = reply.goal_point;
    goal->goal_ids = reply.goal_reward_ids;
    goal->goal_point_ids = reply.goal_point_ids;
    if (auto tab = tabs.Find(ID_Goal))
    {
        tab->SetEventData(goal);
    }
    else
    {
        tab = FixedTab<Data_EventBase>(ID_Goal, "UIEventPanel_MissionWeek_En", "ui_week_event_name",
                                       "btn_event_open_beginner_1_ZR", Type_ContentNotice::Event_Goal);
        // The data is set before the tab enters the map, so the map never holds a goal tab without
        // its record.
        tab->SetEventData(goal);
        tabs.Set(ID_Goal, tab);
    }

    // The period attendance, only when the reply names one (a reply without it reads as an
    // info without rewards); its tab picture comes from the web.
    if (const auto& period = reply.period_attendance_info; period && !period->rewards.empty())
    {
        auto tab = AttendanceTab(tabs, ID_Attendance_Period);
        if (!tab)
        {
            // The name is the server's subject as it stands, not a text key.
            tab = FixedTab<Data_AttendanceEvent>(ID_Attendance_Period, "UIEventPanel_7DaysReward_En", "", "",
                                                 Type_ContentNotice::Event_PeriodAttendance, period->subject);
            tabs.Set(ID_Attendance_Period, tab);
            tab->SetEventData(period);
            tab->SetAttendanceDay(reply.period_attendance_day);
            tab->SetHasReward(reply.period_attendance_has_reward);
            // The picture is requested only when the tab is first made; later replies refresh the
            // data without loading it again.
            auto request = std::make_shared<Msg_WebImage>();
            request->URL = period->tab_image_url;
            // The picture may arrive after the tab has been dropped. The weak pointer lets the
            // callback do nothing then, and keeps the pending request from holding the tab alive.
            std::weak_ptr<Data_AttendanceEvent> weak = tab;
            request->CallBack = [weak](std::string texture)
            {
                if (auto kept = weak.lock())
                    kept->SetTabWebTexture(std::move(texture));
            };
            SendMessageImmediate(MessageID::Request_Web_Image, request);
        }
        else
        {
            tab->SetEventData(period);
            tab->SetHasReward(reply.period_attendance_has_reward);
            tab->SetAttendanceDay(reply.period_attendance_day);
        }
    }

    // Runs after the fixed tabs, so on the first reply table events are placed behind the fixed
    // tabs just added.
    AddTableTabs();

    // The window is pushed only now, when the tabs reflect this reply. Attendance replies nobody
    // was waiting for update the tabs without opening anything.
    if (_openPending)
    {
        SendMessage(MessageID::Call_UI_Push_Popup, EventWindow);
        _openPending = false;
    }
}

void EventController::AddTableTabs()
{
    // One reading of the server time serves all rows, so they are judged at the same moment.
    const auto serverTime = GameUtil::GetServerTime();
    const auto add = [this](const Table_Event_info& row, std::string date)
    {
        // A tab already present is left as it is, so an attendance reply does not rebuild it. This
        // also means that a table row cannot replace a fixed tab with the same id.
        if (_tabs->Contains(row.id))
            return;
        auto tab = std::make_shared<Data_EventBase>();
        tab->SetEventID(row.id);
        tab->SetPrefebName(row.event_prefab);
        tab->SetNameKey(row.event_name);
        tab->SetName(TextManager::Instance().GetText(row.event_name));
        tab->SetTabImage(row.event_image);
        // The view selects the overload that takes the table's text; the fixed tabs pass an enum
        // value to the same name.
        tab->SetContentType(std::string_view(row.event_notice));
        tab->SetContentWarningType(std::string_view(row.event_warning));
        tab->SetDate(std::move(date));
        _tabs->Set(row.id, std::move(tab));
    };
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Event_info>())
    {
        // Without a prefab name there is no panel to show, so the row makes no tab.
        if (row->event_prefab.empty())
            continue;
        // The table's dates are the server's wall clock, compared as written.
        const auto start = row->event_startdate.empty() ? std::optional(serverTime)
                                                        : GameUtil::ParseWallClock(row->event_startdate);
        if (!start)
        {
            engine::Log::Error("EventController: event " + std::to_string(row->id) +
                               " has an unreadable start '" + row->event_startdate + "'");
            continue;
        }
        if (row->event_enddate.empty())
        {
            // An open-ended event has no day to show, so its date text stays empty.
            add(*row, "");
            continue;
        }
        const auto end = GameUtil::ParseWallClock(row->event_enddate);
        if (!end)
        {
            engine::Log::Error("EventController: event " + std::to_string(row->id) +
                               " has an unreadable end '" + row->event_enddate + "'");
            continue;
        }
        // An event is shown from its start to its end, both moments included. Outside that span
        // the tab is removed, which clears events that ran out since the last attendance reply.
        if (*start > serverTime || *end < serverTime)
            _tabs->Remove(row->id);
        else
            add(*row, DateText(*end));
    }
}

void EventController::OnClaimReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    const auto update = [this](int32_t id, int32_t day, bool hasReward)
    {
        // A claim reply never creates a tab; without one its values are dropped.
        if (auto tab = AttendanceTab(*_tabs, id))
        {
            tab->SetAttendanceDay(day);
            tab->SetHasReward(hasReward);
        }
    };
    const auto goal = [this]() -> std::shared_ptr<Network::GoalUserInfo>
    {
        const auto tab = _tabs->Find(ID_Goal);
        // Returns the record held by the goal tab itself, so writing to it changes what the tab
        // shows. Null before the first attendance reply has made the tab.
        return tab ? tab->EventData.As<Network::GoalUserInfo>() : nullptr;
    };
    switch (packet->PacketID)
    {
    case PacketID::UserAttendancesDefault:
        if (const auto reply = ReplyOf<Network::Packet_UserAttendancesDefault>(packet))
            update(ID_Attendance_Default, reply->attendance_day, reply->attendance_has_reward);
        break;
    case PacketID::UserAttendancesNewbie:
        if (const auto reply = ReplyOf<Network::Packet_UserAttendancesNewbie>(packet))
            update(ID_Attendance_Newbie, reply->newbie_attendance_day, reply->newbie_attendance_has_reward);
        break;
    case PacketID::UserAttendancesPeriod:
        if (const auto reply = ReplyOf<Network::Packet_UserAttendancesPeriod>(packet))
            update(ID_Attendance_Period, reply->period_attendance_day, reply->period_attendance_has_reward);
        break;
    case PacketID::EventGoal:
        if (const auto reply = ReplyOf<Network::Packet_EventGoal>(packet))
            if (auto data = goal())
            {
                // Only the points and the claimed goals change; the day and the point rewards keep
                // the values from before.
                data->point = reply->goal_point;
                data->goal_ids = reply->goal_reward_ids;
            }
        break;
    case PacketID::GoalPoint:
        if (const auto reply = ReplyOf<Network::Packet_GoalPoint>(packet))
            if (auto data = goal())
                data->goal_point_ids = reply->goal_point_ids;
        break;
    default:
        // Leaves without the broadcast below, since unrelated packets also arrive here and must
        // not make listeners refresh.
        return;
    }
    // Sent for each of the claim packets above, even when the reply had no data or its tab does
    // not exist, so listeners must accept an unchanged map.
    SendMessage(MessageID::Event_Update_Event_List, _tabs);
}

void EventController::OnUserData(const std::shared_ptr<Data_User>& user)
{
    // User data arrives repeatedly; the first valid user adds the tab and later messages change
    // nothing. The user serves only as a sign that the account is loaded, as none of its values go
    // into the tab.
    if (!user || _tabs->Contains(ID_AccountLevel))
        return;
    _tabs->Set(ID_AccountLevel, FixedTab<Data_EventBase>(ID_AccountLevel, "UIEventPanel_AccountReward",
                                                         "ui_account_reward", "btn_event_lv_account_1",
                                                         Type_ContentNotice::UserReward));
}
