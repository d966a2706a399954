/*
 * Draws one row of a ranking list from the Info held in the item's _data. The first three ranks
 * each have their own object, and other ranks share a plain one with a number.
 */
#include "pvp/UIRank_ListItem_RankInfo.h"

#include "game/GameUtil.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIRankBoardParts.h"
#include "ui/kit/Helpers.h"

using rank_board_parts::ShowSprite;
using rank_board_parts::GradesPerTier;

void UIRank_ListItem_RankInfo::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    const auto info = _data.As<Info>();
    if (!info)
        return;
    pvp_ui::SetPlainLabel(Name, info->Name);
    pvp_ui::SetPlainLabel(GuildName, info->GuildName);
    ShowSprite(RankGradeIcon, Icons, info->RankGrade / GradesPerTier);
    kit::SetText(Level, std::to_string(info->Level));
    kit::SetText(Power, GameUtil::ToPowerText(info->Power));
    kit::Show(Rank1, info->Rank == 1);
    kit::Show(Rank2, info->Rank == 2);
    kit::Show(Rank3, info->Rank == 3);
    // Ranks below 1 take the plain form too, so one of the four objects is shown at a time: rank 2
    // shows Rank2, ranks 0 and 4 show Rank.
    const bool plain = info->Rank < 1 || info->Rank > 3;
    kit::Show(Rank, plain);
    if (plain)
        kit::SetText(NormalRank, GameUtil::ToNumberText(info->Rank));
}
