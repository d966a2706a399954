/*
 * Draws the player's guild and turns guild messages into redraws or into the opening of other
 * screens. Guild pushes replace the stored guild and an exp push changes it in place; both end in
 * the same full redraw. Other screens are opened by an immediate push followed by deliveries that
 * carry the guild, in that order. Nothing is drawn or opened until a guild has been given.
 */
#include "guild/UIGuild_JoinedWIndow.h"

#include "analytics/GameAnalyticsManager.h"
#include "game/Audio.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "net/Packet_GuildDonation.h"
#include "guild/UIGuild_ListHistory.h"
#include "guild/UIGuild_ListMission.h"
#include "guild/UIGuild_PublicMission.h"

namespace
{
// The guild exchange list of the shop popup.
constexpr int32_t GuildTradeType = 2;
} // namespace

void UIGuild_JoinedWIndow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_Net_UpdateGuildData);
    AddListener(MessageID::Event_Net_UpdateGuildTotalExp);
    AddListener(MessageID::Event_Guild_Popup);
    AddListener(MessageID::Call_Tutorial_Guild_ShowInfo);
    AddListener(MessageID::Call_Guild_Shop);
    AddListener(MessageID::Call_Guild_Request);
}

void UIGuild_JoinedWIndow::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The listener tests a Ref on each click in place of using a bare this, so a click that finds
    // the window gone does nothing.
    engine::Ref<UIGuild_JoinedWIndow> self = this;
    if (ButtonGuildInfo)
        ButtonGuildInfo->OnClick().AddListener([self] {
            if (self)
                self->OnClickGuildInfo();
        });
}

void UIGuild_JoinedWIndow::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (MissionList)
        MissionList->SetUserInfo(_userData);
    if (PublicMission)
        PublicMission->SetUserInfo(_userData);
    if (HistoryList)
        HistoryList->SetUserInfo(_userData);
}

// A null guild is stored but not drawn: the old texts stay, while the buttons and requests that
// need a guild stop working. The pushes in OnMessage never pass null.
void UIGuild_JoinedWIndow::SetGuildData(std::shared_ptr<Data_Guild> guild)
{
    _dataGuild = std::move(guild);
    SetGuildInfo();
}

// The window can get messages while it is hidden, so the shop and request cases ask this first. A
// hidden parent counts as hidden too.
bool UIGuild_JoinedWIndow::Showing() const
{
    return _dataGuild && GameObject().ActiveInHierarchy();
}

void UIGuild_JoinedWIndow::SetGuildInfo()
{
    if (!_dataGuild)
        return;
    if (GuildName)
        GuildName->SetText(_dataGuild->Name);
    if (GuildNotice)
        GuildNotice->SetText(_dataGuild->Notice);
    if (GuildLevel)
        GuildLevel->SetText("Lv<size=+6>" + std::to_string(_dataGuild->Level()));
    // Text and bar come from one result, so they cannot disagree: a fraction of 0.25 puts the
    // right anchor at a quarter of the width.
    const guild_rules::ExpView exp = guild_rules::ExpOf(*_dataGuild);
    if (GuildExp)
        GuildExp->SetText(exp.text);
    if (ExpProgress)
        ExpProgress->SetAnchors({0, 0}, {exp.fraction, 1});
    if (MissionList)
        MissionList->SetMissionList();
}

// The push must come before the delivery, which is meant for the popup just pushed. The tutorial
// calls this directly and so skips the click's sound and analytics event.
void UIGuild_JoinedWIndow::OpenInfo()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(InfoPopupName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_Guild_Popup, _dataGuild));
}

void UIGuild_JoinedWIndow::OnClickGuildInfo()
{
    if (!_dataGuild)
        return;
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Guild,
                                                 GameAnalyticsManager::Event2::Infomation, "On");
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    OpenInfo();
}

void UIGuild_JoinedWIndow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Net_UpdateGuildData:
    case MessageID::Event_Guild_Popup:
        // A payload that is not a guild gives null here and leaves the shown guild alone.
        if (auto guild = data.As<Data_Guild>())
            SetGuildData(guild);
        break;
    case MessageID::Event_Net_UpdateGuildTotalExp:
        if (const int32_t* total = data.As<int32_t>(); total && _dataGuild)
        {
            _dataGuild->SetTotalExp(*total);
            SetGuildInfo();
            // An open info popup redraws from this. The window listens to the same message, but
            // its case only stores and draws, so no loop arises.
            SendMessage(MessageID::Event_Guild_Popup, _dataGuild);
        }
        break;
    case MessageID::Response_Net_Packet: {
        // Replies of other packet types arrive here as well; the cast lets only donations through.
        auto donation = std::dynamic_pointer_cast<Network::Packet_GuildDonation>(data.As<Network::Packet_Base>());
        if (!donation || !_dataGuild || !donation->ResponseData())
            break;
        if (auto member = _dataGuild->GetMemberData(Data_User::UserId()))
            member->SetGuildExp(donation->ResponseData()->guild_exp);
        SendMessage(MessageID::Event_Guild_Donation);
        break;
    }
    case MessageID::Call_Guild_Shop:
        if (!Showing())
            break;
        SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(ShopPopupName));
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Popup_Set_Type, GuildTradeType));
        // Sent after the type, both following the push, so the shop popup has its list chosen when
        // the guild arrives.
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Popup_Set_Guild, _dataGuild));
        break;
    case MessageID::Call_Guild_Request:
        // Before the first guild push the guild window keeps the request for the sign-in.
        if (!Showing())
            break;
        SendMessageImmediate(MessageID::Call_UI_Push, std::string("UIGuild_Request"));
        SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                             std::make_shared<Msg_DeliveryData>(MessageID::Event_Guild_Request_Enter, _dataGuild));
        break;
    case MessageID::Call_Tutorial_Guild_ShowInfo:
        // Needs a guild but, unlike the shop and request cases, not a visible window.
        if (_dataGuild)
            OpenInfo();
        break;
    default:
        break;
    }
}
