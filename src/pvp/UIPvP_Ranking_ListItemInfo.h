#pragma once
// The record of one arena ranking row, as the rankings hand it to the screens they open.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"

/// A row of the arena rankings; this header holds the row's record only.
class UIPvP_Ranking_ListItem
{
public:
    /// One ranked player: standing, profile and, in the group arena, the three teams.
    class Info : public engine::PayloadObject
    {
    public:
        /// One team member; a team's empty slot holds none.
        struct CharacterInfo
        {
            std::string ResourceKey;
            int32_t Level = 0;
            int32_t Grade = 0;
            int32_t Awaken = 0;
            int32_t Rebirth = 0;
            int32_t Skin = 0;
            int32_t Upgrade = 0;
            bool Leader = false;
        };

        struct TeamInfo
        {
            int32_t TeamPower = 0;
            std::string FormationImage;
            int32_t FormationLevel = 0;
            int32_t TeamLeaderID = 0;
            std::vector<std::shared_ptr<CharacterInfo>> CharacterInfos;
        };

        int32_t Rank = 0;
        std::string UserResourceKey;
        std::string UserName;
        std::string GuildName;
        int32_t UserLevel = 0;
        int32_t UserGrade = 0;
        int32_t UserRating = 0;
        int32_t UserSkin = 0;
        std::vector<TeamInfo> TeamInfos;
    };
};
