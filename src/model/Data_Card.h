#pragma once
// A skill card of the battle's card hand or action slots.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Type_Skill.h"
#include "engine/Payload.h"
#include "engine/Ref.h"

class BattleCharacter;
class Data_Skill;

/// A card: the battle unit that plays it, the skill it plays and its rank (1 for a new card,
/// raised by merging). The per-rank readings ask the card's skill at the card's rank. Battle
/// units are engine objects, so the card holds them through handles that read null once the
/// unit is destroyed.
class Data_Card : public engine::PayloadObject
{
public:
    /// Rank 1, no target, no locks.
    Data_Card(engine::Ref<BattleCharacter> character, std::shared_ptr<Data_Skill> skillData);
    /// A copy through `Set`: the target is not kept.
    explicit Data_Card(const Data_Card& card);
    Data_Card& operator=(const Data_Card&) = delete;

    engine::Ref<BattleCharacter> Character;
    std::shared_ptr<Data_Skill> SkillData;
    int32_t Rank = 1;
    engine::Ref<BattleCharacter> TargetCharacter;
    /// `Type_SkillAttribution` values locked for this card; a card whose own kind is listed
    /// is locked.
    std::vector<int32_t> LockSkillAttributionList;

    /// Takes the unit, skill, rank and a list of its own with the same locks; clears the
    /// target (a copy never keeps it).
    void Set(const Data_Card& card);

    Type_SkillAttribution SkillAttribution() const;
    Type_SkillCondition SkillCondition() const;
    Type_AIMacro_SkillCondition AISkillCondition() const;
    bool NeedTarget() const;
    bool IsUseRemainingCard() const;
};
