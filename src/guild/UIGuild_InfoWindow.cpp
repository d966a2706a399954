/*
 * Shows one guild and carries out what the player may do with it, from applying to disbanding. The
 * guild arrives through Event_Guild_Popup, as an id to fetch or as data ready to draw, and ends up
 * in _data, from which the window is drawn and the click handlers work. The handlers that join,
 * leave or disband post a packet and leave closing to OnMessage, once the server has answered.
 * Refusing all applicants runs as a chain in which a pushed guild triggers the next step.
 */
#include "guild/UIGuild_InfoWindow.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "guild/UIGuild_GuildInfo_Setting.h"
#include "guild/UIGuild_Popup_Change.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Guild.h"
#include "model/Data_User.h"
#include "net/GuildPacket_Delete.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_Join.h"
#include "net/GuildPacket_JoinCancel.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_Refuse.h"
#include "guild/UIGuild_ListMember.h"
#include "guild/UIGuild_ListWaiting.h"
#include "guild/UIGuild_MemberSetting.h"

using guild_rules::Text;

namespace
{

// Taking the base pointer converts the concrete packet first, so the payload holds a
// GuildPacket_Base whatever call is sent.
void Post(MessageListener& from, std::shared_ptr<Network::GuildPacket_Base> packet)
{
    from.SendMessage(MessageID::Request_Net_Guild, std::move(packet));
}

} // namespace

void UIGuild_InfoWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Guild_Popup);
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Response_Net_GuildError);
}

void UIGuild_InfoWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
    ShowWaitingPage(false);
    if (InfoSetting)
        InfoSetting->GameObject().SetActive(false);
    if (MemberList && MemberList->MemberSetting)
        MemberList->MemberSetting->GameObject().SetActive(false);
    engine::Ref<UIGuild_InfoWindow> self = this;
    auto bind = [self](const engine::Ref<engine::ui::Button>& button, void (*f)(UIGuild_InfoWindow&))
    {
        if (button)
            button->OnClick().AddListener(
                [self, f]
                {
                    if (self)
                    {
                        self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
                        f(*self);
                    }
                });
    };
    bind(ButtonWaitingConfirm, [](UIGuild_InfoWindow& w) { w.ShowWaitingPage(true); });
    bind(ButtonWaitingConfirmCancel, [](UIGuild_InfoWindow& w) { w.ShowWaitingPage(false); });
    bind(ButtonGuildMember, [](UIGuild_InfoWindow& w) { w.ShowWaitingPage(false); });
    bind(ButtonDeleteGuild, [](UIGuild_InfoWindow& w) { w.OnClickDeleteGuild(); });
    bind(ButtonSecessionGuild, [](UIGuild_InfoWindow& w) { w.OnClickSecession(); });
    bind(ButtonModifyMessage, [](UIGuild_InfoWindow& w) { w.OnClickModifyNotice(false); });
    bind(ButtonModifyNotice, [](UIGuild_InfoWindow& w) { w.OnClickModifyNotice(true); });
    bind(ButtonAllReject, [](UIGuild_InfoWindow& w) { w.AllReject(); });
    bind(ButtonModiySetting, [](UIGuild_InfoWindow& w) { w.OnClickModifySetting(); });
    bind(ButtonApplyJoin, [](UIGuild_InfoWindow& w) { w.OnClickApplyJoin(); });
    bind(ButtonCancelJoin, [](UIGuild_InfoWindow& w) { w.OnClickCancelJoin(); });
    bind(ButtonClose, [](UIGuild_InfoWindow& w) { w.SendMessage(MessageID::Call_UI_Pop); });
}

// One flag drives all three holders, so the waiting page and the member page are not shown
// together.
void UIGuild_InfoWindow::ShowWaitingPage(bool waiting)
{
    kit::Show(WaitingConfirm, waiting);
    kit::Show(WaitingConfirmCancel, waiting);
    kit::Show(GuildMember, !waiting);
}

