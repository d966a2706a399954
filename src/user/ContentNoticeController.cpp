/*
 * Turns bus messages into the state of two mark tables, in which true means received, so no mark,
 * and false means something waits. Messages that carry data first replace a held source (player
 * model, guild, pass or bingo content), and most of them then run a pass that rereads the held
 * sources and overwrites the tables in place. Passes do nothing until a player model has arrived,
 * so earlier replies are just kept for the first pass. Sending the tables out is a separate step
 * that only some messages trigger.
 */
#include "user/ContentNoticeController.h"

#include <string>

#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "net/BingoInfo.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "net/Packet_GameContens.h"
#include "net/VeltraPassContentInfo.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "user/ContentNoticeRuleIndex.h"

namespace
{

// The board of a bingo reply of packet class P; none for a packet of another class.
template <class P> std::shared_ptr<Network::BingoInfo> BingoOf(const engine::Payload& data)
{
    // Null covers both a payload of another class and a reply without response data; the caller
    // stores it, which drops the previous board.
    auto packet = data.As<P>();
    if (!packet || !packet->ResponseData())
        return nullptr;
    return packet->ResponseData()->bingo;
}

} // namespace

// Defined here, where ContentNoticeRuleIndex is a complete type: the header only forward-declares
// it, and the unique_ptr member needs the full type to delete it.
ContentNoticeController::ContentNoticeController() = default;
ContentNoticeController::~ContentNoticeController() = default;

void ContentNoticeController::AwakeImpl()
{
    // Until the first recomputation the legacy box is the only entry; every other kind has
    // none and so counts as received.
    Set(Type_ContentNotice::Legacy_Box, true);
}

void ContentNoticeController::AddMessageListener()
{
    // Each id here has a case in OnMessage; a new case there needs its id added here too, or it is
    // not subscribed.
    AddListener(MessageID::Call_Intro_Show);
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_InfoUpdate_UserData);
    AddListener(MessageID::Event_Net_UpdateGuildData);
    AddListener(MessageID::Event_Login_SyncEnd);
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Request_Notice_ContentInfo);
    AddListener(MessageID::Request_Notice_ContentWarningInfo);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Call_ContentNotice_Update);
    AddListener(MessageID::Call_ContentWarningNotice_Update);
    AddListener(MessageID::Response_EventMission_RewardEnableCheck);
}

void ContentNoticeController::OnMessage(MessageID msgID, MessageListener*, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Call_Intro_Show:
        BuildShopInfo();
        // The first four music tracks count as seen.
        for (int32_t track = 1; track <= 4; ++track)
            SaveManager::AddStringListItem(SaveManager::Key::New_LobbyBGM, std::to_string(track));
        break;
    case MessageID::Event_Info_UserData:
        // Only the first model is taken from this message; later replacements come through
        // Event_InfoUpdate_UserData.
        if (_userData)
            break;
        _userData = data.As<Data_User>();
        Recompute(true);
        break;
    case MessageID::Event_InfoUpdate_UserData:
        // Assigned before the null test, so an empty payload releases the held model. The marks
        // then keep their last values, and passes do nothing until a new model comes.
        _userData = data.As<Data_User>();
        if (!_userData)
            break;
        Recompute(true);
        BroadcastNotice();
        BroadcastWarning();
        break;
    case MessageID::Event_Net_UpdateGuildData:
        // Stored only; the waiting-members mark follows at the next new-mark pass.
        _guildData = data.As<Data_Guild>();
        break;
    case MessageID::Event_Login_SyncEnd:
        // Leaves the goal event's mark and tabs alone; those are refreshed by the user broadcasts.
        Recompute(false);
        break;
    case MessageID::Event_UI_Show:
        BroadcastNotice();
        BroadcastWarning();
        break;
    case MessageID::Request_Notice_ContentInfo:
        SendMessageImmediate(MessageID::Response_Notice_ContentInfo, _noticeInfo);
        break;
    case MessageID::Request_Notice_ContentWarningInfo:
        SendMessageImmediate(MessageID::Response_Notice_ContentWarningInfo, _noticeWarningInfo);
        break;
    case MessageID::Response_Net_Packet: {
        auto packet = data.As<Network::Packet_Base>();
        if (!packet)
            break;
        switch (packet->PacketID)
        {
        case Network::PacketID::GameContens: {
            auto contents = data.As<Network::Packet_GameContens>();
            // A reply without data clears the pass content, and the next pass then sets its mark
            // to received.
            _veltraPassContentInfo = contents && contents->ResponseData() ? contents->ResponseData()->veltra_pass : nullptr;
            break;
        }
        case Network::PacketID::Bingo: _bingoInfo = BingoOf<Network::Packet_Bingo>(data); break;
        case Network::PacketID::BingoSelectCom: _bingoInfo = BingoOf<Network::Packet_BingoSelectCom>(data); break;
        case Network::PacketID::BingoSelectUser: _bingoInfo = BingoOf<Network::Packet_BingoSelectUser>(data); break;
        case Network::PacketID::BingoReset: _bingoInfo = BingoOf<Network::Packet_BingoReset>(data); break;
        case Network::PacketID::BingoComplete: _bingoInfo = BingoOf<Network::Packet_BingoComplete>(data); break;
        // Returns rather than breaks, so that unrelated packets don't each cost a full pass.
        default: return;
        }
        // Changes the shared table without announcing it; the new values go out with the next
        // broadcast or request.
        UpdateNoticeInfo();
        break;
    }
    case MessageID::Call_ContentNotice_Update:
        UpdateNoticeInfo();
        BroadcastNotice();
        break;
    case MessageID::Call_ContentWarningNotice_Update:
        UpdateWarningNoticeInfo();
        BroadcastWarning();
        break;
    case MessageID::Response_EventMission_RewardEnableCheck:
        // The answer tells whether a reward can be taken, the table whether it was received, hence
        // the negation. A payload that is no bool leaves the mark as it is.
        if (const bool* enable = data.As<bool>())
            Set(Type_ContentNotice::Event_Halloween_Mission, !*enable);
        break;
    default: break;
    }
}

