/*
 * Fills a guild model from a server record and answers level and people lookups from it. The level
 * is not stored but derived from TotalExp and the experience table on each call, so changing
 * TotalExp is enough to change it. People lookups scan the lists and give null when nobody
 * matches.
 */
#include "model/Data_Guild.h"

#include <algorithm>

#include "tables/Table_Guild_exp.h"
#include "tables/Table_Manager.h"

namespace
{

std::shared_ptr<Data_GuildUser> FindUser(const std::vector<std::shared_ptr<Data_GuildUser>>& users,
                                         std::string_view userID)
{
    for (const auto& user : users)
        if (user->UserID == userID)
            return user;
    return nullptr;
}

} // namespace

void Data_Guild::Set(const Network::GuildInfo& info)
{
    UserLevel = info.user_level;
    TotalExp = info.total_exp;
    GuildID = info.guild_id;
    OwnerID = info.owner_id;
    Name = info.name;
    Message = info.message;
    Notice = info.notice;
    IsPublic = info.is_public;
    Managers = info.managers;
    // Without clearing, a second Set would list everyone twice. User records handed out earlier
    // stay alive through their shared pointers but no longer follow the guild.
    Members.clear();
    for (const auto& member : info.members)
        Members.push_back(std::make_shared<Data_GuildUser>(member));
    WaitingMembers.clear();
    for (const auto& waiting : info.waiting_members)
        WaitingMembers.push_back(std::make_shared<Data_GuildUser>(waiting));
}

// A row's total is the experience at which the guild leaves that row's level.
int32_t Data_Guild::Level() const
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_exp>();
    // Needs rows in ascending order. With totals 100 and 300 for levels 1 and 2, an experience of
    // 99 gives level 1 and exactly 100 gives level 2.
    for (const auto& row : rows)
        if (row->guild_total_exp > TotalExp)
            return row->level;
    return rows.empty() ? 0 : rows.back()->level;
}

int32_t Data_Guild::MaxLevel() const
{
    const auto rows = Table_Manager::Instance().GetDataList<Table_Guild_exp>();
    return rows.empty() ? 0 : rows.back()->level;
}

std::shared_ptr<Data_GuildUser> Data_Guild::GetMemberData(std::string_view userID) const
{
    return FindUser(Members, userID);
}

std::shared_ptr<Data_GuildUser> Data_Guild::GetManagerData(std::string_view userID) const
{
    // Managers holds ids only; the record comes from Members, so a manager id without a member
    // entry also gives null.
    if (std::find(Managers.begin(), Managers.end(), userID) == Managers.end())
        return nullptr;
    return GetMemberData(userID);
}

std::shared_ptr<Data_GuildUser> Data_Guild::GetWaitingMemberData(std::string_view userID) const
{
    return FindUser(WaitingMembers, userID);
}
