/*
 * Shows one guild member from the payload of its list slot and offers the manage button where the
 * player may use it. UpdateInfo does all the drawing, both for new data and after a donation
 * message; a click on the button sends the payload held at that moment.
 */
#include "guild/UIGuild_List_ItemMember.h"

#include "game/GameUtil.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildUser.h"
#include "guild/UIGuild_ListMemberParts.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"

using guild_rules::Text;

using guild_member_list::Bind;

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
    // Hidden before the payload is checked, so a row without a member shows neither a mark nor the
    // manage button.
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
    // Both colours must be present, otherwise the name keeps the colour it has.
    if (Name && TextColor.size() >= 2)
        Name->SetColor(TextColor[mine ? 0 : 1]);
    // The owner's row and the player's own row never offer managing, even when ModifyAble is set.
    kit::Show(Modify,
                       _info->Grade != Info_GuildMember::GuildGrade::Onwer && !mine && _info->ModifyAble);
    // An activity time that does not read leaves the age empty (the model logs it).
    std::string age;
    if (const auto last = member.LastTime())
        age = Text("ui_history_lasttime_check") +
              guild_rules::AgoText(
                  std::chrono::duration_cast<std::chrono::seconds>(engine::Time::LocalNow() - *last));
    // Set even when empty, so the age of the member drawn before does not remain.
    kit::SetText(LastTime, age);
}

void UIGuild_List_ItemMember::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    // A slot with a negative index is skipped.
    if (msgID == MessageID::Event_Guild_Donation && Index() >= 0)
        UpdateInfo();
}