void ContentNoticeController::Recompute(bool goalEvent)
{
    UpdateNoticeInfo();
    UpdateWarningNoticeInfo();
    // The model is tested again here because the two passes above return quietly without one.
    if (goalEvent && _userData && _userData->AttendanceInfo())
    {
        const auto& attendance = *_userData->AttendanceInfo();
        UpdateEventGoalUser(attendance.goal_day, attendance.goal_reward_ids);
    }
}

void ContentNoticeController::BroadcastNotice()
{
    // The payload is the shared table itself, not a snapshot, so changes made before the deferred
    // delivery are visible to the receiver.
    SendMessage(MessageID::Event_Notice_ContentInfo, _noticeInfo);
}

void ContentNoticeController::BroadcastWarning()
{
    SendMessage(MessageID::Event_Notice_ContentWarningInfo, _noticeWarningInfo);
}

void ContentNoticeController::BuildShopInfo()
{
    // Cleared first so that a second intro doesn't list each row twice.
    _shopInfo.clear();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Shop>())
        _shopInfo[row->place_type].push_back(row);
}

const ContentNoticeRuleIndex& ContentNoticeController::Index()
{
    // A rebuild destroys the old index, so a reference from an earlier call must not be kept
    // across a later one; each rule group fetches its own.
    if (!_index || !_index->IsCurrent())
        _index = std::make_unique<ContentNoticeRuleIndex>();
    return *_index;
}

void ContentNoticeController::UpdateEventNotice()
{
    // Rebuilt from nothing, so an event that has ended drops out at the next pass.
    _eventNotice.clear();
    _eventWarningNotice.clear();
    const auto now = GameUtil::GetServerTime();
    for (const auto& event : Index().events)
    {
        // Both bounds are inclusive; a row without a start date has started.
        if ((event.start && *event.start > now) || event.end < now)
            continue;
        // One row may name a mark, a warning, both or neither. Two running rows with the same kind
        // add it twice, which doesn't affect IsActive.
        if (event.notice != Type_ContentNotice::None)
            _eventNotice.push_back(event.notice);
        if (event.warning != Type_ContentWarningNotice::None)
            _eventWarningNotice.push_back(event.warning);
    }
}

bool ContentNoticeController::IsActive(Type_ContentNotice kind) const
{
    // Answers for the moment of the last UpdateEventNotice, not for the current time.
    return std::find(_eventNotice.begin(), _eventNotice.end(), kind) != _eventNotice.end();
}

bool ContentNoticeController::IsActive(Type_ContentWarningNotice kind) const
{
    return std::find(_eventWarningNotice.begin(), _eventWarningNotice.end(), kind) != _eventWarningNotice.end();
}
