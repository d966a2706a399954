#pragma once
// Test support for the roster screens (team editor, collection, workshop, recruit, gacha,
// shops): a player model built from a few lines of heroines, teams, formations and items.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/ArenaUserInfo.h"
#include "net/GroupArenaUserInfo.h"
#include "net/HeroInfo.h"
#include "net/ResearchHeroInfo.h"
#include "net/TeamInfo.h"
#include "net/UserActivityInfo.h"
#include "net/UserInfo.h"

namespace model_testing
{

/// Builds a signed-in player: `Hero` adds a heroine (level 0 leaves her unowned, with her
/// pieces and duplicates), `Team` a normal team, `ArenaTeam` and `GroupArenaTeam` the arena
/// sides, `Formation` an owned formation, `Item` a stack and `ProductionSlot` a recruit slot.
/// `Build` gives the model; power and the UI stats that the tables would compute can be
/// set afterwards with `Stats`.
class PlayerBuilder
{
public:
    struct HeroLine
    {
        int32_t id = 0;
        int32_t level = 1;
        int32_t rebirth = 0;
        int32_t awaken = 0;
        int32_t skin = 0;
        int32_t pieces = 0;
        int32_t avatars = 0;
        int32_t exp = 0;
        bool awakenReward = false;
    };

    PlayerBuilder& Level(int32_t level)
    {
        _login.level = level;
        return *this;
    }
    PlayerBuilder& Hero(HeroLine line)
    {
        Network::HeroInfo hero;
        hero.hero_id = line.id;
        hero.level = line.level;
        hero.max_level = 60;
        hero.star = line.rebirth;
        hero.awake = line.awaken;
        hero.skin = line.skin;
        hero.soul = line.pieces;
        hero.avatar = line.avatars;
        hero.exp = line.exp;
        hero.awake_reward = line.awakenReward;
        hero.skill_levels = {1, 1, 1};
        hero.equips.resize(2);
        _heroes.push_back(std::move(hero));
        return *this;
    }
    PlayerBuilder& Team(int32_t formationID, std::vector<int32_t> heroIDs, int32_t leaderID = 0,
                        std::string name = {})
    {
        _login.teams.push_back(TeamOf(formationID, std::move(heroIDs), leaderID, std::move(name)));
        return *this;
    }
    /// Side 0 attack, 1 defence.
    PlayerBuilder& ArenaTeam(int32_t side, int32_t formationID, std::vector<int32_t> heroIDs,
                             int32_t leaderID = 0)
    {
        if (!_arena)
            _arena = std::make_shared<Network::ArenaUserInfo>();
        (side == 0 ? _arena->attack_team : _arena->defense_team) =
            std::make_shared<Network::TeamInfo>(TeamOf(formationID, std::move(heroIDs), leaderID, {}));
        return *this;
    }
    PlayerBuilder& GroupArenaTeam(int32_t side, int32_t formationID, std::vector<int32_t> heroIDs,
                                  int32_t leaderID = 0)
    {
        if (!_groupArena)
            _groupArena = std::make_shared<Network::GroupArenaUserInfo>();
        (side == 0 ? _groupArena->attack_teams : _groupArena->defense_teams)
            .push_back(TeamOf(formationID, std::move(heroIDs), leaderID, {}));
        return *this;
    }
    PlayerBuilder& Formation(int32_t id, int32_t level = 1, int32_t exp = 0)
    {
        Network::FormationInfo formation;
        formation.formation_id = id;
        formation.level = level;
        formation.exp = exp;
        _login.formations.push_back(formation);
        return *this;
    }
    PlayerBuilder& Item(int32_t id, int32_t quantity)
    {
        _items.emplace_back(id, quantity);
        return *this;
    }
    PlayerBuilder& Gold(int32_t gold)
    {
        _gold = gold;
        return *this;
    }
    /// The token grinder's gauge points.
    PlayerBuilder& BreakHeroPoint(int32_t points)
    {
        _login.break_hero_point = points;
        return *this;
    }
    /// A research rune's level (`Table_House` id).
    PlayerBuilder& Rune(int32_t id, int32_t level)
    {
        Network::RuneInfo rune;
        rune.rune_id = id;
        rune.level = level;
        _login.runes.push_back(rune);
        return *this;
    }
    /// The bit set of a faction's research pages whose reward was taken.
    PlayerBuilder& RewardedPages(int32_t faction, int32_t bits)
    {
        if (_login.house_reward_progress.size() < static_cast<size_t>(faction))
            _login.house_reward_progress.resize(static_cast<size_t>(faction), 0);
        _login.house_reward_progress[static_cast<size_t>(faction - 1)] = bits;
        return *this;
    }
    PlayerBuilder& ProductionSlot(bool locked, int32_t faction, int32_t duration, int32_t eta)
    {
        Network::ResearchHeroInfo slot;
        slot.locked = locked;
        slot.faction = faction;
        slot.duration = duration;
        slot.eta = eta;
        // The login makes the player's slots; the slot list then updates them in place.
        _login.research_heroes.push_back(slot);
        _slots.push_back(slot);
        return *this;
    }

    /// A building of the exploration, in index order.
    PlayerBuilder& Building(int32_t level, int32_t exp)
    {
        Network::BuildingInfo building;
        building.level = level;
        building.exp = exp;
        _login.buildings.push_back(building);
        return *this;
    }

    std::shared_ptr<Data_User> Build() const
    {
        auto user = std::make_shared<Data_User>();
        user->SetLoginData(_login);
        user->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        user->SetValkyrieInfos(_heroes, false);
        for (const auto& [id, quantity] : _items)
            user->SetItem(id, quantity);
        if (_gold)
            user->SetGold(_gold);
        if (!_slots.empty())
            user->SetValkyrieProductionInfos(_slots);
        // The arena models resolve their teams against the heroines, so they come last.
        if (_arena)
            user->SetPvPInfo(_arena);
        if (_groupArena)
            user->SetPvP3vs3Info(_groupArena);
        return user;
    }

    /// Power and the four defence stats of the UI, as the stat tables would have set them.
    static void Stats(Data_Character_Valkyrie& valkyrie, int32_t power, int32_t defence)
    {
        valkyrie.Power = power;
        valkyrie.SetUIStat(Type_Attribution::Physics_Defence, defence);
        valkyrie.SetUIStat(Type_Attribution::Magic_Defence, 0);
        valkyrie.SetUIStat(Type_Attribution::Resist, 0);
        valkyrie.SetUIStat(Type_Attribution::Critical_Defence, 0);
    }

private:
    static Network::TeamInfo TeamOf(int32_t formationID, std::vector<int32_t> heroIDs, int32_t leaderID,
                                    std::string name)
    {
        Network::TeamInfo team;
        team.name = std::move(name);
        team.formation_id = formationID;
        team.hero_ids = std::move(heroIDs);
        team.leader_hero_id = leaderID;
        return team;
    }

    Network::UserInfo _login;
    std::vector<Network::HeroInfo> _heroes;
    std::vector<std::pair<int32_t, int32_t>> _items;
    std::vector<Network::ResearchHeroInfo> _slots;
    std::shared_ptr<Network::ArenaUserInfo> _arena;
    std::shared_ptr<Network::GroupArenaUserInfo> _groupArena;
    std::optional<int32_t> _gold;
};

} // namespace model_testing
