/*
 * Keeps the player's maze run: the eight-slot team, the dead heroines, the buffs, the stage to
 * play and the teams prepared for its battle. `TeamValkyrieIDs` is the source for who stands
 * where; the heroine records mirror it and are brought in line by `UpdateValkyrie` after each
 * edit. `Set` supplies the heroine list and loads the stored team, `SetMazeValyrieData` builds the
 * records, and `SetDungeonInfo` applies a dungeon record. `SetClearLevel` chooses the stage row,
 * which `StageReady` needs before it can draw the monsters; `TeamReady` builds the player's side
 * from the team slots.
 */
#include "model/Data_Maze.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <date/date.h>
#include <fmt/format.h>

#include "core/SaveManager.h"
#include "core/Type_Attribution.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/ModelMath.h"
#include "model/ModelRandom.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_set_monster.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_maze.h"

namespace
{

// The formation every maze battle team fights in.
constexpr int32_t MazeFormationID = 2;

// Used when no team is stored; 0 marks an empty slot.
const std::vector<int32_t> DefaultTeam = {1, 2, 3, 4, 0, 0, 0, 0};

bool Contains(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The whole numbers of a "#" list; a piece that is no number is left out with one line.
std::vector<int32_t> NumberList(std::string_view text, std::string_view what)
{
    std::vector<int32_t> numbers;
    for (std::string_view piece : ModelMath::Split(text, '#'))
    {
        if (const auto number = ModelMath::ParseInt(piece))
            numbers.push_back(*number);
        else
            engine::Log::Error(fmt::format("Data_Maze: {} \"{}\" holds \"{}\", which is no number", what, text, piece));
    }
    return numbers;
}

// Each phase after the first adds the growth once, and the sum is rounded up: with a level of 10
// and a growth of 0.5, phase 1 gives 10 and phases 2 and 3 both give 11.
int32_t PhaseLevel(const Table_Stage_maze& row, int32_t phase)
{
    const float level = row.stage_level + row.stage_level_up * static_cast<float>(phase - 1);
    return ModelMath::ClampToInt(static_cast<int64_t>(std::ceil(level)));
}

} // namespace

// Heroine records -----------------------------------------------------------------------------

Data_Maze::Valkyrie::Valkyrie(std::shared_ptr<Data_Character_Valkyrie> valkyrieData)
    : ValkyrieData(std::move(valkyrieData))
{
}

// Reviving leaves a placed record as it is and turns a dead one to the default state. It does not
// give back a slot; that comes from `UpdateValkyrie` if the team still names the heroine.
void Data_Maze::Valkyrie::SetDead(bool dead)
{
    if (dead)
    {
        StateType = State::Dead;
        Index = -1;
    }
    else if (StateType != State::Placement)
    {
        StateType = State::Default;
    }
}

// A dead record ignores the call, so it has to be revived through `SetDead` before it can stand in
// a slot.
void Data_Maze::Valkyrie::SetPlacement(bool placement, int32_t index)
{
    if (StateType == State::Dead)
        return;
    StateType = placement ? State::Placement : State::Default;
    Index = placement ? index : -1;
}

// A record without a character answers 0, the same value that marks an empty slot.
int32_t Data_Maze::Valkyrie::ID() const
{
    return ValkyrieData ? ValkyrieData->ID() : 0;
}

// Construction and filling --------------------------------------------------------------------

Data_Maze::Data_Maze(bool saveEnable) : _saveEnable(saveEnable) {}

Data_Maze::~Data_Maze() = default;

void Data_Maze::Set(UserHandle user, std::shared_ptr<const ValkyrieList> valkyries)
{
    _userData = std::move(user);
    _valkyrieList = std::move(valkyries);
    Load();
}

// The handle does not keep the user alive, so the result is null once the owner is gone, and the
// pointer should not be held beyond the moment of use.
Data_User* Data_Maze::UserData() const
{
    const auto user = _userData.lock();
    return user ? *user : nullptr;
}

const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& Data_Maze::HeroineList() const
{
    // Shared by all instances, so the returned reference stays valid before `Set` has supplied a
    // list.
    static const std::vector<std::shared_ptr<Data_Character_Valkyrie>> none;
    return _valkyrieList ? *_valkyrieList : none;
}

// Only `Save` writes the stored team, but the settings store is outside data: a text of
// another shape is read as eight slots, a heroine standing in one slot only.
void Data_Maze::Load()
{
    TeamValkyrieIDs.clear();
    const std::string stored = SaveManager::GetString(SaveManager::Key::MazeTeam);
    if (stored.empty())
    {
        TeamValkyrieIDs = DefaultTeam;
        Save();
        return;
    }
    bool wellFormed = true;
    std::set<int32_t> seen;
    for (std::string_view piece : ModelMath::Split(stored, '#'))
    {
        auto id = ModelMath::ParseInt(piece);
        // Zero may repeat, since it means an empty slot; any other id counts at its first place.
        // "3#3#x#4" becomes 3, 0, 0, 4 and is then filled up with zeros to eight.
        if (!id || (*id != 0 && !seen.insert(*id).second))
        {
            wellFormed = false;
            id = 0;
        }
        TeamValkyrieIDs.push_back(*id);
    }
    if (TeamValkyrieIDs.size() != static_cast<size_t>(TeamSlotCount))
    {
        wellFormed = false;
        // Cuts a list that is too long as well as filling a short one, since other code indexes
        // the slots up to `TeamSlotCount`.
        TeamValkyrieIDs.resize(TeamSlotCount, 0);
    }
    if (!wellFormed)
        engine::Log::Error("Data_Maze.Load: the stored maze team \"" + stored + "\" is not eight slots of heroine ids");
}

// Writes the ids in slot order with the empty slots included, such as "1#2#3#4#0#0#0#0", because
// `Load` takes the position as the slot. An object made without saving, such as a `Copy`, leaves
// the store untouched.
void Data_Maze::Save() const
{
    if (!_saveEnable)
        return;
    std::string text;
    for (size_t i = 0; i < TeamValkyrieIDs.size(); ++i)
        text += (i == 0 ? "" : "#") + std::to_string(TeamValkyrieIDs[i]);
    SaveManager::SetString(SaveManager::Key::MazeTeam, text);
}

void Data_Maze::SetDungeonInfo(const Network::DungeonInfo& dungeonInfo)
{
    SetDeadValkyrieIDs(dungeonInfo.dead_hero_ids);
    SetClearLevel(dungeonInfo.level);
    Ticket = dungeonInfo.ticket;
    RewardIDs = dungeonInfo.reward_ids;
    // `AddBuff` adds to what is there, so without this a record applied twice would double the
    // counts.
    Buff.clear();
    for (const auto& buff : dungeonInfo.buffs)
        AddBuff(buff.buff_type, buff.count);
    Save();
}

// Makes new records for the enabled heroines, then reads the team and marks the dead. The records
// must exist first, because the last step writes states and slots into them.
void Data_Maze::SetMazeValyrieData()
{
    Valkyries.clear();
    for (const auto& valkyrie : HeroineList())
        if (valkyrie && valkyrie->IsEnable())
            Valkyries.push_back(std::make_shared<Valkyrie>(valkyrie));
    Load();
    // The parameter is taken by value, so handing in the field itself is fine: a copy is moved
    // back into it.
    SetDeadValkyrieIDs(DeadValkyrieIDs);
}

// Sets the cleared level and looks up the row to play. With levels 1 to 50, clearing 49 selects
// 50, and clearing 50 selects 50 again although `CurrentLevel` becomes 51. The last row is taken
// as the highest level, so the table has to be in ascending order. Without a matching row the
// stage stays null.
void Data_Maze::SetClearLevel(int32_t level)
{
    // The addition is done in 64 bits, so the largest level does not wrap round to a negative one.
    CurrentLevel = ModelMath::ClampToInt(static_cast<int64_t>(level) + 1);
    ClearLevel = level;
    _stageTable = nullptr;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Stage_maze>();
    if (rows.empty())
        return;
    // Past the last level the player keeps playing the last one.
    const int32_t wanted = rows.back()->id < CurrentLevel ? ClearLevel : CurrentLevel;
    for (const auto& row : rows)
    {
        if (row->id == wanted)
        {
            _stageTable = row;
            return;
        }
    }
}

// Replaces the whole list, so a heroine missing from the new one is revived. The dead leave their
// slots empty and the others do not move up.
void Data_Maze::SetDeadValkyrieIDs(std::vector<int32_t> ids)
{
    DeadValkyrieIDs = std::move(ids);
    for (const auto& record : Valkyries)
        record->SetDead(Contains(DeadValkyrieIDs, record->ID()));
    for (int32_t& slot : TeamValkyrieIDs)
        if (slot != 0 && Contains(DeadValkyrieIDs, slot))
            slot = 0;
    // Comes after the records are marked, because the placement skips dead ones.
    UpdateValkyrie();
    Save();
}

void Data_Maze::UpdateValkyrie()
{
    // All living records are released first; otherwise a heroine taken out of the team would keep
    // her old slot number.
    for (const auto& record : Valkyries)
        if (record->StateType != Valkyrie::State::Dead)
            record->SetPlacement(false);
    for (size_t i = 0; i < TeamValkyrieIDs.size(); ++i)
    {
        if (TeamValkyrieIDs[i] == 0)
            continue;
        // A team id without a record keeps its slot in the list and is merely not shown as placed.
        const auto record = GetValkyrie(TeamValkyrieIDs[i]);
        if (record && record->StateType != Valkyrie::State::Dead)
            record->SetPlacement(true, static_cast<int32_t>(i));
    }
}

// Team editing -------------------------------------------------------------------------------

void Data_Maze::SetValkyrieTeamSlot(int32_t setIndex, int32_t valkyrieID)
{
    if (setIndex < 0 || static_cast<size_t>(setIndex) >= TeamValkyrieIDs.size())
    {
        engine::Log::Error(fmt::format("Data_Maze.SetValkyrieTeamSlot: the maze team has {} slots, not slot {}",
                                       TeamValkyrieIDs.size(), setIndex));
        return;
    }
    const auto target = static_cast<size_t>(setIndex);
    // Without this check, clearing a slot would find another empty slot and move the heroine there
    // instead of removing her.
    if (valkyrieID != 0)
    {
        // A heroine already in the team swaps places: in 1, 2, 3, 4, putting 3 into slot 0 gives
        // 3, 2, 1, 4. One from outside replaces whoever stood there.
        const auto standing = std::find(TeamValkyrieIDs.begin(), TeamValkyrieIDs.end(), valkyrieID);
        if (standing != TeamValkyrieIDs.end())
            *standing = TeamValkyrieIDs[target];
    }
    TeamValkyrieIDs[target] = valkyrieID;
    UpdateValkyrie();
    Save();
}

void Data_Maze::SetAutoTeam()
{
    std::vector<std::shared_ptr<Valkyrie>> living;
    for (const auto& record : Valkyries)
        if (record->StateType != Valkyrie::State::Dead && record->ValkyrieData)
            living.push_back(record);
    // Strongest first by power, then attack, then awakening. The lower id decides what is still
    // equal, so the same heroines give the same team each time.
    std::stable_sort(living.begin(), living.end(), [](const auto& a, const auto& b) {
        const Data_Character_Valkyrie& x = *a->ValkyrieData;
        const Data_Character_Valkyrie& y = *b->ValkyrieData;
        if (x.Power != y.Power)
            return x.Power > y.Power;
        const int32_t attackX = x.GetUIStat(Type_Attribution::Attack);
        const int32_t attackY = y.GetUIStat(Type_Attribution::Attack);
        if (attackX != attackY)
            return attackX > attackY;
        if (x.Awaken != y.Awaken)
            return x.Awaken > y.Awaken;
        return x.ID() < y.ID();
    });
    // Starts from empty slots, so with fewer living heroines than slots the rest stay 0.
    TeamValkyrieIDs.assign(TeamSlotCount, 0);
    for (size_t i = 0; i < living.size() && i < static_cast<size_t>(TeamSlotCount); ++i)
        TeamValkyrieIDs[i] = living[i]->ID();
    UpdateValkyrie();
    Save();
}

// Battle preparation ---------------------------------------------------------------------------

// The copy carries the levels, the team, the dead, the rewards and the buffs, with fresh
// heroine records; not the tickets, the token, the battle team, the phases or the map.
std::shared_ptr<Data_Maze> Data_Maze::Copy() const
{
    // Made without saving, so edits to the copy do not overwrite the player's stored team.
    auto copy = std::make_shared<Data_Maze>(false);
    copy->_userData = _userData;
    copy->_valkyrieList = _valkyrieList;
    copy->DeadValkyrieIDs = DeadValkyrieIDs;
    copy->TeamValkyrieIDs = TeamValkyrieIDs;
    copy->RewardIDs = RewardIDs;
    copy->Buff = Buff;
    for (const auto& valkyrie : HeroineList())
        if (valkyrie)
            copy->Valkyries.push_back(std::make_shared<Valkyrie>(valkyrie));
    // Works out the current level and the stage row again from the cleared level, so neither is
    // copied above.
    copy->SetClearLevel(ClearLevel);
    // Brings the new records in line: it marks the dead and places the team copied before.
    copy->SetDeadValkyrieIDs(copy->DeadValkyrieIDs);
    return copy;
}

// Draws a monster group for each phase of the chosen stage and builds the teams, the AI file names
// and the background from it. Without a stage row it logs and returns before anything is cleared,
// so the results of an earlier call remain.
void Data_Maze::StageReady()
{
    if (!_stageTable)
    {
        engine::Log::Error("PlayReady StageData:NULL");
        return;
    }
    const Table_Stage_maze& stage = *_stageTable;
    using Rows = std::vector<std::shared_ptr<const Table_Stage_enemy_placement>>;

    // Placement groups of one stage and wave, in order of first appearance. The key is the
    // pair itself: written as one number, stage 1 wave 12 and stage 11 wave 2 would merge.
    std::vector<Rows> groups;
    // Holds positions rather than pointers, since `groups` still grows and may move its elements.
    std::map<std::pair<int32_t, int32_t>, size_t> groupOf;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_enemy_placement>())
    {
        if (row->phase_type == 0)
            continue;
        // For a new pair the stored number is the position of the group appended just below; for a
        // known pair the earlier number is kept.
        const auto [it, added] = groupOf.emplace(std::make_pair(row->stage_id, row->wave), groups.size());
        if (added)
            groups.emplace_back();
        groups[it->second].push_back(row);
    }
    // The first row decides the type of its whole group.
    std::map<int32_t, std::vector<size_t>> groupsOfType;
    for (size_t i = 0; i < groups.size(); ++i)
        groupsOfType[groups[i].front()->phase_type].push_back(i);

