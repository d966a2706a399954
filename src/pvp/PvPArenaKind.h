#pragma once
// The 1v1 arena and the 3v3 group arena as the screens they both have see them: each arena
// has its own model, the message that fills its ready panel, the reply of its team list, its
// ticket, its revenge request and its curtain into the battle. The screens shared by both take
// one of these as their arena.

#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageID.h"
#include "net/PacketID.h"

class Data_PvP;
class Data_PvP3vs3;
class Data_PvPEnemy;
class Data_User;
class MessageListener;
struct Msg_PvPBattleResultInfo;
struct Msg_ReadyPvP_Set;
namespace Network
{
class Packet_Base;
}

namespace pvp_arena
{

/// The 1v1 arena.
struct Single
{
    using Data = Data_PvP;
    static constexpr MessageID ReadySet = MessageID::Call_ReadyPvP_SetPvPData;
    static constexpr Network::PacketID TeamsReply = Network::PacketID::ArenaTeams;
    static constexpr MessageID LackTicket = MessageID::Call_Popup_ShowDialog_LackPvPTicket;
    static constexpr const char* RevengeName = "ArenaBattleRevenge";

    static std::shared_ptr<Data> Ally(const Msg_ReadyPvP_Set& set);
    static std::shared_ptr<Data> Ally(const Msg_PvPBattleResultInfo& info);
    static bool HasTicket(const Data_User& user);
    /// The revenge request on the opponent `enemyID`.
    static std::shared_ptr<Network::Packet_Base> Revenge(const std::string& enemyID);
    static bool AllyFirst(const Data& ally, const Data_PvPEnemy& enemy);
    /// The power of the team the player fights with, and of the opponent's.
    static int32_t AllyPower(const Data& ally);
    static int32_t EnemyPower(const Data_PvPEnemy& enemy);
    static void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                            const std::shared_ptr<Data>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy);
    static void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                            const std::shared_ptr<Data>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy);
};

/// The 3v3 group arena: three teams a side.
struct Group
{
    using Data = Data_PvP3vs3;
    static constexpr MessageID ReadySet = MessageID::Call_PvP3vs3_Ready_SetPvPData;
    static constexpr Network::PacketID TeamsReply = Network::PacketID::GroupArenaTeams;
    static constexpr MessageID LackTicket = MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket;
    static constexpr const char* RevengeName = "GroupArenaRevenge";

    static std::shared_ptr<Data> Ally(const Msg_ReadyPvP_Set& set);
    static std::shared_ptr<Data> Ally(const Msg_PvPBattleResultInfo& info);
    static bool HasTicket(const Data_User& user);
    static std::shared_ptr<Network::Packet_Base> Revenge(const std::string& enemyID);
    static bool AllyFirst(const Data& ally, const Data_PvPEnemy& enemy);
    /// The three attack teams' power together, and the opponent's three teams'.
    static int32_t AllyPower(const Data& ally);
    static int32_t EnemyPower(const Data_PvPEnemy& enemy);
    static void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                            const std::shared_ptr<Data>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy);
    static void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                            const std::shared_ptr<Data>& ally, const std::shared_ptr<Data_PvPEnemy>& enemy);
};

} // namespace pvp_arena
