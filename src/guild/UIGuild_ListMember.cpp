#include "guild/UIGuild_ListMember.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Guild.h"
#include "model/Data_GuildUser.h"
#include "net/GuildPacket_Approve.h"
#include "net/GuildPacket_Depromote.h"
#include "net/GuildPacket_Kick.h"
#include "net/GuildPacket_Ownership.h"
#include "net/GuildPacket_Promote.h"
#include "net/GuildPacket_Refuse.h"

using guild_rules::Text;

namespace
{

/// Runs `f` on the component behind `self` when a button is pressed, after the click sound.
template <class C> void Bind(const engine::Ref<engine::ui::Button>& button, C* component, void (*f)(C&))
{
    if (!button)
        return;
    engine::Ref<C> self = component;
    button->OnClick().AddListener(
        [self, f]
        {
            if (!self)
                return;
            self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
            f(*self);
        });
}

template <class Call> void SendWithUser(MessageListener& from, const std::string& userId)
{
    auto call = std::make_shared<Call>();
    call->SetRequestObject_String(userId);
    from.SendMessage(MessageID::Request_Net_Guild,
                     std::shared_ptr<Network::GuildPacket_Base>(std::move(call)));
}

} // namespace

// The member setting panel --------------------------------------------------------------------

void UIGuild_MemberSetting::AwakeImpl()
{
    UIBase::AwakeImpl();
    Bind<UIGuild_MemberSetting>(ButtonMendateOwner, this,
                                [](UIGuild_MemberSetting& p) { p.OnClickMendateOwner(); });
    Bind<UIGuild_MemberSetting>(ButtonMendateSubOwner, this,
                                [](UIGuild_MemberSetting& p) { p.OnClickMendateSubOwner(); });
    Bind<UIGuild_MemberSetting>(ButtonDemote, this, [](UIGuild_MemberSetting& p) { p.OnClickDemote(); });
    Bind<UIGuild_MemberSetting>(ButtonExile, this, [](UIGuild_MemberSetting& p) { p.OnClickExile(); });
    Bind<UIGuild_MemberSetting>(ButtonBack, this, [](UIGuild_MemberSetting& p) { p.Hide(); });
    Bind<UIGuild_MemberSetting>(ButtonExit, this, [](UIGuild_MemberSetting& p) { p.Hide(); });
}

void UIGuild_MemberSetting::SetMemberInfo(std::shared_ptr<Data_GuildUser> member,
                                          const std::shared_ptr<Data_Guild>& guild)
{
    _info = std::move(member);
    kit::Show(MendateOwner, false);
    kit::Show(MendateSubOwner, false);
    kit::Show(Demote, false);
    if (!_info || !guild)
        return;
    kit::SetText(Name, _info->Name);
    kit::SetText(Contribution, std::to_string(_info->GuildExp));
    const bool manager =
        std::find(guild->Managers.begin(), guild->Managers.end(), _info->UserID) != guild->Managers.end();
    kit::Show(MendateOwner, manager);
    kit::Show(Demote, manager);
    kit::Show(MendateSubOwner, !manager);
    kit::SetText(Position, Text(manager ? "ui_guild_subowner" : "ui_guild_member"));
}

void UIGuild_MemberSetting::Hide()
{
    GameObject().SetActive(false);
}

template <class Call> void UIGuild_MemberSetting::Confirm(const char* titleKey, const char* warningKey)
{
    Hide();
    if (!_info)
        return;
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text(titleKey);
    popup->Text = _info->Name + "\n" + Text(warningKey);
    popup->YesText = Text("ui_ok");
    popup->NoText = Text("ui_cancel");
    engine::Ref<UIGuild_MemberSetting> self = this;
    const std::string userId = _info->UserID;
    popup->CallBack = [self, userId](bool yes, int32_t)
    {
        if (self && yes)
            SendWithUser<Call>(*self, userId);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, popup);
}

void UIGuild_MemberSetting::OnClickMendateOwner()
{
    Confirm<Network::GuildPacket_Ownership>("ui_guild_mendate_owner", "ui_warning_mendate_owner");
}

void UIGuild_MemberSetting::OnClickMendateSubOwner()
{
    Confirm<Network::GuildPacket_Promote>("ui_guild_mendate_subowner", "ui_warning_mendate_subowner");
}

void UIGuild_MemberSetting::OnClickDemote()
{
    Confirm<Network::GuildPacket_Depromote>("ui_guild_demote", "ui_warning_demote");
}

void UIGuild_MemberSetting::OnClickExile()
{
    Confirm<Network::GuildPacket_Kick>("ui_exile", "ui_warning_exile");
}

// A member row --------------------------------------------------------------------------------

void UIGuild_List_ItemMember::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Event_Guild_Donation);
}

void UIGuild_List_ItemMember::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    Bind<UIGuild_List_ItemMember>(ButtonModify, this,
                                  [](UIGuild_List_ItemMember& row)
                                  {
                                      if (row._info)
                                          row.SendMessage(MessageID::Event_Guild_MemberSetting, row._info);
                                  });
}

