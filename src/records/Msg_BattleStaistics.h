#pragma once
// The statistics of one battle, and their JSON text.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Payload.h"
#include "net/Record.h"

// clang-format off
#define GC_MEMBERS_Msg_BattleStaistics_IDInfo(X) \
    X(int32_t, ID, 0) \
    X(int32_t, Grade, 0) \
    X(int32_t, Skin, 0)

#define GC_MEMBERS_Msg_BattleStaistics_MemberInfo(X) \
    X(IDInfo, Info, {}) \
    X(std::vector<IDInfo>, KillInfos, {}) \
    X(std::vector<int32_t>, Value, std::vector<int32_t>(3, 0)) \
    X(bool, IsDead, false)

#define GC_MEMBERS_Msg_BattleStaistics(X) \
    X(TeamInfo, AllyTeam, {}) \
    X(TeamInfo, EnermyTeam, {}) \
    X(int32_t, Time, 0) \
    X(bool, IsWin, false)
// clang-format on

/// What happened in a battle, per side and fighter: damage dealt, damage taken, healing given,
/// kills and deaths. The statistics popup shows it; its JSON text goes with a 1v1 arena result
/// and comes back from the server in other players' battle histories, so `FromJsonText` reads
/// it as outside data and bounds every list, name and count.
class Msg_BattleStaistics : public engine::PayloadObject
{
public:
    enum class StaisticsValueType : int32_t
    {
        Hit = 0,
        Damaged = 1,
        Heal = 2,
        TypeEnd = 3,
    };

    static constexpr size_t MaxMembers = 32;    // per side
    static constexpr size_t MaxKills = 32;      // per fighter
    static constexpr size_t MaxNameLength = 64; // code points of a name or guild name

    class TeamInfo
    {
    public:
        class MemberInfo
        {
        public:
            class IDInfo
            {
            public:
                GC_RECORD(IDInfo, GC_MEMBERS_Msg_BattleStaistics_IDInfo);
            };
            GC_RECORD(MemberInfo, GC_MEMBERS_Msg_BattleStaistics_MemberInfo);
        };
        int32_t Power = 0;
        std::string Name;
        std::string GuildName;
        /// The wire member "Members": the record mechanism's member table is itself called
        /// Members(), so the field takes another name and the table below names it.
        std::vector<MemberInfo> MemberList;

        static constexpr std::string_view RecordName = "TeamInfo";
        static constexpr auto Members()
        {
            return std::tuple{Network::Member{std::string_view("Power"), &TeamInfo::Power},
                              Network::Member{std::string_view("Name"), &TeamInfo::Name},
                              Network::Member{std::string_view("GuildName"), &TeamInfo::GuildName},
                              Network::Member{std::string_view("Members"), &TeamInfo::MemberList}};
        }
        Network::MemberPresence _presence;
    };
    using MemberInfo = TeamInfo::MemberInfo;
    using IDInfo = TeamInfo::MemberInfo::IDInfo;

    GC_RECORD(Msg_BattleStaistics, GC_MEMBERS_Msg_BattleStaistics);

    /// The JSON text: one object, members in declaration order.
    std::string ToJsonText() const;
    /// The record of a statistics text; none, with one error line, for text of the wrong shape
    /// or outside the bounds (three values per fighter, none below 0; at most MaxMembers
    /// fighters a side and MaxKills kills a fighter; names of at most MaxNameLength code points).
    static std::shared_ptr<Msg_BattleStaistics> FromJsonText(std::string_view text);
};
