#pragma once
// The player's maze run.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "engine/Payload.h"
#include "net/DungeonInfo.h"

class Data_Character_Monster;
class Data_Character_Valkyrie;
class Data_Team_Monster;
class Data_Team_Valkyrie;
class Data_User;
class Table_Maze_random_buff;
class Table_Stage_maze;

/// The maze: the level reached, the tickets, the maze team of eight slots, the heroines dead
/// in the current run, the buffs collected, the season rewards claimed, and for a battle the
/// six phases of monsters and the battle team.
///
/// The player model holds one with saving on for the whole run; its team is kept in the
/// settings (`MazeTeam`: the eight slot ids joined by "#"). Each maze battle works on a
/// `Copy`, which has saving off, so a battle never rewrites the stored team.
///
/// Invariants: a heroine id stands in at most one slot; a dead heroine stands in none; the
/// records in `Placement` are exactly the living heroines found in a non-zero slot.
class Data_Maze : public engine::PayloadObject
{
public:
    /// The state of one heroine in the maze.
    class Valkyrie
    {
    public:
        // clang-format off
#define GC_LIST_Data_Maze_Valkyrie_State(X) \
    X(Default, 0) \
    X(Placement, 1) \
    X(Dead, 2)
        // clang-format on
        /// Alive and not in the team; alive in slot `Index`; dead in this run.
        GC_NESTED_ENUM(State, GC_LIST_Data_Maze_Valkyrie_State);

        explicit Valkyrie(std::shared_ptr<Data_Character_Valkyrie> valkyrieData);

        /// Dead: any state becomes `Dead` out of the team. Alive again: `Dead` becomes
        /// `Default`; a placed heroine stays placed.
        void SetDead(bool dead);
        /// Ignored for a dead heroine.
        void SetPlacement(bool placement, int32_t index = -1);

        int32_t ID() const;

        int32_t Index = -1;
        State StateType = State::Default;
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    };

    static constexpr int32_t PhaseCount = 6;
    static constexpr int32_t TeamSlotCount = 8;

    explicit Data_Maze(bool saveEnable);
    ~Data_Maze() override;
    Data_Maze(const Data_Maze&) = delete;
    Data_Maze& operator=(const Data_Maze&) = delete;

    /// A handle to the account that reads null once it is gone (`Data_User::Handle`).
    using UserHandle = std::weak_ptr<Data_User* const>;
    using ValkyrieList = std::vector<std::shared_ptr<Data_Character_Valkyrie>>;
    /// Binds the player model (which owns this maze and outlives it) by its handle and its
    /// heroine list, then `Load`. The maze reads no more of the account than these.
    void Set(UserHandle user, std::shared_ptr<const ValkyrieList> valkyries);
    /// The same from the account itself (`Data_User`), read through its handle and heroines
    /// only: the maze does not include the player model, which owns it.
    template <typename Account>
    void Set(Account& user)
    {
        Set(user.GetHandle(), user.SharedValkyries());
    }
    /// Reads the stored team; without one, stores the default team 1#2#3#4#0#0#0#0.
    void Load();
    /// Applies the server's maze state.
    void SetDungeonInfo(const Network::DungeonInfo& dungeonInfo);
    /// Rebuilds the heroine records from the owned heroines, then reloads the team.
    void SetMazeValyrieData();
    /// The level to play next becomes `level` + 1, with its stage row.
    void SetClearLevel(int32_t level);

    /// Puts a heroine into a slot, swapping with the slot she stood in; id 0 empties the
    /// slot. A slot outside the team is refused with one error line.
    void SetValkyrieTeamSlot(int32_t setIndex, int32_t valkyrieID);
    /// Fills the team with the strongest living heroines.
    void SetAutoTeam();

    /// A battle copy with saving off (see the .cpp for what it carries).
    std::shared_ptr<Data_Maze> Copy() const;
    /// Chooses the monsters of the six phases and the background.
    void StageReady();
    void SetStageToken(std::string token) { StageToken = std::move(token); }
    /// Builds the battle team from the first four filled slots.
    void TeamReady();
    std::shared_ptr<Data_Team_Valkyrie> GetCurrentValkyrieTeam() const { return _valkyrieTeam; }
    std::shared_ptr<Data_Team_Monster> GetPhaseMonsterTeam(int32_t phase) const;
    std::optional<std::string> GetPhaseMonsterAIMacroFileName(int32_t phase) const;
    void AddDeadValkyrieID(int32_t id) { DeadValkyrieIDs.push_back(id); }
    void ResetDeadValkyrieIDs(const std::vector<int32_t>& ids) { DeadValkyrieIDs = ids; }
    void AddBuff(int32_t type, int32_t value);
    /// Adds the row's value to its condition group; rows of a group below 1 add nothing.
    void AddBuff(const Table_Maze_random_buff& buffRow);

    std::shared_ptr<Valkyrie> GetValkyrie(int32_t id) const;
    /// One entry per slot: null for an empty slot or a heroine without a record.
    std::vector<std::shared_ptr<Valkyrie>> TeamValkyries() const;
    /// The stage row's values; 0 without a stage row.
    int32_t NeedHeart() const;
    int32_t MonsterMinLevel() const;
    int32_t MonsterMaxLevel() const;
    int32_t TotalAliveValkyrieCount() const;
    int32_t TotalDeadValkyrieCount() const;
    /// The weekly break: Sunday from 23:00 to midnight, server time.
    static bool IsMaintenance();
    static bool IsLastPhase(int32_t phase) { return phase == PhaseCount; }

    const std::string& MapName() const { return _mapFileName; }
    /// The player model; null before `Set`.
    /// The account the maze was set from; null once it is gone.
    Data_User* UserData() const;
    const std::shared_ptr<const Table_Stage_maze>& StageTable() const { return _stageTable; }
    std::shared_ptr<Data_Character_Monster> BossData() const { return _bossData; }

    int32_t CurrentLevel = 1;
    int32_t ClearLevel = 0;
    int32_t Ticket = 0;
    std::vector<int32_t> TeamValkyrieIDs;
    std::vector<int32_t> DeadValkyrieIDs;
    std::vector<int32_t> RewardIDs;
    /// Buff group to its accumulated value.
    std::map<int32_t, int32_t> Buff;
    std::string StageToken;
    std::vector<std::shared_ptr<Valkyrie>> Valkyries;

private:
    void Save() const;
    void SetDeadValkyrieIDs(std::vector<int32_t> ids);
    void UpdateValkyrie();
    bool IsDead(int32_t id) const;
    const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& HeroineList() const;

    UserHandle _userData;
    // The player model's heroine list, shared, read for the records, counts and the team.
    std::shared_ptr<const ValkyrieList> _valkyrieList;
    std::shared_ptr<const Table_Stage_maze> _stageTable;
    std::shared_ptr<Data_Team_Valkyrie> _valkyrieTeam;
    std::string _mapFileName;
    bool _saveEnable = false;
    std::map<int32_t, std::string> _monsterAIMacroFiles;
    std::map<int32_t, std::shared_ptr<Data_Team_Monster>> _monsterTeamDic;
    std::shared_ptr<Data_Character_Monster> _bossData;
};
