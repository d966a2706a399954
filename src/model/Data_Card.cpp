/*
 * Holds a battle card's character, skill and rank, and answers skill questions by asking the
 * shared skill data for the card's current rank.
 */
#include "model/Data_Card.h"

#include "model/Data_Skill.h"

Data_Card::Data_Card(engine::Ref<BattleCharacter> character, std::shared_ptr<Data_Skill> skillData)
    : Character(std::move(character)), SkillData(std::move(skillData))
{
}

// The base is default-constructed, not copied; Set then takes over the card's fields.
Data_Card::Data_Card(const Data_Card& card) : engine::PayloadObject()
{
    Set(card);
}

void Data_Card::Set(const Data_Card& card)
{
    Character = card.Character;
    // The pointer is copied, so both cards share one skill object.
    SkillData = card.SkillData;
    Rank = card.Rank;
    LockSkillAttributionList = card.LockSkillAttributionList;
    // The target is not carried over: a copied card starts without one, and a card that is
    // overwritten loses its own.
    TargetCharacter = nullptr;
}

// A card without a skill answers the defaults of a skill without a row.
Type_SkillAttribution Data_Card::SkillAttribution() const
{
    return SkillData ? SkillData->GetSkillAttribution(Rank) : Type_SkillAttribution::None;
}

Type_SkillCondition Data_Card::SkillCondition() const
{
    return SkillData ? SkillData->GetSkillCondition(Rank) : Type_SkillCondition::Attack;
}

Type_AIMacro_SkillCondition Data_Card::AISkillCondition() const
{
    return SkillData ? SkillData->GetAISkillCondition(Rank) : Type_AIMacro_SkillCondition::attack;
}

bool Data_Card::NeedTarget() const
{
    // Without a skill the test stops at the null pointer and answers false.
    return SkillData && SkillData->CheckNeedTarget(Rank);
}

bool Data_Card::IsUseRemainingCard() const
{
    return SkillData && SkillData->IsUseRemainingCard(Rank);
}
