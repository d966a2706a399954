/*
 * Fills an opponent's card in a single call to Set, after AwakeImpl has hidden the guild parts and
 * blanked the figures.
 */
#include "pvp/UIPvP3vs3UserInfo.h"

#include "engine/GameObject.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"

void UIPvP3vs3UserInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (GuildName)
        GuildName->GameObject().SetActive(false);
    kit::Show(GuildNameGroup, false);
    // Pointers are listed because a braced list of the references themselves would copy them.
    for (const auto* text : {&Level, &Power, &Rank, &Rating})
        kit::SetText(*text, std::string());
}

void UIPvP3vs3UserInfo::Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power,
                            int32_t grade, int32_t rating)
{
    pvp_ui::SetPlainLabel(Name, name);
    if (GuildName)
    {
        pvp_ui::SetPlainLabel(GuildName, guildname);
        // Follows the name on each call, so a reused card drops the previous opponent's guild
        // group.
        kit::Show(GuildNameGroup, !guildname.empty());
    }
    pvp_ui::SetGradeIcon(RankGradeIcon, grade);
    kit::SetText(Level, std::to_string(level));
    kit::SetText(Power, GameUtil::ToPowerText(power));
    kit::SetText(Rank, GameUtil::PvPGradeToText(grade));
    kit::SetText(Rating, GameUtil::ToPvPRatingText(rating));
}