    // A phase type per phase; a later monster set row covering the phase again redraws it
    // with one chance in two.
    std::map<int32_t, int32_t> phaseTypes;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Maze_set_monster>())
    {
        if (row->id != stage.stage_phase)
            continue;
        const std::vector<int32_t> candidates = NumberList(row->phase_data, "phase_data");
        if (candidates.empty())
            continue;
        const auto pick = [&] {
            // The upper bound of the range is exclusive: three candidates give positions 0 to 2.
            return candidates[static_cast<size_t>(ModelRandom::Range(0, static_cast<int32_t>(candidates.size())))];
        };
        // Each phase makes its own draw, so phases listed in one row can get different types.
        for (int32_t phase : NumberList(row->stage_phase, "stage_phase"))
        {
            const auto known = phaseTypes.find(phase);
            if (known == phaseTypes.end())
                phaseTypes.emplace(phase, pick());
            else if (ModelRandom::Range(0, 100) <= 49)
                known->second = pick();
        }
    }

    _monsterAIMacroFiles.clear();
    // The pointers lead into `groups`, which is complete by now and outlives the team building
    // below.
    std::map<int32_t, const Rows*> placements;
    for (int32_t phase = 1; phase <= PhaseCount; ++phase)
    {
        const auto type = phaseTypes.find(phase);
        if (type == phaseTypes.end())
        {
            engine::Log::Error("Error Phase:" + std::to_string(phase));
            // The other phases are still prepared; this one gets neither a team nor an AI file,
            // and its getters answer with null and no value.
            continue;
        }
        const auto candidates = groupsOfType.find(type->second);
        if (candidates == groupsOfType.end())
        {
            engine::Log::Error("Error Phase:" + std::to_string(phase) + "/ Type:" + std::to_string(type->second) +
                               " EMPTY!!");
            continue;
        }
        const auto& choice = candidates->second;
        const Rows& rows = groups[choice[static_cast<size_t>(ModelRandom::Range(0, static_cast<int32_t>(choice.size())))]];
        placements.emplace(phase, &rows);
        _monsterAIMacroFiles.emplace(phase, rows.front()->phase_ai);
    }

    _monsterTeamDic.clear();
    for (const auto& [phase, rows] : placements)
    {
        std::vector<int32_t> noBoxes;
        auto team = std::make_shared<Data_Team_Monster>(0, *rows, 0, noBoxes, PhaseLevel(stage, phase),
                                                        stage.skill_level, true);
        // Phases run in ascending order, so when several have a boss the one of the last such
        // phase is kept.
        if (const auto boss = team->BossInfo())
            _bossData = boss->MonsterData;
        _monsterTeamDic.emplace(phase, std::move(team));
    }

    // The pieces are views into the row's text, so the drawn one is copied into a string of its
    // own.
    const auto backgrounds = ModelMath::Split(stage.stage_background, '#');
    _mapFileName =
        std::string(backgrounds[static_cast<size_t>(ModelRandom::Range(0, static_cast<int32_t>(backgrounds.size())))]);
}

