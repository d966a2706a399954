/*
 * Builds an arena opponent from the server's record in the constructor, then answers lookups on
 * the result. The construction runs in a fixed order: research boards are made from the house
 * table, the opponent's rune levels are set on them, and then each heroine is built and given the
 * board of her faction. Empty slots stay in the teams as null, so the lookups test for it, and
 * they return null, 0 or an empty string when nothing matches.
 */
#include "model/Data_PvPEnemy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "model/Data_Affiliation.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/ModelMath.h"
#include "tables/Table_Character.h"
#include "tables/Table_House.h"
#include "tables/Table_Manager.h"

namespace
{

// The skill level at a position of the record; a record shorter than the three skills reads
// level 1 there, with one error line.
int32_t SkillLevel(const Network::BattleHeroInfo& hero, size_t position)
{
    if (position < hero.skill_levels.size())
        return hero.skill_levels[position];
    engine::Log::Error("Data_PvPEnemy: hero " + std::to_string(hero.hero_id) + " has no skill level at " +
                       std::to_string(position));
    return 1;
}

} // namespace

Data_PvPEnemy::Data_PvPEnemy(const Network::PVPEnemyInfo& info)
    : UserID(info.user_id), Name(info.name), GuildName(info.guild_name), Level(info.level), Rank(info.rank),
      Rating(info.rating), Grade(info.grade), BattleResult(info.battle_result), _profileID(info.profile_hero_id),
      _profileSkin(info.profile_hero_skin_id)
{
    // The opponent's research boards, in the order of first appearance of each faction.
    std::vector<std::pair<int32_t, std::shared_ptr<Data_Affiliation>>> affiliations;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_House>())
    {
        auto found = std::find_if(affiliations.begin(), affiliations.end(),
                                  [&](const auto& entry) { return entry.first == row->affiliation; });
        if (found == affiliations.end())
        {
            // A board is made when its faction first appears, so the rows need not be grouped:
            // factions 2, 1, 2 give two boards, in the order 2, 1.
            affiliations.emplace_back(row->affiliation, std::make_shared<Data_Affiliation>(row->affiliation));
            // Adding an entry invalidates `found`, so it is taken again from the new end.
            found = affiliations.end() - 1;
        }
        found->second->AddRuneData(row);
    }
    // A rune is offered to one board after another until one accepts it. The `break` leaves only
    // the loop over the boards, and a rune that none accepts is passed over.
    for (const Network::RuneInfo& rune : info.runes)
        for (const auto& [faction, board] : affiliations)
            if (board->SetRuneLevel(rune.rune_id, rune.level))
                break;

    // Teams keep the record's order, on which `MainTeam` and the `slot` argument of `GetEnemyData`
    // rely.
    for (const Network::BattleTeamInfo& teamInfo : info.battle_teams)
    {
        auto team = std::make_shared<BattleTeamInfo>();
        team->FormationID = teamInfo.formation_id;
        team->FormationLevel = teamInfo.formation_level;
        team->LeaderID = teamInfo.leader_hero_id;
        team->Power = teamInfo.attack_power;
        for (const Network::BattleHeroInfo& hero : teamInfo.battle_heroes)
        {
            if (hero.hero_id == 0)
            {
                // The null holds the place: hero ids 5, 0, 7 leave heroine 7 at slot 2.
                team->Valkyries.push_back(nullptr);
                continue;
            }
            auto row = Table_Manager::Instance().GetData<Table_Character>(hero.hero_id);
            if (!row)
            {
                // A heroine this client's tables do not know cannot be shown or fought.
                engine::Log::Error("Data_PvPEnemy: no character row for hero " + std::to_string(hero.hero_id));
                // Treated like an empty slot, so the other heroines keep their places. The team's
                // power is still the server's figure, which is not recomputed for the gap.
                team->Valkyries.push_back(nullptr);
                continue;
            }
            auto valkyrie = std::make_shared<Data_Character_Valkyrie>(
                row, hero.level, 0, hero.upgrade, 0, 0, hero.star, hero.awake, SkillLevel(hero, 0), SkillLevel(hero, 1),
                SkillLevel(hero, 2), 0, 0, false, hero.skin);
            // The position in the list serves as the equipment slot, so the record's entries have
            // to come in slot order.
            for (size_t i = 0; i < hero.equips.size(); ++i)
            {
                const auto slot = static_cast<int32_t>(i);
                valkyrie->SetEquipmentLevel(slot, hero.equips[i].level);
                valkyrie->SetEquipmentEnchant(slot, hero.equips[i].prefix, hero.equips[i].suffix);
            }
            // Heroines of one faction are given the same board object, across all teams of this
            // opponent. A heroine whose faction has no row in the house table gets no board.
            for (const auto& [faction, board] : affiliations)
                if (faction == static_cast<int32_t>(valkyrie->AffiliationType()))
                {
                    valkyrie->SetAffiliationData(board);
                    break;
                }
            team->Valkyries.push_back(std::move(valkyrie));
        }
        _battleTeamInfo.push_back(std::move(team));
    }
}

int32_t Data_PvPEnemy::Power() const
{
    // Adds the server's team figures, not the heroines' own power, in 64 bits so that the clamp
    // sees the true sum. The constructor stores no null teams, so none are tested for here.
    int64_t power = 0;
    for (const auto& team : _battleTeamInfo)
        power += team->Power;
    return ModelMath::ClampToInt(power);
}

std::shared_ptr<Data_PvPEnemy::BattleTeamInfo> Data_PvPEnemy::MainTeam() const
{
    return _battleTeamInfo.empty() ? nullptr : _battleTeamInfo.front();
}

std::string Data_PvPEnemy::ProfileResourceKey() const
{
    // The profile id is separate from the teams, so this heroine need not be in one of them.
    const auto row = Table_Manager::Instance().GetData<Table_Character>(_profileID);
    return row ? row->image_key : std::string();
}

std::shared_ptr<Data_Character_Valkyrie> Data_PvPEnemy::Leader() const
{
    const auto team = MainTeam();
    if (!team)
        return nullptr;
    // Finds nobody when the leader's slot became null, for example because her character row is
    // unknown.
    for (const auto& valkyrie : team->Valkyries)
        if (valkyrie && valkyrie->ID() == team->LeaderID)
            return valkyrie;
    return nullptr;
}

std::string Data_PvPEnemy::LeaderResourceKey() const
{
    const auto leader = Leader();
    // A missing leader and a leader without a resource key both give the empty string.
    return leader ? leader->ResourceKey().value_or("") : std::string();
}

int32_t Data_PvPEnemy::LeaderSkin() const
{
    const auto leader = Leader();
    // A caller cannot tell a missing leader from one whose skin is 0.
    return leader ? leader->Skin : 0;
}

std::shared_ptr<Data_Character_Valkyrie> Data_PvPEnemy::GetEnemyData(int32_t id, int32_t slot) const
{
    // `slot` counts teams here, not places within a team: 0 is the main team.
    if (slot < 0 || static_cast<size_t>(slot) >= _battleTeamInfo.size())
        return nullptr;
    for (const auto& valkyrie : _battleTeamInfo[static_cast<size_t>(slot)]->Valkyries)
        if (valkyrie && valkyrie->ID() == id)
            return valkyrie;
    return nullptr;
}