void UIGuild_List_ItemMember::UpdateInfo()
{
    _info = Data().As<Info_GuildMember>();
    kit::Show(Modify, false);
    kit::Show(OwnerMark, false);
    kit::Show(SubOwnerMark, false);
    if (!_info || !_info->Data)
        return;
    const Data_GuildUser& member = *_info->Data;
    kit::SetText(Name, member.Name);
    kit::SetText(Level, std::to_string(member.Level));
    kit::SetText(Power, GameUtil::ToPowerText(member.AttackPower));
    kit::SetText(Contribution, GameUtil::ToNumberText(member.GuildExp));
    if (Portrait)
        guild_rules::ShowPortrait(*Portrait, member.ProfileValkyrieID, member.ProfileValkyrieSkin);
    kit::Show(OwnerMark, _info->Grade == Info_GuildMember::GuildGrade::Onwer);
    kit::Show(SubOwnerMark, _info->Grade == Info_GuildMember::GuildGrade::SubOwner);
    const bool mine = member.UserID == _info->MyID;
    if (Name && TextColor.size() >= 2)
        Name->SetColor(TextColor[mine ? 0 : 1]);
    kit::Show(Modify,
                       _info->Grade != Info_GuildMember::GuildGrade::Onwer && !mine && _info->ModifyAble);
    // An activity time that does not read leaves the age empty (the model logs it).
    std::string age;
    if (const auto last = member.LastTime())
        age = Text("ui_history_lasttime_check") +
              guild_rules::AgoText(
                  std::chrono::duration_cast<std::chrono::seconds>(engine::Time::LocalNow() - *last));
    kit::SetText(LastTime, age);
}

void UIGuild_List_ItemMember::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Guild_Donation && Index() >= 0)
        UpdateInfo();
}

// The member list -----------------------------------------------------------------------------

void UIGuild_ListMember::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Guild_MemberSetting);
}

std::vector<std::shared_ptr<UIGuild_List_ItemMember::Info_GuildMember>>
UIGuild_ListMember::Ordered(const Data_Guild& guild, const std::string& myId)
{
    using Info = UIGuild_List_ItemMember::Info_GuildMember;
    std::vector<std::shared_ptr<Info>> rows;
    for (const auto& member : guild.Members)
    {
        if (!member)
            continue;
        auto info = std::make_shared<Info>();
        info->Data = member;
        info->MyID = myId;
        info->ModifyAble = guild.OwnerID == myId;
        if (member->UserID == guild.OwnerID)
        {
            info->Grade = Info::GuildGrade::Onwer;
            rows.insert(rows.begin(), std::move(info));
        }
        else if (std::find(guild.Managers.begin(), guild.Managers.end(), member->UserID) !=
                 guild.Managers.end())
        {
            info->Grade = Info::GuildGrade::SubOwner;
            if (rows.size() < 2)
                rows.push_back(std::move(info));
            else
                rows.insert(rows.begin() + 1, std::move(info));
        }
        else
            rows.push_back(std::move(info));
    }
    return rows;
}

void UIGuild_ListMember::SetMemberList(const std::shared_ptr<Data_Guild>& guild, const std::string& myId)
{
    _data = guild;
    DataList rows;
    if (guild)
        for (auto& info : Ordered(*guild, myId))
            rows.emplace_back(std::move(info));
    CreateSlots(std::move(rows));
}

void UIGuild_ListMember::CreateSlots(DataList dataList)
{
    _listInfo = dataList;
    Reset();
    Set(225.0f, -52.9f, 0.0f, 100.0f, 1, std::move(dataList));
}

void UIGuild_ListMember::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Guild_MemberSetting || !MemberSetting)
        return;
    if (auto info = data.As<UIGuild_List_ItemMember::Info_GuildMember>())
    {
        MemberSetting->GameObject().SetActive(true);
        MemberSetting->SetMemberInfo(info->Data, _data);
    }
}

// An applicant row and the applicant list ------------------------------------------------------

void UIGuild_List_ItemWaiting::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    Bind<UIGuild_List_ItemWaiting>(ButtonAccept, this,
                                   [](UIGuild_List_ItemWaiting& row) { row.OnClickAccept(); });
    Bind<UIGuild_List_ItemWaiting>(ButtonReject, this,
                                   [](UIGuild_List_ItemWaiting& row) { row.OnClickReject(); });
}

void UIGuild_List_ItemWaiting::UpdateInfo()
{
    _info = Data().As<Data_GuildUser>();
    if (!_info)
        return;
    kit::SetText(Name, _info->Name);
    kit::SetText(Level, std::to_string(_info->Level));
    kit::SetText(Power, GameUtil::ToPowerText(_info->AttackPower));
    if (Portrait)
        guild_rules::ShowPortrait(*Portrait, _info->ProfileValkyrieID, _info->ProfileValkyrieSkin);
}

void UIGuild_List_ItemWaiting::OnClickAccept()
{
    if (_info)
        SendWithUser<Network::GuildPacket_Approve>(*this, _info->UserID);
}

void UIGuild_List_ItemWaiting::OnClickReject()
{
    if (_info)
        SendWithUser<Network::GuildPacket_Refuse>(*this, _info->UserID);
}

void UIGuild_ListWaiting::SetWaitingList(const std::shared_ptr<Data_Guild>& guild)
{
    DataList rows;
    if (guild)
        for (const auto& waiting : guild->WaitingMembers)
            if (waiting)
                rows.emplace_back(waiting);
    kit::SetText(WaitingCount,
                      std::to_string(rows.size()) + "/" + std::to_string(GameDefine::Guild_Max_People));
    CreateSlots(std::move(rows));
}

void UIGuild_ListWaiting::CreateSlots(DataList dataList)
{
    _listInfo = dataList;
    Reset();
    Set(225.0f, -81.0f, 0.0f, 149.0f, 1, std::move(dataList));
}