// The guild must not be null: it is dereferenced to choose between the member's and the outsider's
// view.
void UIGuild_InfoWindow::ShowGuild(std::shared_ptr<Data_Guild> guild)
{
    _data = std::move(guild);
    SetGuildInfo(guild_rules::IsMember(*_data, Data_User::UserId()));
}

void UIGuild_InfoWindow::SetGuildInfo(bool memberView)
{
    if (!_data)
        return;
    const Data_Guild& guild = *_data;
    kit::Show(MainWindow, true);
    // The role-dependent controls are hidden first, so a redraw after a change of grade or
    // membership leaves none of the old role's buttons behind; the branches at the end switch on
    // what applies.
    for (const auto* holder : {&ConfirmWaiting, &ModifyGuildSetting, &ModifyNotice, &ModifyMessage,
                               &SecessionGuild, &DeleteGuild, &ModifySetting, &ApplyJoin, &CancelJoin})
        kit::Show(*holder, false);
    if (GuildName)
        GuildName->SetText(guild.Name);
    if (GuildNotice)
        GuildNotice->SetText(guild.Notice);
    if (GuildIntroduction)
        GuildIntroduction->SetText(guild.Message);
    // Without a record for the owner these fields keep what the previous draw put there.
    if (auto owner = guild.GetManagerData(guild.OwnerID))
    {
        if (OwnerName)
            OwnerName->SetText(owner->Name);
        if (OwnerLevel)
            OwnerLevel->SetText(std::to_string(owner->Level));
        if (OwnerPower)
            OwnerPower->SetText(GameUtil::ToPowerText(owner->AttackPower));
        if (OwnerPortrait)
            guild_rules::ShowPortrait(*OwnerPortrait, owner->ProfileValkyrieID, owner->ProfileValkyrieSkin);
    }
    if (GuildLevel)
        GuildLevel->SetText("Lv" + std::to_string(guild.Level()));
    const guild_rules::ExpView exp = guild_rules::ExpOf(guild);
    if (GuildExt)
        GuildExt->SetText(exp.text);
    // The bar's right anchor is a fraction of its parent's width, so 0.25 fills the left quarter.
    if (ExpProgress)
        ExpProgress->SetAnchors({0, 0}, {exp.fraction, 1});
    if (GuildMemberStatus)
        GuildMemberStatus->SetText(std::to_string(guild.Members.size()) + "/" +
                                   std::to_string(GameDefine::Guild_Max_People));
    if (JoinShape)
        JoinShape->SetText(Text(guild_rules::JoinShapeKey(guild.IsPublic ? 0 : 1)));
    // A level that is none of the five leaves the text of the previous draw.
    if (const std::optional<int> limit = guild_rules::JoinLimitIndexOf(guild.UserLevel); limit && JoinLimit)
        JoinLimit->SetText(Text(guild_rules::JoinLimitKey(*limit)));

    const std::string userId = Data_User::UserId();
    if (MemberList)
        MemberList->SetMemberList(_data, userId);
    if (WaitingList)
        WaitingList->SetWaitingList(_data);
    if (!memberView)
    {
        // An outsider sees one of two buttons: withdraw when already on the waiting list,
        // otherwise apply.
        const bool waiting = guild_rules::IsWaiting(guild, userId);
        kit::Show(CancelJoin, waiting);
        kit::Show(ApplyJoin, !waiting);
        return;
    }
    const guild_rules::GuildGrade grade = guild_rules::GradeOf(guild, userId);
    // The owner may disband but not leave, and is the one grade given the editing controls.
    if (grade == guild_rules::GuildGrade::Onwer)
    {
        for (const auto* holder : {&ConfirmWaiting, &ModifyGuildSetting, &ModifyNotice, &ModifyMessage,
                                   &ModifySetting, &DeleteGuild})
            kit::Show(*holder, true);
        kit::Show(SecessionGuild, false);
        return;
    }
    // The sub-owner gets the waiting-list control on top of leaving; the remaining grades can just
    // leave.
    kit::Show(ConfirmWaiting, grade == guild_rules::GuildGrade::SubOwner);
    kit::Show(SecessionGuild, true);
}

