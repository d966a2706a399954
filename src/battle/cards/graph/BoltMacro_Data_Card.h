#pragma once

#include "battle/cards/graph/BoltMacro_Data_Base.h"
#include "engine/Ref.h"

class UISkillCard;

/// One card widget chosen by an AI graph.
class BoltMacro_Data_Card : public BoltMacro_Data_Base
{
public:
    explicit BoltMacro_Data_Card(UISkillCard* skillCard);
    UISkillCard* SkillCard() const { return _skillCard.Get(); }

private:
    engine::Ref<UISkillCard> _skillCard;
};
