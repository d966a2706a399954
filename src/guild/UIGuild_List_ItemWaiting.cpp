/*
 * Binds one applicant's data to a list row and turns its two buttons into packets that carry the
 * applicant's UserID. UpdateInfo sets _info and both click handlers read it, so a row without data
 * sends nothing.
 */
#include "guild/UIGuild_List_ItemWaiting.h"

#include "game/GameUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildUser.h"
#include "net/GuildPacket_Approve.h"
#include "net/GuildPacket_Refuse.h"
#include "guild/UIGuild_ListMemberParts.h"

using guild_member_list::Bind;
using guild_member_list::SendWithUser;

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
    // Replaced even when the result is null, so a reused row cannot approve or refuse the
    // applicant it held before.
    _info = Data().As<Data_GuildUser>();
    if (!_info)
        return;
    kit::SetText(Name, _info->Name);
    kit::SetText(Level, std::to_string(_info->Level));
    kit::SetText(Power, GameUtil::ToPowerText(_info->AttackPower));
    // ShowPortrait is given the image itself, so the Ref is tested before it is dereferenced.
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
