/*
 * Gives two arenas the same set of static calls: Single forwards to Data_PvP and pvp_ready, Group
 * to Data_PvP3vs3 and pvp3_ready. Apart from the data type the signatures match, so code templated
 * on the arena works with either, and a signature changed in one must change in the other. Neither
 * struct holds state; callers pass in the message, user or teams each time.
 */
#include "pvp/PvPArenaKind.h"

#include "core/Msg_PvPBattleResultInfo.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "pvp/UIReadyPvP.h"
#include "pvp/UIReadyPvP3vs3.h"

namespace pvp_arena
{

std::shared_ptr<Data_PvP> Single::Ally(const Msg_ReadyPvP_Set& set)
{
    return set.AllyData;
}

std::shared_ptr<Data_PvP> Single::Ally(const Msg_PvPBattleResultInfo& info)
{
    return info.PvPData;
}

bool Single::HasTicket(const Data_User& user)
{
    // Only reads the count, so asking spends nothing: 0 gives false, 1 or more gives true.
    return user.PvPTicket() >= 1;
}

std::shared_ptr<Network::Packet_Base> Single::Revenge(const std::string& enemyID)
{
    auto packet = std::make_shared<Network::Packet_ArenaBattleRevenge>();
    // The opponent's id goes in while the concrete packet type is still known; the caller gets
    // only a Packet_Base pointer.
    packet->RequestData()->enemy_id = enemyID;
    return packet;
}

bool Single::AllyFirst(const Data_PvP& ally, const Data_PvPEnemy& enemy)
{
    return pvp_ready::AllyFirst(&ally, &enemy);
}

int32_t Single::AllyPower(const Data_PvP& ally)
{
    // Without an attack team the power counts as 0, so callers need no null check of their own.
    return ally.AttackTeam ? ally.AttackTeam->Power() : 0;
}

int32_t Single::EnemyPower(const Data_PvPEnemy& enemy)
{
    // Power here is the main team's alone, and 0 when there is none; Group::EnemyPower asks the
    // whole opponent record instead.
    const auto team = enemy.MainTeam();
    return team ? team->Power : 0;
}

void Single::OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                         const std::shared_ptr<Data_PvP>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    pvp_ready::OpenCurtain(sender, user, ally, enemy);
}

void Single::StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                         const std::shared_ptr<Data_PvP>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    pvp_ready::StartBattle(sender, user, ally, enemy);
}

std::shared_ptr<Data_PvP3vs3> Group::Ally(const Msg_ReadyPvP_Set& set)
{
    return set.AllyData_3vs3;
}

std::shared_ptr<Data_PvP3vs3> Group::Ally(const Msg_PvPBattleResultInfo& info)
{
    return info.PvPData3vs3;
}

bool Group::HasTicket(const Data_User& user)
{
    // Group tickets are counted apart from the 1v1 ones, so holding one kind does not open the
    // other arena.
    return user.PvP3vs3Ticket() >= 1;
}

std::shared_ptr<Network::Packet_Base> Group::Revenge(const std::string& enemyID)
{
    auto packet = std::make_shared<Network::Packet_GroupArenaRevenge>();
    packet->RequestData()->enemy_id = enemyID;
    return packet;
}

bool Group::AllyFirst(const Data_PvP3vs3& ally, const Data_PvPEnemy& enemy)
{
    return pvp3_ready::AllyFirst(&ally, &enemy);
}

int32_t Group::AllyPower(const Data_PvP3vs3& ally)
{
    return ally.AttackTeamPower();
}

int32_t Group::EnemyPower(const Data_PvPEnemy& enemy)
{
    return enemy.Power();
}

void Group::OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                        const std::shared_ptr<Data_PvP3vs3>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    pvp3_ready::OpenCurtain(sender, user, ally, enemy);
}

void Group::StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                        const std::shared_ptr<Data_PvP3vs3>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    pvp3_ready::StartBattle(sender, user, ally, enemy);
}

} // namespace pvp_arena
