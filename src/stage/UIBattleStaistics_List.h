#pragma once
// The two teams' members side by side, ranked by one category, with each member's share of
// its team's total in percent (two decimals, corrected so that a team's shares add up to
// 100.00).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "stage/UIBattleStistics.h"
#include "ui/UIListVertical.h"

/// The two teams' members side by side, ranked by one category, with each member's share of
/// its team's total in percent (two decimals, corrected so that a team's shares add up to
/// 100.00).
class UIBattleStaistics_List : public UIListVertical
{
public:
    static constexpr float StartX = 471.2f;
    static constexpr float StartY = -36.4f;
    static constexpr float SpacingY = 71.0f;
    static constexpr int ScrollLockCount = 4;

    class Info : public engine::PayloadObject
    {
    public:
        std::optional<StaisticsMember> AllyMember, EnermyMember;
        float AllyValueRatio = 0.0f;
        float EnermyValueRatio = 0.0f;
        int32_t Type = 0;
        int32_t Rank = 0;
    };

    /// `value` × `multiplier`², rounded to the nearest integer with halves to the even one,
    /// ÷ `multiplier`: with 100, a share of 0.123456 gives 12.35.
    static float PercentToFloat(float value, float multiplier);
    /// The rows for `category`, one per rank, as many as the larger team has members.
    static std::vector<std::shared_ptr<Info>> BuildRows(const StaisticsTeam& ally, const StaisticsTeam& enemy,
                                                        int32_t category);

    void SetListInfo(const StaisticsTeam& ally, const StaisticsTeam& enemy, int32_t category);
    const std::vector<std::shared_ptr<Info>>& Rows() const { return _rows; }
    bool Scrolls() const { return _scrolls; }

private:
    std::vector<std::shared_ptr<Info>> _rows;
    bool _scrolls = false;
};
