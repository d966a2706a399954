/*
 * Fills the player card from plain values, each widget getting its text from a GameUtil formatter
 * and the grade icon from the shared PvP helper. The three-team overload ends in the one-power
 * overload.
 */
#include "pvp/UIPvPUserInfo.h"

#include "game/GameUtil.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"

void UIPvPUserInfo::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power,
                        int32_t grade, int32_t rating)
{
    SetNameAndGuild(name, guildname);
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Level, GameUtil::ToLevelText(level));
    kit::SetText(TotalPowers, GameUtil::ToPowerText(power));
    kit::SetText(Rank, GameUtil::PvPGradeToText(grade));
    kit::SetText(Rating, GameUtil::ToPvPRatingText(rating));
}

void UIPvPUserInfo::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power1,
                        int32_t power2, int32_t power3, int32_t grade, int32_t rating)
{
    const int32_t powers[3] = {power1, power2, power3};
    SetTeamPowers(powers);
    // The total is the sum of the team powers: 1000, 2000 and 1500 show as 4500.
    Set(name, guildname, level, power1 + power2 + power3, grade, rating);
}