void UIGuild_InfoWindow::Close(const char* toastKey)
{
    SendMessage(MessageID::Call_UI_Pop);
    SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text(toastKey));
}

void UIGuild_InfoWindow::Tell(const char* titleKey, const char* textKey)
{
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text(titleKey);
    popup->Text = Text(textKey);
    popup->YesText = Text("ui_ok");
    SendMessage(MessageID::Call_Popup_ShowDialog_OK, popup);
}

// The title is a text key, while text is passed ready to show because some callers put the guild's
// name in front of it. onYes is a plain function pointer, so its lambda cannot capture and
// receives the window instead.
void UIGuild_InfoWindow::Ask(const char* titleKey, std::string text, void (*onYes)(UIGuild_InfoWindow&))
{
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text(titleKey);
    popup->Text = std::move(text);
    popup->YesText = Text("ui_ok");
    popup->NoText = Text("ui_cancel");
    engine::Ref<UIGuild_InfoWindow> self = this;
    popup->CallBack = [self, onYes](bool yes, int32_t)
    {
        if (self && yes)
            onYes(*self);
    };
    SendMessage(MessageID::Call_Popup_ShowDialog_YesNo, popup);
}

// The id is read when the call is sent, not when the question was asked, so after a redraw with
// another guild a Yes applies to the guild then in _data. Call can be a packet type that has
// SetRequestObject_String.
template <class Call> void UIGuild_InfoWindow::SendWithGuildId()
{
    if (!_data)
        return;
    auto call = std::make_shared<Call>();
    call->SetRequestObject_String(_data->GuildID);
    Post(*this, call);
}

void UIGuild_InfoWindow::OnClickApplyJoin()
{
    if (!_data || !_userData)
        return;
    // The remaining seconds are split into hours, minutes and seconds: 3725 becomes 1, 2 and 5.
    // The wait is tested before the level, so a player failing both is told about the wait.
    if (const int32_t t = _userData->TimeLeftUntilGuildRestrict(); t >= 1)
    {
        SendMessageImmediate(
            MessageID::Call_Popup_ShowToast,
            kit::Format("ui_left_guild_restrict_time", t / 3600, t % 3600 / 60, t % 60));
        return;
    }
    // Having exactly the required level is enough: 30 passes a limit of 30, 29 is refused.
    if (_userData->Level() < _data->UserLevel)
    {
        Tell("ui_guild_level_limit", "ui_waring_guild_level");
        return;
    }
    Ask("ui_request_join", _data->Name + "\n" + Text("ui_request_guildjoin"),
        [](UIGuild_InfoWindow& w) { w.SendWithGuildId<Network::GuildPacket_Join>(); });
}

void UIGuild_InfoWindow::OnClickCancelJoin()
{
    if (!_data)
        return;
    Ask("ui_cancel_guild", _data->Name + "\n" + Text("ui_requsest_cancel_join"),
        [](UIGuild_InfoWindow& w) { w.SendWithGuildId<Network::GuildPacket_JoinCancel>(); });
}

// The leave packet is given no guild id, so unlike the join calls this needs no loaded guild.
void UIGuild_InfoWindow::OnClickSecession()
{
    Ask("ui_guild_secession", Text("ui_warning_secession_guild"),
        [](UIGuild_InfoWindow& w)
        {
            GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Guild,
                                                         GameAnalyticsManager::Event2::Leave, "On");
            // The popup closes on the server's answer, so a refused leave is not shown as done.
            Post(w, std::make_shared<Network::GuildPacket_Leave>());
        });
}

void UIGuild_InfoWindow::OnClickDeleteGuild()
{
    if (!_data)
        return;
    // Disbanding is open to a guild of one: with 2 members the player gets a notice and no packet
    // is sent.
    if (_data->Members.size() > 1)
    {
        Tell("ui_guild_dissolution", "ui_cant_dissection_guild");
        return;
    }
    Ask("ui_guild_dissolution", Text("ui_warning_dissection_guild"),
        [](UIGuild_InfoWindow& w) { Post(w, std::make_shared<Network::GuildPacket_Delete>()); });
}

