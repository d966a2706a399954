#pragma once
// The running server game events as the screens see them, and the tabs of the event window.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/MessageListener.h"
#include "core/Type_GameEvent.h"
#include "model/Data_EventBase.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_GameEvents.h"

class Data_User;

namespace Network
{
struct BingoCoinContentInfo;
struct UserAttendanceInfo;
} // namespace Network

/// The event hub, once on the persistent root for the whole run.
///
/// Game events: it keeps the list of the last game-events reply (the login's and the focus
/// re-sync's) and answers every Request_GameEvent_List at once, inside the asking call, with
/// Response_GameEvent_List carrying the live `std::vector<EventController::GameEventInfo>`
/// (the same object every time, refilled by each reply); every listener of the answer
/// receives it, whoever asked. It also keeps the bingo coin period of the last contents reply
/// and answers Request_GameEvent_BingoInfo at once while that period runs.
///
/// Event tabs: it keeps the tabs of "UIEvent" in a `TabMap` (insertion order), built from the
/// attendance reply, the event table and the player model, opens the window on
/// Call_Event_Show (at once) and Call_Event_Show_Net (after a fresh attendance reply), answers
/// Request_Event_List and refreshes the attendance and goal tabs from the claim replies.
class EventController : public MessageListener
{
public:
    /// One server game event and whether it runs now.
    struct GameEventInfo
    {
        Network::Packet_GameEvents::Encrypted::Game_events EventInfo;

        /// True while the device's local now lies within the event's window (both bounds
        /// included) and the countdown has seconds left. Both dates are read with their zone
        /// (none: UTC) and taken to the device's local time; an event whose dates cannot be
        /// read never runs, with one error line.
        bool IsActive() const;

        /// The seconds left, counted down on the UTC clock from the last write and held at 0
        /// once run out. A record whose countdown was never written (built by hand rather
        /// than from a reply) counts down to its `until` instead.
        int32_t LeftTime() const;
        void SetLeftTime(int32_t seconds);

    private:
        // Reading the countdown catches it up with the clock, which changes the checker.
        mutable ReminingTimeChecker _leftTime{0};
        bool _leftTimeSet = false;
    };

    /// The event tabs by tab id, in the order each id was first inserted. One object for the
    /// whole run, handed out as it is: receivers read it and leave it unchanged.
    class TabMap
    {
    public:
        using Entry = std::pair<int32_t, std::shared_ptr<Data_EventBase>>;

        const std::vector<Entry>& Entries() const { return _entries; }
        std::shared_ptr<Data_EventBase> Find(int32_t id) const;
        bool Contains(int32_t id) const { return Find(id) != nullptr; }
        size_t size() const { return _entries.size(); }
        /// Adds at the end; an id already held keeps its place and gets the new record.
        void Set(int32_t id, std::shared_ptr<Data_EventBase> tab);
        void Remove(int32_t id);

    private:
        std::vector<Entry> _entries;
    };

    static constexpr int32_t ID_Attendance_Default = 100;
    static constexpr int32_t ID_Attendance_Newbie = 101;
    static constexpr int32_t ID_Goal = Data_EventBase::GoalEventID;
    static constexpr int32_t ID_Attendance_Period = 103;
    static constexpr int32_t ID_AccountLevel = 104;

    EventController();

    /// The first event of `type` in list order that runs now: the one whose value a cost
    /// shown on a screen takes. Null when none runs.
    static const GameEventInfo* FirstActive(const std::vector<GameEventInfo>& events, Type_GameEvent type);
    /// The value of the first event of `type` in list order when it runs, else 0: for the kinds
    /// where the first event decides and later ones are not looked at (the research bonus).
    static int32_t FirstEventValue(const std::vector<GameEventInfo>& events, Type_GameEvent type);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<GameEventInfo>& GameEvents() const { return *_gameEvents; }
    const TabMap& Tabs() const { return *_tabs; }
    /// True from an opening that asked for the attendance state until its reply or failure.
    bool IsOpenPending() const { return _openPending; }

protected:
    void AddMessageListener() override;

private:
    void OnGameEvents(const Network::Packet_GameEvents& packet);
    void AnswerBingoInfo();
    void OnAttendance(const Network::UserAttendanceInfo& reply);
    void AddTableTabs();
    void OnClaimReply(const std::shared_ptr<Network::Packet_Base>& packet);
    void OnUserData(const std::shared_ptr<Data_User>& user);

    std::shared_ptr<std::vector<GameEventInfo>> _gameEvents;
    std::shared_ptr<Network::BingoCoinContentInfo> _bingoCoin;
    std::shared_ptr<TabMap> _tabs;
    bool _openPending = false;
};