// Takes the first four filled slots in slot order and closes the gaps: 0, 5, 0, 6, 7, 0, 0, 0
// gives 5, 6, 7, 0. Heroines in later slots stay out of this battle.
void Data_Maze::TeamReady()
{
    std::vector<int32_t> fighters;
    for (int32_t id : TeamValkyrieIDs)
    {
        if (fighters.size() == 4)
            break;
        if (id != 0)
            fighters.push_back(id);
    }
    // Fills up to four entries, which also makes `fighters[0]` below valid for an empty team.
    fighters.resize(4, 0);
    auto formation = std::make_shared<Data_Formation>(
        Table_Manager::Instance().GetData<Table_Formation_Info>(MazeFormationID), 1, 0);
    auto team = std::make_shared<Data_Team_Valkyrie>(0, std::string(), fighters[0], std::move(formation), fighters);
    team->SetValkyrieList(_valkyrieList);
    team->PlayReady();
    _valkyrieTeam = std::move(team);
}

std::shared_ptr<Data_Team_Monster> Data_Maze::GetPhaseMonsterTeam(int32_t phase) const
{
    const auto it = _monsterTeamDic.find(phase);
    return it == _monsterTeamDic.end() ? nullptr : it->second;
}

// No value means that no group was drawn for the phase, which keeps that case apart from a group
// whose file name is empty.
std::optional<std::string> Data_Maze::GetPhaseMonsterAIMacroFileName(int32_t phase) const
{
    const auto it = _monsterAIMacroFiles.find(phase);
    if (it == _monsterAIMacroFiles.end())
        return std::nullopt;
    return it->second;
}

