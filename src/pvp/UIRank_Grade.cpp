/*
 * Turns one grade record into the texts and backgrounds of a ladder row. SetGradeData takes the
 * band's start from its caller and its end from the record's min_per, and passes both through the
 * static formatters, which keep no state.
 */
#include "pvp/UIRank_Grade.h"

#include <fmt/format.h>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "tables/Table_Account_rank_reward.h"
#include "ui/kit/Helpers.h"

namespace
{

/// The grade whose band is printed without decimals.
constexpr int32_t LastGrade = 11;

} // namespace

std::string UIRank_Grade::StandardText(int32_t grade, float minStandard, float maxStandard)
{
    if (grade == LastGrade)
        return fmt::format("{}% - {}%", minStandard, maxStandard);
    return fmt::format("{:.1f}% - {:.1f}%", minStandard, maxStandard);
}

std::string UIRank_Grade::IncomeText(int32_t gold)
{
    const std::string digits = fmt::format("{:04}", std::max(0, gold));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in wherever the number of digits left is a multiple of three: 12345 gets it
        // at i = 2, giving 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return gold < 0 ? "-" + out : out;
}

void UIRank_Grade::SetGradeData(int32_t index, std::shared_ptr<const Table_Account_rank_reward> data, float minStandard)
{
    _data = std::move(data);
    if (!_data)
        return;
    // The displayed number runs against the index: index 11 shows 1, index 1 shows 11.
    kit::SetText(Number, std::to_string(12 - _data->index));
    kit::SetText(Grade, GameUtil::GetContentName(Type_ContentResources::AccountGrade, _data->index).value_or(""));
    kit::SetText(Standard, StandardText(_data->index, minStandard, static_cast<float>(_data->min_per)));
    kit::SetText(Income, IncomeText(_data->gold));
    // The backgrounds alternate by position in the list, not by grade.
    kit::Show(Back1, index % 2 == 0);
    kit::Show(Back2, index % 2 != 0);
    kit::SetText(RewardBox, TextManager::Instance().GetText(_data->reward_name));
}
