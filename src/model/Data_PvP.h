#pragma once
// The player's 1v1 arena: standing, attack and defence teams, opponents.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "net/ArenaUserInfo.h"

class Data_PvPEnemy;
class Data_Team_Valkyrie;
class Data_User;

/// The 1v1 arena state of the player, replaced wholesale by each arena record: the scalar
/// values, new attack (index 0) and defence (index 1) teams of the player's heroines, and a
/// new opponent list.
class Data_PvP : public engine::PayloadObject
{
public:
    int32_t Rating = 0;
    int32_t Grade = 0;
    int32_t BeforeRating = 0;
    int32_t BeforeGrade = 0;
    std::shared_ptr<Data_Team_Valkyrie> AttackTeam;
    std::shared_ptr<Data_Team_Valkyrie> DefenseTeam;
    std::vector<std::shared_ptr<Data_PvPEnemy>> Enemies;
    int32_t Rank = 0;
    int32_t BeforeRank = 0;
    /// Second copies of the grade and rating, set with them; the season reward, weekly
    /// result and ranking screens read these.
    int32_t PvPGarde = 0;
    int32_t PvPRating = 0;
    /// The server's token of the current arena battle.
    std::string Token;
    /// A past-season reward waits.
    bool IsRewardAvail = false;

    /// Applies an arena record; the player model supplies the formations and the heroine list.
    void Set(const Network::ArenaUserInfo& pvpInfo, const Data_User& userData);
};
