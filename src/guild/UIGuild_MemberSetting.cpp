/*
 * Shows one guild member with the actions that the member's rank allows, and sends the chosen one
 * once it is confirmed. SetMemberInfo stores the member and picks the visible controls; each
 * action handler then goes through Confirm, with its own packet type and text keys. The rank is
 * read when SetMemberInfo runs, so it must be called again to show a changed one.
 */
#include "guild/UIGuild_MemberSetting.h"

#include <algorithm>

#include "core/Msg_Popup.h"
#include "game/GameDefine.h"
#include "engine/ui/Button.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Guild.h"
#include "model/Data_GuildUser.h"
#include "net/GuildPacket_Depromote.h"
#include "net/GuildPacket_Kick.h"
#include "net/GuildPacket_Ownership.h"
#include "net/GuildPacket_Promote.h"
#include "guild/UIGuild_ListMemberParts.h"
#include "guild/GuildRules.h"

using guild_rules::Text;

using guild_member_list::Bind;
using guild_member_list::SendWithUser;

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
    // Hidden before the early return, so that a null member or guild leaves none of the three rank
    // actions on screen.
    kit::Show(MendateOwner, false);
    kit::Show(MendateSubOwner, false);
    kit::Show(Demote, false);
    if (!_info || !guild)
        return;
    kit::SetText(Name, _info->Name);
    kit::SetText(Contribution, std::to_string(_info->GuildExp));
    // With Managers holding a and b, member b gets handover and demotion, while member c gets only
    // promotion of the three.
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
    // Runs before the null check, so the panel closes even when there is no member to ask about.
    Hide();
    if (!_info)
        return;
    auto popup = std::make_shared<Msg_Popup>();
    popup->Title = Text(titleKey);
    popup->Text = _info->Name + "\n" + Text(warningKey);
    popup->YesText = Text("ui_ok");
    popup->NoText = Text("ui_cancel");
    // The answer may come later: the Ref lets the callback notice that the panel is gone, and the
    // copied id keeps the member who was asked about even if SetMemberInfo has since stored
    // another.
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
