/*
 * Turns the loaded achievement and arena rank tables into maps once, so that later lookups by id
 * or kind need no walk. `Current` compares the table manager's generation with the one it built
 * from and rebuilds on a difference. References taken from the index end with that rebuild, while
 * a copied `Row` keeps its table row alive.
 */
#include "missions/AchievementIndex.h"

#include <optional>

#include "tables/Table_Achievement.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_reward.h"

const AchievementIndex& AchievementIndex::Current()
{
    static std::optional<AchievementIndex> index;
    static uint64_t generation = 0;
    const uint64_t now = Table_Manager::Instance().Generation();
    if (!index || generation != now)
    {
        index.reset();
        index.emplace(AchievementIndex());
        generation = now;
    }
    return *index;
}

AchievementIndex::AchievementIndex()
{
    Table_Manager& tables = Table_Manager::Instance();
    _rows = tables.GetDataList<Table_Achievement>().ToVector();
    for (const Row& row : _rows)
    {
        // The first row wins. Chain ends all share `next_id` 0, so `Predecessor(0)` gives the
        // first chain end.
        _predecessors.try_emplace(row->next_id, row);
        _byKind[row->achievement_type].push_back(row);
    }
    for (const auto& rank : tables.GetDataList<Table_Pvp_reward>())
        _pvpRanks.try_emplace(rank->index, rank);
}

AchievementIndex::Row AchievementIndex::Predecessor(int32_t id) const
{
    const auto found = _predecessors.find(id);
    return found == _predecessors.end() ? nullptr : found->second;
}

const std::vector<AchievementIndex::Row>& AchievementIndex::RowsOf(int32_t kind) const
{
    // Static, so the returned reference stays valid for a kind without rows.
    static const std::vector<Row> none;
    const auto found = _byKind.find(kind);
    return found == _byKind.end() ? none : found->second;
}

std::shared_ptr<const Table_Pvp_reward> AchievementIndex::PvpRank(int32_t index) const
{
    const auto found = _pvpRanks.find(index);
    return found == _pvpRanks.end() ? nullptr : found->second;
}