// Counts of one type add up: 3 and then 2 make 5. The sum is formed in 64 bits and held to the
// 32-bit range.
void Data_Maze::AddBuff(int32_t type, int32_t value)
{
    auto [it, added] = Buff.emplace(type, value);
    if (!added)
        it->second = ModelMath::ClampToInt(static_cast<int64_t>(it->second) + value);
}

// The condition group serves as the buff type; a row with a group below 1 adds nothing.
void Data_Maze::AddBuff(const Table_Maze_random_buff& buffRow)
{
    if (buffRow.condition_group >= 1)
        AddBuff(buffRow.condition_group, buffRow.condition_value);
}

// Queries ------------------------------------------------------------------------------------

std::shared_ptr<Data_Maze::Valkyrie> Data_Maze::GetValkyrie(int32_t id) const
{
    for (const auto& record : Valkyries)
        if (record->ID() == id)
            return record;
    return nullptr;
}

// Entry i belongs to slot i, so empty slots and heroines without a record stay in the list as
// null.
std::vector<std::shared_ptr<Data_Maze::Valkyrie>> Data_Maze::TeamValkyries() const
{
    std::vector<std::shared_ptr<Valkyrie>> team;
    for (int32_t id : TeamValkyrieIDs)
        team.push_back(id == 0 ? nullptr : GetValkyrie(id));
    return team;
}

