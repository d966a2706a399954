#pragma once
// The achievement chains, indexed once per load of the tables.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Table_Achievement;
class Table_Pvp_reward;

/// The predecessor of every chained achievement row and the rows of each kind, in table order,
/// built from the loaded tables when first asked for after a load. Achievements are walked once
/// per list build; with this, no walk looks through the table again for each row.
class AchievementIndex
{
public:
    using Row = std::shared_ptr<const Table_Achievement>;

    /// The index of the tables loaded now (rebuilt after each load).
    static const AchievementIndex& Current();

    const std::vector<Row>& Rows() const { return _rows; }
    /// The first row in table order whose `next_id` is `id`; null for the first step of a chain.
    Row Predecessor(int32_t id) const;
    /// The rows of `kind` in table order (none for a kind without rows).
    const std::vector<Row>& RowsOf(int32_t kind) const;
    /// The first `Pvp_reward` row whose `index` is `index`; null without one.
    std::shared_ptr<const Table_Pvp_reward> PvpRank(int32_t index) const;

private:
    AchievementIndex();

    std::vector<Row> _rows;
    std::unordered_map<int32_t, Row> _predecessors;
    std::unordered_map<int32_t, std::vector<Row>> _byKind;
    std::unordered_map<int32_t, std::shared_ptr<const Table_Pvp_reward>> _pvpRanks;
};
