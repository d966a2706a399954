/*
 * Fills the opponent card from plain values, for an opponent with one power or with three team
 * powers. The two overloads work separately: the first reads the grade's icon and name from its
 * table row, the second gets the icon through the shared helper.
 */
#include "pvp/UIPvP_Enemy_Info.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"

void UIPvP_Enemy_Info::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power,
                           int32_t grade, int32_t rating)
{
    SetNameAndGuild(name, guildname);
    // A grade without a table row leaves the icon and grade text as they were; the other fields
    // are still filled.
    if (const auto row = pvp_rules::GradeRow(grade))
    {
        pvp_ui::SetIcon(RankGradeIcon, row->rank_resource);
        kit::SetText(GradeText, TextManager::Instance().GetText(row->rank_name));
    }
    kit::SetText(Level, GameUtil::ToLevelText(level));
    kit::SetText(TotalPowers, GameUtil::ToPowerText(power));
    kit::SetText(Point, GameUtil::ToPvPRatingText(rating));
}

void UIPvP_Enemy_Info::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1,
                           int32_t power2, int32_t power3, int32_t grade, int32_t rating)
{
    // Each power goes to its team slot, and their sum to the total: 900, 800 and 700 show as 2400.
    const int32_t powers[3] = {power1, power2, power3};
    SetTeamPowers(powers);
    SetNameAndGuild(name, guildname);
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Level, GameUtil::ToLevelText(level));
    kit::SetText(TotalPowers, GameUtil::ToPowerText(power1 + power2 + power3));
    kit::SetText(GradeText, GameUtil::ToPvPRatingText(rating));
}