// Refuses the first applicant and raises _isKicking; the next guild pushed through
// Event_Guild_Popup calls this again with the new list. If pushes shorten the list from 3 to 2, 1
// and 0, three refusals go out and the fourth call, finding nobody, clears the flag.
void UIGuild_InfoWindow::AllReject()
{
    if (!_data || _data->WaitingMembers.empty() || !_data->WaitingMembers.front())
    {
        _isKicking = false;
        return;
    }
    auto refuse = std::make_shared<Network::GuildPacket_Refuse>();
    refuse->SetRequestObject_String(_data->WaitingMembers.front()->UserID);
    Post(*this, refuse);
    _isKicking = true;
}

void UIGuild_InfoWindow::OnClickModifySetting()
{
    if (!InfoSetting || !_data)
        return;
    InfoSetting->GameObject().SetActive(true);
    // The settings button gives way to the editor, which shows it again through its own
    // ModifySetting once a save succeeds.
    kit::Show(ModifySetting, false);
    InfoSetting->SetInfo(_data);
}

void UIGuild_InfoWindow::OnClickModifyNotice(bool notice)
{
    if (!_data)
        return;
    auto info = std::make_shared<UIGuild_Popup_Change::ChangeInfo>();
    info->Data = _data;
    info->Type =
        notice ? UIGuild_Popup_Change::ChangeType::Notice : UIGuild_Popup_Change::ChangeType::Message;
    // The popup has to be pushed before its data is sent, or there would be nothing to receive the
    // change info; both go out immediately to keep that order.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(ChangePopupName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_Guild_ChangeInfo, info));
}

void UIGuild_InfoWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Guild_Popup:
        // A string is a guild id and starts a fetch, drawn when the GuildInfo reply comes; a
        // Data_Guild is drawn at once.
        if (const std::string* id = data.As<std::string>())
        {
            auto info = std::make_shared<Network::GuildPacket_GuildInfo>();
            info->SetRequestObject_String(*id);
            Post(*this, info);
        }
        else if (auto guild = data.As<Data_Guild>())
        {
            // ShowGuild comes first because AllReject reads the applicants from _data, which has
            // just been replaced. A pushed guild that does not list the player is taken as a
            // removal and closes the window.
            ShowGuild(guild);
            if (_isKicking)
                AllReject();
            if (!guild_rules::IsMember(*guild, Data_User::UserId()))
                Close("ui_alarm_kick_guild");
        }
        break;
    case MessageID::Response_Net_Guild:
    {
        auto packet = data.As<Network::GuildPacket_Base>();
        if (!packet)
            break;
        switch (packet->PacketID)
        {
        case Network::GuildPacketID::GuildInfo:
            if (auto info = data.As<Network::GuildPacket_GuildInfo>())
            {
                // The reply is unpacked into a new Data_Guild, so the object shown until now is
                // not modified.
                auto guild = std::make_shared<Data_Guild>();
                guild->Set(*info->ResponseData()->Guild);
                ShowGuild(guild);
            }
            break;
        case Network::GuildPacketID::Join:
            Close("ui_alarm_apply_join");
            break;
        case Network::GuildPacketID::JoinCancel:
            Close("ui_alarm_cancel_join");
            break;
        case Network::GuildPacketID::Leave:
            Close("ui_alarm_leave_guild");
            break;
        case Network::GuildPacketID::Delete:
            Close("ui_alarm_deleted_guild");
            break;
        default:
            break;
        }
        break;
    }
    case MessageID::Response_Net_GuildError:
        // Fetch the guild again and redraw; not after a failed fetch, which would only repeat.
        if (auto packet = data.As<Network::GuildPacket_Base>();
            packet && packet->PacketID != Network::GuildPacketID::GuildInfo)
            SendWithGuildId<Network::GuildPacket_GuildInfo>();
        break;
    default:
        break;
    }
}
