/*
 * Shows one found guild and whether the player's request to it is pending. A click does not send
 * the request: it opens the guild's popup and hands it the guild id. The row then listens for join
 * packets and switches to waiting when one names its own guild.
 */
#include "guild/UIGuild_List_ItemSearch.h"

#include "core/Msg_DeliveryData.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "model/GameUtil_Rules.h"
#include "net/GuildPacket_Join.h"
#include "ui/kit/Helpers.h"

// A row ------------------------------------------------------------------------------------------

void UIGuild_List_ItemSearch::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Guild);
}

void UIGuild_List_ItemSearch::OnClickImpl()
{
    OnClickJoin();
}

// Exactly one of the two marks is on. Leaving the waiting state also makes the button usable
// again, while entering it does not touch the button.
void UIGuild_List_ItemSearch::SetWaiting(bool waiting)
{
    if (Waiting)
        Waiting->SetActive(waiting);
    if (JoinAble)
        JoinAble->SetActive(!waiting);
    if (!waiting && ButtonJoint)
        ButtonJoint->SetInteractable(true);
}

void UIGuild_List_ItemSearch::UpdateInfo()
{
    _info = Data().As<SearchInfo>();
    if (!_info)
        return;
    const Network::SearchGuildInfo& guild = _info->GuildInfo;
    // A guild's name keeps to its one line, cut with "…" when it is wider.
    kit::SetOneLine(Name, guild.name);
    if (Notice)
        Notice->SetText(guild.message);
    // A guild without owner data is drawn with hero id 0 and level 0.
    if (Portrait)
        guild_rules::ShowPortrait(*Portrait, guild.owner ? guild.owner->profile_hero_id : 0, 0);
    if (OwnerLevel)
        OwnerLevel->SetText(std::to_string(guild.owner ? guild.owner->level : 0));
    if (Level)
        Level->SetText("Lv <size=+8>" + std::to_string(GameUtil_Rules::GuildMaxExpToGuildLevel(guild.total_exp)));
    if (Condition)
        Condition->SetText(guild_rules::Text(guild_rules::JoinShapeKey(guild.is_public ? 0 : 1)));
    if (MemberStatus)
        MemberStatus->SetText(std::to_string(guild.member_count) + " / " +
                              std::to_string(GameDefine::Guild_Max_People));
    // Either source is enough: the flag given for the whole list or the guild's own.
    SetWaiting(_info->IsWaiting || guild.waiting);
}

void UIGuild_List_ItemSearch::OnClickJoin()
{
    if (!_info)
        return;
    // The popup is pushed first and both messages go out immediately, because the second one is
    // meant for the popup the first has opened.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(InfoPopupName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_Guild_Popup, _info->GuildInfo.guild_id));
}

void UIGuild_List_ItemSearch::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Guild || !_info)
        return;
    auto join = data.As<Network::GuildPacket_Join>();
    if (!join || join->RequestObjects.empty())
        return;
    // The packet reaches every row, so the guild id, expected as the first request object, decides
    // which one changes. If that object is not a string, get_if gives null and the row stays as it
    // is.
    const auto* id = std::get_if<std::string>(&join->RequestObjects.front());
    if (id && *id == _info->GuildInfo.guild_id)
        SetWaiting(true);
}
