/*
 * Draws one reward table row as icon, grade name, explanation and reward slots.
 */
#include "pvp/UIPvP_Ranking_PopupInfo_ListItem.h"

#include <fmt/format.h>

#include "game/TextManager.h"
#include "pvp/PvPTeamRows.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPRanking.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"

void UIPvP_Ranking_PopupInfo_ListItem::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    RewardData = _data.As<Table_Pvp_reward>();
    if (!RewardData)
        return;
    TextManager& texts = TextManager::Instance();
    pvp_ui::SetIcon(RankIcon, RewardData->rank_resource);
    kit::SetText(GradeText, texts.GetText(RewardData->rank_name));
    // The optional second text is joined on before formatting, so a placeholder in either part can
    // take need_pp.
    std::string format = texts.GetText("arena_1vs1_ui_grade_expl");
    if (!RewardData->rank_expl.empty())
        format += "\n" + texts.GetText(RewardData->rank_expl);
    // Starts as the raw text, which stays on show if the format string is malformed and fmt
    // throws.
    std::string text = format;
    try
    {
        text = fmt::format(fmt::runtime(format), RewardData->need_pp);
    }
    catch (const fmt::format_error&)
    {
    }
    kit::SetText(Explain, text);
    pvp_rows::FillRewards(RewardSlots, pvp_rules::Rewards(*RewardData));
}
