#pragma once
// A monster's skill.

#include "model/Data_Skill.h"

/// A skill of a monster: the shared skill model with the row's card and icon images.
class Data_Skill_Monster : public Data_Skill
{
public:
    using Data_Skill::Data_Skill;

    std::optional<std::string> Image_Card() const override;
    std::optional<std::string> Image_IconName() const override;
    std::shared_ptr<Data_Skill> Copy() const override;

private:
    Data_Skill_Monster(CopyTag tag, const Data_Skill_Monster& original) : Data_Skill(tag, original) {}
};
