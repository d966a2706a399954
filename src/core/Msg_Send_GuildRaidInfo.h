#pragma once
// The guild raid model and the player for the raid screens.

#include <cstdint>
#include <memory>

class Data_GuildRaid;
class Data_User;

/// The guild raid model and the player for the raid screens (Event_GuildCooperative_Call_GuildData,
/// Event_GuildCooperative_Call_Rewards, Event_Call_Guild_RaidDonation). Travels as a
/// std::shared_ptr<Msg_Send_GuildRaidInfo>.
struct Msg_Send_GuildRaidInfo
{
    std::shared_ptr<Data_GuildRaid> Guild_Raid_Data;
    std::shared_ptr<Data_User> UserData;
};
