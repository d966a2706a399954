#pragma once
// One arena opponent: profile, standing, research boards and teams of heroine models.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "net/PVPEnemyInfo.h"

class Data_Character_Valkyrie;

/// An opponent of the 1v1 arena (one team) or the 3v3 arena (three teams), built whole from
/// the server's record and never changed afterwards: the arena replies rebuild the opponent
/// list. The opponent's heroines are models of their own, with the opponent's faction
/// research attached, so their stats are the opponent's.
class Data_PvPEnemy : public engine::PayloadObject
{
public:
    /// One opponent team.
    struct BattleTeamInfo
    {
        int32_t FormationID = 0;
        int32_t FormationLevel = 0;
        int32_t LeaderID = 0;
        /// Slot order; none for an empty slot.
        std::vector<std::shared_ptr<Data_Character_Valkyrie>> Valkyries;
        /// The server's power of the team.
        int32_t Power = 0;
    };

    explicit Data_PvPEnemy(const Network::PVPEnemyInfo& info);

    std::string UserID;
    std::string Name;
    std::string GuildName;
    int32_t Level = 0;
    int32_t Rank = 0;
    int32_t Rating = 0;
    int32_t Grade = 0;
    /// 0 while the player has not fought this opponent.
    int32_t BattleResult = 0;

    const std::vector<std::shared_ptr<BattleTeamInfo>>& Teams() const { return _battleTeamInfo; }
    int32_t ProfileSkin() const { return _profileSkin; }
    int32_t Power() const;
    /// The first team; none without teams.
    std::shared_ptr<BattleTeamInfo> MainTeam() const;
    bool IsEnable() const { return BattleResult == 0; }
    /// The image key of the profile heroine's row; empty without a row.
    std::string ProfileResourceKey() const;
    /// The first team's leader heroine's resource key and skin; empty and 0 without her.
    std::string LeaderResourceKey() const;
    int32_t LeaderSkin() const;
    /// The first heroine of that id in team `slot`; none when either is missing.
    std::shared_ptr<Data_Character_Valkyrie> GetEnemyData(int32_t id, int32_t slot) const;

private:
    std::shared_ptr<Data_Character_Valkyrie> Leader() const;

    std::vector<std::shared_ptr<BattleTeamInfo>> _battleTeamInfo;
    int32_t _profileID = 0;
    int32_t _profileSkin = 0;
};
