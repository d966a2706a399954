/*
 * Turns guild network messages into a choice between the joined window, the unjoined window or
 * neither. Sign-in answers, leave and delete answers and guild pushes all end in SetGuildTap,
 * which does the switching. Requests to reopen a battle screen only set flags, and a later sign-in
 * answer that brings a guild uses them up. A push also checks that the player is still listed,
 * unless a leave is under way.
 */
#include "guild/UIGuild_Window.h"

#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "guild/GuildRules.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "net/GuildPacket_LogIn.h"
#include "guild/UIGuild_ListHistory.h"
#include "guild/UIGuild_UnJoinedWindow.h"

void UIGuild_Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Net_UpdateGuildData);
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Request_Net_Guild);
    AddListener(MessageID::Call_Guild_Request);
    AddListener(MessageID::Call_Guild_RequsetCooperativeUIOpen);
}

void UIGuild_Window::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Neither window shows until the sign-in has answered.
    if (JoinedTab)
        JoinedTab->SetActive(false);
    if (UnJoinedTab)
        UnJoinedTab->SetActive(false);
    SendMessage(MessageID::Call_Guild_Login);
}

void UIGuild_Window::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    _userData = userData;
    if (JoinedWindow)
        JoinedWindow->SetUserInfo(userData);
    if (UnJoinedWindow)
        UnJoinedWindow->SetUserData(userData);
}

void UIGuild_Window::SetGuildTap(const std::shared_ptr<Data_Guild>& guild)
{
    // Cleared on every call. The push handler sets it again afterwards, so it is true only when
    // the last update was a push; a sign-in answer leaves it false.
    _isInit = false;
    // The model and the answer disagree here, so both windows stay hidden until a later answer or
    // push settles it.
    if (!guild && _userData && !_userData->GuildName().empty())
    {
        if (JoinedTab)
            JoinedTab->SetActive(false);
        if (UnJoinedTab)
            UnJoinedTab->SetActive(false);
        return;
    }
    if (guild)
    {
        if (JoinedTab)
            JoinedTab->SetActive(true);
        if (UnJoinedTab)
            UnJoinedTab->SetActive(false);
        if (JoinedWindow)
            JoinedWindow->SetGuildData(guild);
        SendMessage(MessageID::Event_Guild_Popup, guild);
        GameUtil_Rules::CheckAndGoTutorial(5);
        return;
    }
    if (UnJoinedTab)
        UnJoinedTab->SetActive(true);
    if (JoinedTab)
        JoinedTab->SetActive(false);
    if (UnJoinedWindow)
        UnJoinedWindow->SetUserData(_userData);
}

bool UIGuild_Window::KickCheck(const Data_Guild& guild)
{
    // Membership is tested by the local player's id against the pushed guild, so a kick is noticed
    // only when a push arrives.
    if (guild_rules::IsMember(guild, Data_User::UserId()))
        return false;
    SendMessage(MessageID::Call_UI_Pop);
    SendMessageImmediate(MessageID::Call_Popup_ShowToast, guild_rules::Text("ui_alarm_kick_guild"));
    if (HistoryList)
        HistoryList->ClearHistory();
    return true;
}

void UIGuild_Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Request_Net_Guild:
        // Set when the leave request goes out, not when it is answered, because a push without the
        // player may arrive first and would otherwise look like a kick.
        if (auto packet = data.As<Network::GuildPacket_Base>(); packet && packet->PacketID == Network::GuildPacketID::Leave)
            _isLeaveCheck = true;
        break;
    case MessageID::Response_Net_Guild: {
        auto packet = data.As<Network::GuildPacket_Base>();
        if (!packet)
            break;
        switch (packet->PacketID)
        {
        case Network::GuildPacketID::LogIn: {
            auto login = data.As<Network::GuildPacket_LogIn>();
            const auto& reply = login ? login->ResponseData()->Guild : nullptr;
            // A missing reply and one with an empty guild_id both mean no guild. This path leaves
            // the two reopen flags set, so a later sign-in answer with a guild can still use them.
            if (!reply || reply->guild_id.empty())
            {
                SetGuildTap(nullptr);
                break;
            }
            auto guild = std::make_shared<Data_Guild>();
            guild->Set(*reply);
            SetGuildTap(guild);
            if (_isEndRequest)
            {
                // Cleared before the push so that a second sign-in answer does not open the
                // request screen again.
                _isEndRequest = false;
                SendMessageImmediate(MessageID::Call_UI_Push, std::string(RequestWindowName));
                // The screen has to be pushed first, since both deliveries are meant for it. It
                // gets the guild first and then the stage index.
                SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                     std::make_shared<Msg_DeliveryData>(MessageID::Event_Guild_Request_Enter, guild));
                SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                     std::make_shared<Msg_DeliveryData>(MessageID::Event_Guild_Request_Index,
                                                                        _requestPlayIndex));
            }
            if (_isCooperativeUIOpen)
            {
                _isCooperativeUIOpen = false;
                SendMessage(MessageID::Call_Guild_CooperativeUIAutoOpen);
            }
            break;
        }
        case Network::GuildPacketID::Leave:
        case Network::GuildPacketID::Delete:
            SetGuildTap(nullptr);
            break;
        default:
            break;
        }
        break;
    }
    case MessageID::Event_Net_UpdateGuildData: {
        auto guild = data.As<Data_Guild>();
        if (!guild)
            break;
        // The window is switched before the membership check, so the check below sees the joined
        // tab already active when there is one.
        SetGuildTap(guild);
        if (JoinedTab && JoinedTab->ActiveSelf() && !_isLeaveCheck)
            KickCheck(*guild);
        else
            _isLeaveCheck = false;
        // Must follow SetGuildTap, which resets it.
        _isInit = true;
        break;
    }
    case MessageID::Call_Guild_Request:
        // The stage index travels with the message and is kept for the request screen.
        if (const int32_t* index = data.As<int32_t>())
            _requestPlayIndex = *index;
        else
            _requestPlayIndex = 0;
        // Before the first push the request waits for the sign-in answer. After a push only the
        // index is stored and nothing is reopened.
        if (!_isInit)
            _isEndRequest = true;
        break;
    case MessageID::Call_Guild_RequsetCooperativeUIOpen:
        _isCooperativeUIOpen = true;
        break;
    default:
        break;
    }
}
