/*
 * Writes a battle's statistics as JSON text and reads them back, bounding what it reads.
 * FromJsonText first lets the record reader turn the text into a typed record, then checks the
 * time and each team with CheckTeam, and hands the record out only when no check reports a fault.
 */
#include "records/Msg_BattleStaistics.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/ui/Utf8.h"
#include "net/RecordJson.h"

namespace
{

constexpr std::string_view RecordWhat = "Msg_BattleStaistics";

/// The first bound the read record breaks, as "where: what", or empty when it keeps them all.
std::string CheckTeam(const Msg_BattleStaistics::TeamInfo& team, std::string_view side)
{
    using Stats = Msg_BattleStaistics;
    // The limit is inclusive and counts code points, not bytes: 64 characters of three bytes each
    // pass at 192 bytes, a 65th character fails.
    for (const auto& [name, text] : {std::pair<const char*, const std::string*>{"Name", &team.Name},
                                     std::pair<const char*, const std::string*>{"GuildName", &team.GuildName}})
        if (engine::ui::Utf8::CodePointCount(*text) > Stats::MaxNameLength)
            return fmt::format("{}.{}: longer than {} characters", side, name, Stats::MaxNameLength);
    if (team.MemberList.size() > Stats::MaxMembers)
        return fmt::format("{}.Members: {} fighters, at most {}", side, team.MemberList.size(), Stats::MaxMembers);
    for (size_t i = 0; i < team.MemberList.size(); ++i)
    {
        const Stats::MemberInfo& member = team.MemberList[i];
        // TypeEnd is 3, one past Heal, so both a shorter and a longer list is a fault.
        if (member.Value.size() != static_cast<size_t>(Stats::StaisticsValueType::TypeEnd))
            return fmt::format("{}.Members[{}].Value: {} values, expected 3", side, i, member.Value.size());
        for (int32_t value : member.Value)
            if (value < 0)
                return fmt::format("{}.Members[{}].Value: a count below 0", side, i);
        if (member.KillInfos.size() > Stats::MaxKills)
            return fmt::format("{}.Members[{}].KillInfos: {} kills, at most {}", side, i, member.KillInfos.size(),
                               Stats::MaxKills);
    }
    return {};
}

} // namespace

std::string Msg_BattleStaistics::ToJsonText() const
{
    return Network::WriteRecordText(*this);
}

std::shared_ptr<Msg_BattleStaistics> Msg_BattleStaistics::FromJsonText(std::string_view text)
{
    auto record = Network::ReadRecordText<Msg_BattleStaistics>(text, RecordWhat);
    if (!record)
        return nullptr;
    // Checked in the order time, ally side, enemy side; a later check runs only while `fault` is
    // empty, so one text gives at most one fault line here.
    std::string fault = record->Time < 0 ? std::string("Time: below 0") : CheckTeam(record->AllyTeam, "AllyTeam");
    if (fault.empty())
        fault = CheckTeam(record->EnermyTeam, "EnermyTeam");
    if (!fault.empty())
    {
        engine::Log::Error(fmt::format("[JSON] {}: {}", RecordWhat, fault));
        return nullptr;
    }
    return record;
}
