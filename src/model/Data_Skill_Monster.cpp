/*
 * Reads a monster skill's card and icon image names from its bound table row, with nullopt when
 * there is no row, and copies the skill as its own derived type.
 */
#include "model/Data_Skill_Monster.h"

#include "tables/Table_Skill_info.h"

std::optional<std::string> Data_Skill_Monster::Image_Card() const
{
    if (!TableData())
        return std::nullopt;
    return TableData()->skill_card_image;
}

std::optional<std::string> Data_Skill_Monster::Image_IconName() const
{
    if (!TableData())
        return std::nullopt;
    return TableData()->skill_icon_image;
}

std::shared_ptr<Data_Skill> Data_Skill_Monster::Copy() const
{
    return std::shared_ptr<Data_Skill>(new Data_Skill_Monster(CopyTag{}, *this));
}
