#pragma once
// What the arena's history rows and ranking rows share: the other player's teams read from
// the wire into row records, and one row drawn in its 1v1 or 3v3 layout.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvP_Ranking_ListItem.h"

class UICommonCharacterSlot;
class UICommonTeamInfo;
class UIPvPUserInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

namespace pvp_rows
{

using TeamInfo = UIPvP_Ranking_ListItem::Info::TeamInfo;
using CharacterInfo = UIPvP_Ranking_ListItem::Info::CharacterInfo;

/// The row parts of another player: portrait, card, team panel, the two layouts and the
/// three 3v3 leader cells.
struct RowParts
{
    engine::Ref<engine::ui::Image> UserImage;
    engine::Ref<UIPvPUserInfo> Card;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;
    engine::Ref<engine::GameObject> PvP1vs1;
    engine::Ref<engine::GameObject> PvP3vs3;
    std::vector<engine::Ref<UICommonCharacterSlot>> PvP3vs3InfoSlots;
};

/// Who the row shows, besides the teams.
struct Profile
{
    std::string UserResourceKey;
    std::string UserName;
    std::string GuildName;
    int32_t UserLevel = 0;
    int32_t UserGrade = 0;
    int32_t UserRating = 0;
    int32_t UserSkin = 0;
};

/// A member from a wire hero record; none for an empty slot (`hero_id` 0).
std::shared_ptr<CharacterInfo> MemberOf(int32_t heroID, int32_t skin, int32_t level, int32_t star, int32_t awake,
                                        int32_t upgrade, int32_t leaderID);
template <class Hero> std::shared_ptr<CharacterInfo> MemberOf(const Hero& hero, int32_t leaderID)
{
    return MemberOf(hero.hero_id, hero.skin, hero.level, hero.star, hero.awake, hero.upgrade, leaderID);
}

/// A team record without members: power, leader, formation icon (empty without a table row)
/// and level.
TeamInfo TeamOf(int32_t formationID, int32_t formationLevel, int32_t leaderID, int32_t power);
template <class Team> TeamInfo TeamOf(const Team& team)
{
    return TeamOf(team.formation_id, team.formation_level, team.leader_hero_id, team.attack_power);
}

/// Draws the row: one team in the 1v1 layout (card, members, formation), none in the 1v1
/// layout with an empty team, more in the 3v3 layout (the summed power, each team's leader).
/// The portrait is loaded unless `shownKey` (what the slot showed last) already names it.
void Draw(const RowParts& parts, const Profile& profile, const std::vector<TeamInfo>& teams, std::string& shownKey);

} // namespace pvp_rows
