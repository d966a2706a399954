/*
 * Pairs the two teams' members by list position and feeds the pairs to the vertical list as rows.
 * SetListInfo has BuildRows make one Info per position, with shares rounded by PercentToFloat and
 * adjusted by Correct, then passes the rows on as list data. Nothing here sorts, so Rank simply
 * follows the order in which the member lists arrive.
 */
#include "stage/UIBattleStaistics_List.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ScrollRect.h"
#include "stage/UIBattleStisticsParts.h"

using namespace battle_statistics;

namespace
{

/// Adds `ratio` to the side's running sum and, when the sum is near 100 by rounding, moves
/// the first row's share by 0.01 so that the side's shares add up to 100.00.
void Correct(float& firstRatio, float& sum, float ratio)
{
    sum += ratio;
    // Three equal members get 33.33 each; the third brings the sum to 99.99, so the first row
    // becomes 33.34. The sum moves with the row, so a further 0.01 would reach 100.01 and take the
    // step back.
    if (sum >= 100.005f || (sum >= 99.99f && sum < 99.995f))
    {
        const float step = sum > 100.0f ? -0.01f : 0.01f;
        firstRatio += step;
        sum += step;
    }
}

} // namespace

// The multiplier is applied twice, once for percent and once to carry two decimals through the
// rounding; the division undoes only the second. One third becomes 3333.33, then 3333, then 33.33.
float UIBattleStaistics_List::PercentToFloat(float value, float multiplier)
{
    // nearbyint rounds in the default mode, halves to the even neighbour.
    return static_cast<float>(std::nearbyint(value * multiplier * multiplier)) / multiplier;
}

std::vector<std::shared_ptr<UIBattleStaistics_List::Info>>
UIBattleStaistics_List::BuildRows(const StaisticsTeam& ally, const StaisticsTeam& enemy, int32_t category)
{
    const size_t rows = std::max(ally.MemberList.size(), enemy.MemberList.size());
    auto total = [category](const StaisticsTeam& team) {
        int64_t sum = 0;
        for (const auto& member : team.MemberList)
            sum += ValueOf(member, category);
        // A zero total becomes 1, so a team with no value in this category gets shares of 0
        // instead of a division by zero.
        return sum == 0 ? int64_t{1} : sum;
    };
    const int64_t allyTotal = total(ally);
    const int64_t enemyTotal = total(enemy);
    std::vector<std::shared_ptr<Info>> out;
    float allySum = 0.0f;
    float enemySum = 0.0f;
    for (size_t i = 0; i < rows; ++i)
    {
        auto info = std::make_shared<Info>();
        // The row being built is the first row while i is 0.
        Info& first = i == 0 ? *info : *out.front();
        if (i < ally.MemberList.size())
        {
            info->AllyMember = ally.MemberList[i];
            info->AllyValueRatio = PercentToFloat(
                static_cast<float>(ValueOf(ally.MemberList[i], category)) / static_cast<float>(allyTotal), 100.0f);
            Correct(first.AllyValueRatio, allySum, info->AllyValueRatio);
        }
        // Past the end of the shorter team the optional stays empty, which tells the row to hide
        // that side's cell.
        if (i < enemy.MemberList.size())
        {
            info->EnermyMember = enemy.MemberList[i];
            info->EnermyValueRatio = PercentToFloat(
                static_cast<float>(ValueOf(enemy.MemberList[i], category)) / static_cast<float>(enemyTotal), 100.0f);
            Correct(first.EnermyValueRatio, enemySum, info->EnermyValueRatio);
        }
        info->Type = category;
        info->Rank = static_cast<int32_t>(i) + 1;
        out.push_back(std::move(info));
    }
    return out;
}

void UIBattleStaistics_List::SetListInfo(const StaisticsTeam& ally, const StaisticsTeam& enemy, int32_t category)
{
    _rows = BuildRows(ally, enemy, category);
    // Four rows stay fixed; a fifth turns vertical scrolling on.
    _scrolls = static_cast<int>(_rows.size()) > ScrollLockCount;
    DataList data;
    for (const auto& row : _rows)
        data.emplace_back(row);
    Reset();
    Set(StartX, StartY, 0.0f, SpacingY, 1, std::move(data));
    if (auto* scroll = FindScrollRect())
        scroll->SetVertical(_scrolls);
}