int32_t Data_Maze::NeedHeart() const
{
    return _stageTable ? _stageTable->need_energy : 0;
}

int32_t Data_Maze::MonsterMinLevel() const
{
    return _stageTable ? PhaseLevel(*_stageTable, 1) : 0;
}

// The level of the last phase, which is the highest as long as the stage's growth is not negative.
int32_t Data_Maze::MonsterMaxLevel() const
{
    return _stageTable ? PhaseLevel(*_stageTable, PhaseCount) : 0;
}

// Counts from the heroine list and the dead ids, not from the records, so it also works before
// `SetMazeValyrieData` has run.
int32_t Data_Maze::TotalAliveValkyrieCount() const
{
    int32_t alive = 0;
    for (const auto& valkyrie : HeroineList())
        if (valkyrie && valkyrie->IsEnable() && !Contains(DeadValkyrieIDs, valkyrie->ID()))
            ++alive;
    return alive;
}

// Subtracting from the enabled heroines leaves out dead ids that belong to none of them, which the
// size of the id list would include.
int32_t Data_Maze::TotalDeadValkyrieCount() const
{
    int32_t owned = 0;
    for (const auto& valkyrie : HeroineList())
        if (valkyrie && valkyrie->IsEnable())
            ++owned;
    return owned - TotalAliveValkyrieCount();
}

// The break starts at the coming Sunday's 23:00 server time and lasts an hour; the moment is
// carried over to the device clock, so a device in another zone sees the same break.
bool Data_Maze::IsMaintenance()
{
    using namespace std::chrono;
    const GameDefine::DateTime server = GameUtil::GetServerTime();
    const auto today = floor<date::days>(server);
    const int32_t weekday = static_cast<int32_t>(date::weekday(today).c_encoding());
    // Sunday is encoded as 0, so Wednesday, 3, gives 4 days. The end day needs its own case: 7 - 0
    // would point to the week after.
    const int32_t daysToSunday = weekday == GameDefine::Maze_SeasonEndDay ? 0 : 7 - weekday;
    const auto breakStart = today + date::days(daysToSunday) + hours(GameDefine::Maze_SeasonEndHour);
    const GameDefine::DateTime now = engine::Time::LocalNow();
    // At 23:20 server time on Sunday the difference is minus 20 minutes, so the start lies 20
    // minutes back and the break is on; at 22:50 it lies 10 minutes ahead.
    const GameDefine::DateTime start = now + (breakStart - server);
    return start <= now && now <= start + hours(GameDefine::Maze_SeasonMaintenanceHour);
}
