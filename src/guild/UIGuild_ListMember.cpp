/*
 * Turns a guild into ordered row data, hands it to the base list for drawing, and opens the member
 * setting panel on request. SetMemberList keeps the guild, arranges its members with Ordered and
 * passes the rows to CreateSlots. When a member setting message comes, the panel gets the member
 * from the message and the guild kept here, so SetMemberList must run first.
 */
#include "guild/UIGuild_ListMember.h"

#include <algorithm>

#include "model/Data_Guild.h"
#include "guild/UIGuild_MemberSetting.h"
#include "guild/UIGuild_List_ItemMember.h"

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
            // With two rows or more a manager goes in at position 1, so a later one lands ahead of
            // an earlier one; with fewer it is appended.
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
    // A null guild gives an empty list.
    if (guild)
        for (auto& info : Ordered(*guild, myId))
            rows.emplace_back(std::move(info));
    CreateSlots(std::move(rows));
}

void UIGuild_ListMember::CreateSlots(DataList dataList)
{
    // Copied before the move below, so Rows() still has the list the base was given.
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
