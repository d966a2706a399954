/*
 * Fills one row of the settlement table from the Table_Pvp_TtT_reward held in _data; a payload of
 * another type leaves the row as it was.
 */
#include "pvp/UIPvP3vs3_WeeklyReward_List_Item.h"

#include <fmt/format.h>

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3RewardsParts.h"
#include "tables/Table_Pvp_TtT_reward.h"
#include "ui/kit/Helpers.h"

using pvp3_rewards_parts::SetReward;

void UIPvP3vs3_WeeklyReward_List_Item::UpdateInfo()
{
    const auto row = _data.As<const Table_Pvp_TtT_reward>();
    if (!row)
        return;
    pvp_ui::SetGradeIcon(Image_Icon, row->index);
    std::string name = GameUtil::PvPGradeToText(row->index);
    // Dashes in the grade name become spaces, so "A-1" would read "A 1".
    std::replace(name.begin(), name.end(), '-', ' ');
    kit::SetText(TMP_Name, std::move(name));
    SetReward(Slot1, row->week_reward_type_1, row->week_reward_id_1, row->week_reward_count_1);
    SetReward(Slot2, row->week_reward_type_2, row->week_reward_id_2, row->week_reward_count_2);
    TextManager& texts = TextManager::Instance();
    // The top grade shows the first-place text and returns before the percentage is built.
    if (row->index == TopGrade)
    {
        kit::SetText(TMP_Section, texts.GetText("ui_rank_first"));
        return;
    }
    std::string section = texts.GetText("ui_upper_class") + " {0}%";
    try
    {
        // With min_per 10 the text ends in "10%". If the translated part breaks the format, the
        // unformatted text is shown.
        section = fmt::format(fmt::runtime(section), row->min_per);
    }
    catch (const fmt::format_error&)
    {
    }
    kit::SetText(TMP_Section, std::move(section));
}
