#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class UICommonCharacterSlot;
class UICommonTeamInfo;
class UIPvPUserInfo;

/// A row of the arena rankings: the medal back or the rank, the ranker's card and team (1v1)
/// or three team leaders (3v3); a tap on a 3v3 row opens the ranker's teams.
class UIPvP_Ranking_ListItem : public UIListItemBase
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

    std::vector<engine::Ref<engine::GameObject>> RankBacks;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Image> UserImage;
    engine::Ref<UIPvPUserInfo> PvPvUserInfo;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;
    engine::Ref<engine::GameObject> PvP1vs1;
    engine::Ref<engine::GameObject> PvP3vs3;
    std::vector<engine::Ref<UICommonCharacterSlot>> PvP3vs3InfoSlots;

    void UpdateInfo() override;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
    std::string _shownPortrait;
};
